/*
 * Drives the parameter setup dialog through its OK button and checks which input is turned down,
 * with which message, and where the focus or the cell editor lands. The cases share one path: fill
 * a condition, open the dialog modally, click OK in the first callback, then compare the recorded
 * refusals and the condition's JSON with the state before. A refused dialog stays open, so the
 * callback has to cancel it to end the modal run. Two further tests cover typographic quotes in
 * the query and markup in template texts.
 */
#include "SetupDialogSupport.h"

#include <QTextEdit>

namespace {

struct Refusal {
    const char* type;
    const char* interfaceType;
    const char* min;
    const char* max;
    const char* query;
    const char* explanation; // nullptr: passes
    const char* focus;       // the field that gets the focus, or nullptr
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct. A failing row then prints as "sqlite|Integer Default [abc][xyz][]" instead of raw
// bytes.
void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.type << " " << r.interfaceType << " [" << r.min << "][" << r.max << "][" << r.query << "]";
}

class SetupRefusals : public SetupDialogTest, public ::testing::WithParamInterface<Refusal> {};

} // namespace

TEST_P(SetupRefusals, ReportTheFirstFailureAndStayOpenWithTheConditionUnchanged)
{
    const Refusal& r = GetParam();
    auto c = condition(QString::fromLatin1(r.type), QString::fromLatin1(r.interfaceType));
    c->sMin = QString::fromUtf8(r.min);
    c->sMax = QString::fromUtf8(r.max);
    c->sQuery = QString::fromUtf8(r.query);
    // Taken before the dialog sees the condition, so anything a refused OK writes into it shows up
    // as a difference in the JSON.
    const QByteArray before = json(*c);
    dlgDynamicParametersSetup d;
    bool stayedOpen = false;
    QWidget* focus = nullptr;
    RunModal(
        d,
        [&] {
            clickOK(d);
            stayedOpen = d.isVisible();
            // Read while the dialog is still open, because the cancel that follows may move the
            // focus.
            focus = d.focusWidget();
            // An accepted dialog has closed by itself at this point; only a refused one still
            // needs the cancel.
            if (stayedOpen)
                clickCancel(d);
        },
        [&] { d.Display(c); });
    if (!r.explanation) {
        EXPECT_TRUE(refusals().isEmpty()) << refusals().join("|").toStdString();
        EXPECT_TRUE(d.WasSaved());
        return;
    }
    // The list must hold exactly one message: with min "abc" and max "xyz" only the min is
    // reported, so checking has to stop at the first failure.
    EXPECT_EQ(refusals(), QStringList{QString::fromUtf8(r.explanation)});
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(d.WasSaved());
    EXPECT_EQ(json(*c), before);
    for (const ScriptedPrompts::Shown& s : prompts.shown())
        EXPECT_EQ(s.dialog.parent, nullptr);
    // A null focus in a row means that the focus is not checked, not that no field has it.
    if (r.focus) {
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), r.focus);
    }
}

