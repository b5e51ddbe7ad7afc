/*
 * Names a copied load and, if asked, picks another fixture type for it. Button clicks, the check
 * box and manufacturer changes become action strings, which UserActionDispatch matches to one
 * Action method each. On OK the entries are tested first, then the current show's wheel load view
 * makes the copy, and its answer decides whether the dialog closes. The load to copy is
 * mSourceLoad, set by ShowCopyLoadNameDialog, so the dialog has to be opened through that method.
 */
#include "profiles/wheelloads/dlogNameCopyLoad.h"

#include "platform/prompts/Prompts.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "profiles/library/ProfilePopups.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "records/profiles/CWheelLoad.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Null when no document is current, so callers test the result before using it.
cntWheelLoad* currentView()
{
    IWheelLoadDocument* doc = IWheelLoadDocument::Current();
    return doc ? doc->viewWheelLoad() : nullptr;
}

} // namespace

dlogNameCopyLoad::dlogNameCopyLoad(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogNameCopyLoad"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Name Copied Load"));
    // A sheet of the show's main window.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(380, 269));

    textTitle = new QLabel(QStringLiteral("Name for copied load."), this);
    textTitle->setObjectName(QStringLiteral("textTitle"));
    textTitle->setGeometry(20, 20, 340, 20);
    textTitle->setAlignment(Qt::AlignCenter);
    editName = new QLineEdit(this);
    editName->setObjectName(QStringLiteral("editName"));
    editName->setGeometry(20, 52, 340, 22);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(280, 229, 80, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(188, 229, 80, 20);

    // The group's controls stand at window places; the group is only their frame.
    grpbChangeFixtureType = new QGroupBox(this);
    grpbChangeFixtureType->setObjectName(QStringLiteral("grpbChangeFixtureType"));
    grpbChangeFixtureType->setGeometry(20, 86, 340, 131);
    // Takes window coordinates and subtracts the group's own corner (20, 86): the manufacturer
    // label at 40, 138 lands at 20, 52 inside the group. Moving the group means changing these two
    // numbers with it.
    auto inGroup = [this](QWidget* w, int left, int top, int width) {
        w->setParent(grpbChangeFixtureType);
        w->setGeometry(left - 20, top - 86, width, 20);
    };
    lablManufacturer = new QLabel(QStringLiteral("Manufacturer :"));
    lablManufacturer->setObjectName(QStringLiteral("lablManufacturer"));
    inGroup(lablManufacturer, 40, 138, 92);
    popmManufacturer = new QComboBox;
    popmManufacturer->setObjectName(QStringLiteral("popmManufacturer"));
    inGroup(popmManufacturer, 144, 138, 196);
    ckbxChangeFixtureType = new QCheckBox(QStringLiteral("Change Fixture Type"));
    ckbxChangeFixtureType->setObjectName(QStringLiteral("ckbxChangeFixtureType"));
    inGroup(ckbxChangeFixtureType, 40, 106, 300);
    lablFixtureType = new QLabel(QStringLiteral("Fixture Type :"));
    lablFixtureType->setObjectName(QStringLiteral("lablFixtureType"));
    inGroup(lablFixtureType, 40, 170, 92);
    popmFixtureType = new QComboBox;
    popmFixtureType->setObjectName(QStringLiteral("popmFixtureType"));
    inGroup(popmFixtureType, 144, 170, 196);
    // The check box starts unticked and sends no toggled signal for that, so the matching disabled
    // state is set by hand.
    for (QWidget* w : {static_cast<QWidget*>(lablManufacturer), static_cast<QWidget*>(popmManufacturer),
                       static_cast<QWidget*>(lablFixtureType), static_cast<QWidget*>(popmFixtureType)})
        w->setEnabled(false);

    setTabOrder(editName, pushOK);
    setTabOrder(pushOK, pushCancel);
    setTabOrder(pushCancel, popmManufacturer);
    setTabOrder(popmManufacturer, ckbxChangeFixtureType);
    setTabOrder(ckbxChangeFixtureType, popmFixtureType);

    connect(pushOK, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Dialog Confirmed")); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Dialog Cancelled")); });
    connect(ckbxChangeFixtureType, &QCheckBox::toggled, this, [this](bool on) {
        UserActionDispatch(on ? QStringLiteral("Enable Change Fixture Type") : QStringLiteral("Disable Change Fixture Type"));
    });
    // This also fires when code resets or empties the popup; Action_ManufacurerChanged drops those
    // calls by their index of -1.
    connect(popmManufacturer, &QComboBox::currentIndexChanged, this,
            [this] { UserActionDispatch(QStringLiteral("Manufacturer Changed")); });
    DialogKeys::Set(this, pushOK, pushCancel);
}

dlogNameCopyLoad::~dlogNameCopyLoad() = default;

