/*
 * Drives the dialog that copies report templates between a show's database and a folder of files,
 * and the small dialog that renames a template. The fixture opens the first on the show and folder
 * of its base class, fills its lists and hands it over; the tests select rows, click the real
 * buttons and compare lists, stored rows, files and prompts. The `changes` counter separates work
 * that altered the show from work that touched files alone. Modal answers must be arranged ahead:
 * a rename answer waits on a timer started before the click, and a confirmation is set on
 * `prompts` first.
 */
#include "platform/widgets/FwListBox.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "reports/dialogs/ModalRun.h"
#include "reports/dlogManageReports.h"
#include "reports/dlogRenameReportTemplate.h"
#include "reports/templates/TemplateSupport.h"
#include "support/CaptionFit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class ManageReportsTest : public TemplateTest {
protected:
    // Fills both lists by direct calls because ShowDialog, which also fills them, would block
    // until the dialog ends. The caller owns the dialog.
    std::unique_ptr<dlogManageReports> Open()
    {
        auto d = std::make_unique<dlogManageReports>(show, folder, markChanged());
        d->BuildReportList();
        d->PopulateShowReportList();
        return d;
    }
    static QStringList Texts(const FwListBox* list)
    {
        QStringList texts;
        for (int64_t i = 0; i < list->ListCount(); ++i)
            texts << list->Cell(i, 0);
        return texts;
    }
    // Gives the first row with that text, or -1. ListIndex takes -1 as "no selection", so a name
    // that is missing deselects instead of selecting a wrong row.
    static int64_t RowOf(const FwListBox* list, const QString& text)
    {
        for (int64_t i = 0; i < list->ListCount(); ++i)
            if (list->Cell(i, 0) == text)
                return i;
        return -1;
    }
    // "<<<", ">>>", "Delete", "Rename" as 1 (enabled) or 0.
    static QString Buttons(const dlogManageReports& d)
    {
        QString s;
        // The order here fixes the meaning of each digit: a selected show template reads "0111", a
        // selected file "1000".
        for (const QPushButton* b : {d.bevlMoveToShow, d.bevlMoveToFolder, d.bevlDelete, d.bevlRename})
            s += b->isEnabled() ? '1' : '0';
        return s;
    }
    // Answers the rename dialog that the next step opens: `typed` into its
    // field (none: left as offered), then OK, or Escape.
    void AnswerRename(dlogManageReports& d, std::optional<QString> typed, bool ok, QString* offered = nullptr)
    {
        // A zero timer fires once an event loop runs, here the one of the rename dialog, so this
        // must be called before the click that opens it. `offered` is written at that moment and
        // has to outlive the click.
        QTimer::singleShot(0, &d, [&d, typed, ok, offered] {
            auto* rename = d.findChild<dlogRenameReportTemplate*>("dlogRenameReportTemplate");
            ASSERT_TRUE(rename);
            if (offered)
                *offered = rename->textName->text();
            // The field is read before this, so `offered` gets the dialog's own proposal and not
            // the text typed over it.
            if (typed)
                rename->textName->setText(*typed);
            if (ok)
                rename->pushOK->click();
            else
                QTest::keyClick(rename, Qt::Key_Escape);
        });
    }
};

TEST_F(ManageReportsTest, TheListsShowTheShowsTemplatesAndTheFolderTreeAndStartWithNoButton)
{
    const QString rig = AddTemplate("Rig");
    AddTemplate("abc");
    AddTemplate("Zed");
    const QString file = WriteFile("sub/Deep.orv_report", "{}");
    WriteFile("Top.orv_report", "{}");
    WriteFile("readme.txt", "");
    auto d = Open();
    // The order goes by character code, capitals first: 'Z' is 90 and 'a' is 97, so "Zed" stands
    // before "abc".
    EXPECT_EQ(Texts(d->listShow), (QStringList{"Rig", "Zed", "abc"}));
    EXPECT_EQ(d->listShow->RowTag(0).toString(), rig) << "the row tag is the template's UUID";
    // A file in a subfolder is listed by its bare name, and readme.txt is left out. The full path
    // lives in the row tag, with the platform's separators.
    EXPECT_EQ(Texts(d->listFolder), (QStringList{"Deep.orv_report", "Top.orv_report"}));
    EXPECT_EQ(d->listFolder->RowTag(0).toString(), QDir::toNativeSeparators(file));
    EXPECT_EQ(Buttons(*d), "0000");
    EXPECT_EQ(d->windowTitle(), "Manage Reports");
    EXPECT_EQ(d->size(), QSize(606, 432));
    for (const FwListBox* list : {d->listShow, d->listFolder})
        EXPECT_TRUE(list->HasBorder()) << list->objectName().toStdString();
    EXPECT_TRUE(CaptionsFit(d.get()));
}