// Several rows mark limits that are easy to shift. " 12 " passes as a number, but " 2024-02-01"
// fails as a date. A bound of blanks counts as no bound. A Boolean takes any bounds. "name, id"
// lacks both keywords and gets the SELECT message, so that check comes before the one for FROM.
// Three query fields pass as well as two, and the names "query" and "TIMESTAMP" match in any of
// the letter cases used here.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetupRefusals,
    ::testing::Values(
        Refusal{"sqlite|Integer", "", "", "", "", "You must have an interface type.", nullptr},
        Refusal{"sqlite|Integer", "Other", "", "", "", "You must have an interface type.", nullptr},
        Refusal{"sqlite|Integer", "Default", "abc", "", "", "The min value is not a numeric value.", "txtMinValue"},
        Refusal{"sqlite|Integer", "Default", "abc", "xyz", "", "The min value is not a numeric value.", "txtMinValue"},
        Refusal{"sqlite|Double", "Default", "1", "1e30", "", "The max value is not a numeric value.", "txtMaxValue"},
        Refusal{"sqlite|Double", "Default", "nan", "", "", "The min value is not a numeric value.", "txtMinValue"},
        Refusal{"sqlite|Integer", "Default", " 12 ", "2.5", "", nullptr, nullptr},
        Refusal{"sqlite|Integer", "Default", "10", "1", "", nullptr, nullptr}, // min above max passes
        Refusal{"sqlite|Integer", "Default", "   ", "", "", nullptr, nullptr},
        Refusal{"sqlite|Date", "Default", "2024-02-30", "", "",
                "The min value is not a recognized date format.  Use SQLDate format YYYY-MM-DD.", "txtMinValue"},
        Refusal{"sqlite|Date", "Default", " 2024-02-01", "", "",
                "The min value is not a recognized date format.  Use SQLDate format YYYY-MM-DD.", "txtMinValue"},
        Refusal{"sqlite|Date", "Default", "2024-02-01", "2024-13-01", "",
                "The max value is not a recognized date format.  Use SQLDate format YYYY-MM-DD.", "txtMaxValue"},
        Refusal{"sqlite|Date", "Default", "2024-02-29", "   ", "", nullptr, nullptr},
        Refusal{"sqlite|Timestamp", "Default", "next week", "", "",
                "The min value is not a recognized date format.  Use SQLDate format YYYY-MM-DD HH:MM:SS.", "txtMinValue"},
        Refusal{"sqlite|DateTime", "Default", "2024-03-01 10:00:00", "2024-03-01", "",
                "The max value is not a recognized date format.  Use SQLDate format YYYY-MM-DD HH:MM:SS.", "txtMaxValue"},
        Refusal{"sqlite|TIMESTAMP", "Default", "2024-03-01 10:00:00", "", "", nullptr, nullptr},
        Refusal{"sqlite|Boolean", "Default", "abc", "2024-02-30", "", nullptr, nullptr},
        Refusal{"sqlite|String", "User", "", "", "", "The user list has no members.", nullptr},
        Refusal{"sqlite|String", "Query", "", "", "SELECT name FROM t",
                "The SQL query must have two fields in the query.  Has 1.", nullptr},
        Refusal{"sqlite|String", "Query", "", "", "SELECT fromdate, id FROM t",
                "The SQL query must have two fields in the query.  Has 1.", nullptr},
        Refusal{"sqlite|String", "Query", "", "", "name, id FROM t", "The SQL Query is missing a 'SELECT'", nullptr},
        Refusal{"sqlite|String", "Query", "", "", "name, id", "The SQL Query is missing a 'SELECT'", nullptr},
        Refusal{"sqlite|String", "Query", "", "", "select a, b", "The SQL Query is missing the 'FROM'", nullptr},
        Refusal{"sqlite|String", "Query", "", "", "fromselect a, b", "The SQL query must have two fields in the query.  Has 1.",
                nullptr},
        Refusal{"sqlite|String", "Query", "", "", "SELECT FROM t", "The SQL query must have two fields in the query.  Has 1.",
                nullptr},
        Refusal{"sqlite|String", "Query", "", "", "SELECT name, id FROM t", nullptr, nullptr},
        Refusal{"sqlite|String", "query", "", "", "select a,b,c from t", nullptr, nullptr}));

