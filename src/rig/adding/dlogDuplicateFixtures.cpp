/*
 * Copies fixtures of the show, either those selected in the rig list or all at one position, with
 * changes to channel, position, unit number and patch. Every control reports to UserActionDispatch
 * by an action text, which keeps opposing options apart and, on OK, calls one of the two Action
 * methods. Each of those gathers its source fixtures in order and hands them to DoDuplicate, which
 * reads the options straight from the controls and runs all copies as one command group. The
 * answer travels back as a bool: true closes the dialog, false leaves it open for another try.
 */
#include "rig/adding/dlogDuplicateFixtures.h"

#include "commands/CmdAddFixtures.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/text/modDMXAddress.h"
#include "common/strings/modGlobalLanguageStrings.h"
#include "common/modMessages.h"
#include "common/strings/modRigDataLanguageStrings.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsRig.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/ExclusiveButtons.h"
#include "records/rig/CFixture.h"
#include "rig/view/cntRigData.h"
#include "platform/widgets/PlacedWidget.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/FocusOrder.h"
#include "platform/desktop/WindowFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace {

const QString kFixtures = QStringLiteral("Fixtures");

// Answers an object even when the show has no such fixture; callers test IsNew and leave those
// out.
std::shared_ptr<CFixture> loadFixture(const QString& uuid)
{
    return std::make_shared<CFixture>(uuid, ShowDBTools::GetShowDB(), kFixtures);
}

} // namespace

