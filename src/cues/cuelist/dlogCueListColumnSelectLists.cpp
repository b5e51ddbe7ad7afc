// The chooser's list operations, console presets, OK and its dispatcher.

#include "cues/cuelist/CueListColumnKeys.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/dlogCueListColumnSelect.h"
#include "platform/widgets/FwListBox.h"
#include "platform/prompts/Prompts.h"

#include <QCheckBox>

#include <array>
#include <algorithm>
#include <vector>

namespace {

using D = dlogCueListColumnSelect;

// The dispatcher's table, in the order the strings are compared.
struct Command {
    const char* action;
    // A plain function pointer suffices because the lambdas capture nothing, and it lets the whole
    // table be constexpr; the dialog comes in as the argument.
    void (*run)(D&);
};
// The size must match the number of entries. With fewer entries the tail would hold null pointers,
// and an empty action would match a null string and call a null function.
constexpr std::array<Command, 13> kCommands{{
    {"Clicked OK", [](D& d) { d.Action_OK(); }},
    // Closing drops the choice: nothing reaches the view.
    {"Clicked Cancel", [](D& d) { d.QDialog::reject(); }},
    {"Clicked Add All", [](D& d) { d.Action_AddAll(); }},
    {"Clicked Add", [](D& d) { d.Action_Add(); }},
    {"Clicked Remove", [](D& d) { d.Action_Remove(); }},
    {"Clicked Remove All", [](D& d) { d.Action_RemoveAll(false); }},
    {"Choose Console Columns - Hog2", [](D& d) { d.Action_Hog2Columns(); }},
    {"Choose Console Columns - EOS", [](D& d) { d.Action_EOSColumns(); }},
    {"Choose Console Columns - MA1", [](D& d) { d.Action_MA1Columns(); }},
    {"Choose Console Columns - MA2", [](D& d) { d.Action_MA2Columns(); }},
    {"Choose Console Columns - MA3", [](D& d) { d.Action_MA3Columns(); }},
    {"Choose Console Columns - Vx76", [](D& d) { d.Action_Vx76Columns(); }},
    {"Choose Console Columns - Hog4", [](D& d) { d.Action_Hog4Columns(); }},
}};

// The columns every reset keeps displayed, in Remove All's order.
constexpr std::array<const char*, 4> kFixedColumns{"Has Info", "Has Photo", "Auto", "Cue Number"};

// Looks the tag up first and compares the key's own text, so the answer follows whatever spelling
// Find accepts. A tag that names no key counts as not fixed and can therefore be removed.
bool IsFixed(const QString& tag)
{
    const CueListColumnKeys::Key* key = CueListColumnKeys::Find(tag);
    if (!key)
        return false;
    for (const char* fixed : kFixedColumns)
        if (qstrcmp(key->text, fixed) == 0)
            return true;
    return false;
}

// Matches anywhere in the text, so a console list that holds "ALL" among other codes counts too.
bool Contains(const QString& text, const char* what) { return text.contains(QLatin1String(what), Qt::CaseInsensitive); }

} // namespace

// Compares the whole string without regard to case and runs the first match only. An action the
// table doesn't hold does nothing.
void dlogCueListColumnSelect::UserActionDispatch(const QString& action)
{
    for (const Command& command : kCommands)
        if (action.compare(QLatin1String(command.action), Qt::CaseInsensitive) == 0) {
            command.run(*this);
            return;
        }
}

// Turns the displayed rows into one position per key, writes them all to the view, then has the
// view set up its columns and refill the list. For rows A, B, A the last rows are A = 2 and B = 1,
// so B gets position 0 and A gets position 1.
void dlogCueListColumnSelect::Action_OK()
{
    const auto keys = CueListColumnKeys::All();
    cntCueList& v = view("Action_OK");
    // A key listed twice stands where its later row stands. The positions are
    // then numbered without a gap, so no grid column is left without heading
    // and no chosen column falls beyond the last one; a tag that names no key
    // takes no position.
    std::vector<int64_t> lastRow(keys.size(), -1);
    const int64_t n = mListDisplayedColumns->ListCount();
    // Later rows overwrite earlier ones, which is what makes the last duplicate win. The
    // subtraction gives the key's index only as long as Find returns pointers into the same
    // storage that All exposes.
    for (int64_t i = 0; i < n; ++i)
        if (const CueListColumnKeys::Key* key = CueListColumnKeys::Find(mListDisplayedColumns->RowTag(i).toString()))
            lastRow[std::size_t(key - keys.data())] = i;
    std::vector<std::size_t> shown;
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (lastRow[k] >= 0)
            shown.push_back(k);
    // Sorts key indexes by their row. Two keys can't share a row, so there are no ties.
    std::sort(shown.begin(), shown.end(), [&](std::size_t a, std::size_t b) { return lastRow[a] < lastRow[b]; });
    std::vector<int64_t> positions(keys.size(), -1);
    for (std::size_t i = 0; i < shown.size(); ++i)
        positions[shown[i]] = int64_t(i);
    // Every key is written, not just the displayed ones: -1 replaces the position of a column that
    // was taken off the list.
    for (std::size_t k = 0; k < keys.size(); ++k)
        v.SetCueListColumn(QString::fromLatin1(keys[k].property), positions[k]);
    v.SetNumColumns(mChbxDefaultWidths->isChecked());
    v.UpdateCueList(v.mSelectedCueList);
    accept();
}