// Rows are checked from the top, and the first bad cell is opened for editing. Row and column
// count from 0, with the text in column 0 and the tag in column 1. In the first case the blank tag
// at (1, 1) wins over the blank text at (2, 0). Blanks and tabs count as empty.
TEST_F(SetupDialogTest, UserListFailuresOpenTheFirstFailingCell)
{
    struct Case {
        std::vector<PAF_DatabaseKit::UserValue> rows;
        const char* explanation;
        int64_t row, column;
    };
    const Case cases[] = {
        {{{"A", "a"}, {"B", "  "}, {" ", "c"}}, "The user tag cannot be blank.", 1, 1},
        {{{"A", "a"}, {"\t", "b"}}, "The user text cannot be blank.", 1, 0},
        {{{"A", ""}}, "The user tag cannot be blank.", 0, 1},
    };
    for (const Case& k : cases) {
        // Without this the refusals of the case before would still be in the list compared below.
        prompts.clear();
        auto c = condition("sqlite|String", "User");
        c->aroUserValues = k.rows;
        const QByteArray before = json(*c);
        dlgDynamicParametersSetup d;
        RunModal(
            d,
            [&] {
                clickOK(d);
                EXPECT_TRUE(d.isVisible());
                // Has to be asked before the cancel, while the cell editor is still open.
                EXPECT_EQ(editing(d.lstUserValues()), std::make_pair(k.row, k.column)) << k.explanation;
                clickCancel(d);
            },
            [&] { d.Display(c); });
        EXPECT_EQ(refusals(), QStringList{k.explanation});
        EXPECT_EQ(json(*c), before);
    }

    // Duplicate rows pass.
    prompts.clear();
    auto c = condition("sqlite|String", "User");
    c->aroUserValues = {{"A", "a"}, {"A", "a"}};
    dlgDynamicParametersSetup d;
    RunModal(
        d, [&] { clickOK(d); }, [&] { d.Display(c); });
    EXPECT_TRUE(d.WasSaved());
    EXPECT_EQ(c->aroUserValues.size(), 2u);
}

// OK is clicked twice in one modal run. The first click is refused for having one field, yet the
// editor text is already converted; the second is accepted. That is why a single refusal is
// expected at the end.
TEST_F(SetupDialogTest, TypographicQuotesBecomePlainInTheQueryEvenWhenItIsRefused)
{
    auto c = condition("sqlite|String", "Query");
    c->sQuery = QString::fromUtf8("SELECT name FROM t WHERE a = \u201cx\u201d OR b = \u2018y\u2019 OR c = \u201az\u201e");
    dlgDynamicParametersSetup d;
    RunModal(
        d,
        [&] {
            clickOK(d);
            EXPECT_EQ(d.txtQuery()->toPlainText(), "SELECT name FROM t WHERE a = \"x\" OR b = 'y' OR c = 'z\"");
            // New typographic quotes go in after the first conversion, so the second OK has to
            // convert again before it stores the query.
            d.txtQuery()->setPlainText(QString::fromUtf8("SELECT name, \u2018v\u2019 FROM t"));
            clickOK(d);
        },
        [&] { d.Display(c); });
    EXPECT_EQ(refusals(), QStringList{"The SQL query must have two fields in the query.  Has 1."});
    ASSERT_TRUE(d.WasSaved());
    EXPECT_EQ(c->sQuery, "SELECT name, 'v' FROM t");
}

TEST_F(SetupDialogTest, TemplateTextIsShownAsPlainText)
{
    auto c = condition("sqlite|<b>Integer</b>", "Default");
    c->Field = "<img src=x>";
    c->sQuery = "<b>SELECT</b>";
    dlgDynamicParametersSetup d;
    // Only the display is of interest here, so the condition is set and loaded directly, without a
    // modal run.
    d.moQueryCondition = c;
    d.Load();
    EXPECT_EQ(d.lblFieldName()->textFormat(), Qt::PlainText);
    EXPECT_EQ(d.lblDataType()->textFormat(), Qt::PlainText);
    EXPECT_EQ(d.lblFieldName()->text(), "<img src=x>");
    EXPECT_TRUE(d.cvsMinMax()->isHidden()); // "<b>Integer</b>" is no data type of the bounds
    chooseType(d, "Query");
    // Had the tags been read as markup, the plain text would be just "SELECT".
    EXPECT_EQ(d.txtQuery()->toPlainText(), "<b>SELECT</b>");
}
