/*
 * Runs the report parameter dialog as a user would, working its controls while the call that
 * opened it is still waiting. Conditions go in as shared objects; the dialog makes a row for those
 * marked bIsRuntime whose kind and type it knows, and loading a row copies Value into Tag. OK asks
 * the rows from the top and writes the answers to Tag once all of them accept, while Cancel,
 * Escape and the close box leave Tag as loaded. The last test opens the dialog by name through
 * ReportKitDialogs, with the conditions taken from a data source.
 */
#include "reports/parameters/dlgParameterAskUser.h"

#include "db/SQLiteDatabase.h"
#include "reports/dialogs/ModalRun.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/parameters/ParameterPrompt.h"
#include "reports/parameters/RowTestSupport.h"
#include "reports/parameters/ccDynamicBoolean.h"
#include "reports/parameters/ccDynamicDateTime.h"
#include "reports/parameters/ccDynamicList.h"
#include "reports/parameters/ccDynamicNumeric.h"
#include "reports/parameters/ccDynamicQueryList.h"
#include "reports/parameters/ccDynamicStrings.h"
#include "reports/parameters/ccDynamicUserList.h"
#include "reports/parameters/ccScroller.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using PAF_DatabaseKit::QueryConditionList;
using rowtest::Make;
using rowtest::Refusals;

namespace {

struct PromptDialog : ::testing::Test {
    ScriptedPrompts prompts;
    // scoped refers to prompts, so it has to be declared after it: members are destroyed in
    // reverse order, and the scope then ends while prompts still exists.
    ScopedPrompts scoped{prompts};
    // ReportKitDialogs outlives a single test, so what InstallParameterPrompt sets up in one must
    // not carry over into the next.
    void TearDown() override { ReportKitDialogs::ResetAll(); }
};

// click() sends its signal before it returns, so a test can read the outcome on the next line.
void clickOK(QDialog& d) { d.findChild<ccOKCancel*>("ccOKCancel1")->pbLeft()->click(); }
void clickCancel(QDialog& d) { d.findChild<ccOKCancel*>("ccOKCancel1")->pbRight()->click(); }

std::vector<itrDynamicRows*> rowsOf(const dlgParameterAskUser& d) { return d.ccDynamicList1()->ccScroller1()->Rows(); }

// Text rows are 50 pixels high, which makes count a simple way to choose the height of the list.
QueryConditionList texts(int count)
{
    QueryConditionList out;
    for (int i = 0; i < count; ++i)
        out.push_back(Make("Default", "sqlite|String", QString::number(i)));
    return out;
}

} // namespace

TEST_F(PromptDialog, TheWindowIsLaidOutAsDesignedAndItsCaptionsFit)
{
    dlgParameterAskUser dialog;
    // The second callable opens the dialog and stays inside Display; the first runs meanwhile and
    // has to end the dialog, or Display would not return.
    RunModal(
        dialog,
        [&] {
            EXPECT_EQ(dialog.windowTitle(), "Report Parameters");
            EXPECT_EQ(dialog.minimumSize(), QSize(550, 200));
            EXPECT_EQ(dialog.maximumSize(), QSize(32000, 32000));
            EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
            QLabel* label = dialog.Label1();
            EXPECT_EQ(label->text(), "This report has required parameters that need to be filled in before it can be "
                                     "generated.  When done entering parameters select OK to proceed.");
            EXPECT_TRUE(label->font().bold());
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            // One text row needs less than the designed list: the window keeps its minimum.
            EXPECT_EQ(dialog.size(), QSize(550, 200));
            EXPECT_EQ(label->geometry(), QRect(20, 7, 510, 55));
            EXPECT_EQ(dialog.ccOKCancel1()->geometry(), QRect(358, 162, 172, 27));
            // The list gets what is left after 60 pixels above and 48 below: 200 - 108 = 92 here,
            // and 400 - 108 = 292 after the resize.
            EXPECT_EQ(dialog.ccDynamicList1()->geometry(), QRect(0, 60, 550, 92));
            EXPECT_TRUE(CaptionsFit(&dialog));

            // Resized by hand: the list follows, the buttons keep to the corner.
            dialog.resize(700, 400);
            QApplication::processEvents();
            EXPECT_EQ(dialog.ccDynamicList1()->geometry(), QRect(0, 60, 700, 292));
            // The margins to the corner stay at 20 and 11: 700 - 172 - 20 = 508 and 400 - 27 - 11
            // = 362.
            EXPECT_EQ(dialog.ccOKCancel1()->geometry(), QRect(508, 362, 172, 27));
            EXPECT_EQ(label->geometry(), QRect(20, 7, 660, 55));
            EXPECT_EQ(rowsOf(dialog)[0]->width(), 700 - 16 - 40);
            clickCancel(dialog);
        },
        [&] {
            QueryConditionList one = texts(1);
            EXPECT_FALSE(dialog.Display(one, nullptr, nullptr));
        });
}