dlogDuplicateFixtures::dlogDuplicateFixtures(QWidget* parent) : QDialog(parent)
{
    namespace S = modRigDataLanguageStrings;
    setObjectName(QStringLiteral("dlogDuplicateFixtures"));
    setWindowTitle(S::kRigData_DuplicateDialog_Title());
    // A sheet of the main window that opens it.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(397, 461));

    // The layout gives every control in window coordinates.
    const QPoint w(0, 0);
    grpbPosition = MakePlaced<QGroupBox>(this, "grpbPosition", QStringLiteral("Position"), w, QRect(20, 178, 357, 119));
    // Controls inside a group box are placed relative to it, so the box's own position goes along
    // as the origin to take off their window coordinates. The box therefore has to be placed
    // before its children.
    const QPoint gp = grpbPosition->pos();
    cmboNewPosition = MakePlacedBare<QComboBox>(grpbPosition, "cmboNewPosition", gp, QRect(186, 205, 160, 20));
    // Must come before the completer is used: Qt gives a combo box a completer only once it is
    // editable, and completer() is null until then.
    cmboNewPosition->setEditable(true);
    cmboNewPosition->completer()->setCompletionMode(QCompleter::InlineCompletion);
    cmboNewPosition->setEnabled(false);
    ckbxReverseUnitNumbers
        = MakePlaced<QCheckBox>(grpbPosition, "ckbxReverseUnitNumbers", S::kRigData_DuplicateDialog_ckbxReverseUnitNumbers(), gp,
                                QRect(41, 238, 180, 20));
    ckbxRenumberUnitNumbers
        = MakePlaced<QCheckBox>(grpbPosition, "ckbxRenumberUnitNumbers", S::kRigData_DuplicateDialog_ckbxRenumberUnitNumbers(),
                                gp, QRect(41, 269, 259, 20));
    editUnitNumberStart = MakePlacedBare<QLineEdit>(grpbPosition, "editUnitNumberStart", gp, QRect(305, 267, 54, 22));
    editUnitNumberStart->setEnabled(false);
    ckbxAssignPosition = MakePlaced<QCheckBox>(grpbPosition, "ckbxAssignPosition",
                                               S::kRigData_DuplicateDialog_ckbxAssignPosition(), gp, QRect(41, 206, 125, 20));

    grpbPatch = MakePlaced<QGroupBox>(this, "grpbPatch", QStringLiteral("Patch"), w, QRect(20, 309, 357, 100));
    const QPoint pp = grpbPatch->pos();
    ckbxUnpatch
        = MakePlaced<QCheckBox>(grpbPatch, "ckbxUnpatch", S::kRigData_DuplicateDialog_ckbxUnpatch(), pp, QRect(43, 336, 100, 20));
    ckbxAssignUniverse = MakePlaced<QCheckBox>(grpbPatch, "ckbxAssignUniverse", S::kRigData_DuplicateDialog_ckbxAssignUniverse(),
                                               pp, QRect(43, 368, 155, 20));
    editUniverse = MakePlacedBare<QLineEdit>(grpbPatch, "editUniverse", pp, QRect(198, 367, 54, 22));
    editUniverse->setEnabled(false);

    grpbBox = MakePlaced<QGroupBox>(this, "grpbBox", QStringLiteral("Channel/Fixture"), w, QRect(20, 77, 357, 89));
    const QPoint bp = grpbBox->pos();
    ckbxChannelClear = MakePlaced<QCheckBox>(grpbBox, "ckbxChannelClear", S::kRigData_DuplicateDialog_ckbxChannelClear(), bp,
                                             QRect(41, 104, 276, 20));
    // Checked before the signals are connected, so the starting state runs no action.
    ckbxChannelClear->setChecked(true);
    ckbxNewChanNumber = MakePlaced<QCheckBox>(grpbBox, "ckbxNewChanNumber", S::kRigData_DuplicateDialog_ckbxNewChanNumber(), bp,
                                              QRect(41, 137, 229, 20));
    editChanOffset = MakePlacedBare<QLineEdit>(grpbBox, "editChanOffset", bp, QRect(269, 136, 54, 22));
    editChanOffset->setEnabled(false);

    pushOK = MakePlaced<QPushButton>(this, "pushOK", modGlobalLanguageStrings::kGlobalLang_OK(), w, QRect(297, 421, 80, 20));
    pushCancel
        = MakePlaced<QPushButton>(this, "pushCancel", modGlobalLanguageStrings::kGlobalLang_Cancel(), w, QRect(205, 421, 80, 20));
    radoSelectedFixtures = MakePlaced<QRadioButton>(
        this, "radoSelectedFixtures", S::kRigData_DuplicateDialog_radoSelectedFixtures(), w, QRect(41, 14, 216, 20));
    radoSelectedFixtures->setChecked(true);
    radoPosition
        = MakePlaced<QRadioButton>(this, "radoPosition", S::kRigData_DuplicateDialog_radoPosition(), w, QRect(41, 46, 143, 20));
    popmPosition = MakePlacedBare<KEPopupMenu>(this, "popmPosition", w, QRect(186, 45, 173, 20));
    popmPosition->setEnabled(false);
    ExclusiveButtons::Join(this, {radoSelectedFixtures, radoPosition});
    // The layout's tab indexes, each within its parent; the controls were made in creation order.
    FocusOrder::ByTabIndex({{pushOK, 0},
                            {pushCancel, 1},
                            {radoSelectedFixtures, 2},
                            {radoPosition, 3},
                            {popmPosition, 4},
                            {grpbBox, 5},
                            {ckbxChannelClear, 0},
                            {ckbxNewChanNumber, 1},
                            {editChanOffset, 2},
                            {grpbPosition, 6},
                            {ckbxAssignPosition, 0},
                            {cmboNewPosition, 1},
                            {ckbxReverseUnitNumbers, 2},
                            {ckbxRenumberUnitNumbers, 3},
                            {editUnitNumberStart, 4},
                            {grpbPatch, 7},
                            {ckbxUnpatch, 0},
                            {ckbxAssignUniverse, 1},
                            {editUniverse, 2}});

    // toggled also fires when code changes a box, not just on a click. An action that unchecks
    // another box therefore runs that box's action too, nested inside its own, before setChecked
    // returns.
    auto onToggle = [this](QCheckBox* box, const char* action) {
        connect(box, &QCheckBox::toggled, this, [this, action] { UserActionDispatch(QString::fromLatin1(action)); });
    };
    onToggle(ckbxRenumberUnitNumbers, "Checkbox Renumber Unit Numbers");
    onToggle(ckbxAssignPosition, "Checkbox Assign Position");
    onToggle(ckbxUnpatch, "Checkbox Unpatch");
    onToggle(ckbxAssignUniverse, "Checkbox Assign Universe");
    onToggle(ckbxChannelClear, "Checkbox Clear Channels");
    onToggle(ckbxNewChanNumber, "Checkbox Offset Channels");
    connect(pushOK, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Dialog OK")); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Dialog Cancel")); });
    // Switching between the two choices makes both radio buttons emit toggled; only the one turned
    // on acts, so a switch runs one action.
    connect(radoSelectedFixtures, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            UserActionDispatch(QStringLiteral("Chosen Duplicate Selected Fixtures"));
    });
    connect(radoPosition, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            UserActionDispatch(QStringLiteral("Chosen Duplicate Position"));
    });
    DialogKeys::Set(this, pushOK, pushCancel);
    Event_Open();
}

