/*
 * Checks how parameter rows turn a stored condition into a control and the user's entry back into
 * an answer. The tests build a condition, let Load fill the row from it, change the control as a
 * user would, then call Validate and, where the entry passes, Save. Save writes the typed answer
 * to Tag and its display text to TagHumanReadable in the same condition, which is what the tests
 * read back. Messages go to the scripted prompts of the fixture, so a refusal can be compared word
 * for word. The query list tests add a small SQLite database, and the last two tests look at how a
 * refused row is painted.
 */
#include "reports/parameters/ccDynamicBoolean.h"
#include "reports/parameters/ccDynamicNumeric.h"
#include "reports/parameters/ccDynamicQueryList.h"
#include "reports/parameters/ccDynamicStrings.h"
#include "reports/parameters/ccDynamicUserList.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "platform/runtime/DebugLog.h"
#include "reports/datasource/DataSourceFixture.h"
#include "reports/dialogs/ModalRun.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/parameters/RowTestSupport.h"
#include "reports/parameters/dlgDynamicParametersSetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using rowtest::Make;
using rowtest::Refusals;

namespace {

// The order of the members matters: scoped is constructed from prompts, and destruction in reverse
// order ends scoped while prompts still exists.
struct RowAnswers : ::testing::Test {
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
};

// Returns the texts in popup order, so a position in the result is also the index that
// setCurrentIndex takes. An empty popup gives an empty list.
QStringList rowsOf(const QComboBox* popup)
{
    QStringList out;
    for (int i = 0; i < popup->count(); ++i)
        out << popup->itemText(i);
    return out;
}

} // namespace

TEST_F(RowAnswers, YesNoRowsAnswerBooleansOrOneAndZeroByValueType)
{
    // value is the stored answer that Load reads, opensTicked the state it must produce, and tick
    // the state set by the test before Save. tag carries the expected type as well as the expected
    // value.
    struct Case {
        const char* type;
        const char* value;
        bool opensTicked;
        bool tick;
        QVariant tag;
        const char* shown;
    };
    // The type names differ in case on purpose: "Boolean" and "boolean" both give a bool, "Byte"
    // and "BYTE" both a number. The second case opens ticked from "True" and is then unticked, so
    // Save must read the box and not repeat the loaded value.
    const Case cases[] = {
        {"sqlite|Boolean", "1", true, true, QVariant(true), "True"},
        {"sqlite|boolean", "True", true, false, QVariant(false), "False"},
        {"sqlite|Boolean", "", false, false, QVariant(false), "False"},
        {"sqlite|Byte", "0", false, false, QVariant(qint64(0)), "0"},
        {"sqlite|BYTE", "1", true, true, QVariant(qint64(1)), "1"},
    };
    for (const Case& c : cases) {
        auto condition = Make("Default", c.type, c.value, "Show moves");
        ccDynamicBoolean row;
        row.Load(condition, nullptr);
        QCheckBox* box = row.findChild<QCheckBox*>("chkDynamic");
        EXPECT_EQ(box->text(), "Show moves");
        EXPECT_TRUE(box->font().bold());
        EXPECT_EQ(box->isChecked(), c.opensTicked) << c.type << " " << c.value;
        box->setChecked(c.tick);
        EXPECT_TRUE(row.Validate());
        row.Save();
        // QVariant equality converts between numeric types, so true could equal the number 1.
        // Comparing the meta types as well keeps the Boolean and Byte answers apart.
        EXPECT_EQ(condition->Tag.metaType(), c.tag.metaType()) << c.type;
        EXPECT_EQ(condition->Tag, c.tag) << c.type;
        EXPECT_EQ(condition->TagHumanReadable.toString(), c.shown) << c.type;
        // The answer goes to Tag; Value still holds the text the condition was made with.
        EXPECT_EQ(condition->Value, c.value);
        // The query compares with "1" or "0" whichever form the answer took.
        EXPECT_EQ(condition->PreparedValue(), c.tick ? "1" : "0") << c.type;
    }

    // Nothing in Tag and no label: an unticked box without caption.
    auto bare = Make("Default", "sqlite|Boolean", {}, {});
    // An invalid QVariant is set explicitly so that Load meets no value at all, which is a
    // different case from the empty text tried above.
    bare->Tag = QVariant();
    ccDynamicBoolean row;
    row.Load(bare, nullptr);
    EXPECT_FALSE(row.chkDynamic()->isChecked());
    EXPECT_TRUE(row.chkDynamic()->text().isEmpty());
    EXPECT_TRUE(prompts.shown().isEmpty());

    // An "&" in the label is shown as typed and makes no Alt shortcut.
    auto amp = Make("Default", "sqlite|Boolean", "0", "Moves & marks");
    ccDynamicBoolean labelled;
    labelled.Load(amp, nullptr);
    // Qt takes a single "&" before a character as a shortcut mark and draws "&&" as one ampersand.
    // Undoing the doubling must therefore give the label back, while the condition keeps its label
    // without any doubling.
    EXPECT_TRUE(QKeySequence::mnemonic(labelled.chkDynamic()->text()).isEmpty());
    EXPECT_EQ(labelled.chkDynamic()->text().replace("&&", "&"), "Moves & marks");
    EXPECT_EQ(amp->sUserLabel, "Moves & marks");
}

