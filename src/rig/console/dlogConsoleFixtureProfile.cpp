/*
 * Shows one console fixture profile in a fixed-size modal form and moves values between the record
 * and the controls. The constructor creates and connects the controls and fills the popups, so it
 * already needs an open show. ShowDialog loads a given record through PopulateDialog, runs the
 * dialog and returns mConsoleProfile; the ways out differ in what they leave in that pointer.
 * Control signals reach UserActionDispatch as action names, and OK there has
 * CreateConsoleFixtureProfile write the controls back. mFilled ties the two directions together:
 * it remembers what PopulateDialog showed, so blanks left alone do not overwrite stored values.
 */
#include "rig/console/dlogConsoleFixtureProfile.h"

#include "common/modMessages.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "profiles/library/ProfilePopups.h"
#include "records/console/CConsoleFixtureProfile.h"
#include "records/profiles/ProfileCacheTools.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <optional>

namespace {

constexpr int64_t kFormatVx76 = 6;

// Shares its index with kPositionLabels, kPositions, textPositions and Filled::positions: fixture,
// intensity, colour, beam, supply. Reordering one array alone would store a position in the wrong
// field.
const char* const kPositionNames[5]
    = {"textFixtureAddrPos", "textIntenAddrPos", "textColourAddrPos", "textBeamAddrPos", "textSupplyAddrPos"};
const char* const kPositionLabels[5][2] = {{"Label2", "Fixture :"},
                                           {"Label6", "External Intensity :"},
                                           {"Label7", "External Colour :"},
                                           {"Label8", "External Beam :"},
                                           {"Label9", "Supply :"}};

// Pointers to members, so the same loop index picks both the edit field and the record's field, as
// in p.*kPositions[i].
int64_t CConsoleFixtureProfile::*const kPositions[5]
    = {&CConsoleFixtureProfile::CompoundFixture, &CConsoleFixtureProfile::CompoundIntensity,
       &CConsoleFixtureProfile::CompoundColour, &CConsoleFixtureProfile::CompoundBeam, &CConsoleFixtureProfile::CompoundSupply};

// The parent given here owns the widget and deletes it, so the raw pointers kept in the members
// are never deleted by hand. The geometry is relative to that parent, so controls in a group box
// count from the box's corner.
template <class W>
W* Make(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

QLabel* Label(QWidget* parent, const char* name, const char* text, const QRect& geometry)
{
    auto* l = Make<QLabel>(parent, name, geometry);
    l->setText(QString::fromLatin1(text));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// No selection reads as an empty string, which OK may then store as an empty name.
QString SelectedText(const QComboBox* popup) { return popup->currentIndex() < 0 ? QString() : popup->currentText(); }

} // namespace

// The order matters: controls get their starting state before the signals are connected, so no
// action runs on a half-built form. Event_Open comes last, so a manufacturer selected while
// filling can pass on to the fixture and mode popups.
dlogConsoleFixtureProfile::dlogConsoleFixtureProfile(int64_t consoleDataFormat, QWidget* parent)
    : QDialog(parent), mConsoleDataFormat(consoleDataFormat)
{
    setObjectName(QStringLiteral("dlogConsoleFixtureProfile"));
    setWindowTitle(QStringLiteral("Add Console Fixture Profile"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(480, 607));

    Label11 = Label(this, "Label11", "Title :", {20, 20, 170, 20});
    textTitle = Make<QLineEdit>(this, "textTitle", {200, 19, 260, 22});
    Label1 = Label(this, "Label1", "Console Fixture Profile :", {20, 54, 170, 20});
    popmConsoleFixtureProfile = Make<QComboBox>(this, "popmConsoleFixtureProfile", {200, 52, 260, 24});
    Label10 = Label(this, "Label10", "Number of Patch Points :", {20, 88, 170, 20});
    textNumberOfParameters = Make<QLineEdit>(this, "textNumberOfParameters", {200, 87, 80, 22});

    GroupBox1 = Make<QGroupBox>(this, "GroupBox1", {20, 124, 440, 168});
    GroupBox1->setTitle(QStringLiteral("Assign Rig Data Fixture Profile"));
    ckbxAssignRigDataProfile = Make<QCheckBox>(GroupBox1, "ckbxAssignRigDataProfile", {15, 28, 400, 20});
    ckbxAssignRigDataProfile->setText(QStringLiteral("Assign to Rig Data Fixture Profile"));
    lablManufacturer = Label(GroupBox1, "lablManufacturer", "Manufacturer :", {15, 62, 120, 20});
    popmManufacturer = Make<QComboBox>(GroupBox1, "popmManufacturer", {145, 60, 280, 24});
    lablFixture = Label(GroupBox1, "lablFixture", "Fixture :", {15, 96, 120, 20});
    popmFixture = Make<QComboBox>(GroupBox1, "popmFixture", {145, 94, 280, 24});
    lablDMXMode = Label(GroupBox1, "lablDMXMode", "DMX Mode :", {15, 130, 120, 20});
    popmDMXMode = Make<QComboBox>(GroupBox1, "popmDMXMode", {145, 128, 280, 24});
    // The box starts unticked and sends no toggled signal for that, so the matching disabled state
    // is set by hand.
    EnableAssignRigDataProfile(false);

    grpbPatchPoints = Make<QGroupBox>(this, "grpbPatchPoints", {20, 304, 440, 254});
    grpbPatchPoints->setTitle(QStringLiteral("Patch Points"));
    ckbxIsCompound = Make<QCheckBox>(grpbPatchPoints, "ckbxIsCompound", {15, 28, 400, 20});
    ckbxIsCompound->setText(QStringLiteral("Addresses are a list."));
    lablAddressPosition = Make<QLabel>(grpbPatchPoints, "lablAddressPosition", {185, 56, 130, 36});
    lablAddressPosition->setText(QStringLiteral("Address Position"));
    lablAddressPosition->setAlignment(Qt::AlignCenter);
    lablAddressPosition->setWordWrap(true);
    // Rows are 30 apart from y = 98, so the fields start at 98, 128, 158, 188 and 218, and the
    // last ends at 240 inside the 254 high group. A label sits 1 lower and is 2 shorter than its
    // field, which puts both on the same centre line.
    for (int i = 0; i < 5; ++i) {
        const int y = 98 + 30 * i;
        Label(grpbPatchPoints, kPositionLabels[i][0], kPositionLabels[i][1], {15, y + 1, 160, 20});
        textPositions[i] = Make<QLineEdit>(grpbPatchPoints, kPositionNames[i], {200, y, 80, 22});
    }
    // Only the fields start off: the heading stays enabled until an edit or the box turns it off.
    for (QLineEdit* field : textPositions)
        field->setEnabled(false);

    pushCancel = Make<QPushButton>(this, "pushCancel", {290, 570, 80, 24});
    pushCancel->setText(QStringLiteral("Cancel"));
    pushOK = Make<QPushButton>(this, "pushOK", {380, 570, 80, 24});
    pushOK->setText(QStringLiteral("OK"));

    QWidget* order[] = {textTitle,
                        popmConsoleFixtureProfile,
                        textNumberOfParameters,
                        ckbxAssignRigDataProfile,
                        popmManufacturer,
                        popmFixture,
                        popmDMXMode,
                        ckbxIsCompound,
                        textPositions[0],
                        textPositions[1],
                        textPositions[2],
                        textPositions[3],
                        textPositions[4],
                        pushOK,
                        pushCancel};
    // Each call links one pair, so the pairs must run from front to back to form a single chain.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(pushOK, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("User Clicked OK")); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("User Clicked Cancel")); });
    // toggled also fires when code calls setChecked, so PopulateDialog ticking a box passes
    // through the dispatcher as a click would.
    connect(ckbxIsCompound, &QCheckBox::toggled, this, [this](bool on) {
        UserActionDispatch(on ? QStringLiteral("Checkbox set as compound") : QStringLiteral("Checkbox set as not compound"));
    });
    connect(ckbxAssignRigDataProfile, &QCheckBox::toggled, this, [this](bool on) {
        UserActionDispatch(on ? QStringLiteral("Checkbox set to assign Rig Data Profile")
                              : QStringLiteral("Checkbox set to not assign Rig Data Profile"));
    });
    // This signal also fires for changes made by code, so refilling one popup can refill the next
    // one down; PopulateDialog blocks it where that would lose a selection.
    connect(popmManufacturer, &QComboBox::currentIndexChanged, this,
            [this] { UserActionDispatch(QStringLiteral("Build Profile Popupmenu")); });
    connect(popmFixture, &QComboBox::currentIndexChanged, this,
            [this] { UserActionDispatch(QStringLiteral("Build DMX Mode Popupmenu")); });
    DialogKeys::Set(this, pushOK, pushCancel);

    Event_Open();
}

dlogConsoleFixtureProfile::~dlogConsoleFixtureProfile() = default;

// Runs once, from the constructor, before any record is known, so nothing is preselected. An add
// keeps these lists; an edit has them rebuilt by PopulateDialog.
void dlogConsoleFixtureProfile::Event_Open()
{
    SwapButtonPositions(pushOK, pushCancel);
    BuildConsoleProfilesMenu(popmConsoleFixtureProfile, QString());
    fillManufacturers(QString());
}

void dlogConsoleFixtureProfile::fillManufacturers(const QString& manufacturer)
{
    ProfilePopups::FillManufacturerPopup(popmManufacturer, manufacturer);
}

void dlogConsoleFixtureProfile::fillFixtures(const QString& manufacturer, const QString& profileName)
{
    ProfilePopups::FillProfileNamePopup(manufacturer, popmFixture, profileName);
}

// The modes are looked up by the profile name alone; the manufacturer plays no part here.
void dlogConsoleFixtureProfile::fillDMXModes(const QString& profileName, const QString& mode)
{
    ProfilePopups::FillDMXModePopup(profileName, popmDMXMode, mode);
}

// The result of exec is ignored, because mConsoleProfile already tells the outcome: OK leaves the
// written record, Cancel clears the pointer, and the close box leaves what was given.
std::shared_ptr<CConsoleFixtureProfile> dlogConsoleFixtureProfile::ShowDialog(std::shared_ptr<CConsoleFixtureProfile> profile,
                                                                              StoreProfile store)
{
    mStore = std::move(store);
    if (profile) {
        mConsoleProfile = std::move(profile);
        PopulateDialog();
    }
    // Disabling the box leaves its tick as it is, so OK still writes back the list mode the record
    // came with.
    if (mConsoleDataFormat == kFormatVx76) {
        ckbxIsCompound->setEnabled(false);
        grpbPatchPoints->setTitle(QStringLiteral("Patch Points (Not applicable for Vx76 console)"));
    }
    exec();
    return mConsoleProfile;
}

// Fills from the top down, manufacturer, then fixture, then mode, since each list depends on the
// choice above it. Without a record it returns with mFilled unset, and OK then writes the controls
// without keeping any stored value.
void dlogConsoleFixtureProfile::PopulateDialog()
{
    if (!mConsoleProfile)
        return;
    const CConsoleFixtureProfile& p = *mConsoleProfile;
    textTitle->setText(p.Title);
    BuildConsoleProfilesMenu(popmConsoleFixtureProfile, p.ConsoleFixtureType);
    textNumberOfParameters->setText(QString::number(p.NumberOfParameters));
    if (!p.RigDataFixtureType.isEmpty()) {
        ckbxAssignRigDataProfile->setChecked(true);
        // setChecked sends toggled only on a real change, so a box that was already ticked would
        // not enable the popups by itself.
        EnableAssignRigDataProfile(true);
        // The record stores only the profile name, so the manufacturer has to be looked up before
        // its popup can be set.
        const QString manufacturer = ProfileCacheTools::GetProfileManufacturer(p.RigDataFixtureType);
        {
            // The manufacturer's change would refill the fixtures with nothing selected.
            const QSignalBlocker block(popmManufacturer);
            fillManufacturers(manufacturer);
        }
        {
            // The fixture's change would likewise refill the modes with no mode to select; the
            // call below fills them once, with the stored mode.
            const QSignalBlocker block(popmFixture);
            fillFixtures(manufacturer, p.RigDataFixtureType);
        }
        fillDMXModes(p.RigDataFixtureType, p.RigDataFixtureMode);
        // An explicit mode that the profile lacks selects nothing rather than the default.
        if (!p.RigDataFixtureMode.isEmpty() && !fw::TextEquals(SelectedText(popmDMXMode), p.RigDataFixtureMode))
            popmDMXMode->setCurrentIndex(-1);
    }
    if (p.IsCompound) {
        ckbxIsCompound->setChecked(true);
        EnableTextFields(true);
        for (int i = 0; i < 5; ++i) {
            const int64_t v = p.*kPositions[i];
            // Only positions from 1 up are shown: 12 appears as "12", while 0 or -3 leaves the
            // field blank. The snapshot below lets OK tell such a blank from one the user made.
            textPositions[i]->setText(v > 0 ? QString::number(v) : QString());
        }
    } else {
        EnableTextFields(false);
    }
    // Taken last, once the popups and fields hold their final state; an earlier snapshot would
    // make the dialog's own filling look like a user's change.
    Filled filled;
    filled.manufacturer = popmManufacturer->currentIndex();
    filled.fixture = popmFixture->currentIndex();
    filled.mode = popmDMXMode->currentIndex();
    filled.listMode = p.IsCompound;
    for (int i = 0; i < 5; ++i)
        filled.positions[i] = textPositions[i]->text();
    mFilled = filled;
}

// Throws when no show is open; when the query gives no record set, the popup just stays empty.
// With rows "Spot" and "SPOT" and toSelect "spot", both match and the later one, index 1, is
// selected.
void dlogConsoleFixtureProfile::BuildConsoleProfilesMenu(QComboBox* popup, const QString& toSelect)
{
    if (!popup)
        return;
    popup->clear();
    auto db = ShowDBTools::GetShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("dlogConsoleFixtureProfile.BuildConsoleProfilesMenu"));
    auto rs = db->SQLSelect(QStringLiteral("SELECT DISTINCT Type FROM Patch"));
    if (!rs)
        return;
    int selected = -1;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        // Fields are counted from 1 here, and Type is the only column selected.
        const QString type = rs->IdxField(1)->StringValue();
        popup->addItem(type);
        if (fw::TextEquals(type, toSelect))
            selected = popup->count() - 1;
    }
    rs->Close();
    // Set even when nothing matched: a combo box selects its first item by itself when items are
    // added to an empty list, and -1 undoes that. Otherwise a type the patch lacks would turn into
    // the first one listed on OK.
    popup->setCurrentIndex(selected);
}

// Changes only the enabled state. The texts stay, so unticking and ticking the list box again
// brings back the entries.
void dlogConsoleFixtureProfile::EnableTextFields(bool enable)
{
    lablAddressPosition->setEnabled(enable);
    for (QLineEdit* field : textPositions)
        field->setEnabled(enable);
}

void dlogConsoleFixtureProfile::EnableAssignRigDataProfile(bool enable)
{
    // A braced list in a range-for needs one element type, hence the casts of labels and combo
    // boxes to their common base.
    for (QWidget* w :
         {static_cast<QWidget*>(lablManufacturer), static_cast<QWidget*>(popmManufacturer), static_cast<QWidget*>(lablFixture),
          static_cast<QWidget*>(popmFixture), static_cast<QWidget*>(lablDMXMode), static_cast<QWidget*>(popmDMXMode)})
        w->setEnabled(enable);
}

// Takes the actions by name, from the buttons, boxes and popups and from reject(). A name it does
// not know does nothing.
void dlogConsoleFixtureProfile::UserActionDispatch(const QString& action)
{
    auto is = [&](const char* name) { return fw::TextEquals(action, QString::fromLatin1(name)); };
    if (is("User Clicked OK")) {
        if (!mStore) {
            CreateConsoleFixtureProfile();
            accept();
            return;
        }
        // A record the show refused goes back to what it was before this OK,
        // none for an add, so the close box still hands back the record as
        // it was given; the controls keep the entries for OK again.
        const std::shared_ptr<CConsoleFixtureProfile> given = mConsoleProfile;
        // A copy of the values, not of the pointer, because CreateConsoleFixtureProfile writes
        // into the very object the caller holds. An add has no object yet, so there is nothing to
        // copy.
        const std::optional<CConsoleFixtureProfile> before = given ? std::optional<CConsoleFixtureProfile>(*given) : std::nullopt;
        CreateConsoleFixtureProfile();
        if (mStore(mConsoleProfile)) {
            accept();
            return;
        }
        // Assigns into the same object, so the caller's own pointer sees the old values again.
        if (given)
            *given = *before;
        // For an add this drops the refused record, so the next OK creates a new one; for an edit
        // the pointer is unchanged.
        mConsoleProfile = given;
    } else if (is("User Clicked Cancel")) {
        // Cleared first, since ShowDialog returns this pointer once exec ends. The base class
        // reject is called by name because this class's own reject() would dispatch Cancel again,
        // without end.
        mConsoleProfile.reset();
        QDialog::reject();
    } else if (is("Checkbox set as compound")) {
        EnableTextFields(true);
    } else if (is("Checkbox set as not compound")) {
        EnableTextFields(false);
    } else if (is("Checkbox set to assign Rig Data Profile")) {
        EnableAssignRigDataProfile(true);
    } else if (is("Checkbox set to not assign Rig Data Profile")) {
        EnableAssignRigDataProfile(false);
    } else if (is("Build Profile Popupmenu")) {
        const int i = popmManufacturer->currentIndex();
        // The lookup uses the item's data, not its visible text; with no manufacturer selected it
        // passes an empty string.
        fillFixtures(i < 0 ? QString() : popmManufacturer->itemData(i).toString(), QString());
    } else if (is("Build DMX Mode Popupmenu")) {
        fillDMXModes(SelectedText(popmFixture), QString());
    }
}

// Escape presses Cancel; the close box ends the run with neither step, so an edit hands back
// the record it was given, unchanged, and an add still hands back none.
void dlogConsoleFixtureProfile::reject()
{
    if (mClosedByBox)
        QDialog::reject();
    else
        UserActionDispatch(QStringLiteral("User Clicked Cancel"));
}

// QDialog's close handling calls the virtual reject() for a visible dialog. The flag is up only
// during that call, so reject() can tell the close box from Escape.
void dlogConsoleFixtureProfile::closeEvent(QCloseEvent* event)
{
    mClosedByBox = true;
    QDialog::closeEvent(event);
    mClosedByBox = false;
}

// Writes the controls into mConsoleProfile in place, creating the record first for an add, which
// throws when no show is open. It stores nothing in the show; that is left to mStore or the
// caller.
void dlogConsoleFixtureProfile::CreateConsoleFixtureProfile()
{
    if (!mConsoleProfile) {
        auto db = ShowDBTools::GetShowDB();
        if (!db)
            throw NilObjectException(QStringLiteral("dlogConsoleFixtureProfile.CreateConsoleFixtureProfile"));
        mConsoleProfile = std::make_shared<CConsoleFixtureProfile>(db, QString::fromLatin1(CConsoleFixtureProfile::kTable));
    }
    CConsoleFixtureProfile& p = *mConsoleProfile;
    // An edit's OK without a new choice keeps what its controls could not
    // show: read back, an empty popup or field would store an empty type,
    // profile or mode, or 0 for a negative position, in place of the stored one.
    const bool rigDataAsFilled = mFilled && popmManufacturer->currentIndex() == mFilled->manufacturer
                                 && popmFixture->currentIndex() == mFilled->fixture
                                 && popmDMXMode->currentIndex() == mFilled->mode;
    p.Title = textTitle->text();
    // An add takes the selection even when it is empty. An edit with nothing selected keeps its
    // stored type.
    if (!mFilled || popmConsoleFixtureProfile->currentIndex() >= 0)
        p.ConsoleFixtureType = SelectedText(popmConsoleFixtureProfile);
    p.NumberOfParameters = fw::ValInt(textNumberOfParameters->text());
    if (ckbxAssignRigDataProfile->isChecked()) {
        // A blank keeps the stored name only while all three popups stand as they were filled. If
        // the stored mode is not in the library and nothing is touched, it survives; once another
        // fixture is picked, a blank mode is written as empty.
        if (!rigDataAsFilled || popmFixture->currentIndex() >= 0)
            p.RigDataFixtureType = SelectedText(popmFixture);
        if (!rigDataAsFilled || popmDMXMode->currentIndex() >= 0)
            p.RigDataFixtureMode = SelectedText(popmDMXMode);
    } else {
        p.RigDataFixtureType.clear();
        p.RigDataFixtureMode.clear();
    }
    p.IsCompound = ckbxIsCompound->isChecked();
    // Outside list mode the positions are left alone, so unticking the box does not erase those in
    // the record.
    if (p.IsCompound)
        for (int i = 0; i < 5; ++i) {
            const QString text = textPositions[i]->text();
            // Skips a field only if the record came in list mode and the field was blank then and
            // still is. A stored -2 shows blank and stays -2, but a stored 5 whose text the user
            // deletes is overwritten.
            if (!(mFilled && mFilled->listMode && text.isEmpty() && text == mFilled->positions[i]))
                p.*kPositions[i] = fw::ValInt(text);
        }
}
