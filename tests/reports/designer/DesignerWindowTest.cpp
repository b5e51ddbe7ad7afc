/*
 * Drives the designer window through its handlers and checks what the user would see and what
 * lands on disk: titles, close questions, opened and saved templates, connections, print sheets,
 * runs and HTML exports. Answers are queued on the scripted prompts before the handler that uses
 * them, and a file dialog without a queued answer counts as cancelled. Dialogs for printing and
 * page setup are replaced through static hooks, so a test that installs one sets it back to null
 * itself; the window factory and the kit's dialog table are cleared by the fixture's TearDown.
 */
#include "DesignerWindowFixture.h"

#include "common/FileTypes.h"
#include "platform/printing/PrinterSetup.h"
#include "reports/datasource/DataSourceDialogs.h"
#include "platform/graphics/RecordingGraphics.h"
#include "reports/kit/designer/DesignerPrinting.h"
#include "reports/kit/designer/IPageSetup.h"
#include "reports/kit/designer/tbMain.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/preview/PreviewCC.h"
#include "support/CaptionFit.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

using namespace designwintest;

namespace {

// The default size is US Letter in points, 8.5 by 11 inches at 72 per inch. A count of 0 gives a
// document that exists but holds no pages, a case the printing tests need beside having no
// document.
RKT_Doriza::DocumentPtr Pages(int count, double width = 612, double height = 792)
{
    auto document = std::make_shared<RKT_Doriza::Document>();
    for (int i = 0; i < count; ++i)
        document->AppendPage(std::make_shared<RKT_Doriza::Page>(width, height));
    return document;
}

// A file that cannot be opened reads as an empty array, just like an empty file, so a test should
// compare the result with content it knows is not empty.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& text)
{
    // WriteOnly truncates, so earlier content is gone. ASSERT_TRUE needs a function that returns
    // void, and when it fails it leaves only this helper; the calling test runs on.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A print job that records its sheets.
struct RecordingJob : IPrintJob {
    int first = 0, last = 0, copies = 1;
    // These point at counters in the test, because the job is handed over as a unique_ptr and may
    // be destroyed before the test looks. Both must be set before the job is returned, since
    // SetPrinterCopies and NextPage write through them.
    int* printerCopies = nullptr;
    int* nextPages = nullptr;
    // The surface is a US Letter sheet at 300 dots per inch: 8.5 x 300 = 2550 and 11 x 300 = 3300.
    RecordingGraphics g{2550, 3300};
    int FirstPage() const override { return first; }
    int LastPage() const override { return last; }
    int Copies() const override { return copies; }
    void SetPrinterCopies(int c) override { *printerCopies = c; }
    int64_t PageLeft() const override { return 0; }
    int64_t PageTop() const override { return 0; }
    FwGraphics& Graphics() override { return g; }
    void NextPage() override { ++*nextPages; }
};

} // namespace

class DesignerWindow : public DesignerWindowFixture {};

TEST_F(DesignerWindow, StatusTextsAndCaptionsFit)
{
    EXPECT_EQ(winReportDesigner::MouseCoordinatesText(12, 34), "(12, 34)");
    EXPECT_EQ(winReportDesigner::MouseCoordinatesText(-5, 34), "(-5, 34)");
    EXPECT_EQ(winReportDesigner::BandCoordinatesText("Body", 12, 34), " Band: Body  (12, 34)");
    window->ctlDesigner_LoadStatusUpdate("Loading");
    EXPECT_EQ(window->lblLoadStatus()->text(), "Loading");
    // Load status and mouse coordinates share one label, so the later call replaces the earlier
    // text.
    window->ctlDesigner_MouseCoordinates(1, 2);
    EXPECT_EQ(window->lblLoadStatus()->text(), "(1, 2)");
    window->show();
    // The title ends in Qt's placeholder of the unsaved-changes mark, which shows nothing while unchanged.
    EXPECT_EQ(window->windowTitle(), "Report Designer[*]");
    EXPECT_EQ(window->View(), 0);
    EXPECT_FALSE(window->pwStatus()->isVisible());
    // The status line keeps its distance to the bottom edge.
    const QWidget* content = window->centralWidget();
    // Measured from the label's top edge, so the 24 pixels include the label's own height.
    EXPECT_EQ(content->height() - window->lblLoadStatus()->y(), 24);
    EXPECT_TRUE(CaptionsFit(window.get()));
}

namespace {

// Global because a Qt message handler is a plain function pointer and can carry no state of its
// own. The test clears it before it installs the handler.
QStringList gQtWarnings;

// While installed it takes the place of the previous handler, so messages other than warnings are
// dropped rather than passed on.
void keepQtWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        gQtWarnings << message;
}

} // namespace