TEST_F(RowAnswers, TextRowsWriteTheTextExactlyAsTyped)
{
    auto condition = Make("Default", "sqlite|String", "Spot", "");
    ccDynamicStrings row;
    // The label starts out as "Untitled", so the empty text after Load proves that an empty user
    // label is written too and not skipped.
    EXPECT_EQ(row.lblPrompt()->text(), "Untitled");
    row.Load(condition, nullptr);
    EXPECT_EQ(row.lblPrompt()->text(), "");
    EXPECT_EQ(row.txtData()->text(), "Spot");
    // Leading blanks, a percent sign, single quotes and the "|" that also separates the parts of a
    // type name would each reveal trimming, escaping or splitting on the way to Tag.
    const QString typed = "  50% 'x'|";
    row.txtData()->setText(typed);
    EXPECT_TRUE(row.Validate());
    row.Save();
    EXPECT_EQ(condition->Tag.metaType(), QMetaType::fromType<QString>());
    EXPECT_EQ(condition->Tag.toString(), typed);
    EXPECT_EQ(condition->TagHumanReadable.toString(), typed);
    EXPECT_EQ(condition->Value, "Spot");

    // An empty entry is a valid answer in a text row. Save must replace the earlier text with an
    // empty one rather than leave it standing.
    row.txtData()->clear();
    EXPECT_TRUE(row.Validate());
    row.Save();
    EXPECT_EQ(condition->Tag.toString(), "");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(RowAnswers, UserListsSelectByTagAndRefuseAnEmptyChoice)
{
    auto condition = Make("User", "sqlite|String", "c", "Position");
    // The first part of a pair is the text shown, the second the tag. The stored "c" therefore
    // selects the row "C", and Save writes "c" to Tag and "C" to TagHumanReadable.
    condition->aroUserValues = {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"Again", "a"}};
    ccDynamicUserList row;
    row.Load(condition, nullptr);
    EXPECT_EQ(row.lblPrompt()->text(), "Position");
    EXPECT_EQ(rowsOf(row.pmList()), QStringList({"A", "B", "C", "Again"}));
    EXPECT_EQ(row.pmList()->currentText(), "C");
    EXPECT_TRUE(row.Validate());
    row.Save();
    EXPECT_EQ(condition->Tag.toString(), "c");
    EXPECT_EQ(condition->TagHumanReadable.toString(), "C");

    // Two rows with one tag: the text follows the row picked.
    row.pmList()->setCurrentIndex(3);
    row.Save();
    EXPECT_EQ(condition->Tag.toString(), "a");
    EXPECT_EQ(condition->TagHumanReadable.toString(), "Again");
    EXPECT_TRUE(prompts.shown().isEmpty());

    // A stored value that is a text but no tag selects nothing.
    for (const char* value : {"zzz", "B"}) {
        // The refusal list is compared as a whole below, so the message from the previous pass has
        // to go first.
        prompts.clear();
        auto other = Make("User", "sqlite|String", value);
        // "B" is the text of a row whose tag is "x". If Load fell back to matching texts, that row
        // would be selected and the check for index -1 would fail.
        other->aroUserValues = {{"A", "a"}, {"B", "x"}};
        ccDynamicUserList unmatched;
        unmatched.Load(other, nullptr);
        EXPECT_EQ(unmatched.pmList()->currentIndex(), -1) << value;
        EXPECT_FALSE(unmatched.Validate());
        EXPECT_TRUE(unmatched.bError());
        EXPECT_EQ(Refusals(prompts), QStringList({"The popup has no selection."}));
        EXPECT_EQ(other->Tag.toString(), value) << "nothing saved";
        unmatched.pmList()->setCurrentIndex(0);
        // A passing Validate also takes back the error mark, so a corrected row needs no new Load.
        EXPECT_TRUE(unmatched.Validate());
        EXPECT_FALSE(unmatched.bError());
    }
}