// Moves the selected rows to the displayed list in their present order. The index advances only
// past rows that stay, since removing row i brings the next one to i: with rows 1 and 2 selected,
// both are taken at index 1.
void dlogCueListColumnSelect::Action_Add()
{
    FwListBox* from = mListAvailableColumns;
    for (int64_t i = 0; i < from->ListCount();) {
        if (!from->Selected(i)) {
            ++i;
            continue;
        }
        // The copy has to come before the removal, after which index i means another row.
        CopyRow(from, i, mListDisplayedColumns);
        from->RemoveRow(i);
    }
}

void dlogCueListColumnSelect::Action_Remove()
{
    FwListBox* from = mListDisplayedColumns;
    for (int64_t i = 0; i < from->ListCount();) {
        if (!from->Selected(i)) {
            ++i;
            continue;
        }
        // A fixed column stays and the message appears once for each such row selected. Stepping
        // on here is essential, as the same row would otherwise be met again without end.
        if (IsFixed(from->RowTag(i).toString())) {
            Prompts::instance().MsgBox(QStringLiteral("It is not possible to remove this column."));
            ++i;
            continue;
        }
        CopyRow(from, i, mListAvailableColumns);
        from->RemoveRow(i);
    }
}

// Rebuilds both lists from the key table, so earlier order and selection are lost. The flag
// decides only where the fixed columns go: displayed when false, at the head of the available list
// when true.
void dlogCueListColumnSelect::Action_RemoveAll(bool removeFixed)
{
    mListDisplayedColumns->RemoveAllRows();
    mListAvailableColumns->RemoveAllRows();
    for (const char* fixed : kFixedColumns)
        AddColumnRow(removeFixed ? mListAvailableColumns : mListDisplayedColumns, QString::fromLatin1(fixed));
    // The fixed keys are skipped here because the loop above has already placed them, so no key
    // gets two rows.
    for (const CueListColumnKeys::Key& key : CueListColumnKeys::All())
        if (!IsFixed(QString::fromLatin1(key.text)))
            AddColumnRow(mListAvailableColumns, QString::fromLatin1(key.text));
}

// Builds the displayed list anew instead of moving rows, so the result doesn't depend on what was
// displayed before. The three leading keys come first and the rest follow in key order.
void dlogCueListColumnSelect::Action_AddAll()
{
    mListAvailableColumns->RemoveAllRows();
    mListDisplayedColumns->RemoveAllRows();
    // "Auto" keeps its place in the key order here, behind "Cue Number".
    const std::array<const char*, 3> leading{"Has Info", "Has Photo", "Cue Number"};
    for (const char* key : leading)
        AddColumnRow(mListDisplayedColumns, QString::fromLatin1(key));
    for (const CueListColumnKeys::Key& key : CueListColumnKeys::All())
        if (std::find_if(leading.begin(), leading.end(), [&](const char* l) { return qstrcmp(l, key.text) == 0; })
            == leading.end())
            AddColumnRow(mListDisplayedColumns, QString::fromLatin1(key.text));
}