TEST_F(DesignerWindow, AnEditMarksTheTitleAsUnsavedWithoutAWarning)
{
    gQtWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepQtWarning);
    window->show();
    Connect();
    ResizeBand();
    const bool changed = window->ContentsChanged();
    const bool marked = window->isWindowModified();
    // A title holding the placeholder's own characters still shows them as written.
    window->ctlDesigner_TitleChange("Report Designer - a[*]b");
    const QString title = window->windowTitle();
    // Put back before the checks, which work on the values saved above, so later messages take
    // their usual way again.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(marked);
    // Qt reads a single [*] as the place of the modified mark and a doubled one as the literal
    // characters. The name a[*]b therefore becomes a[*][*]b, and the last [*] remains the real
    // mark.
    EXPECT_EQ(title, "Report Designer - a[*][*]b[*]");
    // Qt warns about the placeholder when a window is marked modified while its title has none, so
    // no such warning means the title already carried it when the edit was marked.
    EXPECT_FALSE(gQtWarnings.join("\n").contains("placeholder")) << gQtWarnings.join("\n").toStdString();
}

TEST_F(DesignerWindow, AWindowSuggestionIsAppliedOnlyWhenItFitsTheWindowsScreen)
{
    struct Case {
        QList<QRect> screens;
        QPoint topLeft;
        QRect suggestion;
        std::optional<QRect> result;
    };
    // The second screen starts where the first ends, at x 1920, so that x lies on the border of
    // both.
    const QRect one(0, 0, 1920, 1080), two(1920, 0, 1920, 1080);
    // Each row gives the screens, the window's top left corner, the suggestion and the expected
    // frame. A suggestion at 1500 that is 800 wide would end at 2300, past 1920, and is refused.
    // One at 2000 fits the second screen, but the window is on the first, so it is refused too. A
    // window at x 3000 is on no screen and gets nothing.
    const Case cases[] = {
        {{one}, {100, 100}, {50, 50, 800, 600}, QRect(50, 50, 800, 600)},
        {{one}, {100, 100}, {1500, 50, 800, 600}, std::nullopt},
        {{one, two}, {100, 100}, {2000, 50, 800, 600}, std::nullopt},
        {{one, two}, {1920, 100}, {50, 50, 800, 600}, QRect(50, 50, 800, 600)}, // the edge counts as inside
        {{one}, {3000, 100}, {50, 50, 800, 600}, std::nullopt},
        {{one}, {100, 100}, {50, 50, 100, 100}, QRect(50, 50, 500, 400)}, // raised to the minimum
    };
    for (const Case& c : cases)
        EXPECT_EQ(winReportDesigner::suggestedFrame(c.screens, c.topLeft, c.suggestion, QSize(500, 400)), c.result)
            << c.suggestion.x() << "," << c.topLeft.x();
}