TEST_F(RowAnswers, NumericRowsCheckTheirBoundsAndSaveTheNumber)
{
    // refusal and marked are separate because the two do not go together: an entry that is no
    // number is refused without the error mark, while one outside a bound is refused and marked.
    struct Case {
        const char* type;
        const char* min;
        const char* max;
        const char* entry;
        const char* refusal; // none: passes
        bool marked;
    };
    const Case cases[] = {
        {"sqlite|Integer", "1", "10", "1", nullptr, false},
        {"sqlite|Integer", "1", "10", "10", nullptr, false},
        {"sqlite|Integer", "1", "10", "0", "The value entered is less than the minimum value (1)", true},
        {"sqlite|Integer", "1", "10", "11", "The value entered is greater than the maximum value (10)", true},
        {"sqlite|Integer", "1", "10", "abc", "What you entered is not a numeric value.", false},
        {"sqlite|Integer", "1", "10", "", "What you entered is not a numeric value.", false},
        {"sqlite|Integer", "", "", "nan", "What you entered is not a numeric value.", false},
        {"sqlite|Integer", "", "", "1e30", "What you entered is not a numeric value.", false},
        {"sqlite|Double", "", "", "inf", "What you entered is not a numeric value.", false},
        {"sqlite|Double", "0.5", "", "0.5", nullptr, false},
        {"sqlite|double", "0.5", "", "0.49", "The value entered is less than the minimum value (0.5)", true},
        // An integer row cuts the bound and the entry toward zero, and quotes the bound as stored.
        {"sqlite|Integer", "2.5", "", "2", nullptr, false},
        {"sqlite|Integer", "2.5", "", "2.9", nullptr, false},
        {"sqlite|Integer", "2.5", "", "1", "The value entered is less than the minimum value (2.5)", true},
        {"sqlite|Integer", "", "", "-3.7", nullptr, false},
        // Kept: a minimum above the maximum refuses everything, the minimum first.
        {"sqlite|Integer", "10", "1", "5", "The value entered is less than the minimum value (10)", true},
        {"sqlite|Integer", "10", "1", "12", "The value entered is greater than the maximum value (1)", true},
    };
    for (const Case& c : cases) {
        prompts.clear();
        auto condition = Make("Default", c.type, "?");
        condition->sMin = c.min;
        condition->sMax = c.max;
        ccDynamicNumeric row;
        row.Load(condition, nullptr);
        EXPECT_EQ(row.txtData()->text(), "?");
        // Set beforehand so that a cleared mark afterwards is the work of Validate. This holds for
        // entries that pass and for those refused as not numeric.
        row.bError(true);
        row.txtData()->setText(c.entry);
        EXPECT_EQ(row.Validate(), c.refusal == nullptr) << c.type << " " << c.entry;
        EXPECT_EQ(Refusals(prompts), c.refusal ? QStringList({c.refusal}) : QStringList()) << c.entry;
        EXPECT_EQ(row.bError(), c.marked) << c.entry;
        // The "?" from Make serves as a sentinel: Load shows it unchanged even though it is no
        // number, and it must still be in Tag after Validate, whether the entry passed or not,
        // because Save was not called.
        EXPECT_EQ(condition->Tag.toString(), "?") << "refusing saves nothing";
    }

    struct Saved {
        const char* type;
        const char* entry;
        QVariant tag;
        const char* query;
    };
    // Cutting goes toward zero, so -3.7 becomes -3 in an integer row and not -4. " 42 " is saved
    // as the number 42, but its display text keeps the blanks as typed. A double of 2.0 reaches
    // the query as "2", without a fraction.
    const Saved saved[] = {
        {"sqlite|Integer", "-3.7", QVariant(qint64(-3)), "-3"},
        {"sqlite|Double", "-3.7", QVariant(-3.7), "-3.7"},
        {"sqlite|Integer", " 42 ", QVariant(qint64(42)), "42"},
        {"sqlite|Double", "2", QVariant(2.0), "2"},
    };
    for (const Saved& s : saved) {
        auto condition = Make("Default", s.type, "");
        ccDynamicNumeric row;
        row.Load(condition, nullptr);
        row.txtData()->setText(s.entry);
        // Save belongs after a passing Validate, so a refusal ends the test here instead of
        // checking an answer that was not accepted.
        ASSERT_TRUE(row.Validate()) << s.entry;
        row.Save();
        EXPECT_EQ(condition->Tag.metaType(), s.tag.metaType()) << s.type << " " << s.entry;
        EXPECT_EQ(condition->Tag, s.tag) << s.type << " " << s.entry;
        EXPECT_EQ(condition->TagHumanReadable.toString(), s.entry);
        EXPECT_EQ(condition->PreparedValue(), s.query);
    }
}

