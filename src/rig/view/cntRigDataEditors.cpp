// The rig data view's cell editors: on every change of the grid's selection
// the edit field and the popup of the Edit group are readied for the selected
// cell's column, and a pick in the popup is written into every selected
// fixture.
#include "rig/view/cntRigData.h"

#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/strings/modRigDataLanguageStrings.h"
#include "db/DatabaseField.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsRig.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "records/rig/CFixture.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/ProfileCacheTools.h"
#include "rig/fixturetypes/CmdChangeDMXMode.h"
#include "rig/fixturetypes/CmdChangeFixtureType.h"

#include <algorithm>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

constexpr int64_t kChangedByUser = 1;
// The numbered profile fields are read from 1 up to this number. defaultEntry uses the same bound
// for lamps and lenses, so changing it for the modes changes those searches too.
constexpr int kModes = 20;
// A QLineEdit's own "no limit".
constexpr int kNoLimit = 32767;

// Chooses the branch of ListSelectionChange that readies the editors. Field and Address use the
// edit field, Typed and PatchLayer the field and the popup together, None neither, and the others
// the popup alone.
enum class Editor { Field, Address, FixtureType, System, DMXMode, Mounting, Profile, WheelLoad, PatchLayer, Typed, None };

// The show window's builder of a list taken from the fixture's library profile.
using ProfileBuilder = int64_t (IDocumentWindow::*)(KEPopupMenu* popup, RecordSet* profile, const QString& current);

// One row per column tag. The field is given only for columns whose popup text is written
// directly; System, DMX Mode, Mounting and Fixture Type leave it empty because
// Action_EditByPopupMenu handles them by title.
struct EditorColumn {
    EditorColumn(QString t, Editor e, int l, ProfileBuilder b = nullptr, QString column = {})
        : title(std::move(t)), editor(e), limit(l), build(b), field(std::move(column))
    {}
    QString title;
    Editor editor;
    int limit; // edit field columns: 0 is no limit
    // Used by the Profile columns. fillFromFixtureType takes a null builder to mean the wheel
    // loads.
    ProfileBuilder build = nullptr;
    QString field; // the Fixtures column a popup pick writes
};

