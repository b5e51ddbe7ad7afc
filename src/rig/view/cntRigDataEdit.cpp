// The rig data view's selection-wide edits: one value, a numbered series or a
// relative change written into one column of every selected fixture, the
// interpreters of typed number entries, rotation, deletion and the queries
// about the selection. Every edit is one command group, so one undo reverts it.
#include "rig/view/cntRigData.h"

#include "commands/CmdDeleteFixtures.h"
#include "commands/CmdEditIntegerField.h"
#include "commands/CmdEditStringField.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/controls/KEPopupMenu.h"
#include "common/text/modDMXAddress.h"
#include "common/strings/modRigDataLanguageStrings.h"
#include "commands/CDocumentPreferences.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsRig.h"
#include "db/ShowDBQuery.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "records/rig/CFixture.h"
#include "rig/view/CmdEditDoubleField.h"
#include "rig/positions/LocationConversionSettings.h"
#include "rig/view/RigEditEntry.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QJsonDocument>
#include <cmath>

namespace {

constexpr int64_t kChangedByUser = 1;

// Builds the text an edit shows in the history. One row of Channel gives "Edit Channel cell",
// three give "Edit Channel cells". A count of zero does not reach this, because editSelection
// returns before it asks for the text.
QString cellsAction(const QString& title, int64_t rows)
{
    return QStringLiteral("Edit ") + title + (rows == 1 ? QStringLiteral(" cell") : QStringLiteral(" cells"));
}

// The stored value of a field of the fixture's row; false only when no record
// set comes back, which leaves the fixture out of a relative edit. A set without
// its row reads as no value, and its command reports the missing fixture.
bool storedField(const QString& uuid, const QString& field, DatabaseField*& value, std::shared_ptr<RecordSet>& rs)
{
    // The record set is handed back along with the field, so the caller reads the value first and
    // closes the set afterwards.
    rs = ShowDBTools::GetFixtureRSForUUID(uuid);
    if (!rs)
        return false;
    // A null value is a valid result here: storedDouble and storedInteger count it as 0, so a
    // relative step of 5 on it gives 5.
    value = rs->RecordCount() > 0 ? rs->Field(field) : nullptr;
    return true;
}

// The default text of a number with the user's decimal separator.
QString localNumberText(double value) { return fw::Str(value).replace(QLatin1Char('.'), QLocale().decimalPoint()); }

// A text column keeps a number as it was typed, so it may hold a comma for the
// decimal separator ("2,5" under a comma locale): either separator reads, in
// any locale. A comma after a period is no separator of the number.
double storedDouble(DatabaseField* f)
{
    if (!f)
        return 0.0;
    const QString text = f->StringValue();
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // Without a comma, or with a period before the first one, the field converts itself: "2.5" and
    // "2.5,7" both take this way, while "2,5" goes on to the comma reading below.
    if (comma < 0 || text.left(comma).contains(QLatin1Char('.')))
        return f->DoubleValue();
    return RigEditEntry::DecimalNumberWith(text, QStringLiteral(","));
}
int64_t storedInteger(DatabaseField* f) { return f ? f->IntegerValue() : 0; }

} // namespace