TEST_F(RowAnswers, TheBoundLineNamesOnlyTheBoundsThatAreSet)
{
    struct Case {
        const char* min;
        const char* max;
        const char* line;
    };
    // Bounds are shown as stored: "2.50" keeps its trailing zero and is not passed through a
    // number. An empty bound leaves out its caption as well, and two empty bounds leave the line
    // empty.
    const Case cases[] = {
        {"1", "10", "Minimum Value: 1 Maximum Value: 10"},
        {"", "10", "Maximum Value: 10"},
        {"1", "", "Minimum Value: 1"},
        {"", "", ""},
        {"2.50", "", "Minimum Value: 2.50"},
    };
    for (const Case& c : cases) {
        auto condition = Make("Default", "sqlite|Integer", "", "Channel");
        condition->sMin = c.min;
        condition->sMax = c.max;
        ccDynamicNumeric row;
        row.Load(condition, nullptr);
        EXPECT_EQ(row.lblMinMax()->text(), c.line);
        EXPECT_EQ(row.lblPrompt()->text(), "Channel");
        EXPECT_FALSE(row.bDouble());
    }
}

namespace {

struct QueryRows : RowAnswers {
    void SetUp() override
    {
        // The rows cover the special cases: n3 has a null tag, and the last row shares the tag 2
        // with n2. Its name is inserted as the number 7, which SQLite stores as text because the
        // column is declared TEXT.
        wrapper = dstest::Connect(dstest::MakeDatabase(
            dir, "t.sqlite",
            {"CREATE TABLE T (name TEXT, id INTEGER)", "INSERT INTO T VALUES ('n1', 1), ('n2', 2), ('n3', NULL), (7, 2)"}));
    }
    // The default "?" equals none of the ids in T, so a list opens without a selection unless a
    // test passes a value of its own.
    rowtest::Condition query(const QString& sql, bool optional, const QString& value = "?")
    {
        auto c = Make("Query", "sqlite|Integer", value, "Fixture");
        c->sQuery = sql;
        c->bOptionalSelect = optional;
        return c;
    }
    // Declared before wrapper so that the fixture gives up its hold on the database before the
    // directory is removed.
    QTemporaryDir dir;
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> wrapper;
};

} // namespace