TEST_F(PromptDialog, EachAskedConditionGetsTheRowOfItsInterfaceAndValueType)
{
    struct Case {
        const char* kind;
        const char* type;
        const char* row; // none: not asked
    };
    // For Default the value type is the part after the bar, compared without regard to case, so a
    // bare Integer with no bar gets no row. Query and User rows do not depend on the type, and
    // even an empty one will do.
    const Case cases[] = {
        {"Default", "sqlite|Integer", "ccDynamicNumeric"},
        {"default", "x|INTEGER", "ccDynamicNumeric"},
        {"Default", "sqlite|double", "ccDynamicNumeric"},
        {"Default", "sqlite|String", "ccDynamicStrings"},
        {"Default", "sqlite|Boolean", "ccDynamicBoolean"},
        {"Default", "x|Byte", "ccDynamicBoolean"},
        {"Default", "sqlite|Date", "ccDynamicDateTime"},
        {"Default", "sqlite|DateTime", "ccDynamicDateTime"},
        {"Default", "sqlite|TimeStamp", "ccDynamicDateTime"},
        {"Default", "x|Time", nullptr},
        {"Default", "x|Decimal", nullptr},
        {"Default", "x|Int64", nullptr},
        {"Default", "x|Text", nullptr},
        {"Default", "Integer", nullptr},
        {"Default", "", nullptr},
        {"Query", "x|Anything", "ccDynamicQueryList"},
        {"QUERY", "", "ccDynamicQueryList"},
        {"User", "x|Integer", "ccDynamicUserList"},
        {"user", "", "ccDynamicUserList"},
        {"Other", "x|Integer", nullptr},
        {"", "x|Integer", nullptr},
    };
    for (const Case& c : cases) {
        const auto condition = Make(c.kind, c.type);
        // MakeRow hands over a row without a parent, so the caller has to delete it; the condition
        // is declared first and outlives the row.
        std::unique_ptr<itrDynamicRows> row(dlgParameterAskUser::MakeRow(*condition));
        // A null row and a null name both turn into an empty QString, so the not-asked cases go
        // through the same comparison.
        EXPECT_EQ(row ? row->objectName() : QString(), c.row ? QString(c.row) : QString()) << c.kind << " " << c.type;
    }
}