// The frame shared by the selection-wide edits. It asks begin once for the history text, then asks
// visit for one command per selected row and executes them all as one group. The result is empty
// when there was no selection or no row to work on, and otherwise what the history returned.
// Callers that report success turn the empty case into true, so a missing selection does not count
// as a refused edit.
std::optional<bool> cntRigData::editSelection(const std::function<QString(const ListSelection&)>& begin, bool updateDMXColumn,
                                              bool fullRefresh, bool reverse, const RowVisitor& visit)
{
    std::unique_ptr<ListSelection> selection = mListFixture->GetListSelection();
    if (!selection) {
        Prompts::instance().MsgBox(QStringLiteral("DEBUG - currentSelection = nil"));
        return std::nullopt;
    }
    if (selection->RowCount() <= 0) {
        Prompts::instance().MsgBox(QStringLiteral("No fixtures selected."));
        return std::nullopt;
    }
    // begin runs here, before the first visit. RotateSelectionByValue relies on this order, since
    // its begin stores the heading that its visits compare.
    auto group = std::make_shared<CmdGrpModifyFixturesTable>(begin(*selection), fullRefresh);
    if (updateDMXColumn)
        group->UpdateDMXColumn();
    // A reference into the selection object, which therefore has to stay alive until the loop is
    // done.
    const auto& rows = selection->SelectedRows;
    const int64_t count = int64_t(rows.size());
    for (int64_t k = 0; k < count; ++k) {
        // k counts the visits and index picks the row. With three rows in reverse the rows come as
        // 2, 1, 0 while visit still gets 0, 1, 2, so a numbered series would start at the last
        // row.
        const int64_t index = reverse ? count - 1 - k : k;
        const std::shared_ptr<ListRow>& row = rows[size_t(index)];
        // A skipped row still uses up its k, so a series keeps a gap there: with start 10 and step
        // 1, a missing second row leaves 10 and 12.
        if (!row) {
            Prompts::instance().MsgBox(QStringLiteral("DEBUG - selectedRow = nil"));
            continue;
        }
        // The row's tag carries the fixture's UUID, which is all a visit learns about the row. A
        // null command leaves that fixture out without stopping the others.
        if (CommandPtr member = visit(k, row->RowTag.toString()))
            group->AppendCommand(member);
    }
    // An edit that changed no fixture is still one entry of the history.
    return CommandHistory::ExecuteCommand(group);
}

// ---- One column of every selected fixture ----

bool cntRigData::SetSelectionToStringData(const QString& value, const QString& field, const QString& title, double step,
                                          bool relative)
{
    // For ordinary columns the same title names the history entry and identifies the column to the
    // command. User columns need two different texts and call setSelectionText directly.
    return setSelectionText(value, field, title, title, step, relative);
}

// Writes one of three texts to each fixture: its stored number plus the step, the given text as it
// is, or the next number of a series. The title goes into the history text and column goes to the
// command.
bool cntRigData::setSelectionText(const QString& value, const QString& field, const QString& title, const QString& column,
                                  double step, bool relative)
{
    // Nothing is edited without a field or a title, and the result is true as nothing was refused.
    // commitEditText can arrive here with an empty title when no user column name was found.
    if (field.isEmpty() || title.isEmpty())
        return true;
    // Only the series uses this number. Text that is stored unchanged does not pass through it.
    const double start = RigEditEntry::DecimalNumber(value);
    // A title of "DMX Mode" also makes the group update its DMX column. The comparison is on the
    // title, so a changed title would lose that update.
    return editSelection([&](const ListSelection& s) { return cellsAction(title, s.RowCount()); },
                         fw::TextEquals(title, QStringLiteral("DMX Mode")), false, false,
                         [&](int64_t i, const QString& uuid) -> CommandPtr {
                             QString text;
                             // Relative is tested before the step, so a relative edit with step 0
                             // writes back the stored number and not the typed text.
                             if (relative) {
                                 DatabaseField* stored = nullptr;
                                 std::shared_ptr<RecordSet> rs;
                                 if (!storedField(uuid, field, stored, rs))
                                     return nullptr;
                                 // The stored text is read as a number, changed and written as
                                 // text again: "2,5" with a step of 1 becomes "3,5" under a comma
                                 // locale. It has to happen before the record set is closed.
                                 text = localNumberText(storedDouble(stored) + step);
                                 rs->Close();
                             } else if (step == 0.0) {
                                 // The text is not converted to a number and back, so "007" keeps
                                 // its zeros and "12A" its letter.
                                 text = value;
                             } else {
                                 // Counted from the start for each row, not added up row by row:
                                 // start 5 with step 2 gives 5, 7, 9.
                                 text = localNumberText(start + double(i) * step);
                             }
                             return std::make_shared<CmdEditStringField>(uuid, text, field, column, kChangedByUser);
                         })
        .value_or(true);
}

