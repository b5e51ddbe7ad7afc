/*
 * Builds and runs the modal window that adds one or more copies of a fixture from the profile
 * library to the open show. Choices cascade: a manufacturer fills the fixture list, and a fixture
 * loads its profile record, which fills the modes, wheel loads, lenses, lamps and bays. That
 * record stays in propProfileRecordSet, which the later handlers and the final add read, so it
 * must outlive them and is dropped only when the window closes or another fixture is looked up.
 * Adding checks the entries, lets AddFixturesPlan work out the numbers of each copy, runs one
 * command group, and then copies the chosen wheel load and the profile into the show. What was
 * entered is also kept on the rig view, from which ShowDialog can restore it next time.
 */
#include "rig/adding/windAddFixtures.h"

#include "common/controls/PopupItems.h"
#include "commands/CmdAddFixtures.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/controls/KEPopupMenu.h"
#include "common/text/modDMXAddress.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/ExclusiveButtons.h"
#include "profiles/library/ProfilePopups.h"
#include "records/rig/CFixture.h"
#include "rig/adding/AddFixturesPlan.h"
#include "rig/view/cntRigData.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// The wheel load name that fixtures store, and the name the chosen library load gets in the show,
// whatever it is called in the library.
const QString kStandard = QStringLiteral("Standard");
// Page numbers follow the order of the addTab calls in the constructor: Fixture 0, Optical 1,
// Control 2. Moving a tab means changing these too, or a refused entry would bring up the wrong
// page.
constexpr int kFixturePage = 0;
constexpr int kControlPage = 2;

// The window in use, shared through ImplicitInstance. QPointer turns null by itself when the
// window is deleted, so a stale address is not handed out.
QPointer<windAddFixtures>& instance()
{
    static QPointer<windAddFixtures> window;
    return window;
}

// Returns the widget with its own type, so a control can be created, named, placed and assigned to
// its member in one expression.
template <class W>
W* named(W* w, const char* name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
    return w;
}

QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width)
{
    return named(new QLabel(QString::fromLatin1(text), parent), name, left, top, width, 20);
}

QLineEdit* field(QWidget* parent, const char* name, const char* text, int left, int top)
{
    return named(new QLineEdit(QString::fromLatin1(text), parent), name, left, top, 40, 22);
}

// Group boxes stand 472 wide at window left 39; a page's own origin lies
// inside the tab panel, below its tabs.
constexpr int kPageLeft = 21, kPageTop = 46;

// Takes the top in window coordinates and converts it to the page's own. With windowTop 268 the
// box lands at y = 268 - 46 = 222, and its left edge at x = 39 - 21 = 18.
QGroupBox* group(QWidget* page, const char* name, const QString& caption, int windowTop, int height)
{
    return named(new QGroupBox(caption, page), name, 39 - kPageLeft, windowTop - kPageTop, 472, height);
}

// Adds rows without selecting one: a combo box would select its first row.
void addRows(QComboBox* popup, const QStringList& rows)
{
    // Adding to an empty combo box selects row 0 and sends currentIndexChanged. The blocker holds
    // that signal back until the old index is restored, so filling a list does not start the
    // handler that loads whatever the list's choice leads to.
    const QSignalBlocker quiet(popup);
    const int before = popup->currentIndex();
    popup->addItems(rows);
    popup->setCurrentIndex(before);
}

void selectText(QComboBox* popup, const QString& text) { popup->setCurrentIndex(PopupItems::GetPopupItem(popup, text)); }

// Shows the wait cursor for the length of a scope, including every early return and exception. Qt
// keeps override cursors on a stack, so each set needs exactly one restore; a copied object would
// restore twice, which is why copying is deleted.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Null when no show window is current or when its rig view is not a cntRigData; callers then go
// without remembered entries.
cntRigData* currentRig()
{
    IDocumentWindow* doc = IDocumentWindow::Current();
    return doc ? dynamic_cast<cntRigData*>(doc->viewRigData()) : nullptr;
}

} // namespace