TEST_F(PromptDialog, RowsStandInConditionOrderAndLoadWithTheStoredValue)
{
    auto fixed = Make("Default", "x|Integer", "5");
    // A condition that is not asked at run time must come out with the Tag it came in with.
    fixed->bIsRuntime = false;
    fixed->Tag = QVariant("earlier");
    auto byte = Make("Default", "x|Byte", "1");
    auto number = Make("default", "x|INTEGER", "42");
    auto time = Make("Default", "x|Time", "09:05");
    auto decimal = Make("Default", "x|Decimal", "2.5");
    // The old Tags differ from the Values, so a row that loads is told apart from a condition left
    // alone.
    for (const auto& c : {byte, number, time, decimal})
        c->Tag = QVariant("from an earlier run");
    // The null entry has to be passed over without leaving a gap: the two rows still stand at 0
    // and 40.
    const QueryConditionList conditions = {fixed, byte, nullptr, number, time, decimal};
    dlgParameterAskUser dialog;
    bool answer = false;
    RunModal(
        dialog,
        [&] {
            const auto rows = rowsOf(dialog);
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_TRUE(qobject_cast<ccDynamicBoolean*>(rows[0]));
            EXPECT_TRUE(qobject_cast<ccDynamicNumeric*>(rows[1]));
            EXPECT_EQ(rows[0]->y(), 0);
            EXPECT_EQ(rows[1]->y(), 40);
            EXPECT_EQ(rows[0]->Condition(), byte);
            EXPECT_EQ(rows[1]->Condition(), number);
            // Each row loaded with Tag = Value; the rest untouched.
            EXPECT_EQ(byte->Tag, QVariant("1"));
            EXPECT_EQ(number->Tag, QVariant("42"));
            EXPECT_EQ(time->Tag, QVariant("from an earlier run"));
            EXPECT_EQ(decimal->Tag, QVariant("from an earlier run"));
            EXPECT_EQ(fixed->Tag, QVariant("earlier"));
            EXPECT_TRUE(static_cast<ccDynamicBoolean*>(rows[0])->chkDynamic()->isChecked());
            EXPECT_EQ(static_cast<ccDynamicNumeric*>(rows[1])->txtData()->text(), "42");
            EXPECT_TRUE(CaptionsFit(&dialog));
            clickOK(dialog);
        },
        [&] { answer = dialog.Display(conditions, nullptr, nullptr); });
    EXPECT_TRUE(answer);
    // The answer takes the type of the condition: text 1 was loaded, and the Byte row saves the
    // number 1, although its control is a check box.
    EXPECT_EQ(byte->Tag, QVariant(qint64(1)));
    EXPECT_EQ(number->Tag, QVariant(qint64(42)));
    EXPECT_EQ(time->Tag, QVariant("from an earlier run"));
    EXPECT_EQ(decimal->Tag, QVariant("from an earlier run"));
    EXPECT_EQ(fixed->Tag, QVariant("earlier"));
    // Answers go to Tag alone. Value keeps the stored text, from which the next run loads again.
    EXPECT_EQ(number->Value, "42");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(PromptDialog, ARefusedRowKeepsTheDialogOpenWithNothingSavedUntilItIsCorrected)
{
    auto first = Make("Default", "x|String", "a");
    auto second = Make("Default", "x|Integer", "0");
    // The stored 0 is below this minimum, so the second row is refused as it stands.
    second->sMin = "1";
    auto third = Make("User", "x|String", "nothing");
    // The stored value is none of the listed ones, so the popup starts without a selection and the
    // row is refused until a choice is made.
    third->aroUserValues = {{"One", "1"}};
    dlgParameterAskUser dialog;
    bool answer = false;
    RunModal(
        dialog,
        [&] {
            const auto rows = rowsOf(dialog);
            EXPECT_TRUE(CaptionsFit(&dialog));
            static_cast<ccDynamicStrings*>(rows[0])->txtData()->setText("typed");
            clickOK(dialog);
            // Checking and saving are two passes. The first stops at the refused row, so the row
            // below has no error yet and the typed text above is still unsaved.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(Refusals(prompts), QStringList({"The value entered is less than the minimum value (1)"}));
            EXPECT_TRUE(rows[1]->bError());
            EXPECT_FALSE(rows[2]->bError()) << "the third row is not asked yet";
            EXPECT_EQ(first->Tag, QVariant("a")) << "not even the row above is saved";
            EXPECT_FALSE(dialog.bSave);

            // Emptied so that the next refusal is compared alone and not together with the first.
            prompts.clear();
            static_cast<ccDynamicNumeric*>(rows[1])->txtData()->setText("3");
            clickOK(dialog);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(Refusals(prompts), QStringList({"The popup has no selection."}));
            // Asking again clears the error of a row that now accepts 3, and the check moves on to
            // the third row.
            EXPECT_FALSE(rows[1]->bError());
            EXPECT_TRUE(rows[2]->bError());

            prompts.clear();
            static_cast<ccDynamicUserList*>(rows[2])->pmList()->setCurrentIndex(0);
            clickOK(dialog);
        },
        [&] {
            answer = dialog.Display({first, second, third}, nullptr, nullptr);
        });
    EXPECT_TRUE(answer);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(first->Tag, QVariant("typed"));
    EXPECT_EQ(second->Tag, QVariant(qint64(3)));
    // A user list saves two things: the value of the chosen entry in Tag and its caption in
    // TagHumanReadable.
    EXPECT_EQ(third->Tag, QVariant("1"));
    EXPECT_EQ(third->TagHumanReadable, QVariant("One"));
}

TEST_F(PromptDialog, CancelEscapeAndTheCloseBoxAnswerFalseAndSaveNoRow)
{
    enum class Ending { Cancel, Escape, CloseBox };
    for (Ending how : {Ending::Cancel, Ending::Escape, Ending::CloseBox}) {
        auto condition = Make("Default", "x|String", "stored");
        condition->Tag = QVariant("old answer");
        dlgParameterAskUser dialog;
        // Starts as true, so the false below has to come from Display.
        bool answer = true;
        RunModal(
            dialog,
            [&] {
                auto* row = static_cast<ccDynamicStrings*>(rowsOf(dialog)[0]);
                row->txtData()->setText("typed, then abandoned");
                switch (how) {
                case Ending::Cancel: clickCancel(dialog); break;
                // The key goes to the text field, as it would while typing; QLineEdit does not use
                // Escape, so it passes on to the dialog, which rejects.
                case Ending::Escape: QTest::keyClick(row->txtData(), Qt::Key_Escape); break;
                case Ending::CloseBox: dialog.close(); break;
                }
            },
            [&] { answer = dialog.Display({condition}, nullptr, nullptr); });
        EXPECT_FALSE(answer) << int(how);
        // Loading had already replaced the old answer by Value, and cancelling does not bring it
        // back. The typed text is dropped.
        EXPECT_EQ(condition->Tag, QVariant("stored")) << int(how);
        EXPECT_FALSE(condition->TagHumanReadable.isValid()) << int(how);
    }
}

TEST_F(PromptDialog, TheWindowFitsItsHeightToTheRowsUpToSixHundred)
{
    struct Case {
        int textRows; // 50 pixels each
        int window;
        int list;
        int barMaximum; // -1: hidden
    };
    // The window is the row height plus 108, held between 200 and 600. Six rows give 300 + 108 =
    // 408; one gives 158, raised to 200; fourteen give 808, cut to 600, which leaves a list of 492
    // and 700 - 492 = 208 pixels to scroll.
    const Case cases[] = {
        {6, 408, 300, -1},
        {14, 600, 492, 700 - 492},
        {1, 200, 92, -1},
        {0, 208, 100, -1}, // no row: the panel keeps its designed 100
    };
    for (const Case& c : cases) {
        dlgParameterAskUser dialog;
        bool answer = false;
        RunModal(
            dialog,
            [&] {
                EXPECT_EQ(dialog.height(), c.window) << c.textRows;
                EXPECT_EQ(dialog.ccDynamicList1()->height(), c.list) << c.textRows;
                QScrollBar* bar = dialog.ccDynamicList1()->vScroll();
                EXPECT_EQ(bar->isHidden(), c.barMaximum < 0) << c.textRows;
                if (c.barMaximum >= 0) {
                    EXPECT_EQ(bar->maximum(), c.barMaximum) << c.textRows;
                }
                // QRect::bottom() is top + height - 1, so the margin of 11 pixels appears as 12.
                EXPECT_EQ(dialog.ccOKCancel1()->geometry().bottom(), c.window - 12) << c.textRows;
                clickOK(dialog);
            },
            [&] { answer = dialog.Display(texts(c.textRows), nullptr, nullptr); });
        // With no rows there is nothing to refuse, so OK answers true there as well.
        EXPECT_TRUE(answer) << c.textRows;
    }
}

TEST_F(PromptDialog, DateAndListRowsFitTheirCaptionsAndTakeTheirDesignedHeights)
{
    auto date = Make("Default", "x|DateTime", "2024-03-15 10:20:00", "Performance date and time");
    date->sMin = "2024-03-01 08:30:00";
    date->sMax = "2024-03-31 23:00:00";
    auto query = Make("Query", "x|Integer", "?", "Fixture type");
    // The query gives a caption and a value and returns one row; the optional choice adds one more
    // entry, which makes the count of 2 below.
    query->sQuery = "SELECT 'Spot', 1";
    query->bOptionalSelect = true;
    auto user = Make("User", "x|String", "b", "Position");
    user->aroUserValues = {{"FOH", "a"}, {"Upstage", "b"}};
    auto wrapper = std::make_shared<PAF_DatabaseKit::DBWrapper>("sqlite");
    auto db = SQLiteDatabase::create(":memory:");
    ASSERT_TRUE(db->CreateDatabase());
    // The query row needs a database to fill its popup, so this wrapper has to be passed to
    // Display.
    wrapper->SQLiteDB(db);
    dlgParameterAskUser dialog;
    RunModal(
        dialog,
        [&] {
            const auto rows = rowsOf(dialog);
            ASSERT_EQ(rows.size(), 3u);
            EXPECT_EQ(rows[0]->height(), 218);
            EXPECT_EQ(rows[1]->height(), 60);
            EXPECT_EQ(rows[2]->height(), 50);
            EXPECT_EQ(rows[2]->y(), 278);
            // The rows add up to 218 + 60 + 50 = 328, and the fixed parts of the window add 108.
            EXPECT_EQ(dialog.height(), 328 + 108);
            EXPECT_EQ(static_cast<ccDynamicQueryList*>(rows[1])->pmList()->count(), 2);
            EXPECT_TRUE(CaptionsFit(&dialog));
            clickOK(dialog);
        },
        [&] {
            EXPECT_TRUE(dialog.Display({date, query, user}, wrapper, nullptr));
        });
    EXPECT_EQ(date->Tag.toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(10, 20)));
    // The stored ? matches no entry, and as the choice is optional the row accepts that and saves
    // an invalid Tag instead of a refusal.
    EXPECT_FALSE(query->Tag.isValid());
    EXPECT_EQ(user->TagHumanReadable, QVariant("Upstage"));
}