QList<EditorColumn> editorColumns()
{
    using namespace modRigDataLanguageStrings;
    QList<EditorColumn> c;
    for (const char* t :
         {"Accessory",       "Case Colour", "Channel",       "Circuit",        "Filter",        "Console Fixture Profile",
          "Console ID",      "Device Type", "Fixture ID",    "Fixture Number", "Frost",         "Gate Gobo",
          "Instrument Type", "Location X",  "Location Y",    "Location Z",     "Match Flag",    "Rotation X",
          "Rotation Y",      "Rotation Z",  "Serial Number", "Multicore",      "Multicore Way", "User 1",
          "User 2",          "User 3",      "User 4",        "User 5",         "User 6"})
        c.append({QLatin1String(t), Editor::Field, 0});
    for (const QString& t :
         {kRigDataColumnHeading_Name(), kRigDataColumnHeading_Repeater(), kRigDataColumnHeading_RepeaterPort()})
        c.append({t, Editor::Field, 0});
    // The limits of 60 and 10 characters bound what can be typed into these two columns.
    c.append({kRigDataColumnHeading_Purpose(), Editor::Field, 60});
    c.append({kRigDataColumnHeading_UnitNumber(), Editor::Field, 10});
    // Positions and orientations are picked from the main window's lists or typed.
    c.append({kRigDataColumnHeading_Position(), Editor::Typed, 60, nullptr, QStringLiteral("Position")});
    c.append({QStringLiteral("Orientation"), Editor::Typed, 60, nullptr, QStringLiteral("Orientation")});
    for (const QString& t :
         {kRigDataColumnHeading_Address(), kRigDataColumnHeading_IntensityAddress(), kRigDataColumnHeading_ColourAddress(),
          kRigDataColumnHeading_BeamAddress(), kRigDataColumnHeading_SupplyAddress()})
        c.append({t, Editor::Address, 0});
    c.append({QStringLiteral("Fixture Type"), Editor::FixtureType, 0});
    c.append({QStringLiteral("System"), Editor::System, 0});
    c.append({QStringLiteral("DMX Mode"), Editor::DMXMode, 0});
    c.append({QStringLiteral("Mounting"), Editor::Mounting, 0});
    // The lens, bay and lamp rows differ only in their builder and field, so a further list of
    // this kind needs just another row here.
    c.append({kRigDataColumnHeading_Lens(), Editor::Profile, 0, &IDocumentWindow::BuildLensPopup, QStringLiteral("FrontLens")});
    c.append({kRigDataColumnHeading_InternalLens(), Editor::Profile, 0, &IDocumentWindow::BuildInternalLensPopup,
              QStringLiteral("InternalLens")});
    c.append(
        {kRigDataColumnHeading_OptionBay1(), Editor::Profile, 0, &IDocumentWindow::BuildBay1Popup, QStringLiteral("Bay1Option")});
    c.append(
        {kRigDataColumnHeading_OptionBay2(), Editor::Profile, 0, &IDocumentWindow::BuildBay2Popup, QStringLiteral("Bay2Option")});
    c.append({kRigDataColumnHeading_Lamp(), Editor::Profile, 0, &IDocumentWindow::BuildLampPopup, QStringLiteral("Lamp")});
    // Without a builder, the popup is filled from the show's WheelLoad table.
    c.append({QStringLiteral("Gobo/Colour Load"), Editor::WheelLoad, 0, nullptr, QStringLiteral("WheelLoad")});
    c.append({QStringLiteral("Console Patch Layer"), Editor::PatchLayer, 0, nullptr, QStringLiteral("ConsolePatchLayer")});
    for (const char* t : {"Fixture Options", "DMX Slots"})
        c.append({QLatin1String(t), Editor::None, 0});
    return c;
}

// Gives the row for a column tag, or null for a column that has no editor. The pointer stays valid
// because the table is static, and the table is built on the first call only.
const EditorColumn* findEditor(const QString& title)
{
    static const QList<EditorColumn> table = editorColumns();
    for (const EditorColumn& c : table)
        if (fw::TextEquals(c.title, title))
            return &c;
    return nullptr;
}

// Fills the popup from what the fixture's type holds: the list the builder
// takes from its library profile, or without a builder the show's wheel loads
// kept for that type. A fixture or type that is not found leaves it empty.
void fillFromFixtureType(KEPopupMenu* popup, ProfileBuilder build, const QString& uuid, const QString& cellText)
{
    // Covers both the clearing and the filling, so that neither is taken for a pick by the user.
    const QSignalBlocker quiet(popup);
    // Emptied before the first lookup, so each early return below leaves no rows of the former
    // cell behind.
    popup->clear();
    std::shared_ptr<RecordSet> fixture = ShowDBTools::GetFixtureRSForUUID(uuid);
    if (!fixture || fixture->RecordCount() <= 0)
        return;
    // The type is copied out before the fixture's record set is closed, as the lookups below still
    // need it.
    const QString type = fixture->FieldText(QStringLiteral("FixtureType"));
    fixture->Close();
    IDocumentWindow* doc = IDocumentWindow::Current();
    if (!doc)
        return;
    if (build) {
        if (std::shared_ptr<RecordSet> profile = ProfileDBTools::SelectProfileByName(type)) {
            // The builder gets a plain pointer. The record set stays owned here and is closed as
            // soon as the builder returns.
            if (profile->RecordCount() > 0)
                (doc->*build)(popup, profile.get(), cellText);
            profile->Close();
        }
        // A column with a builder ends here even if no profile was found, so it does not fall
        // through to the wheel loads.
        return;
    }
    // The type name is bound as a parameter, so a quote in it cannot break the statement.
    if (std::shared_ptr<RecordSet> loads
        = ShowDBQuery::Select(QStringLiteral("SELECT * FROM WheelLoad WHERE WheelLoad_ProfileName = ?"), {type}, true)) {
        if (loads->RecordCount() > 0)
            doc->BuildGoboColourLoadPopup(popup, loads.get(), cellText);
        loads->Close();
    }
}

} // namespace

