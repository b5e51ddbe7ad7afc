#include "support/CaptionFit.h"
#include "support/MessageBoxLines.h"

#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/dialogs/BandScriptDialogs.h"
#include "reports/kit/dialogs/ccOKCancel.h"
#include "reports/kit/dialogs/winBandEditor.h"
#include "reports/kit/dialogs/winDuplicateRight.h"
#include "reports/kit/layout/IDesignCanvas.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintField.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

using PAF_PrintKit::BandList;
using PAF_PrintKit::PrintBand;

namespace {

struct PageCanvas : PAF_PrintKit::IDesignCanvas {
    double dLeftMargin() const override { return 36; }
    double dRightMargin() const override { return 30; }
    double GetWidth() const override { return 612; }
};

std::shared_ptr<PAF_DatabaseKit::DBWrapper> schema()
{
    auto source = std::make_shared<PAF_DatabaseKit::DBWrapper>("SQLite");
    source->oDBInfo->ConvertFromVersion_0(
        QJsonObject{{"Tables", QJsonObject{{"CueList", QJsonObject{{"CueNumber", "Double"}, {"SequenceID", "Integer"}}},
                                           {"Presets", QJsonObject{{"C", "String"}}},
                                           {"Rig", QJsonObject{{"Unit", "String"}}}}},
                    {"View", QJsonObject{{"Looks", QJsonObject{{"x", "Double"}}}}}});
    return source;
}

std::shared_ptr<PrintBand> band(PageCanvas* canvas, const QString& type, double top, double height, const QString& groupBy = {},
                                const QStringList& fields = {})
{
    auto b = std::make_shared<PrintBand>(canvas);
    b->BandType = type;
    b->Top = top;
    b->Height = height;
    b->GroupBy = groupBy;
    for (const QString& name : fields) {
        auto f = std::make_shared<PAF_PrintKit::PrintField>();
        f->FieldName = name;
        b->Items()->push_back(f);
    }
    return b;
}

QStringList groupRows(const winBandEditor& w)
{
    QStringList rows;
    for (int64_t r = 0; r < w.lbGroups()->ListCount(); ++r)
        rows << (w.lbGroups()->Cell(r, 1).isEmpty() ? w.lbGroups()->Cell(r, 0)
                                                    : w.lbGroups()->Cell(r, 0) + " " + w.lbGroups()->Cell(r, 1));
    return rows;
}

QStringList fieldRows(const AlternatingList& list)
{
    QStringList rows;
    for (int64_t r = 0; r < list.ListCount(); ++r)
        rows << list.Cell(r, 0);
    return rows;
}

// Double-clicks a field of a table in the field list as a user would.
void doubleClickField(winBandEditor& w, const QString& table, const QString& field)
{
    const int64_t t = fieldRows(*w.lbFields()).indexOf(table);
    ASSERT_GE(t, 0);
    if (!w.lbFields()->Expanded(t))
        w.lbFields()->Expanded(t, true);
    const int64_t f = fieldRows(*w.lbFields()).indexOf(field, t + 1);
    ASSERT_GT(f, t);
    w.lbFields()->ListIndex(f);
    w.iFieldRow = f;
    w.lbFields_DoubleClick();
}

class BandEditorTest : public ::testing::Test {
protected:
    BandList Layout()
    {
        return {band(&mCanvas, "ReportHeader", 0, 20),
                band(&mCanvas, "Header", 20, 20),
                band(&mCanvas, "Break", 40, 20, "CueList.SequenceID"),
                band(&mCanvas, "Body", 60, 20, {}, {"CueList.CueNumber"}),
                band(&mCanvas, "Trailing", 80, 20, "CueList.SequenceID"),
                band(&mCanvas, "Footer", 100, 20),
                band(&mCanvas, "ReportFooter", 120, 20)};
    }

    PageCanvas mCanvas;
    ScriptedPrompts mPrompts;
    ScopedPrompts mScoped{mPrompts};
};

} // namespace