void dlogDuplicateFixtures::Event_Open() { SwapButtonPositions(pushOK, pushCancel); }

// The texts compared here have to match those sent by the constructor letter for letter; a text
// that matches none is ignored without a message.
void dlogDuplicateFixtures::UserActionDispatch(const QString& action)
{
    auto is = [&](const char* a) { return action == QLatin1String(a); };
    if (is("Chosen Duplicate Selected Fixtures")) {
        popmPosition->setEnabled(false);
        popmPosition->clear();
    } else if (is("Chosen Duplicate Position")) {
        // A filler, when set, takes over the whole filling, the choice of row included, and the
        // show window is not asked.
        if (mPositionsFiller) {
            mPositionsFiller(popmPosition);
        } else {
            popmPosition->clear();
            if (IDocumentWindow* doc = IDocumentWindow::Current())
                popmPosition->addItems(doc->PositionNames(true));
            // With no row chosen the position text is empty, so OK before a pick is answered with
            // a message instead of copying the first position in the list.
            popmPosition->SetListIndexNoEvent(-1);
        }
        popmPosition->setEnabled(true);
    } else if (is("Checkbox Clear Channels")) {
        if (ckbxChannelClear->isChecked()) {
            // Unchecking runs the offset box's action, which disables the field but keeps its
            // text; the text is cleared here as well. Clearing and offsetting thus exclude each
            // other, though both may be off, and then the copies keep their numbers.
            ckbxNewChanNumber->setChecked(false);
            editChanOffset->setEnabled(false);
            editChanOffset->clear();
        }
    } else if (is("Checkbox Offset Channels")) {
        if (ckbxNewChanNumber->isChecked()) {
            editChanOffset->setEnabled(true);
            editChanOffset->setFocus();
            // This starts the clear box's action, which does nothing for an unchecked box, so the
            // two boxes cannot set each other off in a loop.
            ckbxChannelClear->setChecked(false);
        } else {
            editChanOffset->setEnabled(false);
        }
    } else if (is("Checkbox Assign Position")) {
        if (ckbxAssignPosition->isChecked()) {
            // addItems appends to what is there. The list is emptied when the box is unchecked, so
            // checking it again does not list the names twice. Without a show window the list
            // stays empty, but a name can still be typed.
            if (IDocumentWindow* doc = IDocumentWindow::Current())
                cmboNewPosition->addItems(doc->PositionNames(false));
            // Filling a combo box chooses its first row; the name starts empty.
            cmboNewPosition->setCurrentIndex(-1);
            cmboNewPosition->setEnabled(true);
            cmboNewPosition->setFocus();
        } else {
            cmboNewPosition->setEnabled(false);
            cmboNewPosition->clear();
        }
    } else if (is("Checkbox Renumber Unit Numbers")) {
        // Unlike the universe field, the start number keeps its text while the box is off;
        // unitNumbers reads it only when the box is checked.
        editUnitNumberStart->setEnabled(ckbxRenumberUnitNumbers->isChecked());
        if (ckbxRenumberUnitNumbers->isChecked())
            editUnitNumberStart->setFocus();
    } else if (is("Checkbox Unpatch")) {
        if (ckbxUnpatch->isChecked()) {
            // Unpatching and assigning a universe exclude each other in the same way as the two
            // channel boxes.
            ckbxAssignUniverse->setChecked(false);
            editUniverse->setEnabled(false);
            editUniverse->clear();
        }
    } else if (is("Checkbox Assign Universe")) {
        if (ckbxAssignUniverse->isChecked()) {
            editUniverse->setEnabled(true);
            editUniverse->setFocus();
            ckbxUnpatch->setChecked(false);
        } else {
            editUniverse->setEnabled(false);
            editUniverse->clear();
        }
    } else if (is("Dialog Cancel")) {
        reject();
    } else if (is("Dialog OK")) {
        // A false answer, from a missing choice or a command that did not go through, keeps the
        // dialog and its entries on screen.
        const bool done = radoSelectedFixtures->isChecked() ? Action_DuplicateSelectedFixtures() : Action_DuplicatePosition();
        if (done)
            accept();
    }
}