void dlogNameCopyLoad::ShowCopyLoadNameDialog(QWidget* parent, const std::shared_ptr<CWheelLoad>& load)
{
    mSourceLoad = load;
    // The source's name is offered selected, so typing replaces it. Left as it is, OK refuses it
    // as a duplicate while the source is in the show.
    editName->setText(load ? load->WheelLoad_Name : QString());
    editName->setFocus();
    editName->selectAll();
    // The flags are passed along because setParent with the parent alone drops the window type and
    // would embed the dialog in the parent as a plain child.
    if (parent)
        setParent(parent, windowFlags());
    // With WA_DeleteOnClose set, exec deletes the dialog before it returns. Nothing after this may
    // touch a member, and the caller must create the dialog with new and not use it again.
    exec();
}

void dlogNameCopyLoad::UserActionDispatch(const QString& action, const QString& unused)
{
    (void)unused;
    // The names below must match the strings sent by the constructor's connections, apart from
    // letter case; a string that matches none does nothing.
    auto is = [&action](const char* name) { return action.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Enable Change Fixture Type"))
        Action_EnableChangeFixtureType();
    else if (is("Disable Change Fixture Type"))
        Action_DisableChangeFixtureType();
    else if (is("Manufacturer Changed"))
        Action_ManufacurerChanged();
    else if (is("Dialog Cancelled"))
        Action_DialogCancelled();
    else if (is("Dialog Confirmed"))
        Action_DialogConfirmed();
}

void dlogNameCopyLoad::Action_EnableChangeFixtureType()
{
    for (QWidget* w : {static_cast<QWidget*>(lablManufacturer), static_cast<QWidget*>(popmManufacturer),
                       static_cast<QWidget*>(lablFixtureType), static_cast<QWidget*>(popmFixtureType)})
        w->setEnabled(true);
    ProfilePopups::FillManufacturerPopup(popmManufacturer, QString());
    popmManufacturer->setCurrentIndex(-1);
    // Emptied last on purpose: if the fill makes a row current, Action_ManufacurerChanged runs and
    // lists that maker's fixture types, which must not remain once no manufacturer is chosen.
    popmFixtureType->clear();
}

void dlogNameCopyLoad::Action_DisableChangeFixtureType()
{
    for (QWidget* w : {static_cast<QWidget*>(lablManufacturer), static_cast<QWidget*>(popmManufacturer),
                       static_cast<QWidget*>(lablFixtureType), static_cast<QWidget*>(popmFixtureType)})
        w->setEnabled(false);
    // Ticking the box again thus starts without old choices. The change to index -1 is ignored by
    // Action_ManufacurerChanged, so the fixture types need their own clear.
    popmManufacturer->clear();
    popmFixtureType->clear();
}

void dlogNameCopyLoad::Action_ManufacurerChanged()
{
    if (popmManufacturer->currentIndex() < 0)
        return;
    // The row's tag is the name as stored; its text shows every "&" doubled.
    const QVariant tag = popmManufacturer->currentData();
    const QString manufacturer = tag.isValid() ? tag.toString() : popmManufacturer->currentText();
    if (manufacturer.isEmpty())
        return;
    ProfilePopups::FillProfileNamePopup(manufacturer, popmFixtureType, QString());
    // No type is preselected, so OK with the box ticked is refused until the user picks one.
    popmFixtureType->setCurrentIndex(-1);
}

void dlogNameCopyLoad::Action_DialogConfirmed()
{
    const QString name = editName->text();
    if (name.isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("Please provide a name."));
        return;
    }
    cntWheelLoad* view = currentView();
    // Letter case counts and the fixture type does not: with "Spot" in the show, "spot" passes,
    // while "Spot" is refused even for a copy to another fixture type.
    if (view && view->IsDuplicateName(name)) {
        Prompts::instance().MsgBox(QStringLiteral("Wheel load name already exists.") + QChar('\n')
                                   + QStringLiteral("Please try another name."));
        return;
    }
    // A copy the show refused leaves the dialog open with the name and the
    // fixture type chosen, for OK to store it once the show is free.
    if (!ckbxChangeFixtureType->isChecked()) {
        // Without a view or a source load nothing is copied and the dialog simply closes; with
        // both, a false from DuplicateLoad keeps it open.
        if (view && mSourceLoad && !view->DuplicateLoad(*mSourceLoad, name))
            return;
        accept();
        return;
    }
    // No current row and a row with empty text both end up as empty text, so one test below covers
    // them.
    const QString fixtureType = popmFixtureType->currentIndex() >= 0 ? popmFixtureType->currentText() : QString();
    if (fixtureType.isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("No Fixture Type has been selected."));
        return;
    }
    // The view also answers true when the library has no such profile: it has told the user,
    // nothing is copied, and the dialog closes.
    if (view && mSourceLoad && !view->DuplicateLoadChangeFixtureType(*mSourceLoad, name, fixtureType))
        return;
    accept();
}

// There is nothing to take back, since until OK the dialog has changed only its own controls.
void dlogNameCopyLoad::Action_DialogCancelled() { reject(); }