// Starts from the fixed columns and adds each available column whose console list holds the code
// or "ALL". Without ranks the added columns keep the key order; with ranks the displayed list is
// sorted by its third cell.
void dlogCueListColumnSelect::ApplyConsolePreset(const QString& code, std::span<const Rank> ranks)
{
    // Drops the former choice and puts the fixed columns on display, so the loop below can't meet
    // them among the available rows and add them twice.
    Action_RemoveAll(false);
    FwListBox* available = mListAvailableColumns;
    FwListBox* displayed = mListDisplayedColumns;
    std::vector<int64_t> moved;
    const int64_t n = available->ListCount();
    for (int64_t i = 0; i < n; ++i) {
        const QString consoles = available->Cell(i, 1);
        if (!consoles.contains(code, Qt::CaseInsensitive) && !Contains(consoles, "ALL"))
            continue;
        CopyRow(available, i, displayed);
        // Removal waits until the loop is over, so that i and n stay valid while the rows are
        // walked.
        moved.push_back(i);
        if (ranks.empty())
            continue;
        // The rank goes by the heading shown, not by the key.
        const QString heading = available->Cell(i, 0);
        // Headings without a rank share 100, which is above the highest rank in the tables, 24 for
        // "MIB". For EOS, "Part" gets 3, "Name" gets 4 and the other added columns get 100.
        int rank = 100;
        for (const Rank& r : ranks)
            if (heading.compare(QLatin1String(r.heading), Qt::CaseInsensitive) == 0) {
                rank = r.rank;
                break;
            }
        // Relies on CopyRow having put the new row last in the displayed list.
        displayed->Cell(displayed->LastIndex(), 2, QString::number(rank));
    }
    if (!ranks.empty()) {
        displayed->SortedColumn(2);
        displayed->Sort();
    }
    // Goes from the highest index down so the remaining indexes stay right. With rows 1 and 3
    // moved, removing 1 first would shift old row 3 to 2.
    for (auto it = moved.rbegin(); it != moved.rend(); ++it)
        available->RemoveRow(*it);
}

void dlogCueListColumnSelect::Action_Hog2Columns() { ApplyConsolePreset(QStringLiteral("HOG2"), {}); }
void dlogCueListColumnSelect::Action_MA1Columns() { ApplyConsolePreset(QStringLiteral("MA1"), {}); }
void dlogCueListColumnSelect::Action_MA2Columns() { ApplyConsolePreset(QStringLiteral("MA2"), {}); }
void dlogCueListColumnSelect::Action_Vx76Columns() { ApplyConsolePreset(QStringLiteral("Vx76"), {}); }
void dlogCueListColumnSelect::Action_Hog4Columns() { ApplyConsolePreset(QStringLiteral("HOG4"), {}); }

void dlogCueListColumnSelect::Action_EOSColumns()
{
    static constexpr Rank kEosRanks[] = {{"Part", 3}, {"Name", 4}};
    ApplyConsolePreset(QStringLiteral("EOS"), kEosRanks);
}

void dlogCueListColumnSelect::Action_MA3Columns()
{
    // The captions of a grandMA3 cue sheet, in its order.
    static constexpr Rank kMA3Ranks[] = {
        {"Part", 3},         {"Name", 4},         {"Release", 5},     {"Assert", 6},         {"Trigger", 7},
        {"Trigger Time", 8}, {"Duration", 9},     {"Fade Time", 10},  {"Delay Time", 11},    {"Out Time", 12},
        {"Out Delay", 13},   {"Snap Delay", 14},  {"Transition", 15}, {"Position Time", 16}, {"Position Delay", 17},
        {"Color Time", 18},  {"Color Delay", 19}, {"Beam Time", 20},  {"Beam Delay", 21},    {"Cmd Delay", 22},
        {"Cmd", 23},         {"MIB", 24},
    };
    ApplyConsolePreset(QStringLiteral("MA3"), kMA3Ranks);
}

// Rebuilds both lists from a comma-separated list of keys, in the order given. A key that appears
// twice gets two displayed rows, which Action_OK settles in favour of the later one.
void dlogCueListColumnSelect::SetListsFromString(const QString& keys)
{
    // Fixed columns start out as available too, so the string alone decides what is displayed and
    // where. An empty string leaves the displayed list empty.
    Action_RemoveAll(true);
    if (keys.isEmpty())
        return;
    // Fields are taken as they stand: no trimming, empty ones kept (and skipped).
    for (const QString& field : keys.split(QLatin1Char(','))) {
        const CueListColumnKeys::Key* key = CueListColumnKeys::Find(field);
        if (!key)
            continue;
        AddColumnRow(mListDisplayedColumns, QString::fromLatin1(key->text));
        RemoveFromAvailableList(field);
    }
}

// Removes the first row whose tag equals the key, ignoring case, and stops there. If no row
// matches, as for a repeated key, the list stays as it is.
void dlogCueListColumnSelect::RemoveFromAvailableList(const QString& key)
{
    FwListBox* list = mListAvailableColumns;
    for (int64_t i = 0; i < list->ListCount(); ++i)
        if (list->RowTag(i).toString().compare(key, Qt::CaseInsensitive) == 0) {
            list->RemoveRow(i);
            return;
        }
}