TEST_F(DesignerWindow, TheCloseQuestionKeepsEditsUnlessTheUserLetsThemGo)
{
    Connect();
    ResizeBand();
    // Sets a name but no path, so the question can name the report while "Save" still has to ask
    // for a file.
    Canvas().ReportName = "Rig.doriza_report";
    ASSERT_TRUE(window->ContentsChanged());

    prompts.answerDialog(Prompts::Button::Cancel);
    // True means the window must stay open, so each answer that keeps the edits is expected to
    // give true.
    EXPECT_TRUE(window->CancelClose(false));
    EXPECT_EQ(prompts.lastDialog().message, "Do you want to save changes to Rig.doriza_report before closing?");
    EXPECT_EQ(prompts.lastDialog().actionCaption, "Save");
    EXPECT_EQ(prompts.lastDialog().alternateCaption, "Don't Save");

    // Escape presses Cancel, and the question's close box, which answers no
    // button, keeps the edits as Cancel does.
    prompts.answerDismissed();
    EXPECT_TRUE(window->CancelClose(false));
    prompts.answerClosed();
    EXPECT_TRUE(window->CancelClose(false));
    EXPECT_TRUE(window->ContentsChanged());
    // The entry at UndoCount is the newest one; finding the edit there shows that a refused close
    // left the history alone.
    EXPECT_EQ(Designer().UndoText(Designer().UndoCount()), "Resize Band");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Rig.doriza_report")));

    // "Save" with the file dialog cancelled keeps the window.
    prompts.answerDialog(Prompts::Button::Action);
    EXPECT_TRUE(window->CancelClose(false));
    EXPECT_EQ(Designer().UndoText(Designer().UndoCount()), "Resize Band");

    // "Save" whose write fails keeps it too.
    prompts.answerDialog(Prompts::Button::Action);
    // The parent folders do not exist, so the file cannot be created there.
    prompts.answerFile(dir.filePath("no/such/folder/Rig.doriza_report"));
    EXPECT_TRUE(window->CancelClose(false));

    prompts.answerDialog(Prompts::Button::Alternate);
    // "Don't Save" only allows the close and discards nothing by itself, which is why the next
    // call can still ask and save the same edit.
    EXPECT_FALSE(window->CancelClose(false));

    prompts.answerDialog(Prompts::Button::Action);
    prompts.answerFile(dir.filePath("Rig.doriza_report"));
    EXPECT_FALSE(window->CancelClose(false));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Rig.doriza_report")));
}

TEST_F(DesignerWindow, AnUnchangedWindowClosesWithoutAsking)
{
    window->show();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(DesignerWindow, SwitchingViewsKeepsNoCacheBeforeARunAndAMissingTemplateAsksForAnother)
{
    window->SwitchView(1);
    EXPECT_EQ(window->View(), 1);
    window->SwitchView(0);
    // The cache is unset until a run fills it; looking at the preview and coming back must not
    // create one.
    EXPECT_FALSE(window->mdictWheres);
    Dictionary cache;
    cache.SetValue("RuntimeCache", true);
    window->mdictWheres = cache;
    window->OpenDocument(FolderItem(dir.filePath("missing.doriza_report")));
    // The missing file asked for another; cancelled, nothing was opened.
    EXPECT_EQ(prompts.shown().size(), 1);
}

// Only a run replaces the run-time cache: neither opening a template nor a new
// connection clears it.
TEST_F(DesignerWindow, OpeningATemplateOrANewConnectionKeepsTheRunTimeCache)
{
    Connect();
    const QString rig = dir.filePath("Rig.doriza_report");
    prompts.answerFile(rig);
    ASSERT_TRUE(Designer().SaveReport());
    Dictionary cache;
    cache.SetValue("RuntimeCache", true);
    // Tells this very cache from a new one: a replacement could also be set, but it would not hold
    // the marker.
    cache.SetValue("Marker", 7);
    window->mdictWheres = cache;
    window->OpenDocument(FolderItem(rig));
    ASSERT_TRUE(window->mdictWheres);
    EXPECT_EQ(window->mdictWheres->Lookup("Marker").toInt(), 7);
    const auto before = Designer().oDBWrapper;
    InstallDataSourceDialogs();
    const QString other = dstest::MakeDatabase(dir, "other.sqlite", {"CREATE TABLE Cues (Number INTEGER)"});
    // The text is the database kind, a comma and the UTF-8 path in Base64. Base64 uses no commas,
    // so the first comma is the only one whatever the path contains.
    window->NewConnection("SQLite," + QString::fromLatin1(other.toUtf8().toBase64()));
    // Shows that the connection was really replaced; without this the cache check below would also
    // pass if the call had done nothing.
    EXPECT_NE(Designer().oDBWrapper, before);
    ASSERT_TRUE(window->mdictWheres);
    EXPECT_EQ(window->mdictWheres->Lookup("Marker").toInt(), 7);
}

// ---- files and connection ---------------------------------------------------------------

TEST_F(DesignerWindow, OpeningWhileConnectedUsesASecondWindow)
{
    Connect();
    prompts.answerFile(dir.filePath("Rig.doriza_report"));
    ASSERT_TRUE(Designer().SaveReport());
    std::vector<winReportDesigner*> made;
    // The factory keeps every window it makes, so the test can count and inspect them. It holds
    // the local vector by reference and must not be called once the test body has ended; TearDown
    // clears it.
    winReportDesigner::SetWindowFactory([&] {
        made.push_back(new winReportDesigner());
        return made.back();
    });
    // An answer serves one dialog, and the save above used the first, so the path is queued again
    // for the open dialog.
    prompts.answerFile(dir.filePath("Rig.doriza_report"));
    window->HandleOpen();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0]->isVisible());
    EXPECT_EQ(made[0]->ctlDesigner()->ReportName(), "Rig.doriza_report");
    EXPECT_TRUE(window->ctlDesigner()->oDBWrapper);
    // The vector holds plain pointers, so the test deletes the second window itself.
    delete made[0];
}