TEST_F(BandEditorTest, AGroupIsAddedDirectlyAroundTheBodyAndRemovedWithItsTrailingBand)
{
    const BandList original = Layout();
    winBandEditor w;
    w.Fill(schema(), original);
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), "Report Bands Editor");
    EXPECT_TRUE(w.cbLimit()->isChecked());
    EXPECT_FALSE(w.btnRemoveGroup()->isEnabled());
    EXPECT_TRUE(CaptionsFit(&w));

    doubleClickField(w, "CueList", "CueNumber");
    EXPECT_EQ(groupRows(w), (QStringList{"ReportHeader", "Header", "Break CueList.SequenceID", "Break CueList.CueNumber", "Body",
                                         "Trailing CueList.CueNumber", "Trailing CueList.SequenceID", "Footer", "ReportFooter"}));
    const auto added = w.BandOfRow(3);
    EXPECT_EQ(added->Height, 30);
    EXPECT_EQ(added->Left, 36);
    EXPECT_EQ(added->Width, 612 - 36 - 30);
    EXPECT_EQ(w.BandOfRow(5)->Height, 30);
    EXPECT_EQ(w.BandOfRow(5)->GroupBy.toStdString(), "CueList.CueNumber");
    // The bands handed in are never changed.
    EXPECT_EQ(original[3]->Top, 60);

    // Only a Break row can be removed.
    for (int64_t row : {4, 5, 1}) {
        w.lbGroups()->ListIndex(row);
        EXPECT_FALSE(w.btnRemoveGroup()->isEnabled()) << row;
    }
    w.lbGroups()->ListIndex(3);
    EXPECT_TRUE(w.btnRemoveGroup()->isEnabled());
    mPrompts.answerDialog(Prompts::Button::Cancel);
    w.btnRemoveGroup()->click();
    EXPECT_EQ(w.lbGroups()->ListCount(), 9);
    mPrompts.answerDialog(Prompts::Button::Action);
    w.btnRemoveGroup()->click();
    EXPECT_EQ(groupRows(w), (QStringList{"ReportHeader", "Header", "Break CueList.SequenceID", "Body",
                                         "Trailing CueList.SequenceID", "Footer", "ReportFooter"}));
    const Prompts::Dialog asked = mPrompts.lastDialog();
    EXPECT_EQ(asked.message.toStdString(), "Delete this Band?");
    EXPECT_EQ(asked.explanation.toStdString(), "Are you sure you want to delete the CueList.CueNumber band?");
    EXPECT_EQ(asked.actionCaption.toStdString(), "Delete");
    EXPECT_EQ(asked.cancelCaption.toStdString(), "Cancel");
    EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
}

// The confirmation of Remove Group, as the program's own message box shows it:
// its explanation reads on one line, not folded into the width of the question.
TEST(BandEditorConfirmation, TheDeleteQuestionShowsItsExplanationOnOneLine)
{
    PageCanvas canvas;
    winBandEditor w;
    w.Fill(schema(), {band(&canvas, "Header", 0, 20), band(&canvas, "Body", 20, 20, {}, {"CueList.CueNumber"}),
                      band(&canvas, "Footer", 40, 20)});
    w.show();
    doubleClickField(w, "CueList", "CueNumber");
    w.lbGroups()->ListIndex(1);
    ASSERT_TRUE(w.btnRemoveGroup()->isEnabled());
    QString explanation;
    int lines = -1;
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(5, answer);
            return;
        }
        explanation = box->informativeText();
        lines = ExplanationLines(*box);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == "Cancel")
                QTest::mouseClick(b, Qt::LeftButton);
    };
    QTimer::singleShot(0, answer);
    QTest::mouseClick(w.btnRemoveGroup(), Qt::LeftButton);
    EXPECT_EQ(explanation.toStdString(), "Are you sure you want to delete the CueList.CueNumber band?");
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(w.lbGroups()->ListCount(), 5) << "Cancel keeps the group";
}