// The state for a selection that cannot be edited: both controls disabled and empty. The length
// limit is lifted as well, or the limit of the last column would cut the next text shown.
void cntRigData::resetEditors()
{
    mPopmEditPopup->setEnabled(false);
    {
        const QSignalBlocker quiet(mPopmEditPopup);
        mPopmEditPopup->clear();
    }
    mEditEditField->setEnabled(false);
    mEditEditField->setMaxLength(kNoLimit);
    mEditEditField->setText(QString());
}

// Switches the Edit group to the popup alone. The tags run parallel to the rows, and a row beyond
// the end of the tags gets no data. A selected index of -1 leaves no row chosen. Columns whose
// rows come from the document window call this with empty lists and fill the popup afterwards.
void cntRigData::usePopup(const QStringList& rows, const QVariantList& tags, int selected)
{
    mEditEditField->setEnabled(false);
    // The disabled field still shows the cell's text, which a limit such as the 10 of Unit Number
    // would cut short.
    mEditEditField->setMaxLength(kNoLimit);
    const QSignalBlocker quiet(mPopmEditPopup);
    mPopmEditPopup->clear();
    for (qsizetype i = 0; i < rows.size(); ++i)
        mPopmEditPopup->addItem(rows[i], i < tags.size() ? tags[i] : QVariant());
    mPopmEditPopup->setEnabled(true);
    // Chosen without an event, because this only shows what the cell holds already.
    mPopmEditPopup->SetListIndexNoEvent(selected);
}

