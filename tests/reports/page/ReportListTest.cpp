/*
 * Checks how the page's popup is filled, where the template folder lies and what a choice with
 * nothing to run does. The list joins fixed entries, the show's template rows and the files found
 * under the template folder. It is read in InitView and again in RefreshReportList, so a test
 * changes the folder or the table first and then calls one of them. Each comparison uses the
 * visible texts, and for some entries also the UUID or path kept as item data.
 */
#include "db/LibraryFiles.h"
#include "PageSupport.h"

#include "support/CaptionFit.h"

#include <QLabel>
#include <QStandardPaths>

namespace {

// These six come first whatever the show and the folder hold, so the first show template, if there
// is one, sits at index 6.
const QStringList kHead{"No Report",
                        "separator",
                        "Code - Preset Documentation",
                        "Code - QHV Format",
                        "Code - QHV Intensity Cue Moves",
                        "Code - QHV Colour Moves"};

class ReportList : public ReportPageTest {};

TEST_F(ReportList, ListsShowTemplatesByNameThenTemplateFilesFromEverySubFolderByName)
{
    WriteFile("b.orv_report", TemplateJSON("rig_data"));
    WriteFile("Venue/a.orv_report", TemplateJSON("rig_data"));
    // A folder whose own name ends in the template extension has to be entered, not listed as a
    // file. The capitals show that the extension matches in either case.
    WriteFile("x.orv_report/c.ORV_REPORT", TemplateJSON("rig_data"));
    WriteFile("notes.txt", "not a template");
    // Inserted in reverse, so the expected order can only come from sorting by name.
    AddShowTemplate("Zeta", "UUIDZ");
    AddShowTemplate("Alpha", "UUIDA");

    page->InitView();

    EXPECT_EQ(ListTexts(), (kHead + QStringList{"Show - Alpha", "Show - Zeta", "separator", "File - a", "File - b", "File - c"}));
    EXPECT_EQ(page->popmReport->itemData(0).toString(), "BlankPage");
    EXPECT_EQ(page->popmReport->itemData(6).toString(), "UUIDA");
    // Show templates take 6 and 7 and the separator 8, so the files begin at 9. They sort by bare
    // name: a from Venue comes before b from the top folder.
    EXPECT_EQ(page->popmReport->itemData(9).toString(), QDir::toNativeSeparators(templates + "/Venue/a.orv_report"));
    EXPECT_EQ(page->popmReport->currentText(), "No Report");
}

TEST_F(ReportList, WithoutShowTemplatesTheFilesFollowTheCodeEntriesAndAMissingFolderIsLogged)
{
    // SetUp makes only the program folder. The template folder first appears with WriteFile, so
    // this listing finds none.
    page->InitView();
    EXPECT_EQ(ListTexts(), kHead);
    EXPECT_TRUE(log.lines().contains("Report Layout Templates"));

    WriteFile("Rig.orv_report", TemplateJSON("rig_data"));
    page->RefreshReportList();
    EXPECT_EQ(ListTexts(), (kHead + QStringList{"File - Rig"}));

    AddShowTemplate("Only", "U1");
    QDir(templates).removeRecursively();
    page->RefreshReportList();
    // The separator follows the show templates even when no file comes after it.
    EXPECT_EQ(ListTexts(), (kHead + QStringList{"Show - Only", "separator"}));
}

TEST_F(ReportList, RefreshLeavesNoEntryChosenAndThePreviewAsItWas)
{
    page->InitView();
    auto document = std::make_shared<RKT_Doriza::Document>();
    page->prevPreview->ctlViewer->Document(document);
    AddShowTemplate("New", "U2");

    page->RefreshReportList();

    EXPECT_EQ(page->popmReport->currentIndex(), -1);
    EXPECT_TRUE(ListTexts().contains("Show - New"));
    // The same pointer is expected, not an equal document, so a preview that was emptied and
    // filled again would fail.
    EXPECT_EQ(page->prevPreview->ctlViewer->Document(), document);
}

TEST_F(ReportList, ALinkedFolderIsListedAndALinkBackUpIsNotEnteredSoTheWalkEnds)
{
    WriteFile("Venue/a.orv_report", TemplateJSON("rig_data"));
    // The link leads from Venue back to the folder that contains it. A walk that followed it
    // blindly would go round and round.
    ASSERT_TRUE(QFile::link(templates, templates + "/Venue/loop"));
    // A folder elsewhere, linked in: its templates are listed like the others.
    const QString elsewhere = dir.filePath("Shared templates");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QFile linked(elsewhere + "/Linked One.orv_report");
    ASSERT_TRUE(linked.open(QIODevice::WriteOnly));
    linked.write(TemplateJSON("rig_data"));
    linked.close();
    ASSERT_TRUE(QFile::link(elsewhere, templates + "/Shared"));
    ASSERT_TRUE(QFile::link(elsewhere, templates + "/Venue/Shared again"));
    QStringList names;
    for (const FolderItem& file : ReportTemplateFolder::FindTemplateFiles(templates))
        names << file.Name();
    // Two links lead to the shared folder, yet its template is expected once, so a folder reached
    // a second time adds nothing.
    EXPECT_EQ(names, (QStringList{"a.orv_report", "Linked One.orv_report"}));
    page->InitView();
    EXPECT_TRUE(ListTexts().contains("File - Linked One"));
}

TEST_F(ReportList, TheFolderLiesBesideTheProgramUnlessItIsMissingThereAndCannotBeMade)
{
    const QString beside = QDir(programFolder).filePath("Report Layout Templates");
    EXPECT_EQ(ReportTemplateFolder::FolderFor(programFolder), beside);
    const QString userData
        = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/com.kelm.orvane/Report Layout Templates";
    EXPECT_EQ(ReportTemplateFolder::FolderFor(dir.filePath("does-not-exist")), userData);
    EXPECT_EQ(ReportTemplateFolder::FolderFor(QString()), userData);

    // A program installed where nothing can be written: its shipped templates
    // are listed from beside it; without them the per-user folder takes new ones.
    LibraryFiles::SetFolderWritableProbeForTests([](const QString&) { return false; });
    ASSERT_TRUE(QDir().mkpath(beside));
    EXPECT_EQ(ReportTemplateFolder::FolderFor(programFolder), beside);
    ASSERT_TRUE(QDir(beside).removeRecursively());
    EXPECT_EQ(ReportTemplateFolder::FolderFor(programFolder), userData);
    // The probe was set through a static call and does not end with the fixture. Left in place, it
    // would report folders as unwritable to later tests as well.
    LibraryFiles::SetFolderWritableProbeForTests({});
}

TEST_F(ReportList, ThePageHasItsDesignLayoutAndGrowsOnlyItsPreview)
{
    page->InitView();
    page->show();
    EXPECT_EQ(page->prevPreview->geometry(), QRect(20, 53, 859, 362));
    EXPECT_EQ(page->popmReport->geometry(), QRect(82, 19, 250, 20));
    EXPECT_FALSE(page->canvReportPrepProgress->isVisibleTo(page.get()));
    EXPECT_EQ(page->lablPreparingReport->text(), "Preparing Report...");
    EXPECT_TRUE(CaptionsFit(page.get()));
    page->resize(1329, 611);
    // The preview keeps its corner and stays 20 from the far edges: 1329 - 20 - 1289 = 20 across
    // and 611 - 53 - 538 = 20 down.
    EXPECT_EQ(page->prevPreview->geometry(), QRect(20, 53, 1289, 538));
    EXPECT_EQ(page->popmReport->geometry(), QRect(82, 19, 250, 20));
}

// The preview empties; every button stays as it was, print and PDF included.
TEST_F(ReportList, ChoosingNothingToRunEmptiesThePreviewAndLeavesTheButtonsAsTheyWere)
{
    const QString gone = WriteFile("Gone.orv_report", TemplateJSON("rig_data"));
    page->InitView();
    // Deleted only after the list was built, so the entry can still be chosen although its file is
    // gone.
    QFile::remove(gone);
    for (const char* entry : {"No Report", "File - Gone"}) {
        for (const bool on : {true, false}) {
            // A report shown first, so the choice is a change.
            const qsizetype finished = log.lines().count("ReportFinished");
            // The log keeps the lines of earlier rounds, so looking for ReportFinished alone would
            // succeed at once from the second round on. The count has to rise above the one taken
            // before this choice.
            Choose("Code - QHV Format");
            ASSERT_TRUE(previewtest::WaitFor([&] { return log.lines().count("ReportFinished") > finished; }));
            page->prevPreview->ctlViewer->Document(std::make_shared<RKT_Doriza::Document>());
            // Both states are tried, because a choice that forced the buttons on or off would go
            // unnoticed in one of them.
            document->SetReportPrintEnable(on);
            document->SetReportSaveAsPDFEnable(on);
            document->switches.clear();
            Choose(entry);
            EXPECT_FALSE(page->prevPreview->ctlViewer->Document()) << entry;
            EXPECT_TRUE(document->switches.isEmpty()) << entry << " " << on;
            EXPECT_EQ(document->enabled.value("Print"), on) << entry;
            EXPECT_EQ(document->enabled.value("PDF"), on) << entry;
        }
    }
    document->switches.clear();
    for (const char* action : {"Toolbutton ReportPrintCurrent", "Toolbutton ReportNext", "anything"})
        page->UserActionDispatch(action);
    EXPECT_TRUE(document->switches.isEmpty());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

} // namespace