// Rows dragged into another order as the user drags them, then Remove Group
// answered "Delete": exactly the selected group's Break row and its Trailing
// row below the body go, wherever they stand.
TEST_F(BandEditorTest, RemoveGroupTakesTheGroupsOwnRowsAfterRowsWereDragged)
{
    struct Case {
        const char* what;
        int from, to; // the row pressed and the row it is released over
        int select;   // the Break row clicked afterwards, -1 for the row dragged
        QStringList left;
    };
    const QStringList groupsRemoved{
        "ReportHeader", "Header", "Break CueList.SequenceID", "Body", "Trailing CueList.SequenceID", "Footer", "ReportFooter"};
    const Case cases[] = {
        {"Break dragged below both Trailing rows", 3, 6, -1, groupsRemoved},
        {"Break dragged directly below its Trailing row", 3, 5, -1, groupsRemoved},
        {"Break dragged to the end of the list", 3, 8, -1, groupsRemoved},
        {"Break dragged between the body and its Trailing row", 3, 4, -1, groupsRemoved},
        {"Trailing dragged above the body: only the Break goes",
         5,
         1,
         4,
         {"ReportHeader", "Trailing CueList.CueNumber", "Header", "Break CueList.SequenceID", "Body",
          "Trailing CueList.SequenceID", "Footer", "ReportFooter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        winBandEditor w;
        w.Fill(schema(), Layout());
        w.show();
        doubleClickField(w, "CueList", "CueNumber");
        ASSERT_EQ(w.lbGroups()->ListCount(), 9);
        AlternatingList& list = *w.lbGroups();
        auto at = [&list](int row) {
            const int y = int(row * list.RowHeight() + list.RowHeight() / 2);
            EXPECT_EQ(list.RowFromXY(20, y + list.HeaderHeight()), row);
            return QPoint(20, y);
        };
        const QPoint release = c.to < list.ListCount() - 1 ? at(c.to) : at(c.to) + QPoint(0, int(list.RowHeight()));
        QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, at(c.from));
        QTest::mouseMove(list.viewport(), release);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, release);
        if (c.select >= 0)
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at(c.select));
        const auto chosen = w.BandOfRow(list.ListIndex());
        ASSERT_TRUE(chosen);
        ASSERT_EQ((chosen->BandType + " " + chosen->GroupBy).toStdString(), "Break CueList.CueNumber");

        mPrompts.answerDialog(Prompts::Button::Action);
        QTest::mouseClick(w.btnRemoveGroup(), Qt::LeftButton);
        EXPECT_EQ(groupRows(w).join(" | ").toStdString(), c.left.join(" | ").toStdString());
        EXPECT_EQ(mPrompts.lastDialog().explanation.toStdString(), "Are you sure you want to delete the CueList.CueNumber band?");
    }
}

TEST_F(BandEditorTest, OkStacksTheListedBandsFromTheFirstBandsTop)
{
    winBandEditor w;
    w.Fill(nullptr, {band(&mCanvas, "Header", 18.9, 30.6), band(&mCanvas, "Body", 60, 40.7), band(&mCanvas, "Footer", 200, 50)});
    w.ccOKCancel1()->pbLeft()->click();
    ASSERT_TRUE(w.Result());
    std::vector<double> tops;
    for (const auto& b : *w.Result())
        tops.push_back(b->Top);
    EXPECT_EQ(tops, (std::vector<double>{18, 48, 88}));

    // Without bands OK answers an empty list, and a double-click adds nothing.
    winBandEditor empty;
    empty.Fill(schema(), {});
    empty.cbLimit()->setChecked(false);
    doubleClickField(empty, "CueList", "CueNumber");
    EXPECT_EQ(empty.lbGroups()->ListCount(), 0);
    empty.ccOKCancel1()->pbLeft()->click();
    ASSERT_TRUE(empty.Result());
    EXPECT_TRUE(empty.Result()->empty());
}

TEST_F(BandEditorTest, EscapeAndTheCloseBoxAnswerNothing)
{
    winBandEditor escaped;
    escaped.Fill(schema(), Layout());
    escaped.show();
    QTest::keyClick(&escaped, Qt::Key_Escape);
    EXPECT_FALSE(escaped.Result());

    winBandEditor closed;
    closed.Fill(schema(), Layout());
    closed.show();
    closed.close();
    EXPECT_FALSE(closed.Result());
}

TEST_F(BandEditorTest, ItOpensWithTheLimitTickedRemoveDisabledAndFixedColumns)
{
    winBandEditor w;
    w.Fill(schema(), Layout());
    EXPECT_TRUE(w.cbLimit()->isChecked());
    EXPECT_FALSE(w.findChild<QPushButton*>("btnRemoveGroup")->isEnabled());
    for (const AlternatingList* list : {w.lbFields(), w.lbGroups()})
        EXPECT_FALSE(list->ColumnsResizable()) << list->objectName().toStdString();
}