// Writes whole numbers in the same manner as setSelectionText writes text. Value 10 with step 5
// gives 10, 15, 20, and step 0 gives every fixture 10. In a relative edit the value plays no part.
// True is also returned when there was nothing to edit.
bool cntRigData::SetSelectionToIntegerData(int64_t value, const QString& field, const QString& title, int64_t step, bool relative)
{
    if (field.isEmpty() || title.isEmpty())
        return true;
    // The "System" title asks the group for the DMX column update, as "DMX Mode" does for text.
    return editSelection([&](const ListSelection& s) { return cellsAction(title, s.RowCount()); },
                         fw::TextEquals(title, QStringLiteral("System")), false, false,
                         [&](int64_t i, const QString& uuid) -> CommandPtr {
                             // The series value, which a relative edit replaces below with the
                             // fixture's own number plus the step.
                             int64_t n = value + i * step;
                             if (relative) {
                                 DatabaseField* stored = nullptr;
                                 std::shared_ptr<RecordSet> rs;
                                 if (!storedField(uuid, field, stored, rs))
                                     return nullptr;
                                 // A fixture whose field is missing counts from 0, and its command
                                 // is still made.
                                 n = storedInteger(stored) + step;
                                 rs->Close();
                             }
                             return std::make_shared<CmdEditIntegerField>(uuid, n, field, title, kChangedByUser);
                         })
        .value_or(true);
}

// The decimal counterpart of SetSelectionToIntegerData. It has no result, so a caller that must
// react to a refused edit cannot learn of it here.
void cntRigData::SetSelectionToDoubleData(double value, const QString& field, const QString& title, double step, bool relative)
{
    if (field.isEmpty() || title.isEmpty())
        return;
    editSelection([&](const ListSelection& s) { return cellsAction(title, s.RowCount()); }, false, false, false,
                  [&](int64_t i, const QString& uuid) -> CommandPtr {
                      double n = value + double(i) * step;
                      if (relative) {
                          DatabaseField* stored = nullptr;
                          std::shared_ptr<RecordSet> rs;
                          if (!storedField(uuid, field, stored, rs))
                              return nullptr;
                          // storedDouble is used here too, so a decimal kept with a comma in the
                          // field reads the same as in a text column.
                          n = storedDouble(stored) + step;
                          rs->Close();
                      }
                      return std::make_shared<CmdEditDoubleField>(uuid, n, field, title, kChangedByUser);
                  });
}

// ---- Typed number entries ----

void cntRigData::ProcessEditTextInteger(const QString& text, const QString& field, const QString& title)
{
    // Parse takes the typed text apart and Resolve turns the parts into start, step and relative,
    // using the given function for each number. The whole-number reader keeps the integer columns
    // free of fractions.
    const RigEditEntry::Entry entry = RigEditEntry::Parse(text);
    const auto edit = RigEditEntry::Resolve<int64_t>(entry, &RigEditEntry::WholeNumber);
    SetSelectionToIntegerData(edit.start, field, title, edit.step, edit.relative);
}

void cntRigData::ProcessEditTextDouble(const QString& text, const QString& field, const QString& title)
{
    const RigEditEntry::Entry entry = RigEditEntry::Parse(text);
    const auto edit = RigEditEntry::Resolve<double>(entry, &RigEditEntry::DecimalNumber);
    SetSelectionToDoubleData(edit.start, field, title, edit.step, edit.relative);
}

// For columns that store text but accept number series. The edit's start is not passed on: the
// trimmed text goes instead, and setSelectionText reads the start from it again if the step calls
// for a series. With no step and no relative change the typed text itself is stored.
void cntRigData::ProcessEditTextString(const QString& text, const QString& field, const QString& title)
{
    const RigEditEntry::Entry entry = RigEditEntry::Parse(text);
    const auto edit = RigEditEntry::Resolve<double>(entry, &RigEditEntry::DecimalNumber);
    SetSelectionToStringData(entry.trimmed, field, title, edit.step, edit.relative);
}

// ---- Rotation ----

// The same wrap as the location conversion's turn.
double cntRigData::RotatedAngle(double stored, double angle) { return RotateByAngle(stored, angle); }

