// The production information dialog's 126 controls, made in their creation
// order at their places in the window.

#include "production/dlogProductionInfo.h"

#include "platform/desktop/FocusOrder.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/ImageWell.h"

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The values index both pages and pageNames in CreateControls, so a page moved here must move in
// pageNames too, or its controls land under the wrong tab caption.
enum Page { kShow, kCreativeTeam, kLightingTeam, kProgrammers, kTechnicalTeam, kSuppliers };

} // namespace

// Takes a widget that already has its parent, names it and files it in mDesign with its place and
// tab index. Nothing is moved here: applyTabOrder and applyDesignGeometry read the rows later. The
// template hands back the caller's own type, so a new QLineEdit can go straight on to
// setMaxLength.
template <class W>
W* dlogProductionInfo::add(W* widget, const char* name, QRect rect, int tab)
{
    widget->setObjectName(QString::fromLatin1(name));
    // Rows must go in with a container ahead of its contents, because applyDesignGeometry places
    // them in this order and works a child's position out from where its parent then stands.
    mDesign.append(Design{widget, rect, tab});
    return widget;
}

// Runs in a fixed order: tab pages, the controls on them, the bottom bar, the signal connections,
// the open handlers of the two wells, then tab order and geometry. The steps after creation need
// the widgets to exist, and the last two read the finished mDesign.
void dlogProductionInfo::CreateControls()
{
    mTabPanel = add(new QTabWidget(this), "tabpTabPanel", QRect(20, 14, 620, 483), 0);
    QWidget* pages[6] = {};
    const char* const pageNames[6] = {"Show", "Creative Team", "Lighting Team", "Programmers", "Technical Team", "Suppliers"};
    for (int i = 0; i < 6; ++i) {
        // The page starts without a parent; addTab gives it to the panel, which then owns and
        // sizes it. It has no row in mDesign, so applyDesignGeometry leaves it alone.
        pages[i] = new QWidget;
        pages[i]->setObjectName(QStringLiteral("tabpTabPanelPage%1").arg(i));
        mTabPanel->addTab(pages[i], QString::fromLatin1(pageNames[i]));
    }
    mTabPanel->setCurrentIndex(0);

    // Positions are given in the dialog's own coordinates, whatever the parent. The tab index -1
    // keeps a label out of the focus order, since applyTabOrder takes indexes from 0 up.
    auto label
        = [this](QWidget* in, const char* name, const char* text, int l, int t, int w, Qt::Alignment align = Qt::AlignRight) {
              auto* widget = add(new QLabel(QString::fromLatin1(text), in), name, QRect(l, t, w, 20), -1);
              widget->setAlignment(align | Qt::AlignVCenter);
              return widget;
          };
    // A maxLength of 0, the default, leaves Qt's own limit in force.
    auto edit = [this](QWidget* in, const char* name, int l, int t, int w, int tab, int maxLength = 0) {
        auto* widget = add(new QLineEdit(in), name, QRect(l, t, w, 22), tab);
        if (maxLength > 0)
            widget->setMaxLength(maxLength);
        return widget;
    };
    auto group = [this](QWidget* in, const char* name, const char* caption, int l, int t, int w, int h, int tab) {
        return add(new QGroupBox(QString::fromLatin1(caption), in), name, QRect(l, t, w, h), tab);
    };
    auto bevl = [this](QWidget* in, const char* name, const char* caption, int l, int t, int w, int tab) {
        return add(new QPushButton(QString::fromLatin1(caption), in), name, QRect(l, t, w, 22), tab);
    };
    // TabFocus lets the keyboard reach a well, while a mouse click on it does not take the focus
    // from the current field.
    auto well = [this](QWidget* in, const char* name, int l, int t, int w, int h, int tab) {
        auto* widget = add(new ImageWell(in), name, QRect(l, t, w, h), tab);
        widget->setFocusPolicy(Qt::TabFocus);
        return widget;
    };

    // Page "Show", first rows.
    QWidget* show = pages[kShow];
    label(show, "StaticText1", "Title :", 27, 54, 70);
    label(show, "StaticText2", "Venue :", 27, 86, 70);
    label(show, "StaticText3", "City :", 27, 118, 70);
    label(show, "StaticText4", "Country :", 27, 150, 70);
    edit(show, "editShowTitle", 109, 53, 261, 0);
    edit(show, "editShowVenue", 109, 85, 261, 1);
    edit(show, "editShowCity", 109, 117, 261, 2);
    edit(show, "editShowCountry", 109, 148, 261, 3);

    // Page "Lighting Team".
    QWidget* lighting = pages[kLightingTeam];
    // Controls inside a box are still placed in dialog coordinates. The box starts at (32, 52) and
    // its name field at (144, 81), so applyDesignGeometry puts the field at (112, 29) within the
    // box.
    QGroupBox* ld = group(lighting, "GroupBox1", "Lighting Designer", 32, 52, 596, 131, 0);
    label(ld, "StaticText7", "Email :", 43, 146, 89);
    label(ld, "StaticText6", "Telephone :", 43, 114, 89);
    label(ld, "StaticText5", "Name :", 43, 82, 89);
    edit(ld, "editLDName", 144, 81, 226, 0);
    edit(ld, "editLDTelephone", 144, 112, 226, 1);
    edit(ld, "editLDEmail", 144, 145, 226, 2);
    bevl(ld, "bevlDisclaimer", "Disclaimer...", 408, 82, 90, 6);
    bevl(ld, "bevlCopyright", "Copyright...", 408, 113, 90, 7);
    mImgeLDLogo = well(ld, "imgeLDLogo", 510, 81, 105, 85, 8);
    bevl(ld, "bevlLDLogo", "Logo...", 408, 144, 90, 9);
    QGroupBox* assoc = group(lighting, "GroupBox2", "Associate Lighting Designer", 32, 195, 364, 131, 1);
    label(assoc, "StaticText8", "Email :", 43, 289, 89);
    label(assoc, "StaticText9", "Telephone :", 43, 257, 89);
    label(assoc, "StaticText10", "Name :", 43, 225, 89);
    edit(assoc, "editAssocLDName", 144, 224, 226, 0);
    edit(assoc, "editAssocLDTelephone", 144, 255, 226, 1);
    edit(assoc, "editAssocLDEmail", 144, 288, 226, 2);
    QGroupBox* assist = group(lighting, "GroupBox3", "Assistant Lighting Designer", 32, 338, 364, 131, 2);
    label(assist, "StaticText11", "Email :", 43, 432, 89);
    label(assist, "StaticText12", "Telephone :", 43, 400, 89);
    label(assist, "StaticText13", "Name :", 43, 368, 89);
    edit(assist, "editAssistLDName", 144, 367, 226, 0);
    edit(assist, "editAssistLDTelephone", 144, 398, 226, 1);
    edit(assist, "editAssistLDEmail", 144, 431, 226, 2);

    // Page "Show", the rest.
    mImgeLogo = well(show, "imgeLogo", 109, 182, 261, 261, 8);
    bevl(show, "bevlChooseLogo", "Choose...", 149, 455, 80, 9);
    bevl(show, "bevlClearLogo", "Clear", 250, 455, 80, 10);
    label(show, "StaticText14", "Logo :", 27, 187, 70);
    // This box has index 5 and the Paperwork box made after it has 4, so focus goes through the
    // paperwork fields first, although this box stands higher in the window.
    QGroupBox* premiere = group(show, "GroupBox4", "Premiere Date", 382, 53, 241, 133, 5);
    label(premiere, "StaticText15", "Day :", 393, 85, 70);
    edit(premiere, "editPremiereDay", 475, 83, 30, 0, 2);
    edit(premiere, "editPremiereMonth", 475, 116, 30, 1, 2);
    label(premiere, "StaticText16", "Month :", 393, 118, 70);
    label(premiere, "StaticText17", "Year :", 393, 150, 70);
    edit(premiere, "editPremiereYear", 475, 148, 50, 2, 4);
    // Focus inside this box does not follow the order of creation: stage has 1, revision 2, day,
    // month and year 3 to 5, and Today 6.
    QGroupBox* paperwork = group(show, "GroupBox5", "Paperwork Date", 382, 198, 241, 245, 4);
    label(paperwork, "StaticText18", "Day :", 393, 230, 70);
    edit(paperwork, "editPaperworkDay", 475, 228, 30, 3, 2);
    edit(paperwork, "editPaperworkMonth", 475, 261, 30, 4, 2);
    label(paperwork, "StaticText19", "Month :", 393, 263, 70);
    label(paperwork, "StaticText20", "Year :", 393, 295, 70);
    edit(paperwork, "editPaperworkYear", 475, 293, 50, 5, 4);
    QPushButton* today = bevl(paperwork, "bevlPaperworkToday", "Today", 478, 327, 60, 6);
    today->setToolTip(QStringLiteral("Press to fill paperwork date fields with todays date."));
    edit(paperwork, "editPaperworkRevision", 472, 393, 132, 2);
    label(paperwork, "StaticText21", "Revision :", 393, 395, 70);
    mCmboPaperworkStage = add(new QComboBox(paperwork), "cmboPaperworkStage", QRect(472, 361, 132, 20), 1);
    // Editable, so a stage outside the list can be typed. This must come before the completer call
    // below, because a combo box that is not editable has no completer and the call would go
    // through null.
    mCmboPaperworkStage->setEditable(true);
    // Without this, pressing Enter on a typed stage would add it to the list for as long as the
    // dialog lives.
    mCmboPaperworkStage->setInsertPolicy(QComboBox::NoInsert);
    // The first entry is empty, so index 0 shows a blank stage and the user can go back to blank
    // after picking another.
    mCmboPaperworkStage->addItems({QString(), QStringLiteral("Design"), QStringLiteral("Pre-Production"),
                                   QStringLiteral("Production"), QStringLiteral("Final")});
    mCmboPaperworkStage->setCurrentIndex(0);
    mCmboPaperworkStage->completer()->setCompletionMode(QCompleter::InlineCompletion);
    label(paperwork, "StaticText22", "Stage :", 393, 361, 70);

    // Page "Technical Team".
    QWidget* technical = pages[kTechnicalTeam];
    // Made before the Lighting Supervisor box but ranked after it, with index 1 against 0,
    // matching its lower place at 195 against 52.
    QGroupBox* prodLX = group(technical, "GroupBox6", "Production Electrician", 32, 195, 364, 131, 1);
    label(prodLX, "StaticText23", "Email :", 43, 289, 89);
    label(prodLX, "StaticText24", "Telephone :", 43, 257, 89);
    label(prodLX, "StaticText25", "Name :", 43, 225, 89);
    edit(prodLX, "editProductionElectricianName", 144, 224, 226, 0);
    edit(prodLX, "editProductionElectricianTelephone", 144, 255, 226, 1);
    edit(prodLX, "editProductionElectricianEmail", 144, 288, 226, 2);
    QGroupBox* supervisor = group(technical, "GroupBox7", "Lighting Supervisor", 32, 52, 364, 131, 0);
    label(supervisor, "StaticText26", "Email :", 43, 146, 89);
    label(supervisor, "StaticText27", "Telephone :", 43, 114, 89);
    label(supervisor, "StaticText28", "Name :", 43, 82, 89);
    edit(supervisor, "editLightingSupervisorName", 144, 81, 226, 0);
    edit(supervisor, "editLightingSupervisorTelephone", 144, 112, 226, 1);
    edit(supervisor, "editLightingSupervisorEmail", 144, 145, 226, 2);

    // Page "Programmers".
    QWidget* programmers = pages[kProgrammers];
    QGroupBox* video = group(programmers, "GroupBox8", "Video Programmer", 32, 195, 364, 131, 1);
    label(video, "StaticText29", "Email :", 42, 289, 90);
    label(video, "StaticText30", "Telephone :", 42, 257, 90);
    label(video, "StaticText31", "Name :", 42, 225, 90);
    edit(video, "editVideoProgrammerName", 144, 224, 226, 0);
    edit(video, "editVideoProgrammerTelephone", 144, 255, 226, 1);
    edit(video, "editVideoProgrammerEmail", 144, 288, 226, 2);
    QGroupBox* lx = group(programmers, "GroupBox9", "Lighting Programmer", 32, 52, 364, 131, 0);
    label(lx, "StaticText32", "Email :", 42, 146, 90);
    label(lx, "StaticText33", "Telephone :", 42, 114, 90);
    label(lx, "StaticText34", "Name :", 42, 82, 90);
    edit(lx, "editLightingProgrammerName", 144, 81, 226, 0);
    edit(lx, "editLightingProgrammerTelephone", 144, 112, 226, 1);
    edit(lx, "editLightingProgrammerEmail", 144, 145, 226, 2);

    // Page "Creative Team".
    QWidget* creative = pages[kCreativeTeam];
    edit(creative, "editDirector", 173, 53, 261, 0);
    label(creative, "StaticText35", "Director :", 27, 54, 134);
    label(creative, "StaticText36", "Set Designer :", 27, 86, 134);
    edit(creative, "editSetDesigner", 173, 84, 261, 1);
    edit(creative, "editCostumeDesigner", 173, 118, 261, 2);
    label(creative, "StaticText37", "Costume Designer :", 27, 120, 134);
    edit(creative, "editVideoDesigner", 173, 152, 261, 3);
    label(creative, "StaticText38", "Video Designer :", 27, 154, 134);
    edit(creative, "editProducer", 173, 186, 261, 4);
    label(creative, "StaticText39", "Producer :", 27, 188, 134);
    // Focus goes row by row, title then name. The second name field is made before the second
    // title field, so their indexes 3 and 2, not creation, keep that order.
    QGroupBox* misc = group(creative, "GroupBox10", "Additional Creative Team Members", 27, 225, 606, 99, 5);
    label(misc, "StaticText40", "Title :", 35, 257, 43);
    edit(misc, "editMiscTeamTitle1", 90, 256, 221, 0);
    edit(misc, "editMiscTeamName1", 378, 256, 221, 1);
    label(misc, "StaticText41", "Name :", 317, 257, 49);
    edit(misc, "editMiscTeamName2", 378, 289, 221, 3);
    label(misc, "StaticText42", "Name :", 317, 290, 49);
    edit(misc, "editMiscTeamTitle2", 90, 289, 221, 2);
    label(misc, "StaticText43", "Title :", 35, 290, 43);

    // Page "Suppliers".
    QWidget* suppliers = pages[kSuppliers];
    // The two supplier boxes share one layout, 176 apart: the company field is at 81 here and at
    // 257 in the video box.
    QGroupBox* lxSupplier = group(suppliers, "GroupBox11", "Lighting Supplier", 32, 52, 596, 164, 0);
    label(lxSupplier, "StaticText44", "Telephone :", 40, 146, 92);
    label(lxSupplier, "StaticText45", "Contact :", 40, 114, 92);
    label(lxSupplier, "StaticText46", "Company :", 40, 82, 92);
    edit(lxSupplier, "editLightingSupplierCompany", 144, 81, 226, 0);
    edit(lxSupplier, "editLightingSupplierContact", 144, 112, 226, 1);
    edit(lxSupplier, "editLightingSupplierTelephone", 144, 145, 226, 2);
    edit(lxSupplier, "editLightingSupplierEmail", 144, 179, 226, 3);
    label(lxSupplier, "StaticText47", "Email :", 40, 180, 92);
    QGroupBox* videoSupplier = group(suppliers, "GroupBox12", "Video Supplier", 32, 228, 596, 164, 1);
    label(videoSupplier, "StaticText48", "Telephone :", 40, 322, 92);
    label(videoSupplier, "StaticText49", "Contact :", 40, 290, 92);
    label(videoSupplier, "StaticText50", "Company :", 40, 258, 92);
    edit(videoSupplier, "editVideoSupplierCompany", 144, 257, 226, 0);
    edit(videoSupplier, "editVideoSupplierContact", 144, 288, 226, 1);
    edit(videoSupplier, "editVideoSupplierTelephone", 144, 321, 226, 2);
    edit(videoSupplier, "editVideoSupplierEmail", 144, 355, 226, 3);
    label(videoSupplier, "StaticText51", "Email :", 40, 356, 92);

    // The bottom bar, on every page.
    mPushDone = add(new QPushButton(QStringLiteral("OK"), this), "pushDone", QRect(560, 509, 80, 20), 1);
    mPushCancel = add(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", QRect(468, 509, 80, 20), 2);
    label(this, "Label1", "Last Imported Console File :", 20, 509, 183, Qt::AlignLeft);
    // In the dialog's own sequence the panel has 0, OK 1, Cancel 2 and this field 4, so it comes
    // last although it stands left of the buttons.
    edit(this, "editLastImportFile", 208, 507, 244, 4);

    // Connects a button to one of the dialog's methods through EventGuard, with `where` naming the
    // handler. Giving `this` as the context ends the connection when the dialog is destroyed, so
    // the captured pointer is not used afterwards.
    auto on = [this](QPushButton* b, const char* where, void (dlogProductionInfo::*action)()) {
        connect(b, &QPushButton::clicked, this,
                EventGuard::Guarded(QString::fromLatin1(where), [this, action] { (this->*action)(); }));
    };
    on(bevlDisclaimer(), "dlogProductionInfo.bevlDisclaimer_Action", &dlogProductionInfo::bevlDisclaimer_Action);
    on(bevlCopyright(), "dlogProductionInfo.bevlCopyright_Action", &dlogProductionInfo::bevlCopyright_Action);
    on(bevlLDLogo(), "dlogProductionInfo.bevlLDLogo_Action", &dlogProductionInfo::bevlLDLogo_Action);
    on(bevlChooseLogo(), "dlogProductionInfo.bevlChooseLogo_Action", &dlogProductionInfo::bevlChooseLogo_Action);
    on(bevlClearLogo(), "dlogProductionInfo.bevlClearLogo_Action", &dlogProductionInfo::bevlClearLogo_Action);
    on(bevlPaperworkToday(), "dlogProductionInfo.bevlPaperworkToday_Action", &dlogProductionInfo::bevlPaperworkToday_Action);
    on(mPushDone, "dlogProductionInfo.pushDone_Action", &dlogProductionInfo::pushDone_Action);
    on(mPushCancel, "dlogProductionInfo.pushCancel_Action", &dlogProductionInfo::pushCancel_Action);
    connect(mImgeLogo, &ImageWell::Dropped, this,
            EventGuard::Guarded(QStringLiteral("dlogProductionInfo.imgeLogo_DropObject"),
                                [this](const QMimeData* data) { imgeLogo_DropObject(data); }));
    connect(mImgeLDLogo, &ImageWell::Dropped, this,
            EventGuard::Guarded(QStringLiteral("dlogProductionInfo.imgeLDLogo_DropObject"),
                                [this](const QMimeData* data) { imgeLDLogo_DropObject(data); }));
    // The wells' open handlers run before the design geometry is applied, so they cannot rely on
    // the wells' size at this point.
    imgeLDLogo_Open(mImgeLDLogo);
    imgeLogo_Open(mImgeLogo);

    applyTabOrder();
    applyDesignGeometry(false);
}

void dlogProductionInfo::applyTabOrder()
{
    // Focus moves by tab index among the controls of one container, and into a
    // group box's controls where the group box stands.
    QList<std::pair<QWidget*, int>> controls;
    // Labels carry -1 and drop out here; 0 is a real index, used by the first control of several
    // containers.
    for (const Design& d : std::as_const(mDesign))
        if (d.tab >= 0)
            controls.append({d.widget, d.tab});
    FocusOrder::ByTabIndex(controls);
}

// Turns the stored dialog coordinates into the coordinates of each widget's parent and applies
// them. It reads mDesign without changing it, so it can run again; with containedOnly true it
// leaves the dialog's direct children as they are and sets the geometry of the rest from the same
// design rectangles.
void dlogProductionInfo::applyDesignGeometry(bool containedOnly)
{
    for (const Design& d : std::as_const(mDesign)) {
        QWidget* parent = d.widget->parentWidget();
        if (containedOnly && parent == this)
            continue;
        // mapTo adds up the offsets of the parents between here and the dialog, so a field in a
        // box on a page is shifted by panel, page and box together. It reads current positions,
        // which is why parents are placed first.
        const QPoint origin = parent == this ? QPoint(0, 0) : parent->mapTo(this, QPoint(0, 0));
        d.widget->setGeometry(d.rect.translated(-origin));
    }
}