// Creates every control first, then connects the handlers, and fills the lists last through
// Event_Open, which needs both the widgets and their connections in place.
windAddFixtures::windAddFixtures(ShowServices services, QWidget* parent) : QDialog(parent), mServices(std::move(services))
{
    setObjectName(QStringLiteral("windAddFixtures"));
    setWindowTitle(QStringLiteral("Add Fixtures"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(552, 419));

    pushAdd = named(new QPushButton(QStringLiteral("Add"), this), "pushAdd", 450, 379, 80, 20);
    pushCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", 358, 379, 80, 20);
    tabPanelAddFixture = named(new QTabWidget(this), "tabPanelAddFixture", 20, 20, 510, 347);
    auto* fixturePage = new QWidget;
    auto* opticalPage = new QWidget;
    auto* controlPage = new QWidget;
    tabPanelAddFixture->addTab(fixturePage, QStringLiteral("Fixture"));
    tabPanelAddFixture->addTab(opticalPage, QStringLiteral("Optical"));
    tabPanelAddFixture->addTab(controlPage, QStringLiteral("Control"));

    // ---- Fixture ----
    GroupBox4 = group(fixturePage, "GroupBox4", QString(), 268, 42);
    StaticText9 = label(GroupBox4, "StaticText9", "DMX Mode :", 10, 11, 95);
    StaticText10 = label(GroupBox4, "StaticText10", "DMX Channels :", 262, 11, 100);
    popmDMXProfile = named(new QComboBox(GroupBox4), "popmDMXProfile", 108, 11, 141, 20);
    textDMXChannels = label(GroupBox4, "textDMXChannels", "-", 366, 11, 42);
    GroupBox2 = group(fixturePage, "GroupBox2", QString(), 214, 42);
    StaticText4 = label(GroupBox2, "StaticText4", "Manufacturer :", 10, 11, 95);
    StaticText5 = label(GroupBox2, "StaticText5", "Fixture :", 262, 11, 60);
    popmManufacturer = named(new QComboBox(GroupBox2), "popmManufacturer", 108, 11, 141, 20);
    popmFixture = named(new QComboBox(GroupBox2), "popmFixture", 322, 11, 141, 20);
    GroupBox5 = group(fixturePage, "GroupBox5", QString(), 160, 42);
    StaticText11 = label(GroupBox5, "StaticText11", "Position :", 10, 11, 95);
    cmboPosition = named(new QComboBox(GroupBox5), "cmboPosition", 108, 11, 205, 20);
    // Must come before the next two calls: an editable combo box gets its line edit and default
    // completer here, and setCompleter works only on an editable one. Without the completer, a
    // typed position is not completed to a similar existing name, and NoInsert keeps Enter from
    // adding the text as a row.
    cmboPosition->setEditable(true);
    cmboPosition->setCompleter(nullptr);
    cmboPosition->setInsertPolicy(QComboBox::NoInsert);
    GroupBox1 = group(fixturePage, "GroupBox1", QString(), 67, 81);
    StaticText1 = label(GroupBox1, "StaticText1", "Start Channel :", 10, 11, 95);
    editChannel = field(GroupBox1, "editChannel", "", 108, 10);
    editCopies = field(GroupBox1, "editCopies", "1", 222, 10);
    StaticText2 = label(GroupBox1, "StaticText2", "Copies :", 160, 11, 60);
    StaticText3 = label(GroupBox1, "StaticText3", "Increment by :", 275, 11, 95);
    editIncrement = field(GroupBox1, "editIncrement", "1", 372, 10);
    editFixtureNum = field(GroupBox1, "editFixtureNum", "", 108, 47);
    StaticText16 = label(GroupBox1, "StaticText16", "Start Fixture :", 10, 48, 95);
    ckbxFixtureAsChannel = named(new QCheckBox(QStringLiteral("Fixture number is same as Channel."), GroupBox1),
                                 "ckbxFixtureAsChannel", 160, 48, 269, 20);

    // ---- Control ----
    GroupBox3 = group(controlPage, "GroupBox3", QString(), 120, 83);
    StaticText6 = label(GroupBox3, "StaticText6", "DMX Universe :", 10, 11, 95);
    editDMXUniverse = field(GroupBox3, "editDMXUniverse", "", 108, 10);
    editDMXAddress = field(GroupBox3, "editDMXAddress", "", 258, 10);
    StaticText7 = label(GroupBox3, "StaticText7", "DMX Address :", 160, 11, 95);
    StaticText8 = label(GroupBox3, "StaticText8", "Increment by :", 10, 50, 95);
    editDMXOffset = field(GroupBox3, "editDMXOffset", "1", 265, 49);
    // Matches the radio button checked below. setChecked does not send clicked, so
    // radoFixture_Action would not set this starting state.
    editDMXOffset->setEnabled(false);
    radoFixture = named(new QRadioButton(QStringLiteral("Fixture"), GroupBox3), "radoFixture", 108, 50, 72, 20);
    radoFixture->setChecked(true);
    radoOffset = named(new QRadioButton(QStringLiteral("Offset :"), GroupBox3), "radoOffset", 188, 50, 72, 20);

    // ---- Optical ----
    auto opticalRow = [&](QGroupBox*& box, const char* boxName, int top, QLabel*& text, const char* textName, const char* caption,
                          KEPopupMenu*& popup, const char* popupName) {
        // The box, label and popup parameters are references to the member pointers, so each call
        // below both builds a row and fills three members.
        box = group(opticalPage, boxName, QString(), top, 42);
        text = label(box, textName, caption, 10, 11, 100);
        popup = named(new KEPopupMenu(box), popupName, 114, 11, 246, 20);
    };
    opticalRow(GroupBox7, "GroupBox7", 67, StaticText13, "StaticText13", "Lens :", popmLens, "popmLens");
    opticalRow(GroupBox8, "GroupBox8", 121, StaticText14, "StaticText14", "Internal Lens :", popmInternalLens,
               "popmInternalLens");
    opticalRow(GroupBox6, "GroupBox6", 175, StaticText12, "StaticText12", "Wheel Load :", popmLoad, "popmLoad");
    opticalRow(GroupBox9, "GroupBox9", 229, StaticText15, "StaticText15", "Lamp :", popmLamp, "popmLamp");
    GroupBox10 = group(opticalPage, "GroupBox10", QString(), 283, 75);
    textBay1Title = label(GroupBox10, "textBay1Title", "Bay/Slot 1 :", 10, 11, 92);
    popmBay1 = named(new KEPopupMenu(GroupBox10), "popmBay1", 114, 11, 246, 20);
    popmBay2 = named(new KEPopupMenu(GroupBox10), "popmBay2", 114, 44, 246, 20);
    textBay2Title = label(GroupBox10, "textBay2Title", "Bay/Slot 2 :", 10, 44, 92);
    textBay1 = label(GroupBox10, "textBay1", "...", 372, 11, 88);
    textBay2 = label(GroupBox10, "textBay2", "...", 372, 44, 88);
    for (QLabel* title : {textBay1Title, textBay2Title})
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both bays start disabled, and fillBay enables one only when the loaded profile has that bay.
    for (QWidget* w : std::initializer_list<QWidget*>{textBay1Title, popmBay1, popmBay2, textBay2Title, textBay1, textBay2})
        w->setEnabled(false);

    GroupBox11 = group(controlPage, "GroupBox11", QStringLiteral("System"), 54, 54);
    popmSystem = named(new QComboBox(GroupBox11), "popmSystem", 10, 24, 310, 20);

    ExclusiveButtons::Join(this, {radoFixture, radoOffset});
    setTabOrder(pushAdd, pushCancel);
    setTabOrder(pushCancel, tabPanelAddFixture);
    setTabOrder(editChannel, editCopies);
    setTabOrder(editCopies, editIncrement);
    setTabOrder(editIncrement, editFixtureNum);
    setTabOrder(editFixtureNum, ckbxFixtureAsChannel);
    setTabOrder(ckbxFixtureAsChannel, cmboPosition);
    setTabOrder(cmboPosition, popmManufacturer);
    setTabOrder(popmManufacturer, popmFixture);
    setTabOrder(popmFixture, popmDMXProfile);
    setTabOrder(editDMXUniverse, editDMXAddress);
    setTabOrder(editDMXAddress, radoOffset);
    setTabOrder(radoOffset, editDMXOffset);
    setTabOrder(editDMXOffset, radoFixture);
    setTabOrder(radoFixture, popmSystem);

    connect(pushAdd, &QPushButton::clicked, this, [this] { pushAdd_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    // currentIndexChanged also fires when code changes the row, and the cascade relies on it:
    // ShowDialog and popmFixture_Change select rows and expect these handlers to run. The buttons
    // below use clicked, which setChecked does not send.
    connect(popmDMXProfile, &QComboBox::currentIndexChanged, this, [this] { popmDMXProfile_Change(); });
    connect(popmManufacturer, &QComboBox::currentIndexChanged, this, [this] { popmManufacturer_Change(); });
    connect(popmFixture, &QComboBox::currentIndexChanged, this, [this] { popmFixture_Change(); });
    connect(ckbxFixtureAsChannel, &QCheckBox::clicked, this, [this] { ckbxFixtureAsChannel_Action(); });
    connect(radoFixture, &QRadioButton::clicked, this, [this] { radoFixture_Action(); });
    connect(radoOffset, &QRadioButton::clicked, this, [this] { radoOffset_Action(); });
    DialogKeys::Set(this, pushAdd, pushCancel);
    // Runs for accept and reject alike. The flag makes ImplicitInstance build a fresh window next
    // time, and the profile record set is released even though the closed window object may live
    // on for a while.
    connect(this, &QDialog::finished, this, [this] {
        mClosed = true;
        propProfileRecordSet.reset();
    });
    Event_Open();
}

windAddFixtures::~windAddFixtures() = default;

// Returns the open window if there is one, otherwise a new one. The services are used only when a
// window is created; an open one keeps those it was built with.
windAddFixtures* windAddFixtures::ImplicitInstance(const ShowServices& services)
{
    if (instance() && instance()->mClosed) {
        // Deletion is left to the event loop, because the closed window may still have calls of
        // its own on the stack. Clearing the pointer at once lets the replacement be created below
        // without waiting for that.
        instance()->deleteLater();
        instance().clear();
    }
    if (!instance())
        instance() = new windAddFixtures(services);
    return instance();
}

// Fills the lists that do not depend on a profile: manufacturers, positions and systems. Each part
// is skipped when its library, show window or database is absent, so the window can open with
// empty lists.
void windAddFixtures::Event_Open()
{
    SwapButtonPositions(pushAdd, pushCancel);
    // Without a profile library there is nothing to choose from.
    if (ProfileDBTools::ProfileDB())
        ProfilePopups::FillManufacturerPopup(popmManufacturer, QString());
    IDocumentWindow* doc = IDocumentWindow::Current();
    if (doc)
        addRows(cmboPosition, doc->PositionNames(true));
    cmboPosition->setEditText(QString());

    // Falls back to 0 without a show window or preferences. The matching system row is then
    // preselected; with no match none is.
    const int64_t defaultSystem = doc && doc->mDocumentPreferences() ? doc->mDocumentPreferences()->DefaultSystem : 0;
    if (auto db = ShowDBTools::GetShowDB()) {
        auto rs = db->SQLSelect(QStringLiteral("SELECT * FROM Systems"));
        if (rs && rs->RecordCount() > 0) {
            const QSignalBlocker quiet(popmSystem);
            int selected = -1;
            for (; !rs->AfterLastRow(); rs->MoveNext()) {
                const int64_t number = rs->Field(QStringLiteral("System_Number"))->IntegerValue();
                // The tag holds the system number, since row and number can differ. With systems
                // numbered 1, 2 and 5 and a default of 5, row 2 is selected and the fixtures store
                // 5.
                popmSystem->addItem(rs->FieldText(QStringLiteral("System_Name")), QVariant::fromValue<qint64>(number));
                if (number == defaultSystem)
                    selected = popmSystem->count() - 1;
            }
            popmSystem->setCurrentIndex(selected);
            rs->Close();
        }
    }
    editChannel->setFocus();
}

// Opens the window modally and returns once it is closed. With restorePrevious, the entries last
// kept on the rig view are put back first; those left empty are passed over.
void windAddFixtures::ShowDialog(bool restorePrevious)
{
    cntRigData* rig = restorePrevious ? currentRig() : nullptr;
    if (rig) {
        // Set as text rather than selected as a row, because a position may have been typed in and
        // need not be in the list.
        if (!rig->mLastFixturePosition.isEmpty())
            cmboPosition->setEditText(rig->mLastFixturePosition);
        if (!rig->mLastFixtureSystem.isEmpty())
            selectText(popmSystem, rig->mLastFixtureSystem);
        if (!rig->mLastFixtureManufacturer.isEmpty() && !rig->mLastFixtureFixtureType.isEmpty()) {
            // Each selection runs its handler, which fills the next list.
            selectText(popmManufacturer, rig->mLastFixtureManufacturer);
            selectText(popmFixture, rig->mLastFixtureFixtureType);
            selectText(popmDMXProfile, rig->mLastFixtureDMXMode);
            // The optical choices come after the fixture, whose handler refills these lists and
            // selects the profile's defaults; set earlier, they would be overwritten. The wheel
            // load is not among the kept entries, so it stays at the profile's default.
            selectText(popmLens, rig->mLastFixtureFrontLens);
            selectText(popmInternalLens, rig->mLastFixtureInternalLens);
            selectText(popmLamp, rig->mLastFixtureLamp);
            selectText(popmBay1, rig->mLastFixtureOptionBay1);
            selectText(popmBay2, rig->mLastFixtureOptionBay2);
        }
    }
    exec();
}

void windAddFixtures::pushAdd_Action() { Action_AddFixtures(); }

void windAddFixtures::pushCancel_Action()
{
    propProfileRecordSet.reset();
    reject();
}

void windAddFixtures::popmManufacturer_Change()
{
    // Clearing a list that had a choice sends a change to row -1, so popmFixture_Change runs here
    // too and looks the profile up anew for the now empty choice.
    popmFixture->clear();
    const int row = popmManufacturer->currentIndex();
    if (row < 0)
        return;
    const QString manufacturer = popmManufacturer->itemData(row).toString();
    auto rs = ProfileDBTools::SelectBound("windAddFixtures.popmManufacturer_Change",
                                          QStringLiteral("SELECT Name FROM FixtureProfiles WHERE Manufacturer = ? ORDER BY Name"),
                                          {manufacturer});
    if (!rs)
        return;
    QStringList names;
    // IdxField counts columns from 1, so this is Name, the only column selected.
    for (; !rs->AfterLastRow(); rs->MoveNext())
        names << rs->IdxField(1)->StringValue();
    rs->Close();
    // Leaves the fixture unchosen, so no profile is loaded until the user or ShowDialog picks a
    // row.
    addRows(popmFixture, names);
}

// Loads the chosen fixture's profile and refills everything that hangs on it. The record set has
// to be replaced before a mode is selected or a bay filled, because popmDMXProfile_Change and
// fillBay read from it.
void windAddFixtures::popmFixture_Change()
{
    popmDMXProfile->clear();
    propProfileRecordSet = ProfileDBTools::SelectBound("windAddFixtures.popmFixture_Change",
                                                       QStringLiteral("SELECT * FROM FixtureProfiles WHERE Name = ?"),
                                                       {popmFixture->currentText()});
    RecordSet* profile = propProfileRecordSet.get();
    // A null result means the lookup itself gave nothing to read; a lookup that merely matches no
    // profile goes on with empty values.
    if (!profile) {
        propNumDMXChannels = 0;
        propSelectedDMXMode = 0;
        Prompts::instance().MsgBox(QStringLiteral("Unable to locate fixture profile."));
        popmLoad->clear();
        return;
    }
    // With no matching row, each text reads as empty and each flag as false, so no mode is listed
    // and both bays end up disabled.
    const bool found = profile->RecordCount() > 0;
    auto text = [&](const QString& column) { return found ? profile->FieldText(column) : QString(); };
    auto flag = [&](const QString& column) {
        const DatabaseField* f = found ? profile->Field(column) : nullptr;
        return f && f->BooleanValue();
    };

    // Modes keep their number in the row tag; the last one flagged default
    // is chosen, which runs the mode handler.
    int defaultRow = -1;
    {
        const QSignalBlocker quiet(popmDMXProfile);
        for (int n = 1; n <= 20; ++n) {
            // Unnamed modes are skipped, so rows and mode numbers can drift apart. With only modes
            // 1, 2 and 4 named, mode 4 sits in row 2, and its tag 4 is what leads back to its
            // columns.
            const QString name = text(QStringLiteral("Control_DMXModeName%1").arg(n));
            if (name.isEmpty())
                continue;
            popmDMXProfile->addItem(name, QVariant::fromValue<qint64>(n));
            if (flag(QStringLiteral("Control_DMXModeDefault%1").arg(n)))
                defaultRow = popmDMXProfile->count() - 1;
        }
        // The first addItem has already selected row 0. Going back to -1 while signals are blocked
        // makes the selection below a real change; otherwise a default in row 0 would send no
        // signal and its channel count would not be read.
        popmDMXProfile->setCurrentIndex(-1);
    }
    if (defaultRow >= 0)
        popmDMXProfile->setCurrentIndex(defaultRow);

    popmLoad->clear();
    const QString name = text(QStringLiteral("Name"));
    if (auto loads = ProfileDBTools::SelectBound(
            "windAddFixtures.popmFixture_Change",
            QStringLiteral("SELECT DISTINCT WheelLoad_Name FROM WheelLoad WHERE WheelLoad_ProfileName = ?"), {name})) {
        const QString defaultLoad = text(QStringLiteral("Wheel_DefaultLoad"));
        QStringList rows;
        int selected = -1;
        for (; !loads->AfterLastRow(); loads->MoveNext()) {
            rows << loads->IdxField(1)->StringValue();
            if (fw::TextEquals(rows.last(), defaultLoad))
                selected = int(rows.size()) - 1;
        }
        loads->Close();
        addRows(popmLoad, rows);
        // Preselects the profile's default load. If its name is not among the rows, selected is
        // still -1 and the load stays blank, which Action_AddFixtures takes as no wheel load.
        popmLoad->setCurrentIndex(selected);
    }

    const std::pair<KEPopupMenu*, const ShowServices::Builder*> lists[] = {{popmLens, &mServices.BuildLensPopup},
                                                                           {popmInternalLens, &mServices.BuildInternalLensPopup},
                                                                           {popmLamp, &mServices.BuildLampPopup}};
    for (const auto& [popup, build] : lists) {
        // The builders answer the default entry's slot (its number less one);
        // each row keeps its number, so a gap among the entries is no trouble.
        const int64_t slot = *build ? (*build)(popup, profile, QString()) : -1;
        // A default entry numbered 4 comes back as slot 3, and findData looks for tag 4. If only
        // entries 1, 2 and 4 exist, that is row 2. A missing builder, a negative slot or an
        // unknown number leaves nothing chosen.
        popup->setCurrentIndex(slot >= 0 ? popup->findData(QVariant::fromValue<qint64>(slot + 1)) : -1);
    }
    fillBay(1);
    fillBay(2);
}

// Sets up one bay's title, type and option list from the loaded profile; bay is 1 or 2, and any
// other value is treated as 2. Without such a bay the list stays cleared and disabled, so the
// fixture is stored with an empty option.
void windAddFixtures::fillBay(int bay)
{
    KEPopupMenu* popup = bay == 1 ? popmBay1 : popmBay2;
    QLabel* title = bay == 1 ? textBay1Title : textBay2Title;
    QLabel* type = bay == 1 ? textBay1 : textBay2;
    const ShowServices::Builder& build = bay == 1 ? mServices.BuildBay1Popup : mServices.BuildBay2Popup;
    RecordSet* profile = propProfileRecordSet.get();
    const bool found = profile && profile->RecordCount() > 0;
    const QString suffix = QString::number(bay);
    const DatabaseField* has = found ? profile->Field(QStringLiteral("Bay_HasBay") + suffix) : nullptr;
    popup->clear();
    if (has && has->BooleanValue()) {
        title->setEnabled(true);
        type->setText(profile->FieldText(QStringLiteral("Bay_Type") + suffix));
        type->setEnabled(true);
        const int64_t index = build ? build(popup, profile, QString()) : -1;
        // Here the builder's answer is used as the row itself, not looked up by tag, so it is
        // checked against the number of rows first.
        popup->setCurrentIndex(index >= 0 && index < popup->count() ? int(index) : -1);
        popup->setEnabled(true);
    } else {
        title->setEnabled(false);
        type->setText(QStringLiteral("..."));
        type->setEnabled(false);
        popup->setEnabled(false);
    }
}

void windAddFixtures::popmDMXProfile_Change()
{
    const int row = popmDMXProfile->currentIndex();
    // Clearing the mode list arrives here with row -1. The former mode and channel count then stay
    // in place, but Action_AddFixtures refuses to go on without a selected mode, so they are not
    // used for an add.
    if (row < 0)
        return;
    // The mode number comes from the tag and picks the column: tag 4 reads Control_DMXModeChans4.
    // A missing column or profile gives 0 channels.
    propSelectedDMXMode = popmDMXProfile->itemData(row).toLongLong();
    RecordSet* profile = propProfileRecordSet.get();
    const DatabaseField* chans = profile && profile->RecordCount() > 0
                                     ? profile->Field(QStringLiteral("Control_DMXModeChans%1").arg(propSelectedDMXMode))
                                     : nullptr;
    propNumDMXChannels = chans ? chans->IntegerValue() : 0;
    textDMXChannels->setText(QString::number(propNumDMXChannels));
    // The offset follows the mode even while its field is disabled, so switching to Offset starts
    // from the mode's own channel count. A typed offset is replaced whenever another mode is
    // chosen.
    editDMXOffset->setText(QString::number(propNumDMXChannels));
}

void windAddFixtures::ckbxFixtureAsChannel_Action()
{
    const bool asChannel = ckbxFixtureAsChannel->isChecked();
    editFixtureNum->setEnabled(!asChannel);
    // A number left in the disabled field would suggest that it still counts; unticking the box
    // brings back an empty field, not the earlier number.
    if (asChannel)
        editFixtureNum->clear();
}

void windAddFixtures::radoFixture_Action()
{
    if (radoFixture->isChecked())
        editDMXOffset->setEnabled(false);
}

void windAddFixtures::radoOffset_Action()
{
    if (radoOffset->isChecked())
        editDMXOffset->setEnabled(true);
}

// Checks the entries, stores the fixtures as one command group, then copies what they refer to
// into the show. A refused entry or a refused batch returns with the window still open; only a
// completed add closes it.
void windAddFixtures::Action_AddFixtures()
{
    try {
        // Tells the reason, brings up the page that holds the faulty entry and moves the focus
        // there. The page is switched first, since a field on a hidden page cannot take the focus
        // visibly.
        auto refuse = [&](const char* message, int page, QWidget* focus) {
            Prompts::instance().MsgBox(QString::fromLatin1(message));
            tabPanelAddFixture->setCurrentIndex(page);
            if (focus)
                focus->setFocus();
        };
        AddFixturesPlan::Entries entries;
        entries.copies = fw::ValInt(editCopies->text());
        entries.increment = fw::ValInt(editIncrement->text());
        if (popmDMXProfile->currentIndex() < 0)
            return refuse("Please select a fixture profile and DMX mode.", kFixturePage, nullptr);
        if (radoOffset->isChecked()) {
            if (editDMXOffset->text().isEmpty())
                return refuse("Please enter a DMX offset value.", kControlPage, editDMXOffset);
            entries.offset = fw::ValInt(editDMXOffset->text());
        } else {
            // In Fixture mode the step between copies is the mode's channel count, so a 24-channel
            // mode gives an offset of 24.
            entries.offset = propNumDMXChannels;
        }
        entries.universe = modDMXAddress::UniverseFromText(editDMXUniverse->text());
        // An empty universe is allowed. Only text that was typed but converts to 0 is refused.
        if (!editDMXUniverse->text().isEmpty() && entries.universe == 0)
            return refuse("Invalid Universe specifier.", kControlPage, editDMXUniverse);

        const int64_t system = popmSystem->currentIndex() >= 0 ? popmSystem->currentData().toLongLong() : 0;
        // Set only after the last check, so the refusal messages above appear with the normal
        // cursor.
        WaitCursor wait;
        entries.channel = fw::ValInt(editChannel->text());
        entries.fixtureNumber = fw::ValInt(editFixtureNum->text());
        entries.fixtureAsChannel = ckbxFixtureAsChannel->isChecked();
        entries.address = fw::ValInt(editDMXAddress->text());

        RecordSet* profile = propProfileRecordSet.get();
        const bool found = profile && profile->RecordCount() > 0;
        auto text = [&](const QString& column) { return found ? profile->FieldText(column) : QString(); };
        auto number = [&](const QString& column) {
            const DatabaseField* f = found ? profile->Field(column) : nullptr;
            return f ? f->IntegerValue() : int64_t(0);
        };
        const QString profileName = text(QStringLiteral("Name"));
        const QString mode = text(QStringLiteral("Control_DMXModeName%1").arg(propSelectedDMXMode));
        // Taken from the profile, not from the offset. With a 24-channel mode and a typed offset
        // of 30, the plan gets 30 while each fixture still stores 24 channels.
        const int64_t slots = number(QStringLiteral("Control_DMXModeChans%1").arg(propSelectedDMXMode));
        const QString deviceType = AddFixturesPlan::DeviceTypeOf(text(QStringLiteral("Type")));
        // Any chosen load counts, whatever its name. The fixtures then store kStandard, and
        // copyStandardLoad sees to it that the show has a load of that name for the profile.
        const bool standardLoad = !popmLoad->currentText().isEmpty();

        auto group = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Add Fixtures"), true);
        cntRigData* rig = currentRig();
        for (const AddFixturesPlan::Copy& c : AddFixturesPlan::PlanAddFixtures(entries)) {
            // Each copy needs a record of its own, because its command keeps hold of it in the
            // group; one shared record would give all copies the last one's numbers.
            auto f = std::make_shared<CFixture>(ShowDBTools::GetShowDB(), QStringLiteral("Fixtures"));
            f->Channel = c.channel;
            f->FixtureNumber = c.fixtureNumber;
            f->FixtureType = popmFixture->currentText();
            // With no device type worked out from the profile, the value a new CFixture starts
            // with is left alone.
            if (!deviceType.isEmpty())
                f->DeviceType = deviceType;
            f->DMXSystem = system;
            f->DMXAddress = c.address;
            f->DMXUniverse = c.universe;
            f->DMXProfile = mode;
            f->NumDMXChans = slots;
            f->Position = cmboPosition->currentText();
            f->WheelLoad = standardLoad ? kStandard : QStringLiteral("-");
            f->FixtureOptionState.clear();
            f->FrontLens = popmLens->currentText();
            f->InternalLens = popmInternalLens->currentText();
            f->Lamp = popmLamp->currentText();
            f->Bay1Option = popmBay1->currentText();
            f->Bay2Option = popmBay2->currentText();
            f->Mounting = QStringLiteral("Hanging");
            f->CaseColour = QStringLiteral("Black");
            f->SetAllFieldsChanged(1);
            // Set with each copy, so an add of no copies keeps the earlier entries.
            if (rig) {
                // Kept before the group is executed, so these entries are remembered even when the
                // show then refuses the batch.
                rig->mLastFixtureManufacturer = popmManufacturer->currentText();
                rig->mLastFixtureFixtureType = popmFixture->currentText();
                rig->mLastFixtureDMXMode = popmDMXProfile->currentText();
                rig->mLastFixturePosition = cmboPosition->currentText();
                rig->mLastFixtureFrontLens = popmLens->currentText();
                rig->mLastFixtureInternalLens = popmInternalLens->currentText();
                rig->mLastFixtureLamp = popmLamp->currentText();
                rig->mLastFixtureOptionBay1 = popmBay1->currentText();
                rig->mLastFixtureOptionBay2 = popmBay2->currentText();
                rig->mLastFixtureSystem = popmSystem->currentText();
            }
            group->AppendCommand(std::make_shared<CmdAddFixtures>(f));
        }
        // Added nothing, the show refused the batch: the window stays open with
        // the entries, for Add to store them once the show is free.
        if (!CommandHistory::ExecuteCommand(group))
            return;

        // Both copies wait until the fixtures are stored, so a refused batch leaves no load or
        // profile behind. copyStandardLoad reads the profile record set and has to run before the
        // reset below.
        if (standardLoad)
            copyStandardLoad();
        if (mServices.CopyProfileToShow)
            mServices.CopyProfileToShow(profileName);
        propProfileRecordSet.reset();
        accept();
    } catch (OrvException& e) {
        // The exception is caught by reference and passed on with a plain throw, so the caller
        // receives the same object, now with the message set here.
        e.setMessage(QStringLiteral("windAddFixtures.Action_AddFixtures"));
        throw;
    }
}

// Gives the show a "Standard" wheel load for the profile, taken from the load chosen in the
// window. A load chosen as "Theatre", for example, is copied under the name "Standard". The
// fixtures are already stored, so a failure here does not undo them.
void windAddFixtures::copyStandardLoad()
{
    RecordSet* profile = propProfileRecordSet.get();
    const QString name = profile && profile->RecordCount() > 0 ? profile->FieldText(QStringLiteral("Name")) : QString();
    auto show = ShowDBTools::GetShowDB();
    if (!show)
        return;
    auto stmt
        = show->Prepare(QStringLiteral("SELECT UUID FROM WheelLoad WHERE WheelLoad_ProfileName = ? AND WheelLoad_Name = ?"));
    auto inShow = stmt ? stmt->SQLSelect({name, kStandard}) : nullptr;
    // A "Standard" load already in the show is kept, even if another load was chosen this time,
    // since fixtures added earlier may use it. A failed query also ends here, because it cannot
    // tell whether one exists.
    if (!inShow || show->Error() || inShow->RecordCount() > 0)
        return;
    auto inLibrary = ProfileDBTools::SelectBound(
        "windAddFixtures.Action_AddFixtures",
        QStringLiteral("SELECT UUID FROM WheelLoad WHERE WheelLoad_ProfileName = ? AND WheelLoad_Name = ?"),
        {name, popmLoad->currentText()});
    if (!inLibrary || inLibrary->RecordCount() < 1)
        return;
    // The copy service identifies the library load by its UUID, the only column selected; if
    // several rows match, the first is used.
    const QString uuid = inLibrary->IdxField(1)->StringValue();
    inLibrary->Close();
    // The copy is a new "Standard" of its own, outside the undo history: the
    // undo of a step that removed or renamed the profile's old one would give
    // the profile two of them.
    const CommandHistory::OutsideRoad outside(show, {QStringLiteral("WheelLoad")});
    if (mServices.CopyLoadFromProfileToShow && !mServices.CopyLoadFromProfileToShow(uuid, kStandard))
        Prompts::instance().MsgBox(QStringLiteral("Unable to copy a Standard load."));
}