// Readies the editors for the selected cell in three steps: it rules out selections that cannot be
// edited, lets the column's kind set up popup and field, and finally puts in the cell's text and
// places the focus. With several rows in one column, the first row supplies the text.
// Action_EditByPopupMenu also calls it to bring the editors back in line with the show.
void cntRigData::ListSelectionChange()
{
    // Raises the flag for the length of the method and puts the former value back on every way
    // out. Restoring the former value instead of false keeps the flag up when one call runs inside
    // another.
    struct Preparing {
        bool& flag;
        bool was;
        explicit Preparing(bool& f) : flag(f), was(f) { flag = true; }
        ~Preparing() { flag = was; }
    } preparing(mPreparingEditors);
    bool focusField = false;
    std::unique_ptr<ListSelection> selection = mListFixture->GetListSelection();
    if (!selection)
        return;
    const bool severalRows = selection->RowCount() > 1;
    // One column over many rows can be edited, but a selection across several columns has no
    // single editor, so both controls are emptied.
    if (selection->RowCount() <= 0
        || (selection->RowCount() > 0 && selection->FirstSelectedColumn() != selection->LastSelectedColumn())) {
        resetEditors();
        return;
    }
    const int64_t column = selection->FirstSelectedColumn();
    const std::shared_ptr<ListRow> first = selection->GetFirstSelectedRow();
    if (!first || column < 0)
        return;
    const QString cellText = mListFixture->CellText(selection->FirstSelectedRow(), column);
    // The tag identifies the column and is what the table is searched by, not the heading the list
    // displays.
    const QString title = mListFixture->ColumnTag(column).toString();
    const EditorColumn* editor = findEditor(title);
    // Fixture Number keeps its normal editor during click patching, while the other columns do
    // not.
    const bool fixtureNumber = fw::TextEquals(title, QStringLiteral("Fixture Number"));
    if (!editor) {
        // The cell's text is still put into the disabled field at the end.
        resetEditors();
    } else if (InClickPatch() && !fixtureNumber) {
        // The editors stay as the last cell left them, but a popup left from
        // another column must not write its rows into this one.
        mPopmEditPopup->setEnabled(false);
    } else {
        switch (editor->editor) {
        case Editor::Field:
        case Editor::Address:
            if (editor->editor == Editor::Address && severalRows) {
                // Addresses are typed one fixture at a time; the length limit stays.
                mPopmEditPopup->setEnabled(false);
                {
                    const QSignalBlocker quiet(mPopmEditPopup);
                    mPopmEditPopup->clear();
                }
                mEditEditField->setEnabled(false);
                break;
            }
            mPopmEditPopup->setEnabled(false);
            {
                const QSignalBlocker quiet(mPopmEditPopup);
                mPopmEditPopup->clear();
            }
            mEditEditField->setEnabled(true);
            // The limit has to be in place before the text is set at the end, since QLineEdit cuts
            // the text to the limit in force.
            mEditEditField->setMaxLength(editor->limit > 0 ? editor->limit : kNoLimit);
            focusField = true;
            break;
        // The single row is a way to open the dialog and no value. It starts unchosen, so that
        // picking it is a change.
        case Editor::FixtureType: usePopup({QStringLiteral("Change Fixture Type...")}, {}, -1); break;
        case Editor::Mounting:
            // Empties and enables the popup first; the document window then adds the rows and gets
            // the cell's text.
            usePopup({}, {}, -1);
            if (IDocumentWindow* doc = IDocumentWindow::Current()) {
                const QSignalBlocker quiet(mPopmEditPopup);
                doc->BuildMountingPopup(mPopmEditPopup, cellText);
            }
            break;
        // The popup shows the system names and carries their numbers as data. A pick writes the
        // number, not the name.
        case Editor::System: {
            QStringList names;
            QVariantList numbers;
            int selected = -1;
            if (std::shared_ptr<RecordSet> rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Systems"))) {
                for (; !rs->AfterLastRow(); rs->MoveNext()) {
                    // The size before the name is added is the index the name will get, so a match
                    // on the third system gives 2. If two names are equal, the later one is shown
                    // as chosen.
                    if (fw::TextEquals(rs->FieldText(QStringLiteral("System_Name")), cellText))
                        selected = int(names.size());
                    names << rs->FieldText(QStringLiteral("System_Name"));
                    numbers << QVariant::fromValue<qlonglong>(rs->Field(QStringLiteral("System_Number"))->IntegerValue());
                }
                rs->Close();
            }
            usePopup(names, numbers, selected);
            break;
        }
        case Editor::DMXMode: {
            // The modes come from one fixture's profile, so they can be offered only if all
            // selected fixtures have that type.
            if (!IsSelectionSameFixtureType()) {
                resetEditors();
                break;
            }
            QStringList modes;
            int selected = -1;
            std::shared_ptr<RecordSet> fixture = ShowDBTools::GetFixtureRSForUUID(first->RowTag.toString());
            // A fixture that is not found gives an empty type, and the profile is then looked up
            // under that.
            const QString type
                = fixture && fixture->RecordCount() > 0 ? fixture->FieldText(QStringLiteral("FixtureType")) : QString();
            if (std::shared_ptr<RecordSet> profile = ProfileDBTools::SelectProfileByName(type)) {
                if (profile->RecordCount() > 0)
                    for (int j = 1; j <= kModes; ++j) {
                        const QString name = profile->FieldText(QStringLiteral("Control_DMXModeName%1").arg(j));
                        if (name.isEmpty())
                            continue;
                        // The last equal name wins, letter case ignored.
                        if (fw::TextEquals(name, cellText))
                            selected = int(modes.size());
                        modes << name;
                    }
                profile->Close();
            }
            // The stored name goes on as it is: the popup shows "&" literally.
            QVariantList tags(modes.begin(), modes.end());
            usePopup(modes, tags, selected);
            break;
        }
        case Editor::Profile:
        case Editor::WheelLoad: {
            if (!IsSelectionSameFixtureType()) {
                resetEditors();
                break;
            }
            // The first row's fixture stands for all of them, which the type check above makes
            // possible.
            fillFromFixtureType(mPopmEditPopup, editor->build, first->RowTag.toString(), cellText);
            mEditEditField->setEnabled(false);
            mEditEditField->setMaxLength(kNoLimit);
            mPopmEditPopup->setEnabled(true);
            break;
        }
        case Editor::Typed: {
            {
                const QSignalBlocker quiet(mPopmEditPopup);
                mPopmEditPopup->clear();
            }
            if (IDocumentWindow* doc = IDocumentWindow::Current()) {
                const QSignalBlocker quiet(mPopmEditPopup);
                // Decided by the field name, which is fixed in the table, and not by the heading,
                // which for Position comes from the language strings.
                if (fw::TextEquals(editor->field, QStringLiteral("Position")))
                    doc->BuildPositionsPopup(mPopmEditPopup, cellText);
                else
                    doc->BuildOrientationPopup(mPopmEditPopup, cellText);
            }
            mPopmEditPopup->setEnabled(true);
            mEditEditField->setEnabled(true);
            // Passed on without the test for 0 that the Field columns have, so a Typed row in the
            // table needs a limit above 0.
            mEditEditField->setMaxLength(editor->limit);
            focusField = true;
            break;
        }
        case Editor::PatchLayer: {
            usePopup({}, {}, -1);
            if (IDocumentWindow* doc = IDocumentWindow::Current()) {
                const QSignalBlocker quiet(mPopmEditPopup);
                doc->BuildConsolePatchLayerPopup(mPopmEditPopup, cellText);
            }
            // Has to follow usePopup, which disables the field. This column takes a picked layer
            // as well as a typed one.
            mEditEditField->setEnabled(true);
            mEditEditField->setMaxLength(kNoLimit);
            focusField = true;
            break;
        }
        case Editor::None: resetEditors(); break;
        }
    }
    // Set after the branches, because resetEditors empties the field and the branches set the
    // length limit.
    mEditEditField->setText(cellText);
    // Where typing is possible the text is selected, so the first key replaces it. Otherwise the
    // list gets the focus back and the arrow keys keep moving through the cells.
    if (focusField) {
        mEditEditField->setFocus();
        mEditEditField->selectAll();
        mClickedInEditField = false;
    } else {
        mListFixture->setFocus();
    }
}