TEST_F(DesignerWindow, SaveAsSuggestsMyReportAndSaveNeedsAConnection)
{
    window->HandleSave();
    EXPECT_TRUE(prompts.savesAsked().isEmpty());
    // Unlike Save, this asks for a file even without a connection. No answer is queued, so the
    // request is recorded and then cancelled.
    window->HandleSaveAs();
    ASSERT_EQ(prompts.savesAsked().size(), 1);
    EXPECT_EQ(prompts.savesAsked()[0].suggestedName, "MyReport");
    EXPECT_EQ(prompts.savesAsked()[0].title, "Save Report");
}

TEST_F(DesignerWindow, ConnectAsksAboutUnsavedEditsByTheReportsName)
{
    Connect();
    window->HandleConnect(); // no edit yet: no question
    EXPECT_TRUE(prompts.shown().isEmpty());

    ResizeBand();
    prompts.clear();
    prompts.answerDialog(Prompts::Button::Cancel);
    window->HandleConnect();
    EXPECT_EQ(prompts.lastDialog().message, "Do you want to save changes to this report before closing?");
    EXPECT_EQ(prompts.lastDialog().explanation, "If you don't save, your changes will be lost.");

    // Saving gives the template its name, so the next question says Rig.doriza_report instead of
    // "this report". The second ResizeBand makes sure there is an unsaved edit to ask about.
    prompts.answerFile(dir.filePath("Rig.doriza_report"));
    ASSERT_TRUE(Designer().SaveReport());
    ResizeBand();
    prompts.answerDialog(Prompts::Button::Cancel);
    window->HandleConnect();
    EXPECT_EQ(prompts.lastDialog().message, "Do you want to save changes to Rig.doriza_report before closing?");

    // "Save" whose file dialog is cancelled still goes on to the connection
    // dialog; cancelled there too, the template and its connection stay.
    Canvas().ReportPath.clear();
    prompts.answerDialog(Prompts::Button::Action);
    int connectionDialogs = 0;
    // Counts the connection dialogs. The invalid QVariant it returns stands for a cancelled
    // dialog, so no new connection is made.
    ReportKitDialogs::SetFactory("winDBConnection", [&connectionDialogs](QWidget*, const QVariantList&) {
        ++connectionDialogs;
        return QVariant();
    });
    const auto wrapper = Designer().oDBWrapper;
    window->HandleConnect();
    EXPECT_EQ(connectionDialogs, 1);
    EXPECT_EQ(Designer().oDBWrapper, wrapper);
    EXPECT_EQ(Designer().UndoText(Designer().UndoCount()), "Resize Band");

    // Cancel on the question ends the command before the connection dialog.
    prompts.answerDialog(Prompts::Button::Cancel);
    window->HandleConnect();
    EXPECT_EQ(connectionDialogs, 1);
}