TEST_F(PromptDialog, TheTableEntryAsksTheDataSourcesOwnConditionsWithinTheParent)
{
    InstallParameterPrompt();
    auto wrapper = std::make_shared<PAF_DatabaseKit::DBWrapper>("sqlite");
    auto asked = Make("Default", "sqlite|Boolean", "0");
    auto fixed = Make("Default", "sqlite|Boolean", "0");
    fixed->bIsRuntime = false;
    wrapper->oDBInfo->aroQueryConditions = {asked, fixed};

    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    // Has to be called before Open, which does not return until the dialog ends. The zero timer
    // fires inside the dialog's own event loop, after this lambda has returned, so tick and ok are
    // copied into it.
    const auto driveDialog = [&](bool tick, bool ok) {
        QTimer::singleShot(0, [&parent, tick, ok] {
            // Open does not hand out the dialog, so it is found as the active modal widget.
            auto* dialog = qobject_cast<dlgParameterAskUser*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->parentWidget(), &parent);
            EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
            auto* row = static_cast<ccDynamicBoolean*>(rowsOf(*dialog)[0]);
            row->chkDynamic()->setChecked(tick);
            if (ok)
                clickOK(*dialog);
            else
                clickCancel(*dialog);
        });
    };
    driveDialog(true, true);
    QVariant answer = ReportKitDialogs::Open("dlgParameterAskUser", &parent, {QVariant::fromValue(wrapper)});
    EXPECT_EQ(answer, QVariant(true));
    // A Boolean condition saves a true bool, where the Byte row above saves a number;
    // PreparedValue turns it into the text 1.
    EXPECT_EQ(asked->Tag, QVariant(true));
    EXPECT_EQ(asked->PreparedValue(), "1");
    // Still the plain text 0 and no bool, since this condition was not asked.
    EXPECT_EQ(fixed->Tag, QVariant("0"));

    // The conditions may also be handed over ahead of the data source.
    driveDialog(false, false);
    answer = ReportKitDialogs::Open("dlgParameterAskUser", &parent,
                                    {QVariant::fromValue(QueryConditionList{asked}), QVariant::fromValue(wrapper)});
    EXPECT_EQ(answer, QVariant(false));
    // The reload from Value replaced the true of the first run, and Cancel left it so.
    EXPECT_EQ(asked->Tag, QVariant("0"));

    // A data source without its description has nothing to ask.
    wrapper->oDBInfo = nullptr;
    // No timer is queued here: a dialog opened by mistake would have nobody to close it, and Open
    // would not come back.
    answer = ReportKitDialogs::Open("dlgParameterAskUser", &parent, {QVariant::fromValue(wrapper)});
    EXPECT_EQ(answer, QVariant(false));
    EXPECT_FALSE(QApplication::activeModalWidget());
}