// Writes a pick into every selected fixture, with the column's title deciding how. A stored pick
// is then shown in the edit field. A refused one sends the editors back through
// ListSelectionChange, so they show what the show holds.
void cntRigData::Action_EditByPopupMenu()
{
    std::unique_ptr<ListSelection> selection = mListFixture->GetListSelection();
    if (!selection) {
        Prompts::instance().MsgBox(QStringLiteral("DEBUG - currentSelection = nil"));
        return;
    }
    const int64_t column = selection->FirstSelectedColumn();
    if (column < 0)
        return;
    const QString title = mListFixture->ColumnTag(column).toString();
    // Released here, since the edits below and ListSelectionChange each fetch a selection of their
    // own.
    selection.reset();
    const QString picked = mPopmEditPopup->currentText();
    bool stored = true;
    if (fw::TextEquals(title, QStringLiteral("System"))) {
        // The row's data holds the system number that ListSelectionChange attached to the name.
        // Step 0 gives every fixture the same number.
        stored = SetSelectionToIntegerData(mPopmEditPopup->currentData().toLongLong(), QStringLiteral("DMXSystem"),
                                           QStringLiteral("System"), 0, false);
    } else if (fw::TextEquals(title, QStringLiteral("DMX Mode"))) {
        // Uses the row's data, which is the mode name as stored in the profile, and not the
        // displayed text.
        stored = SetSelectionToDMXProfile(mPopmEditPopup->currentData().toString());
    } else if (fw::TextEquals(title, QStringLiteral("Mounting"))) {
        stored = SetSelectionToStringData(picked, QStringLiteral("Mounting"), QStringLiteral("Mounting"), 0, false);
    } else if (const EditorColumn* editor = findEditor(title);
               editor
               && (editor->editor == Editor::Profile || editor->editor == Editor::WheelLoad
                   || editor->editor == Editor::PatchLayer || editor->editor == Editor::Typed)) {
        // Field and title come from the table, so a new column of these kinds needs no code here.
        // If the write is refused, control goes on to the common handling below.
        stored = SetSelectionToStringData(picked, editor->field, editor->title, 0, false);
        if (stored) {
            mEditEditField->setText(picked);
            // Only these two kinds have an enabled edit field next to the popup, so only there is
            // the text selected for typing over.
            if (editor->editor == Editor::PatchLayer || editor->editor == Editor::Typed)
                mEditEditField->selectAll();
            return;
        }
    } else if (fw::TextEquals(title, QStringLiteral("Fixture Type"))) {
        if (IDocumentWindow* doc = IDocumentWindow::Current())
            doc->OpenDialog(QStringLiteral("dlogChangeFixtureType"), {});
        // The dialog's pick row must not stay chosen, changed or not.
        ListSelectionChange();
        return;
    } else {
        return;
    }
    // A pick the show refused is not what the cell holds: the cell's editors
    // are readied again from the show, as for a cell just selected.
    if (!stored) {
        if (fw::TextEquals(title, QStringLiteral("Mounting")))
            redrawSelectedMountingIcons();
        ListSelectionChange();
        return;
    }
    mEditEditField->setText(picked);
}