TEST_F(DesignerWindow, TheSchemaZapperEmptiesOnlyDBInfo)
{
    const QString with = dir.filePath("with.doriza_report");
    // Holds a filled DBInfo between other keys, to show that it is emptied but kept as an object
    // while its neighbours keep their values.
    WriteAll(with, R"({"Name": "Rig", "DBInfo": {"Tables": [1, 2]}, "Bands": [{"type": "Body"}]})");
    EXPECT_TRUE(winReportDesigner::ZapSchema(with));
    const QJsonObject zapped = QJsonDocument::fromJson(ReadAll(with)).object();
    EXPECT_EQ(zapped.value("DBInfo").toObject(), QJsonObject());
    EXPECT_EQ(zapped.value("Name").toString(), "Rig");
    EXPECT_EQ(zapped.value("Bands"), QJsonValue(QJsonDocument::fromJson(R"([{"type": "Body"}])").array()));
    EXPECT_TRUE(ReadAll(with).contains("\n    ")); // indented

    const QString without = dir.filePath("without.doriza_report");
    // The odd spacing is deliberate: parsing and writing this JSON again would normalise the three
    // spaces, so equal bytes show that the file was not rewritten.
    const QByteArray original = R"({"Name":   "Rig"})";
    WriteAll(without, original);
    EXPECT_FALSE(winReportDesigner::ZapSchema(without));
    EXPECT_EQ(ReadAll(without), original);

    // A disk that fills part-way leaves the template whole.
    const QString large = dir.filePath("large.doriza_report");
    // Emptying DBInfo still leaves over 4000 bytes to write, far above the limit of 1000 set
    // below, so the write has to fail. Writing straight over the template would leave it cut off.
    const QByteArray big = "{\"DBInfo\": {\"Tables\": [1]}, \"Name\": \"" + QByteArray(4000, 'r') + "\"}";
    WriteAll(large, big);
    {
        // The limit lasts only for this block, so it is lifted before the file is read back.
        FileSizeLimit full(1000);
        ASSERT_TRUE(full.Active());
        EXPECT_FALSE(winReportDesigner::ZapSchema(large));
    }
    EXPECT_EQ(ReadAll(large), big);

    const QString notJson = dir.filePath("text.doriza_report");
    // The text contains the word DBInfo, so a mere search for the word would wrongly take it for a
    // template.
    WriteAll(notJson, "DBInfo, but not JSON");
    prompts.answerFile(notJson);
    window->HandleSchemaZapper();
    EXPECT_EQ(ReadAll(notJson), "DBInfo, but not JSON");
    EXPECT_EQ(prompts.shown().size(), 1); // the file dialog only
}

TEST(DesignerFileTypes, TheTemplateTypeComesFirstWithItsOwnCodes)
{
    // This test runs without the window fixture, so it creates the file types itself before it
    // looks them up.
    FileTypes::CreateAll();
    const auto type = FileTypesReportDesigner::DorizaDesigner();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->Name, "DorizaDesigner");
    EXPECT_EQ(type->Extensions, ".doriza_report");
    EXPECT_EQ(type->MacType, "YYYY");
    EXPECT_EQ(type->MacCreator, "XXXX");
    EXPECT_TRUE(type->Imported);
    EXPECT_TRUE(type->MimeType.isEmpty());
    // No such file is created here, so the type has to come from the name alone.
    EXPECT_EQ(FileType::TypeNameOfFile("a.doriza_report"), "DorizaDesigner");
    EXPECT_EQ(FileTypesReportDesigner::TextPlain()->MacType, "TEXT");
}