// Turns each selected fixture by the angle about the axis of the selected column, starting from
// that fixture's own stored rotation. Fixtures at 10 and 50 degrees turned by 20 end at 30 and 70.
void cntRigData::RotateSelectionByValue(double angle)
{
    // Filled by the first callback and read by the second, so it has to live outside both.
    QString heading;
    editSelection(
        [&](const ListSelection& s) {
            heading = mListFixture->Heading(s.FirstSelectedColumn());
            return QStringLiteral("Edit ") + heading;
        },
        false, false, false,
        [&](int64_t, const QString& uuid) -> CommandPtr {
            std::shared_ptr<RecordSet> rs = ShowDBTools::GetFixtureRSForUUID(uuid);
            // A missing record set is reported, while a set without a row simply yields no command
            // for that fixture.
            if (!rs) {
                Prompts::instance().MsgBox(QStringLiteral("DEBUG - fixtureRS = nil"));
                return nullptr;
            }
            CommandPtr member;
            if (rs->RecordCount() > 0) {
                // Each pair holds the heading as compared and the Fixtures field it writes.
                static const char* const axes[][2]
                    = {{"Rotation X", "RotationX"}, {"Rotation Y", "RotationY"}, {"Rotation Z", "RotationZ"}};
                // A heading that is none of the three leaves the command null for every fixture.
                // The group then runs empty.
                for (const auto& axis : axes) {
                    if (!fw::TextEquals(heading, QLatin1String(axis[0])))
                        continue;
                    const QString field = QLatin1String(axis[1]);
                    // A field without a value counts as 0, so the result is then the angle itself
                    // after the wrap.
                    const double value = RotatedAngle(storedDouble(rs->Field(field)), angle);
                    member = std::make_shared<CmdEditDoubleField>(uuid, value, field, QLatin1String(axis[0]), kChangedByUser);
                }
            }
            // Closed only after the loop, because the loop reads the stored angle from it.
            rs->Close();
            return member;
        });
}

// ---- Deleting ----

void cntRigData::Action_DeleteSelectedFixtures()
{
    Prompts::Dialog ask;
    ask.icon = Prompts::Icon::Caution;
    ask.message = QStringLiteral("Are you sure you want to Delete the selected fixtures ?");
    ask.actionCaption = QStringLiteral("Delete");
    ask.cancelVisible = true;
    ask.alternateVisible = false;
    ask.parent = window();
    // The selected UUIDs are noted before the question and compared with those after it. If they
    // differ, nothing is deleted even though Delete was chosen. The comparison is of the text, so
    // the same fixtures in another order also count as a change.
    const QString asked = GetSelectedRowsAsJSON();
    // The question ran its own event loop: a script may have selected other fixtures meanwhile.
    if (Prompts::instance().ShowDialog(ask) == Prompts::Button::Action && GetSelectedRowsAsJSON() == asked)
        DeleteSelectedFixtures();
}

// Deletes without asking, so the question belongs to the caller. Each fixture gets its own delete
// command, and the group is made with the full refresh switched on.
void cntRigData::DeleteSelectedFixtures()
{
    try {
        // Fetched once and shared by all the fixture records made below.
        std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
        editSelection([](const ListSelection&) { return QStringLiteral("Delete Fixtures"); }, false, true, false,
                      [&](int64_t, const QString& uuid) -> CommandPtr {
                          auto fixture = std::make_shared<CFixture>(uuid, db, QStringLiteral("Fixtures"));
                          return std::make_shared<CmdDeleteFixtures>(fixture);
                      });
    } catch (OrvException& e) {
        // The message becomes the name of this step, and the bare throw passes on the same
        // exception object.
        e.setMessage(QStringLiteral("windMain.DeleteSelectedFixtures"));
        throw;
    }
}

// ---- Selection queries ----

QString cntRigData::GetSelectedRowsAsJSON()
{
    // The result is one JSON array of UUIDs in selection order, with null rows left out. Without a
    // selection it is "[]" and not an empty string, so it remains valid input for json_each.
    std::unique_ptr<ListSelection> selection = mListFixture->GetListSelection();
    QJsonArray uuids;
    if (selection)
        for (const std::shared_ptr<ListRow>& row : selection->SelectedRows)
            if (row)
                uuids.append(row->RowTag.toString());
    return QString::fromUtf8(QJsonDocument(uuids).toJson(QJsonDocument::Compact));
}