TEST_F(BandEditorTest, TheLimitedFieldListShowsTheTablesTheFieldItemsUse)
{
    const BandList bands = {band(&mCanvas, "Body", 0, 20, {}, {"cuelist.A", "Ghost.x", "CueList.B", "Presets.C"})};
    winBandEditor w;
    w.Fill(schema(), bands);
    EXPECT_EQ(fieldRows(*w.lbFields()), (QStringList{"CueList", "Presets"}));
    w.cbLimit()->setChecked(false);
    EXPECT_EQ(fieldRows(*w.lbFields()), (QStringList{"CueList", "Presets", "Rig", "Looks"}));
    w.lbFields()->Expanded(0, true);
    EXPECT_EQ(fieldRows(*w.lbFields()), (QStringList{"CueList", "CueNumber", "SequenceID", "Presets", "Rig", "Looks"}));
    w.lbFields()->Expanded(0, false);
    w.lbFields()->Expanded(0, true);
    EXPECT_EQ(fieldRows(*w.lbFields()).count("CueNumber"), 1);

    // A double-click whose press hit a table row, or no row, adds nothing.
    const int64_t before = w.lbGroups()->ListCount();
    w.iFieldRow = 0;
    w.lbFields()->ListIndex(0);
    w.lbFields_DoubleClick();
    w.iFieldRow = -1;
    w.lbFields()->ListIndex(1);
    w.lbFields_DoubleClick();
    EXPECT_EQ(w.lbGroups()->ListCount(), before);
    EXPECT_FALSE(w.lbFields_MouseDown(5, 10000));
    EXPECT_EQ(w.iFieldRow, -1);

    // Without a data source the list is empty.
    winBandEditor none;
    none.Fill(nullptr, bands);
    EXPECT_EQ(none.lbFields()->ListCount(), 0);
}

TEST(DuplicateRightTest, ChosenFieldsComeBackInOrderWithRepeats)
{
    winDuplicateRight w;
    w.Fill(schema());
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), "Create Multiple Fields on Right");
    EXPECT_EQ(fieldRows(*w.lbFields()),
              (QStringList{"CueList.CueNumber", "CueList.SequenceID", "Presets.C", "Rig.Unit", "Looks.x"}));
    EXPECT_TRUE(CaptionsFit(&w));
    w.lbFields()->ListIndex(2);
    w.lbFields_DoubleClick();
    w.lbFields_DoubleClick();
    w.lbDupes_DropObject("x.y");
    w.lbDupes_DropObject("");
    EXPECT_EQ(fieldRows(*w.lbDupes()), (QStringList{"Presets.C", "Presets.C", "x.y"}));
    QString dragged;
    EXPECT_TRUE(w.lbFields_DragRow(2, dragged));
    EXPECT_EQ(dragged.toStdString(), "Presets.C");
    w.lbDupes()->ListIndex(0);
    w.lbDupes_DoubleClick();
    EXPECT_EQ(fieldRows(*w.lbDupes()), (QStringList{"Presets.C", "x.y"}));
    w.ccOKCancel1()->pbLeft()->click();
    EXPECT_EQ(w.fieldNames, (QStringList{"Presets.C", "x.y"}));
}

TEST(DuplicateRightTest, CancelAndTheCloseBoxAnswerAnEmptyList)
{
    for (const bool closeBox : {false, true}) {
        ReportKitDialogs::ResetAll();
        InstallBandScriptDialogs();
        QTimer::singleShot(0, [closeBox] {
            auto* w = qobject_cast<winDuplicateRight*>(QApplication::activeModalWidget());
            ASSERT_TRUE(w);
            w->lbFields()->ListIndex(0);
            w->lbFields_DoubleClick();
            if (closeBox)
                w->close();
            else
                w->ccOKCancel1()->pbRight()->click();
        });
        const QVariant answer = ReportKitDialogs::Open("winDuplicateRight", nullptr, {QVariant::fromValue(schema())});
        EXPECT_TRUE(answer.toStringList().isEmpty()) << closeBox;
    }
    ReportKitDialogs::ResetAll();
}

TEST_F(BandEditorTest, TheDialogEntryAnswersBandsOnlyAfterOk)
{
    ReportKitDialogs::ResetAll();
    InstallBandScriptDialogs();
    const QVariantList args = {QVariant::fromValue(schema()), QVariant::fromValue(Layout())};
    QTimer::singleShot(0, [] {
        auto* w = qobject_cast<winBandEditor*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        w->ccOKCancel1()->pbLeft()->click();
    });
    const QVariant ok = ReportKitDialogs::Open("winBandEditor", nullptr, args);
    ASSERT_TRUE(ok.canConvert<BandList>());
    EXPECT_EQ(ok.value<BandList>().size(), 7u);

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(ReportKitDialogs::Open("winBandEditor", nullptr, args).isValid());
    // Without the bands nothing opens and nothing is answered.
    EXPECT_FALSE(ReportKitDialogs::Open("winBandEditor", nullptr, {}).isValid());

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_TRUE(ReportKitDialogs::Open("winStyleEditor", nullptr, {}).toBool());
    ReportKitDialogs::ResetAll();
}