// ---- page setup and printing -------------------------------------------------------------

TEST_F(DesignerWindow, PrintSetupGivesTheDesignerANewSetupAtOnceAndNeverResizesAfterTheDialog)
{
    PageSetups::SetFactory([] { return std::make_shared<PrinterPageSetup>(); });
    // Starts from A4 in points, 595 by 842, so that the later width of 612 can only come from the
    // new US Letter setup.
    Canvas().SetNewPageSize(595, 842, true);
    const auto before = Designer().UndoCount();

    // Cancelled: the new setup (US Letter) stays, and the page took its paper.
    PrinterSetup::SetDialogRunner([](PrinterSetup&, QWidget*) { return false; });
    window->HandlePrintSetup();
    const auto held = std::dynamic_pointer_cast<PrinterPageSetup>(Designer().PrinterSetup());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Setup().MaxHorizontalResolution(), 300);
    EXPECT_EQ(held->Setup().MaxVerticalResolution(), 300);
    EXPECT_EQ(Canvas().GetWidth(), 612);
    // Undo history and unsaved state move separately here. Taking the new setup's paper adds one
    // undo entry without marking the template as changed; the accepted dialog further down marks
    // it as changed without adding an entry.
    EXPECT_EQ(Designer().UndoCount(), before + 1);
    EXPECT_FALSE(window->ContentsChanged());

    // Accepted with A4: the designer's own setup holds it, the page stays.
    PrinterSetup::SetDialogRunner([](PrinterSetup& setup, QWidget*) {
        setup.SetPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        return true;
    });
    window->HandlePrintSetup();
    PrinterSetup::SetDialogRunner(nullptr);
    PageSetups::SetFactory(nullptr);
    // The same object as before: the second command edits the setup the designer already holds
    // instead of asking the factory for another.
    EXPECT_EQ(Designer().PrinterSetup(), held);
    EXPECT_EQ(held->Setup().PageLayout().pageSize().id(), QPageSize::A4);
    // A4 would make this 595; the width stays because the chosen paper is not applied to the page
    // after the dialog.
    EXPECT_EQ(Canvas().GetWidth(), 612);
    EXPECT_EQ(Designer().UndoCount(), before + 1);
    EXPECT_TRUE(window->ContentsChanged());
}

TEST(DesignerPrintingPlan, PagesCopiesAndScale)
{
    struct Case {
        int first, last, copies;
        int64_t count;
        std::vector<int64_t> pages;
    };
    // Page numbers count from 1 and the resulting indexes from 0, and the range is cut to the
    // pages there are. Pages 3 to 99 of 5 give 2, 3, 4. Two copies of 1 to 3 give the whole range
    // and then the range again, not each page twice. A range from 7 lies beyond the 5 pages and
    // gives nothing.
    const Case cases[] = {
        {3, 99, 1, 5, {2, 3, 4}},
        {1, 3, 2, 3, {0, 1, 2, 0, 1, 2}},
        {0, 0, 1, 3, {0, 1, 2}}, // Qt's "all pages"
        {7, 9, 1, 5, {}},
    };
    // PageOrder takes the page count before the copies, the reverse of their order in Case.
    for (const Case& c : cases)
        EXPECT_EQ(DesignerPrinting::PageOrder(c.first, c.last, c.count, c.copies), c.pages) << c.first << "-" << c.last;
    // The smaller of the two ratios wins, so the whole page fits. For Letter both 2550/612 and
    // 3300/792 are 4.1667. For A4 the width would allow 2550/595 = 4.2857, but the height only
    // 3300/842 = 3.9192.
    EXPECT_NEAR(DesignerPrinting::FitScale(2550, 3300, 612, 792), 4.1667, 0.0001);
    EXPECT_NEAR(DesignerPrinting::FitScale(2550, 3300, 595, 842), 3.9192, 0.0001);
}