// Changes the mode of each selected fixture together with its channel count. The count is looked
// up per fixture, because the same mode name can stand for different counts in different types.
// With nothing selected the result is true, as nothing was refused.
bool cntRigData::SetSelectionToDMXProfile(const QString& mode)
{
    try {
        return editSelection(
                   [](const ListSelection&) { return QStringLiteral("Edit DMX Mode"); }, false, true, false,
                   [&](int64_t, const QString& uuid) -> std::shared_ptr<Command> {
                       std::shared_ptr<RecordSet> fixture = ShowDBTools::GetFixtureRSForUUID(uuid);
                       if (!fixture) {
                           Prompts::instance().MsgBox(QStringLiteral("DEBUG - fixtureRS = nil"));
                           return nullptr;
                       }
                       // Without its row there is no type to look up, so the fixture gets no
                       // command while the others go on.
                       if (fixture->RecordCount() <= 0)
                           return nullptr;
                       // Stays 0 when the type has no profile or the profile has no mode of that
                       // name. The command is made all the same.
                       int64_t slots = 0;
                       const QString type = fixture->FieldText(QStringLiteral("FixtureType"));
                       fixture->Close();
                       if (std::shared_ptr<RecordSet> profile = ProfileDBTools::SelectProfileByName(type)) {
                           // The last mode of that name wins.
                           if (profile->RecordCount() > 0)
                               for (int j = 1; j <= kModes; ++j)
                                   if (fw::TextEquals(profile->FieldText(QStringLiteral("Control_DMXModeName%1").arg(j)), mode))
                                       if (DatabaseField* f = profile->Field(QStringLiteral("Control_DMXModeChans%1").arg(j)))
                                           slots = f->IntegerValue();
                           profile->Close();
                       }
                       return std::make_shared<CmdChangeDMXMode>(uuid, mode, slots, kChangedByUser);
                   })
            .value_or(true);
    } catch (OrvException& e) {
        // The exception goes on to the caller under the name of this step.
        e.setMessage(QStringLiteral("cntRigData.SetSelectionToDMXProfile"));
        throw;
    }
}