bool dlogDuplicateFixtures::Action_DuplicateSelectedFixtures()
{
    return RenameFailures("dlogDuplicateFixtures.Action_DuplicateSelectedFixtures", [&] {
        IDocumentWindow* doc = IDocumentWindow::Current();
        // A show window without a rig view, or with a view of another class, ends as null here
        // just like no window at all, and is reported as an error and not as an empty selection.
        auto* rig = doc ? dynamic_cast<cntRigData*>(doc->viewRigData()) : nullptr;
        if (!rig)
            throw NilObjectException(QStringLiteral("The show window has no rig data view"));
        std::unique_ptr<ListSelection> selection = rig->listFixture()->GetListSelection();
        if (!selection || selection->RowCount() <= 0) {
            Prompts::instance().MsgBox(QStringLiteral("No Fixtures Selected"));
            return false;
        }
        std::vector<std::shared_ptr<CFixture>> fixtures;
        // The order of the selected rows becomes the order of the copies, and with it the order in
        // which unit numbers are dealt out.
        for (const auto& row : selection->SelectedRows) {
            if (!row)
                continue;
            auto fixture = loadFixture(row->RowTag.toString());
            // A row whose fixture is gone from the show has nothing to copy.
            if (!fixture->IsNew())
                fixtures.push_back(std::move(fixture));
        }
        // Rows were selected but none is left in the show: true closes the dialog with nothing
        // written.
        if (fixtures.empty())
            return true;
        // The refused step's rebuild of the list drops the selection that the
        // next OK copies; the rows the show still holds are selected again
        // before the refusal is told.
        const cntRigData::KeptSelection kept = rig->KeepSelection();
        // The callback holds kept by reference, so it may only run before this method returns.
        return DoDuplicate(int64_t(fixtures.size()), fixtures, [rig, &kept] { rig->RestoreSelection(kept); });
    });
}

bool dlogDuplicateFixtures::Action_DuplicatePosition()
{
    return RenameFailures("dlogDuplicateFixtures.Action_DuplicatePosition", [&] {
        const QString position = popmPosition->currentText();
        if (position.isEmpty()) {
            Prompts::instance().MsgBox(QStringLiteral("No Position Selected"));
            return false;
        }
        // SQLite reads the number a text begins with ("9" before "10", "A" as 0).
        // A select the show refuses finds no fixture to copy.
        QStringList uuids;
        // The sort decides which copy gets which unit number when numbers are reversed or dealt
        // anew; rowID settles ties, so equal unit numbers come in a fixed order.
        ShowDBTools::SelectFixtureUUIDs(
            QStringLiteral("SELECT UUID FROM Fixtures WHERE Position = ? ORDER BY CAST(UnitNumber AS REAL), rowID"), {position},
            uuids);
        std::vector<std::shared_ptr<CFixture>> fixtures;
        for (const QString& uuid : uuids) {
            auto fixture = loadFixture(uuid);
            if (!fixture->IsNew())
                fixtures.push_back(std::move(fixture));
        }
        // No callback is passed, because this path finds its fixtures by position name and does
        // not depend on the list's selection. With nothing found, it answers true and the dialog
        // closes.
        return fixtures.empty() || DoDuplicate(int64_t(fixtures.size()), fixtures);
    });
}

// Gives the unit number for each copy by its index in the sources, or an empty list when neither
// box is checked, which tells DoDuplicate to leave the copied numbers alone.
QStringList dlogDuplicateFixtures::unitNumbers(const std::vector<std::shared_ptr<CFixture>>& fixtures, int64_t count) const
{
    QStringList units;
    const bool reverse = ckbxReverseUnitNumbers->isChecked();
    const bool renumber = ckbxRenumberUnitNumbers->isChecked();
    if (reverse && !renumber) {
        // Mirrors the existing numbers over the sources: units 1, 2 and 5 are handed out as 5, 2
        // and 1. The texts are passed on as they are, so a unit such as "A" survives.
        for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it)
            units << (*it)->UnitNumber;
    } else if (renumber) {
        const double start = fw::Val(editUnitNumberStart->text());
        if (!reverse) {
            // Counts up from the start: 5 with three copies gives 5, 6 and 7. Zero and negative
            // numbers are written out here, unlike in the reversed run.
            const int64_t first = fw::ValInt(editUnitNumberStart->text());
            for (int64_t i = 0; i < count; ++i)
                units << QString::number(first + i);
        } else {
            // The reversed run covers the same range from the top: start 5 with three copies
            // begins at 5 + 3 - 1 = 7 and gives 7, 6 and 5. The fraction is cut only after the
            // sum, so 5.5 also begins at 7.
            const int64_t highest = int64_t(std::trunc(start + double(count) - 1));
            for (int64_t i = 0; i < count; ++i) {
                const int64_t n = highest - i;
                // A number that falls to 0 or below becomes an empty unit: start 0 with three
                // copies gives 2, 1 and an empty text.
                units << (n > 0 ? QString::number(n) : QString());
            }
        }
    }
    return units;
}