TEST_F(DesignerWindow, PrintingTwoCopiesPrintsTheRangeTwiceWithASheetBetweenEachTwoPages)
{
    // Puts the document straight into the viewer, so printing can be tested without a connection
    // or a run.
    window->ctlPreview()->ctlViewer->Document(Pages(3));
    int printerCopies = 0, nextPages = 0, dialogs = 0;
    DesignerPrinting::SetDialogRunner([&](PrinterSetup& setup, QWidget*) -> std::unique_ptr<IPrintJob> {
        ++dialogs;
        EXPECT_EQ(setup.HorizontalResolution(), 300);
        auto job = std::make_unique<RecordingJob>();
        job->first = 1;
        job->last = 3;
        job->copies = 2;
        job->printerCopies = &printerCopies;
        job->nextPages = &nextPages;
        return job;
    });
    int setupDialogs = 0;
    // Counts the call and accepts the dialog in one expression, since the raised counter is above
    // 0.
    PrinterSetup::SetDialogRunner([&](PrinterSetup&, QWidget*) { return ++setupDialogs > 0; });
    window->HandlePrint();
    window->HandlePrint();
    DesignerPrinting::SetDialogRunner(nullptr);
    PrinterSetup::SetDialogRunner(nullptr);
    EXPECT_EQ(dialogs, 2);
    // Without a designer setup each print asks for page setup again.
    EXPECT_EQ(setupDialogs, 2);
    // The copies are made by repeating the pages, so the printer is told to make one; leaving it
    // at 2 would print four sets.
    EXPECT_EQ(printerCopies, 1);
    // Three pages in two copies are 6 sheets with 5 changes between them, and two prints make 10.
    // A change after the last sheet would give 12.
    EXPECT_EQ(nextPages, 10);
    // The setup made for a print is not kept by the designer, which is why the second print asks
    // again.
    EXPECT_FALSE(Designer().PrinterSetup());
}

TEST_F(DesignerWindow, PrintingWithoutADocumentShowsNoDialog)
{
    bool asked = false;
    DesignerPrinting::SetDialogRunner([&](PrinterSetup&, QWidget*) -> std::unique_ptr<IPrintJob> {
        asked = true;
        return nullptr;
    });
    window->HandlePrint();
    // A document with no pages must be refused like no document at all, before the print dialog
    // opens.
    window->ctlPreview()->ctlViewer->Document(Pages(0));
    window->HandlePrint();
    DesignerPrinting::SetDialogRunner(nullptr);
    EXPECT_FALSE(asked);
}

// ---- running and exporting ------------------------------------------------------------------

TEST_F(DesignerWindow, ARunLeavesItsDescriptionInTheLastRunFileAndShowsItsStateInTheStatusLine)
{
    Connect();
    Canvas().AddField("Fixtures.Channel");
    const QString last = DataFolder() + "/LastReportRun.txt";
    WriteAll(last, QByteArray(200000, 'x')); // a longer earlier run: replaced whole
    window->show();
    // Returns while the report is still running. The checks up to the wait look at that running
    // state, so nothing that processes events may be put between them.
    window->HandleRun();
    EXPECT_EQ(window->lblLoadStatus()->text(), "Running report...");
    EXPECT_TRUE(window->pwStatus()->isVisible());
    EXPECT_EQ(window->View(), 1);
    EXPECT_TRUE(window->mdictWheres);

    // Building the description again must give the same bytes as the run wrote, so it may hold
    // nothing that differs from one call to the next.
    EXPECT_EQ(ReadAll(last), Designer().BuildReportJSON()->toJson());

    // Waits for both the document and the emptied status text, since either alone could be seen
    // before the run has fully ended. It gives up after ten seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->ctlPreview()->ctlViewer->Document() != nullptr && window->lblLoadStatus()->text().isEmpty(); },
        10000));
    EXPECT_FALSE(window->pwStatus()->isVisible());
    EXPECT_TRUE(window->tbMain1()->Print->isEnabled());
    EXPECT_EQ(window->View(), 1);
}