TEST_F(ManageReportsTest, TheButtonsFollowTheListWhoseSelectionChanged)
{
    AddTemplate("Rig");
    AddTemplate("Other");
    WriteFile("File.orv_report", "{}");
    auto d = Open();
    // The steps run on one dialog, each from the state the last one left. In the fourth, show row
    // 0 is still selected, yet removing the file's selection gives "0000": the list that changed
    // last decides alone.
    const struct {
        const char* step;
        bool showList;
        int64_t row; // -1: selection removed
        const char* buttons;
    } steps[] = {
        {"a show template", true, 1, "0111"},       {"a file, the show row still selected", false, 0, "1000"},
        {"another show template", true, 0, "0111"}, {"the file's selection removed", false, -1, "0000"},
        {"a show template again", true, 1, "0111"}, {"the show's selection removed", true, -1, "0000"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        FwListBox* list = s.showList ? d->listShow : d->listFolder;
        list->ListIndex(s.row);
        EXPECT_EQ(Buttons(*d), s.buttons);
    }
    d->listShow->ListIndex(1);
    d->listFolder->ListIndex(0);
    EXPECT_TRUE(d->listShow->Selected(1)) << "selecting in one list leaves the other's selection";
    // This action changes no button, so the state set by the last selection, file row 0, remains.
    d->UserActionDispatch("User Clicked Nothing");
    EXPECT_EQ(Buttons(*d), "1000");
}

TEST_F(ManageReportsTest, CopyingAFileInListsItInItsPlaceAndRefusesASecondOfThatName)
{
    AddTemplate("Zed");
    // Two files with one name in different folders: both are listed, and both would become a
    // template called "Rig".
    WriteFile("Rig.orv_report", "{\"a\":1}");
    WriteFile("sub/Rig.orv_report", "{\"b\":2}");
    auto d = Open();
    d->listFolder->ListIndex(0);
    d->bevlMoveToShow->click();
    EXPECT_EQ(Texts(d->listShow), (QStringList{"Rig", "Zed"}));
    // The list is sorted but the table keeps the order of insertion, so the new template is first
    // in the list and last in Rows().
    EXPECT_EQ(Rows().last().data, "{\"a\":1}");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Texts(d->listFolder).size(), 2) << "the file stays listed";

    // The contents differ from the first file's, so the refusal rests on the name alone. The
    // stored names stay as they were.
    d->listFolder->ListIndex(1);
    d->bevlMoveToShow->click();
    EXPECT_EQ(prompts.messages(), QStringList{"A Report Template already exists in the show with that name."});
    EXPECT_EQ(Names(), (QStringList{"Zed", "Rig"}));
}

TEST_F(ManageReportsTest, DeleteRemovesTheRowOnlyWhenConfirmed)
{
    AddTemplate("Rig");
    auto d = Open();
    d->listShow->ListIndex(RowOf(d->listShow, "Rig"));
    // The answer is set before the click because the confirmation is asked and answered inside it.
    prompts.answerDialog(Prompts::Button::Cancel);
    d->bevlDelete->click();
    EXPECT_EQ(Texts(d->listShow), QStringList{"Rig"});
    EXPECT_EQ(prompts.lastDialog().message, "Are you sure you want to Delete from the show the Report Template ? \nRig");

    prompts.answerDialog(Prompts::Button::Action);
    d->bevlDelete->click();
    EXPECT_TRUE(Texts(d->listShow).isEmpty());
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(changes, 1);

    // Nothing selected any more: the buttons do nothing.
    const int shown = prompts.shown().size();
    // The count is compared with its earlier value, since the two confirmations above are still on
    // record.
    for (QPushButton* b : {d->bevlDelete, d->bevlRename, d->bevlMoveToFolder, d->bevlMoveToShow})
        b->click();
    EXPECT_EQ(prompts.shown().size(), shown);
}