// Gives the condition that limits a query to the selected fixtures. The caller has to bind
// GetSelectedRowsAsJSON to its one placeholder. SQLite's json_each turns that array into rows, so
// a single parameter serves one fixture or thousands. With withoutWhere the condition can be
// joined to a clause the caller has begun.
QString cntRigData::GetSelectedRowsAsSQLString(bool withoutWhere)
{
    std::unique_ptr<ListSelection> selection = mListFixture->GetListSelection();
    // An empty result means there is nothing to query. A caller has to stop then, since a
    // statement without the condition would cover the whole table.
    if (!selection || selection->RowCount() <= 0)
        return QString();
    return (withoutWhere ? QStringLiteral(" ") : QStringLiteral(" WHERE "))
           + QStringLiteral("UUID IN (SELECT value FROM json_each(?))");
}

// True when the selected fixtures share one type. ListSelectionChange asks this before offering
// lists that come from a single type's profile. No selection, no database and a failed query all
// give false.
bool cntRigData::IsSelectionSameFixtureType()
{
    const QString condition = GetSelectedRowsAsSQLString(false);
    if (condition.isEmpty())
        return false;
    std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
    if (!db)
        return false;
    // The condition brings its own leading space and WHERE, so the two parts can be joined
    // directly.
    const QString sql = QStringLiteral("SELECT DISTINCT FixtureType from Fixtures") + condition;
    SQLitePreparedStatementPtr query = db->Prepare(sql);
    std::shared_ptr<RecordSet> rs = query ? query->SQLSelect({GetSelectedRowsAsJSON()}) : nullptr;
    if (!rs) {
        ShowDBQuery::LogSelectError(*db, sql);
        return false;
    }
    // No rows means none of the UUIDs was found, and two or more mean mixed types. The count is
    // taken before the set is closed.
    const bool one = rs->RecordCount() == 1;
    rs->Close();
    return one;
}

// ---- Changed-field markers ----

void cntRigData::ClearChangedFieldMarkers()
{
    // Goes through the whole Fixtures table, whatever is selected, and saves the records directly.
    // No command is made, so this adds no entry to the history.
    std::shared_ptr<RecordSet> rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Fixtures"));
    if (rs && rs->RecordCount() > 0) {
        std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
        IDocumentWindow* doc = IDocumentWindow::Current();
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            // The record is loaded anew by its UUID; the outer set only supplies the UUIDs.
            CFixture fixture(rs->FieldText(QStringLiteral("UUID")), db, QStringLiteral("Fixtures"));
            // A row that loads nothing (no UUID, or a failed read) is left alone:
            // saving the empty record would add a blank fixture under that UUID.
            if (fixture.IsNew())
                continue;
            // The markers have to be emptied before Save, which then writes the record without
            // them.
            fixture.ChangedFields.clear();
            fixture.Save();
            // The show is edited in a working copy: a clearing the document does
            // not know of would be dropped without a question at close.
            if (!fixture.Error() && doc)
                doc->MakeShowDocumentDirty();
        }
        rs->Close();
    }
    UpdateFixtureList();
}

// ---- Return in the edit field ----