// Builds one changed copy per source and runs them together; the sources themselves are not
// altered. putBack is handed on to the command history, and the history's answer is returned.
bool dlogDuplicateFixtures::DoDuplicate(int64_t count, const std::vector<std::shared_ptr<CFixture>>& fixtures,
                                        const std::function<void()>& putBack)
{
    return RenameFailures("dlogDuplicateFixtures.DoDuplicate", [&] {
        auto group = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Duplicate Fixtures"), true);
        if (fixtures.empty()) {
            Prompts::instance().MsgBox(QStringLiteral("No Fixture to Duplicate."));
            return true;
        }
        if (count <= 0)
            return true;
        const QStringList units = unitNumbers(fixtures, count);
        for (size_t i = 0; i < fixtures.size(); ++i) {
            const CFixture& source = *fixtures[i];
            // release gives up the clone's ownership and the shared pointer takes it over at once.
            // The cast down is right because the clone is made from a CFixture.
            std::shared_ptr<CFixture> copy(static_cast<CFixture*>(source.Clone().release()));
            copy->MakeNew();
            copy->SetAllFieldsChanged(1);
            if (ckbxChannelClear->isChecked()) {
                copy->Channel = 0;
                copy->FixtureNumber = 0;
            } else if (ckbxNewChanNumber->isChecked()) {
                const int64_t offset = fw::ValInt(editChanOffset->text());
                // Only numbers above 0 move: with offset 100, channel 12 becomes 112, while a
                // fixture without a channel stays at 0 and does not turn up on channel 100.
                if (copy->Channel > 0)
                    copy->Channel += offset;
                if (copy->FixtureNumber > 0)
                    copy->FixtureNumber += offset;
            }
            // An empty name is taken as it is, so checking the box without entering one clears the
            // position of the copies.
            if (ckbxAssignPosition->isChecked())
                copy->Position = cmboNewPosition->currentText();
            // The list is empty when no unit option is on, and the index check covers a count
            // smaller than the number of sources; in both cases the copy keeps the source's unit
            // number.
            if (!units.isEmpty() && int(i) < units.size())
                copy->UnitNumber = units.at(int(i));
            if (ckbxUnpatch->isChecked() || ckbxAssignUniverse->isChecked()) {
                if (ckbxUnpatch->isChecked()) {
                    copy->DMXAddress = 0;
                    copy->DMXUniverse = 0;
                } else if (copy->DMXAddress > 0) {
                    // Only a copy with an address gets the new universe; an unpatched source keeps
                    // the universe it had. The address itself does not change.
                    copy->DMXUniverse = modDMXAddress::UniverseFromText(editUniverse->text());
                }
                // Both options drop these four extra patches. With a new universe only the main
                // address is carried over, so the copy does not keep intensity, colour, beam or
                // supply addresses in the old one.
                copy->IntensityDMXAddress = copy->IntensityDMXUniverse = 0;
                copy->ColourDMXAddress = copy->ColourDMXUniverse = 0;
                copy->BeamDMXAddress = copy->BeamDMXUniverse = 0;
                copy->SupplyDMXAddress = copy->SupplyDMXUniverse = 0;
            }
            group->AppendCommand(std::make_shared<CmdAddFixtures>(copy));
        }
        // Nothing has been run up to this point; the copies are only collected in the group, so an
        // exception while building them leaves no half-finished set behind.
        return CommandHistory::ExecuteCommand(group, putBack);
    });
}