TEST_F(ManageReportsTest, RenameOffersTheCopyNameInItsDialogAndRefusesTheNameItHas)
{
    const QString rig = AddTemplate("Rig", "{\"kept\":true}");
    auto d = Open();
    d->listShow->ListIndex(0);

    QString offered;
    // Escape with no typing: the dialog is opened just to read its proposal, the present name with
    // "_copy" added.
    AnswerRename(*d, std::nullopt, false, &offered);
    d->bevlRename->click();
    EXPECT_EQ(offered, "Rig_copy");
    EXPECT_EQ(Names(), QStringList{"Rig"}) << "Escape leaves it";

    // The template's own name counts as taken; it gets no exemption for being the row that is
    // renamed.
    AnswerRename(*d, QStringLiteral("Rig"), true);
    d->bevlRename->click();
    EXPECT_EQ(prompts.messages(), QStringList{"A Report Template already exists in the show with that name."});
    EXPECT_EQ(changes, 0);

    // The name check respects letter case, so "RIG" passes where "Rig" was refused. The UUID, the
    // data and the row tag stay the same, which shows that the template keeps its identity through
    // a rename.
    AnswerRename(*d, QStringLiteral("RIG"), true);
    d->bevlRename->click();
    EXPECT_EQ(Texts(d->listShow), QStringList{"RIG"});
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_EQ(Rows()[0].uuid, rig);
    EXPECT_EQ(Rows()[0].data, "{\"kept\":true}");
    EXPECT_EQ(d->listShow->RowTag(0).toString(), rig);
    // One change for three openings: neither the Escape nor the refusal marked the show as
    // changed.
    EXPECT_EQ(changes, 1);
}

TEST_F(ManageReportsTest, WritingOutListsTheNewFileAndLeavesTheShowUnchanged)
{
    AddTemplate("Rig", "{\"x\":1}");
    auto d = Open();
    d->listShow->ListIndex(0);
    d->bevlMoveToFolder->click();
    EXPECT_EQ(Texts(d->listFolder), QStringList{"Rig.orv_report"});
    EXPECT_EQ(ReadFile(QDir(folder).filePath("Rig.orv_report")), "{\"x\":1}");
    EXPECT_EQ(changes, 0);

    // The show row is still selected, so this second click aims at the same file name and is
    // refused instead of overwriting it.
    d->bevlMoveToFolder->click();
    EXPECT_EQ(prompts.messages(), QStringList{"File with that name already exists."});
}

TEST_F(ManageReportsTest, WritingOutARowThatDoesNotLoadWritesNoEmptyFile)
{
    const QString rig = AddTemplate("Rig", "{\"x\":1}");
    AddTemplate("Stage", "{\"y\":2}");
    // Set directly in the table, so the list still gets a row for Stage but has no UUID to load it
    // by.
    ASSERT_TRUE(show->SQLExecute("UPDATE ReportTemplates SET UUID = NULL WHERE Template_Name = 'Stage'"));
    auto d = Open();
    ASSERT_EQ(Texts(d->listShow), (QStringList{"Rig", "Stage"}));
    // Rig's row goes after the list was built; Stage's row has no UUID.
    ASSERT_TRUE(show->SQLExecute("DELETE FROM ReportTemplates WHERE UUID = '" + rig + "'"));
    for (const char* name : {"Rig", "Stage"}) {
        SCOPED_TRACE(name);
        d->listShow->ListIndex(RowOf(d->listShow, name));
        d->bevlMoveToFolder->click();
        EXPECT_TRUE(prompts.shown().isEmpty());
        // Hidden entries are counted as well, so a leftover temporary file would also fail the
        // check.
        EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        EXPECT_TRUE(Texts(d->listFolder).isEmpty());
    }
}