namespace {

// How commitEditText treats the typed text of a column. Text stores it as it is, Integer, Decimal
// and NumberText run it through the entry interpreters, Address patches, Rotation sets or turns,
// and User looks up the column's title first.
enum class Entry { Text, Integer, Decimal, NumberText, Address, Rotation, User };

// The heading is compared with the column's tag, the field is the one written, and the title names
// the edit. Address rows leave field and title empty because PatchSelection needs neither. User
// rows leave the title empty because it is looked up at each commit.
struct KeyColumn {
    QString heading;
    QString field;
    QString title;
    Entry entry;
};

// In the order the headings are compared; the first equal heading decides.
QList<KeyColumn> keyColumns()
{
    using namespace modRigDataLanguageStrings;
    auto text = [](const char* h, const char* f) {
        return KeyColumn{QLatin1String(h), QLatin1String(f), QLatin1String(h), Entry::Text};
    };
    // Field names do not always follow the heading: "Filter" writes ColourFilter and "Circuit"
    // writes SupplyCircuit, so both are spelled out.
    QList<KeyColumn> c = {
        text("Accessory", "Accessory"),
        text("Orientation", "Orientation"),
        text("Position", "Position"),
        {QStringLiteral("Case Colour"), QStringLiteral("CaseColour"), QStringLiteral("Case Colour"), Entry::Text},
        {QStringLiteral("Fixture Number"), QStringLiteral("FixtureNumber"), QStringLiteral("Fixture Number"), Entry::Integer},
        {QStringLiteral("Frost"), QStringLiteral("FrostInstalled"), QStringLiteral("Frost"), Entry::Text},
        {QStringLiteral("Gate Gobo"), QStringLiteral("GateGobo"), QStringLiteral("Gate Gobo"), Entry::Text},
        {QStringLiteral("Filter"), QStringLiteral("ColourFilter"), QStringLiteral("Filter"), Entry::Text},
        {QStringLiteral("Channel"), QStringLiteral("Channel"), QStringLiteral("Channel"), Entry::Integer},
        {kRigDataColumnHeading_UnitNumber(), QStringLiteral("UnitNumber"), kRigDataColumnHeading_UnitNumber(), Entry::NumberText},
    };
    for (const char* h : {"Address", "Intensity Address", "Colour Address", "Beam Address", "Supply Address"})
        c.append({QLatin1String(h), QString(), QString(), Entry::Address});
    c.append({QStringLiteral("Multicore"), QStringLiteral("SupplyMulti"), QStringLiteral("Multicore"), Entry::Text});
    c.append(
        {QStringLiteral("Multicore Way"), QStringLiteral("SupplyMultiWay"), QStringLiteral("Multicore Way"), Entry::NumberText});
    c.append({QStringLiteral("Serial Number"), QStringLiteral("SerialNumber"), QStringLiteral("Serial Number"), Entry::Text});
    c.append({QStringLiteral("Circuit"), QStringLiteral("SupplyCircuit"), QStringLiteral("Circuit"), Entry::NumberText});
    c.append({QStringLiteral("Fixture ID"), QStringLiteral("FixtureID"), QStringLiteral("Fixture ID"), Entry::Text});
    c.append({QStringLiteral("Console Patch Layer"), QStringLiteral("ConsolePatchLayer"), QStringLiteral("Console Patch Layer"),
              Entry::Text});
    c.append({kRigDataColumnHeading_Name(), QStringLiteral("Name"), kRigDataColumnHeading_Name(), Entry::Text});
    c.append({kRigDataColumnHeading_Purpose(), QStringLiteral("Purpose"), kRigDataColumnHeading_Purpose(), Entry::Text});
    c.append({kRigDataColumnHeading_Repeater(), QStringLiteral("Repeater"), kRigDataColumnHeading_Repeater(), Entry::Text});
    c.append({kRigDataColumnHeading_RepeaterPort(), QStringLiteral("RepeaterPort"), kRigDataColumnHeading_RepeaterPort(),
              Entry::Integer});
    for (const char* axis : {"X", "Y", "Z"}) {
        c.append({QStringLiteral("Location ") + QLatin1String(axis), QStringLiteral("Location") + QLatin1String(axis),
                  QStringLiteral("Location ") + QLatin1String(axis), Entry::Decimal});
    }
    for (const char* axis : {"X", "Y", "Z"}) {
        c.append({QStringLiteral("Rotation ") + QLatin1String(axis), QStringLiteral("Rotation") + QLatin1String(axis),
                  QStringLiteral("Rotation ") + QLatin1String(axis), Entry::Rotation});
    }
    // For n = 3 this gives the heading "User 3" and the field UserField3.
    for (int n = 1; n <= 6; ++n)
        c.append({QStringLiteral("User %1").arg(n), QStringLiteral("UserField%1").arg(n), QString(), Entry::User});
    return c;
}

} // namespace