TEST_F(QueryRows, AnOptionalListOffersAllFirstAndLeftUnchosenRestrictsNothing)
{
    // The pattern leaves out the row named 7, and ordering by rowid fixes the insertion order on
    // which the indexes below rely. "ALL" takes index 0, so n1 to n3 sit at 1 to 3.
    auto condition = query("SELECT name, id FROM T WHERE name LIKE 'n%' ORDER BY rowid", true);
    ccDynamicQueryList row;
    row.Load(condition, wrapper);
    EXPECT_EQ(row.lblPrompt()->text(), "Fixture");
    EXPECT_EQ(rowsOf(row.pmList()), QStringList({"ALL", "n1", "n2", "n3"}));
    EXPECT_EQ(row.pmList()->currentIndex(), -1);
    // isHidden is used rather than isVisible because the row is never shown: isVisible would be
    // false for its children whether or not the row had hidden them.
    EXPECT_FALSE(row.lblOptional()->isHidden());
    EXPECT_EQ(row.lblOptional()->text(), "Optional");
    EXPECT_TRUE(row.lblOptional()->font().italic());
    // Having no selection is an answer here, unlike in a required list: Validate passes, and Save
    // writes an invalid Tag with the text "ALL", just as if that entry had been chosen.
    EXPECT_TRUE(row.Validate());
    EXPECT_FALSE(row.bError());
    row.Save();
    EXPECT_FALSE(condition->Tag.isValid());
    EXPECT_EQ(condition->TagHumanReadable.toString(), "ALL");
    EXPECT_EQ(PAF_DatabaseKit::RuntimeValueText(condition->Tag), "");

    // Choosing "ALL", or a row whose tag column was null, also restricts nothing.
    for (int index : {0, 3}) {
        row.pmList()->setCurrentIndex(index);
        row.Save();
        EXPECT_FALSE(condition->Tag.isValid()) << index;
        EXPECT_EQ(condition->TagHumanReadable.toString(), index == 0 ? "ALL" : "n3");
    }
    // A number from the database stays a number.
    row.pmList()->setCurrentIndex(2);
    row.Save();
    EXPECT_EQ(condition->Tag.metaType(), QMetaType::fromType<qint64>());
    EXPECT_EQ(condition->Tag.toLongLong(), 2);
    EXPECT_EQ(condition->TagHumanReadable.toString(), "n2");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(QueryRows, ARequiredListHasNoAllEntryHidesTheNoteAndSelectsTheStoredValue)
{
    // Without an "ALL" entry the indexes start at the first database row, so n2 is at 1. The last
    // row carries the tag 2 as well, but the search stops at the earlier one.
    auto condition = query("SELECT name, id FROM T ORDER BY rowid", false, "2");
    ccDynamicQueryList row;
    row.Load(condition, wrapper);
    EXPECT_EQ(rowsOf(row.pmList()), QStringList({"n1", "n2", "n3", "7"}));
    // The first row with the stored tag, the text "2" finding the number 2.
    EXPECT_EQ(row.pmList()->currentIndex(), 1);
    EXPECT_TRUE(row.lblOptional()->isHidden());
    EXPECT_TRUE(row.Validate());
    row.Save();
    EXPECT_EQ(condition->Tag.toLongLong(), 2);
    EXPECT_EQ(condition->TagHumanReadable.toString(), "n2");

    auto unmatched = query("SELECT name, id FROM T", false, "99");
    ccDynamicQueryList required;
    required.Load(unmatched, wrapper);
    EXPECT_EQ(required.pmList()->currentIndex(), -1);
    EXPECT_FALSE(required.Validate());
    EXPECT_TRUE(required.bError());
    EXPECT_EQ(Refusals(prompts), QStringList({"The popup has no selection."}));
}

// A query typed with typographic quotes is stored with straight ones, and the
// straight double quotes are a text to SQLite, so the list offers its row.
TEST_F(QueryRows, AQueryTypedWithTypographicQuotesOffersTheRowItNames)
{
    // Hides the fixture's member of the same name: this test needs a table of its own and puts it
    // in a second file in the same directory.
    auto wrapper = dstest::Connect(dstest::MakeDatabase(
        dir, "fixtures.sqlite", {"CREATE TABLE Fixtures (FixtureType TEXT)", "INSERT INTO Fixtures VALUES ('Spot'), ('Wash')"}));
    auto condition = query({}, true);
    dlgDynamicParametersSetup setup;
    // The last lambda opens the dialog on the condition; the one before it types the query and
    // clicks the button that ends the dialog with its input saved.
    RunModal(
        setup,
        [&] {
            setup.txtQuery()->setPlainText(
                QString::fromUtf8("SELECT FixtureType, FixtureType FROM Fixtures WHERE FixtureType = \u201cSpot\u201d"));
            setup.ccOKCancel1()->pbLeft()->click();
        },
        [&] { setup.Display(condition); });
    ASSERT_TRUE(setup.WasSaved());
    ASSERT_EQ(condition->sQuery, "SELECT FixtureType, FixtureType FROM Fixtures WHERE FixtureType = \"Spot\"");

    ccDynamicQueryList optional;
    optional.Load(condition, wrapper);
    EXPECT_EQ(rowsOf(optional.pmList()), QStringList({"ALL", "Spot"}));

    // Required, it can be answered.
    condition->bOptionalSelect = false;
    ccDynamicQueryList required;
    required.Load(condition, wrapper);
    ASSERT_EQ(rowsOf(required.pmList()), QStringList({"Spot"}));
    // The condition still holds "?", which matches no tag, so the row has to be picked before
    // Validate can pass. The query names the same column twice, once for the text and once for the
    // tag, hence "Spot" in Tag.
    required.pmList()->setCurrentIndex(0);
    EXPECT_TRUE(required.Validate());
    required.Save();
    EXPECT_EQ(condition->Tag.toString(), "Spot");
    EXPECT_TRUE(Refusals(prompts).isEmpty());
}

TEST_F(QueryRows, AFailedOrRefusedQueryLeavesTheListEmptyWithoutABoxOrLogLine)
{
    const QString attached = dir.filePath("x.db");
    // The first statement fails because its table is missing. The others would change something if
    // they ran, including the one that hides a second statement behind a harmless SELECT; the
    // checks after the loop look for those traces.
    const QString refused[] = {
        "SELECT * FROM missing",
        "ATTACH DATABASE '" + attached + "' AS x",
        "SELECT name, id FROM T; CREATE TABLE U (a)",
        "DELETE FROM T",
        "CREATE TABLE U (a)",
    };
    for (const QString& sql : refused) {
        // A new capture for each statement keeps the lines of one pass out of the next.
        DebugLog::Capture log;
        auto condition = query(sql, false);
        ccDynamicQueryList row;
        row.Load(condition, wrapper);
        EXPECT_EQ(row.pmList()->count(), 0) << sql.toStdString();
        // The note keeps its visibility from creation, even on a required row.
        EXPECT_FALSE(row.lblOptional()->isHidden()) << sql.toStdString();
        EXPECT_TRUE(prompts.shown().isEmpty()) << sql.toStdString();
        EXPECT_TRUE(log.lines().isEmpty()) << sql.toStdString();
        EXPECT_FALSE(row.Validate());
        // Validate has just refused the required row. Its message must not be counted in the next
        // pass, which expects no prompts after Load.
        prompts.clear();

        // Optional: OK passes and the answer restricts nothing.
        auto optional = query(sql, true);
        ccDynamicQueryList open;
        open.Load(optional, wrapper);
        EXPECT_EQ(open.pmList()->count(), 0);
        EXPECT_TRUE(open.Validate());
        open.Save();
        EXPECT_FALSE(optional->Tag.isValid());
        EXPECT_EQ(optional->TagHumanReadable.toString(), "ALL");
    }
    EXPECT_FALSE(QFileInfo::exists(attached));
    // Four rows left in T show that the DELETE did not run, and no entry named U in sqlite_master
    // shows that neither CREATE TABLE did. IdxField counts columns from 1.
    auto check = wrapper->SQLSelect("SELECT count(*) FROM T");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->IdxField(1)->IntegerValue(), 4);
    auto noU = wrapper->SQLSelect("SELECT count(*) FROM sqlite_master WHERE name = 'U'");
    ASSERT_TRUE(noU);
    EXPECT_EQ(noU->IdxField(1)->IntegerValue(), 0);
}