TEST_F(ManageReportsTest, ShowDialogFillsBothListsHoldsTheShowAndEndsWithDoneOnly)
{
    AddTemplate("Rig");
    WriteFile("Rig.orv_report", "{}");
    dlogManageReports d(show, folder, markChanged());
    bool held = false;
    QStringList shownLeft, shownRight;
    bool openAfterEscape = false;
    // The first function acts while the dialog is open, the second opens it and blocks. What is
    // seen inside goes into locals, because the guard is free again and the dialog hidden by the
    // time of the checks.
    RunModal(
        d,
        [&] {
            held = ModalWorkGuard::IsHeld();
            shownLeft = Texts(d.listShow);
            shownRight = Texts(d.listFolder);
            // Escape must leave the dialog open, so visibility is noted before Return, which does
            // end it.
            QTest::keyClick(&d, Qt::Key_Escape);
            openAfterEscape = d.isVisible();
            QTest::keyClick(&d, Qt::Key_Return);
        },
        [&] { d.ShowDialog(); });
    EXPECT_TRUE(held);
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    EXPECT_EQ(shownLeft, QStringList{"Rig"});
    EXPECT_EQ(shownRight, QStringList{"Rig.orv_report"});
    EXPECT_TRUE(openAfterEscape);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(ManageReportsTest, AMissingFolderStillOpensWithTheShowsTemplates)
{
    AddTemplate("Rig");
    // The parent "none" does not exist either. Opening must neither complain nor create the path,
    // and the show's list must fill regardless.
    const QString missing = dir.filePath("none/Report Layout Templates");
    dlogManageReports d(show, missing, markChanged());
    d.BuildReportList();
    d.PopulateShowReportList();
    EXPECT_EQ(Texts(d.listShow), QStringList{"Rig"});
    EXPECT_EQ(d.listFolder->ListCount(), 0);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// ===================================================================
// The rename dialog
// ===================================================================

TEST(RenameReportTemplateTest, AnswersTheFieldOnOKAndNothingOtherwise)
{
    // An empty answer comes back both from a cancelled dialog and from OK on an emptied field, so
    // a caller sees the two as the same.
    const struct {
        const char* what;
        const char* proposed;
        const char* typed; // null: left as offered
        const char* press; // "ok", "cancel", "escape", "return"
        const char* answer;
    } cases[] = {
        {"OK as offered", "Rig_copy", nullptr, "ok", "Rig_copy"},
        {"Return as offered", "Rig_copy", nullptr, "return", "Rig_copy"},
        {"spaces kept", "Rig_copy", "  New ", "ok", "  New "},
        {"emptied field", "Rig_copy", "", "ok", ""},
        {"Cancel after typing", "Rig_copy", "New", "cancel", ""},
        {"Escape after typing", "Rig_copy", "New", "escape", ""},
        {"empty proposal", "", nullptr, "ok", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case keeps typed text and an earlier result from leaking into the
        // next.
        dlogRenameReportTemplate d;
        EXPECT_LT(d.pushOK->x(), d.pushCancel->x());
        QString opened;
        RunModal(
            d,
            [&] {
                opened = d.textName->text();
                // The pointer is tested, not the text: null leaves the proposal, while "" is a
                // real entry that clears the field.
                if (c.typed)
                    d.textName->setText(QString::fromUtf8(c.typed));
                const QString press = QString::fromLatin1(c.press);
                if (press == "ok")
                    d.pushOK->click();
                else if (press == "cancel")
                    d.pushCancel->click();
                else
                    QTest::keyClick(d.textName, press == "escape" ? Qt::Key_Escape : Qt::Key_Return);
            },
            [&] { EXPECT_EQ(d.ShowDialog(QString::fromUtf8(c.proposed)), QString::fromUtf8(c.answer)); });
        EXPECT_EQ(opened, QString::fromUtf8(c.proposed));
    }
    dlogRenameReportTemplate d;
    EXPECT_EQ(d.windowTitle(), "Rename Report Template");
    EXPECT_TRUE(CaptionsFit(&d));
}

} // namespace