namespace {

// The name of the lowest-numbered entry whose default flag is set; empty for none.
QString defaultEntry(const CFixtureProfile& profile, const QString& namePrefix, const QString& defaultPrefix)
{
    // With the flag set on entries 2 and 5, the name of entry 2 is returned. Name and flag share
    // the number at the end, as in Optical_LampName2 and Optical_LampDefault2.
    for (int j = 1; j <= kModes; ++j)
        if (profile.GetFieldValue(defaultPrefix + QString::number(j)).toBool())
            return profile.GetFieldValue(namePrefix + QString::number(j)).toString();
    return QString();
}

} // namespace

// Gives the selected fixtures another type and replaces the values that depend on it. True means
// that at least one fixture was really changed; a missing profile or an empty selection gives
// false.
bool cntRigData::SetSelectionToFixtureType(const QString& manufacturer, const QString& fixtureType, const QString& mode)
{
    std::shared_ptr<const CFixtureProfile> profile = ProfileCacheTools::GetProfileForManufacturerName(manufacturer, fixtureType);
    if (!profile) {
        Prompts::instance().MsgBox(QStringLiteral("DEBUG - currentSelection = nil"));
        return false;
    }
    // The values follow from the profile alone, so they are worked out once.
    int64_t slots = 0;
    // The search stops at the first mode of that name. Without a match the channel count stays 0.
    for (int j = 1; j <= kModes; ++j)
        if (fw::TextEquals(profile->GetFieldValue(QStringLiteral("Control_DMXModeName%1").arg(j)).toString(), mode)) {
            slots = profile->GetFieldValue(QStringLiteral("Control_DMXModeChans%1").arg(j)).toLongLong();
            break;
        }
    // The values of the former type are overwritten even where the new one offers nothing: a lamp
    // or lens without a default and an absent bay are written as empty text, and the option state
    // is emptied. Otherwise a fixture could keep a lens its new type does not have.
    const QList<QPair<QString, QVariant>> values = {
        {QStringLiteral("FixtureType"), fixtureType},
        {QStringLiteral("NumDMXChans"), QVariant::fromValue<qlonglong>(slots)},
        {QStringLiteral("DMXProfile"), mode},
        {QStringLiteral("DeviceType"), profile->Type},
        {QStringLiteral("Lamp"),
         defaultEntry(*profile, QStringLiteral("Optical_LampName"), QStringLiteral("Optical_LampDefault"))},
        {QStringLiteral("FrontLens"),
         defaultEntry(*profile, QStringLiteral("Optical_FrontLensName"), QStringLiteral("Optical_FrontLensDefault"))},
        {QStringLiteral("InternalLens"),
         defaultEntry(*profile, QStringLiteral("Optical_InternalLensName"), QStringLiteral("Optical_InternalLensDefault"))},
        {QStringLiteral("Bay1Option"), profile->Bay_HasBay1 ? profile->Bay_DefaultItem1 : QString()},
        {QStringLiteral("Bay2Option"), profile->Bay_HasBay2 ? profile->Bay_DefaultItem2 : QString()},
        {QStringLiteral("FixtureOptionState"), QString()},
    };
    // The commands are kept here as well as in the group, so that each can be asked afterwards
    // whether it took effect.
    std::vector<std::shared_ptr<CmdChangeFixtureType>> changes;
    editSelection([](const ListSelection&) { return QStringLiteral("Change Fixture Type"); }, false, true, false,
                  [&](int64_t, const QString& uuid) -> std::shared_ptr<Command> {
                      // Each command gets its own record. The values have to be set before the
                      // record is moved into the command, because the pointer here is empty after
                      // that.
                      auto fixture = std::make_unique<CFixture>(uuid, ShowDBTools::GetShowDB(), QStringLiteral("Fixtures"));
                      for (const auto& [field, value] : values)
                          fixture->SetField(field, value, kChangedByUser);
                      changes.push_back(std::make_shared<CmdChangeFixtureType>(std::move(fixture)));
                      return changes.back();
                  });
    // Can be asked only now that editSelection has run the group. One applied change out of three
    // is enough for true, and an empty list gives false.
    return std::any_of(changes.begin(), changes.end(), [](const auto& change) { return change->Applied(); });
}