TEST_F(RowAnswers, ARowInErrorIsShadedLightRedAndOtherwiseLetsTheListShowThrough)
{
    auto condition = Make("Default", "sqlite|Integer", "0");
    condition->sMin = "1";
    QWidget list;
    list.setAutoFillBackground(true);
    QPalette palette = list.palette();
    // Blue differs from the error shade, so a single pixel tells whether the row fills its own
    // background or lets its parent's through.
    palette.setColor(QPalette::Window, Qt::blue);
    list.setPalette(palette);
    // The list is the parent and deletes the row, so the raw pointer needs no delete.
    auto* row = new ccDynamicNumeric(&list);
    list.resize(row->size());
    row->Load(condition, nullptr);
    // A spot of the row that no child control covers: right of the bound line's text.
    const QPoint bare(row->width() - 1, row->height() - 1);
    EXPECT_EQ(list.grab().toImage().pixelColor(bare), QColor(Qt::blue));
    EXPECT_FALSE(row->Validate());
    EXPECT_EQ(list.grab().toImage().pixelColor(bare), QColor(0xFF, 0xA2, 0xA1));
    // The bound is removed after Load and the entry of 0 passes at once: Validate reads the bounds
    // from the shared condition at the time of the call, not from a copy made by Load.
    condition->sMin.clear();
    EXPECT_TRUE(row->Validate());
    EXPECT_EQ(list.grab().toImage().pixelColor(bare), QColor(Qt::blue));
}

TEST_F(RowAnswers, ARefusedRowIsDrawnAgainOnceItsMessageIsClosed)
{
    // The box stood over the rows: what it covered is drawn anew, so the mark shows.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            // Returning false passes the event on, so the row still paints itself while being
            // counted.
            return false;
        }
    } counter;
    auto condition = Make("User", "sqlite|String", "none");
    condition->aroUserValues = {{"A", "a"}};
    QWidget list;
    auto* row = new ccDynamicUserList(&list);
    list.resize(row->size());
    row->Load(condition, nullptr);
    list.show();
    // The paints caused by showing the list are handled before the filter is installed, so they do
    // not count toward the result.
    QApplication::processEvents();
    row->installEventFilter(&counter);
    EXPECT_FALSE(row->Validate());
    // Qt delivers a requested repaint through the event loop, so the events must be processed
    // before the counter can be read.
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
}