TEST_F(DesignerWindow, AReportErrorIsShownAndTheStatusLineGoesIdle)
{
    window->SwitchView(1);
    // Set by hand to look like a run in progress, so the empty text below shows that the error
    // handler cleared it.
    window->lblLoadStatus()->setText("Running report...");
    window->ctlPreview_ReportError("boom");
    EXPECT_EQ(prompts.lastDialog().message, "Report Error");
    EXPECT_EQ(prompts.lastDialog().explanation, "boom");
    EXPECT_EQ(window->lblLoadStatus()->text(), "");
    EXPECT_EQ(window->View(), 1);

    // A cancelled run goes back to the design view, whereas the error above left the preview open.
    window->ctlPreview_ReportCancelled();
    EXPECT_EQ(window->View(), 0);
}

TEST_F(DesignerWindow, HTMLPagesAreNumberedWithAsManyDigitsAsThePageCountHas)
{
    const QString folder = dir.filePath("html");
    QDir().mkpath(folder);
    winReportDesigner::ExportHTMLPages(Pages(9), FolderItem(folder));
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(names.size(), 9);
    EXPECT_EQ(names.first(), "page_1.html");
    EXPECT_EQ(names.last(), "page_9.html");

    // Ten pages need two digits, so the names run from page_01 to page_10 and sort in page order.
    // None of them equals a name from the nine-page export, hence 9 + 10 = 19 files in the folder.
    winReportDesigner::ExportHTMLPages(Pages(10), FolderItem(folder));
    names = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_TRUE(names.contains("page_01.html"));
    EXPECT_TRUE(names.contains("page_10.html"));
    EXPECT_TRUE(names.contains("page_1.html")); // the older export stays
    EXPECT_EQ(names.size(), 19);
}

TEST_F(DesignerWindow, ExportingHTMLWithoutADocumentAsksForNoFolder)
{
    window->HandleExportHTML();
    EXPECT_TRUE(prompts.shown().isEmpty());
    window->ctlPreview()->ctlViewer->Document(Pages(2));
    prompts.answerFile(dir.path());
    window->HandleExportHTML();
    // Counts from the start of the test, so the one prompt belongs to the second call and the
    // first showed none.
    EXPECT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("page_2.html")));
}

// ---- editing ---------------------------------------------------------------------------------

TEST_F(DesignerWindow, TheDataFilterReturnsToTheDesignViewBeforeItNeedsAConnection)
{
    window->SwitchView(1);
    window->HandleDataFilter();
    // The view changes even though the command then stops for want of a connection.
    EXPECT_EQ(window->View(), 0);
    EXPECT_TRUE(prompts.messages().contains("You are not connected to a database."));
}

TEST_F(DesignerWindow, UndoAndRedoWithEmptyHistoriesChangeNothing)
{
    // Emptied by hand, so the undo meets an empty list whatever setting up the window may have
    // recorded.
    Canvas().aroUndo.clear();
    const double height = Canvas().aroBands[2]->Height;
    window->HandleUndo();
    window->HandleRedo();
    EXPECT_EQ(Canvas().aroBands[2]->Height, height);
}

TEST_F(DesignerWindow, AStylesFileThatCannotBeReadIsToldAndTheWindowStillOpens)
{
    QFile styles(DataFolder() + "/Styles");
    ASSERT_TRUE(styles.open(QIODevice::WriteOnly));
    styles.write("{ not json");
    styles.close();
    // The window was built before this file was written, so styles may already be in memory.
    // Discarding them makes show read the broken file.
    PAF_PrintKit::DiscardStyles();
    EXPECT_NO_THROW(window->show());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(prompts.messages().size(), 1);
    // Only the start is compared, as the rest of the message carries the details of the failure.
    EXPECT_TRUE(prompts.messages().front().startsWith("PAF_PrintKit.LoadStyles - ")) << prompts.messages().front().toStdString();
}