// Handles a key typed in the edit field. It finds the selected column's row in the table, applies
// the text to the selected fixtures, refreshes the popup where needed and moves the selection on.
// False means the key was not handled here: no usable column, an unlisted column or a key other
// than Return.
bool cntRigData::commitEditText(const QString& key)
{
    std::unique_ptr<ListSelection> selection = mListFixture->GetListSelection();
    if (!selection)
        return false;
    const int64_t column = selection->FirstSelectedColumn();
    if (column < 0)
        return false;
    const QString heading = mListFixture->ColumnTag(column).toString();
    // Let go before the edit, as each edit fetches the selection for itself.
    selection.reset();
    // Built on the first call and kept, so the headings taken from the language strings stay as
    // they were then. It also keeps the pointer to the chosen row valid.
    static const QList<KeyColumn> table = keyColumns();
    const KeyColumn* chosen = nullptr;
    for (const KeyColumn& c : table)
        if (fw::TextEquals(c.heading, heading)) {
            chosen = &c;
            break;
        }
    // Character 13 is the carriage return. The empty test has to come before the first character
    // is read.
    if (!chosen || key.isEmpty() || key.at(0).unicode() != 13)
        return false;
    const QString typed = mEditEditField->text();
    bool moveDown = true;
    switch (chosen->entry) {
    // No interpreter is involved, so text such as "+5" is stored literally in these columns.
    case Entry::Text: SetSelectionToStringData(typed, chosen->field, chosen->title, 0, false); break;
    case Entry::Integer: ProcessEditTextInteger(typed, chosen->field, chosen->title); break;
    case Entry::Decimal: ProcessEditTextDouble(typed, chosen->field, chosen->title); break;
    case Entry::NumberText: ProcessEditTextString(typed, chosen->field, chosen->title); break;
    case Entry::Address: {
        int64_t universe = 0;
        int64_t address = 0;
        // Text that does not parse as an address patches nothing, yet the focus and the move to
        // the next row below still follow.
        if (modDMXAddress::ParseDMXAddressForShow(typed, universe, address))
            PatchSelection(universe, address, false, 0);
        break;
    }
    case Entry::Rotation: {
        // "Rotate 45" turns the selection by 45, while plain "45" sets the angle. Text that
        // contains the word anywhere but at the start does neither, so it is not taken for an
        // angle.
        if (typed.contains(QLatin1String("Rotate"), Qt::CaseInsensitive)) {
            if (fw::TextEquals(fw::NthField(typed, QStringLiteral(" "), 1), QStringLiteral("Rotate")))
                RotateSelectionByValue(RigEditEntry::DecimalNumber(fw::NthField(typed, QStringLiteral(" "), 2)));
        } else {
            // The number is read directly and not through RigEditEntry::Parse, so a rotation
            // column takes one absolute value and no series.
            SetSelectionToDoubleData(RigEditEntry::DecimalNumber(typed), chosen->field, chosen->title, 0, false);
        }
        break;
    }
    case Entry::User: {
        QString title;
        // The last character of the heading is the column's number, so "User 3" asks for name 3.
        // That holds as long as the numbers have one digit.
        if (IDocumentWindow* doc = IDocumentWindow::Current())
            if (CDocumentPreferencesPtr prefs = doc->mDocumentPreferences())
                title = prefs->UserColumnName(int(chosen->heading.right(1).toInt()));
        // The cells are found by the column's tag: the user's name may be
        // another column's tag ("Channel"), which the lookup puts first.
        setSelectionText(typed, chosen->field, title, chosen->heading, 0, false);
        break;
    }
    }
    // The popup offers the typed name at once, chosen quietly so that no
    // second edit follows. An orientation is usually set row by row while
    // looking at one fixture, so the selection stays.
    const bool orientation = fw::TextEquals(chosen->heading, QStringLiteral("Orientation"));
    if (orientation || fw::TextEquals(chosen->heading, QStringLiteral("Position"))) {
        if (IDocumentWindow* doc = IDocumentWindow::Current()) {
            const QSignalBlocker quiet(mPopmEditPopup);
            if (orientation)
                doc->BuildOrientationPopup(mPopmEditPopup, mEditEditField->text());
            else
                doc->BuildPositionsPopup(mPopmEditPopup, mEditEditField->text());
        }
        // After a position the selection moves to the next row, after an orientation it does not.
        moveDown = !orientation;
    }
    mEditEditField->setFocus();
    mEditEditField->selectAll();
    // Comes after the edit, because the edit works on whatever is selected at that moment.
    if (moveDown)
        mListFixture->MoveSelectionDown();
    // Says that Return was taken, not that a value was stored: the results of the edits above are
    // not looked at.
    return true;
}
