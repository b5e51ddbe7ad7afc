/*
 * Takes the report designer window through its life: opening and closing, reading and saving
 * templates, running reports and exporting pages as HTML. Answers are queued in the scripted
 * prompts before the action that asks, and results are read from the window's state, the recorded
 * prompts and the files on disk. The four suites are aliases of one fixture, so they share its
 * setup and differ in name. Tests that need data open the window on a prepared database; the
 * others build a bare window without one. Closing a window ends its run and gives up its database
 * at once, while the window object itself goes later, when events are served.
 */
#include "OrvDesignerFixture.h"

#include "../UserSteps.h"

#include "reports/kit/document/Document.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/thread/RKT_Thread.h"
#include "common/FileTypes.h"
#include "reports/ReportTemplateFileType.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/tbMainORV.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QJsonDocument>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>

using namespace orvdesignertest;

namespace {

QString SaveTitle() { return QStringLiteral("Save Report"); }

// The text with every blank, tab and line end taken out.
QByteArray Squeezed(QByteArray text)
{
    // Each replace changes the text in place and returns it, so the calls can be chained. Blanks
    // inside string values go too, so the result suits only comparison with a text that has none,
    // such as kLastMember.
    text.replace(' ', "").replace('\n', "").replace('\r', "").replace('\t', "");
    return text;
}

// The second closing brace is the template's own, so a file that ends with this has orv_data as
// its last member. Compared as text, since parsing into a QJsonObject would lose the order of the
// members.
const QByteArray kLastMember = R"("orv_data":{"report_type":"rig_data","orv_version":1.4,"orv_settings":""}})";

// The designer's bands as "type height", in order.
QStringList BandsAndHeights(winReportDesignerORV* w)
{
    // Gives entries such as "Body 40". Lists taken before and after an action show whether it
    // touched a band.
    QStringList bands;
    for (const auto& band : w->ctlDesigner()->GetDesigner()->aroBands)
        bands << band->BandType + QLatin1Char(' ') + QString::number(band->Height);
    return bands;
}

} // namespace

// ---- the window ------------------------------------------------------------------------

using OrvWindow = OrvDesignerTest;

TEST_F(OrvWindow, OpenedOnATemplateItHoldsTheDatabaseAloneAndClosingUneditedAsksNothingAndDeletesIt)
{
    const QString path = WriteTemplate("Rig.orv_report", ChannelTemplate());
    ORV_ReportDB::IReportDBFilePtr db = Prepared();
    // Read before the pointer is moved into the window, after which db is empty.
    const QString dbFile = db->GetDatabaseFile().NativePath();
    QPointer<winReportDesignerORV> w = winReportDesignerORV::openDesigner(std::move(db), FolderItem(path));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    // The window must be the sole owner. One more reference held elsewhere would keep the database
    // alive after closing, and its file would not be deleted.
    EXPECT_EQ(w->CurrentORVReport.use_count(), 1);
    EXPECT_EQ(w->ctlDesigner()->ORVReportType, "rig_data");
    EXPECT_EQ(w->ctlDesigner()->ReportName(), "Rig.orv_report");
    EXPECT_FALSE(w->ContentsChanged());
    EXPECT_EQ(w->ppView()->currentIndex(), 0);
    ASSERT_TRUE(QFile::exists(dbFile));

    EXPECT_TRUE(w->close());
    EXPECT_TRUE(prompts.shown().isEmpty());
    // The file goes during close() itself, before any events are served.
    EXPECT_FALSE(QFile::exists(dbFile));
    // The window is deleted from the event loop, so the QPointer clears only after events have
    // been served.
    previewtest::Serve(20);
    EXPECT_FALSE(w);
}

TEST_F(OrvWindow, ItIsBuiltCentredAndShownWhereATemplatePlacedIt)
{
    auto* w = new winReportDesignerORV();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On an 800 by 600 screen the centre is (399, 299); a window of 1000 by 700 then starts at
    // (-101, -51). Negative positions are therefore right for a window larger than the screen.
    EXPECT_EQ(w->pos(), screen.center() - QPoint(w->width() / 2, w->height() / 2));
    // Where a template's window suggestion puts it: the offscreen screen is
    // smaller than the window as built, so no suggestion fits it here.
    w->setGeometry(10, 20, 700, 500);
    // Show must leave the geometry alone. Centring again here would undo the place a template
    // asked for.
    w->Show();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->geometry(), QRect(10, 20, 700, 500));
    delete w;
}

TEST_F(OrvWindow, WithoutADatabaseNoWindowIsOpened)
{
    // A null result is how the caller learns that nothing was opened.
    EXPECT_EQ(winReportDesignerORV::openDesigner(nullptr), nullptr);
    EXPECT_TRUE(KitWindows().isEmpty());
}

TEST_F(OrvWindow, AChangedTemplateAsksBeforeClosingAndOnlyARealSaveOrDontSaveCloses)
{
    const QString path = WriteTemplate("Rig.orv_report", ChannelTemplate());
    // Kept to show at the end that Don't Save leaves the file byte for byte as it was.
    const QByteArray before = Bytes(path);
    winReportDesignerORV* w = Open(path);
    w->HandleChangeToLandscape();
    ASSERT_TRUE(w->ContentsChanged());

    // Queued first because close() asks, and uses the answer, before it returns.
    prompts.answerDialog(Prompts::Button::Cancel);
    EXPECT_FALSE(w->close());
    // A copy, so the checks below read this question whatever is asked later.
    const Prompts::Dialog asked = prompts.lastDialog();
    EXPECT_EQ(asked.message, "Do you want to save changes to Rig.orv_report before closing?");
    EXPECT_EQ(asked.explanation, "Do you want to save changes to this report before closing? Any pending changes will be lost.");
    EXPECT_EQ(asked.actionCaption, "Save");
    EXPECT_EQ(asked.cancelCaption, "Cancel");
    EXPECT_EQ(asked.alternateCaption, "Don't Save");
    // Dismissing the question is scripted apart from pressing Cancel, and must keep the window
    // just the same.
    prompts.answerDismissed();
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    // The question's close box answers no button: the edits stay, as on Cancel.
    prompts.answerClosed();
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->ContentsChanged());

    // The plain pointer dangles once the window is deleted; this one turns null and can be tested.
    QPointer<winReportDesignerORV> alive = w;
    // Alternate is the button captioned "Don't Save" above.
    prompts.answerDialog(Prompts::Button::Alternate);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(Bytes(path), before);
    previewtest::Serve(20);
    EXPECT_FALSE(alive);
}

TEST_F(OrvWindow, ExitAsksAboutTheChangedTemplateAndACancelKeepsTheWindow)
{
    winReportDesignerORV* w = Open(WriteTemplate("Rig.orv_report", ChannelTemplate()));
    w->HandleChangeToLandscape();
    prompts.answerDialog(Prompts::Button::Cancel);
    // True even though the user cancels, so the result does not tell whether the window closed.
    EXPECT_TRUE(w->ChooseMenuItem("FileQuit"));
    EXPECT_EQ(prompts.lastDialog().message, "Do you want to save changes to Rig.orv_report before closing?");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->CurrentORVReport);
}

TEST_F(OrvWindow, SaveWithACancelledFileChoiceKeepsANewTemplateOpen)
{
    // Opened without a template, the report has no file yet, so saving has to ask for one.
    winReportDesignerORV* w = Open();
    w->HandleChangeToLandscape();
    prompts.answerDialog(Prompts::Button::Action);
    // The second answer in the queue: Save is pressed first, then the file dialog is cancelled,
    // which an empty path stands for.
    prompts.answerFile(QString());
    // Nothing was written, so choosing Save must not be enough to close and lose the edit.
    EXPECT_FALSE(w->close());
    ASSERT_EQ(prompts.savesAsked().size(), 1);
    EXPECT_EQ(prompts.savesAsked().first().title, SaveTitle());
    EXPECT_EQ(prompts.savesAsked().first().suggestedName, "MyReport");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->CurrentORVReport);
}

TEST_F(OrvWindow, ClosingDuringARunWaitsForTheRunBeforeTheDatabaseGoes)
{
    // The query below adds 59,998 rows, i running from 3 to 60000. It is run on the prepared
    // database before the window takes it over.
    ORV_ReportDB::IReportDBFilePtr db = Prepared();
    // Enough rows that the run is still going when the window closes.
    ASSERT_TRUE(db->GetDatabase()->SQLExecute("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
                                              "INSERT INTO Fixtures (Channel, UUID) SELECT i, 'U' || i FROM n"));
    const QString dbFile = db->GetDatabaseFile().NativePath();
    winReportDesignerORV* w
        = winReportDesignerORV::openDesigner(std::move(db), FolderItem(WriteTemplate("Rig.orv_report", ChannelTemplate())));
    w->HandleRun();
    ASSERT_TRUE(w->ctlPreview()->rptThread);
    // HandleRun returns while the report is still being made. Without this wait close() might come
    // before the thread has started, and the test would prove nothing.
    ASSERT_TRUE(previewtest::WaitFor([w] { return w->ctlPreview()->rptThread->IsRunning(); }, 5000));
    EXPECT_TRUE(w->close());
    // The window can still be read here because its deletion waits for events to be served.
    EXPECT_FALSE(w->ctlPreview()->rptThread->IsRunning());
    // The designer's connection has to be let go as well before the database file can be removed.
    EXPECT_FALSE(w->ctlDesigner()->oDBWrapper);
    EXPECT_FALSE(QFile::exists(dbFile));
}

TEST_F(OrvWindow, TwoWindowsOnOneTemplateEachHoldTheirOwnDatabaseFile)
{
    const QString path = WriteTemplate("Rig.orv_report", ChannelTemplate());
    winReportDesignerORV* a = Open(path);
    winReportDesignerORV* b = Open(path);
    const QString fileA = a->CurrentORVReport->GetDatabaseFile().NativePath();
    const QString fileB = b->CurrentORVReport->GetDatabaseFile().NativePath();
    EXPECT_NE(fileA, fileB);
    // Closing the first must not disturb the second, which the run below puts to use.
    a->close();
    EXPECT_FALSE(QFile::exists(fileA));
    EXPECT_TRUE(QFile::exists(fileB));
    EXPECT_TRUE(RunToEnd(b));
    ASSERT_TRUE(b->ctlPreview()->ctlViewer->Document());
}

// ---- template documents ------------------------------------------------------------------

using OrvDocuments = OrvDesignerTest;

TEST_F(OrvDocuments, SavedTemplatesEndWithTheProgramsSectionCompactOrIndented)
{
    const QString path = WriteTemplate("Rig.orv_report", ChannelTemplate());
    winReportDesignerORV* w = Open(path);
    const QString copy = folder + "/Copy.orv_report";
    prompts.answerFile(copy);
    w->HandleSaveAs();
    ASSERT_EQ(prompts.savesAsked().size(), 1);
    // The suggestion is the fixed name, although the report was opened from Rig.orv_report.
    EXPECT_EQ(prompts.savesAsked().first().suggestedName, "MyReport");
    const QByteArray compact = Bytes(copy);
    EXPECT_TRUE(compact.endsWith(kLastMember)) << compact.right(120).toStdString();
    // The template read in already had this section. Writing must replace it, not add a second
    // one.
    EXPECT_EQ(compact.count("\"orv_data\""), 1);

    // The copy is now the report's own file: Save writes it indented.
    ResizeBand(w);
    // No answer is queued: Save has to reuse the file chosen for Save As.
    w->HandleSave();
    const QByteArray indented = Bytes(copy);
    // A line end followed by four blanks is how an indented file shows itself; the compact form
    // has none.
    EXPECT_TRUE(indented.contains("\n    "));
    EXPECT_TRUE(Squeezed(indented).endsWith(kLastMember));
    const QJsonObject data = QJsonDocument::fromJson(indented).object().value("orv_data").toObject();
    // QJsonObject returns its keys sorted, so this list is alphabetical and says nothing of the
    // order in the file.
    EXPECT_EQ(data.keys(), (QStringList{"orv_settings", "orv_version", "report_type"}));
    // The version must stay a number; written as the text "1.4" it would fail here.
    EXPECT_TRUE(data.value("orv_version").isDouble());
}

TEST_F(OrvDocuments, OpenKeepsEachReportTypeAndWritesVersionOnePointFourAndEmptySettings)
{
    winReportDesignerORV* w = Open();
    for (const char* type : {"rig_data", "positions", "wheel_load", "cue_list", "preset_doc", "channel_usage", "timecode"}) {
        // A text alone: the other types have no Fixtures table to draw on.
        QJsonObject body = enginetest::Template({enginetest::Band("Body", 0, {enginetest::Text("t", "Title")})},
                                                {{"Connection", QJsonObject{{"db", "sqlite"}, {"dbFile", ""}}}});
        // Deliberately unlike what is written: 9.9 has to come back as 1.4 and "x" as an empty
        // text, so values merely carried over would be noticed.
        body.insert("orv_data", QJsonObject{{"report_type", type}, {"orv_version", 9.9}, {"orv_settings", "x"}});
        const QString path = WriteTemplate(QString("%1.orv_report").arg(type), body);
        prompts.answerFile(path);
        w->HandleOpen();
        ASSERT_TRUE(w->CurrentORVReport) << type;
        EXPECT_EQ(w->CurrentORVReport->GetReportType(), type);
        EXPECT_EQ(w->ctlDesigner()->ORVReportType, type);
        EXPECT_EQ(w->DocumentFile().NativePath(), QDir::toNativeSeparators(path));
        // Loading a template must not count as an edit, or closing right after would ask to save.
        EXPECT_FALSE(w->ContentsChanged()) << type;
        ResizeBand(w);
        w->HandleSave();
        const QJsonObject data = QJsonDocument::fromJson(Bytes(path)).object().value("orv_data").toObject();
        EXPECT_EQ(data.value("report_type").toString(), type);
        EXPECT_EQ(data.value("orv_version").toDouble(), 1.4) << type;
        EXPECT_EQ(data.value("orv_settings").toString(), "") << type;
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

TEST_F(OrvDocuments, AFileThatIsNoTemplateIsRefusedAndThePreviousDesignStillRunsAndSaves)
{
    const QString path = WriteTemplate("Rig.orv_report", ChannelTemplate());
    winReportDesignerORV* w = Open(path);
    // Holding a reference keeps the object alive, so equal pointers later do mean the same
    // database and not a new one at a reused address.
    const auto database = w->CurrentORVReport;
    const QString dbFile = database->GetDatabaseFile().NativePath();
    // In turn: no orv_data section at all, a report type that is not known (a blank in place of
    // the underscore), and a section that lacks its report_type.
    const QJsonObject refused[] = {
        ChannelTemplate(QString()),
        ChannelTemplate("rig data"),
        ChannelTemplate("rig_data", {{"orv_version", 1.4}, {"orv_settings", ""}}),
    };
    for (const QJsonObject& body : refused) {
        // Drops the previous turn's messages, so that exactly one is expected each time.
        prompts.clear();
        prompts.answerFile(WriteTemplate("Other.orv_report", body));
        w->HandleOpen();
        EXPECT_EQ(prompts.messages(), QStringList{"File does not appear to be an ORV report template."});
        EXPECT_EQ(w->CurrentORVReport, database);
        EXPECT_EQ(w->DocumentFile().NativePath(), QDir::toNativeSeparators(path));
    }
    EXPECT_TRUE(QFile::exists(dbFile));
    // Being unchanged is not enough; the design kept must still be connected and able to run.
    EXPECT_TRUE(RunToEnd(w));
    ASSERT_TRUE(w->ctlPreview()->ctlViewer->Document());
    EXPECT_GE(w->ctlPreview()->ctlViewer->Document()->PageCount(), 1);
    ResizeBand(w);
    w->HandleSave();
    EXPECT_TRUE(Squeezed(Bytes(path)).endsWith(kLastMember));
}

TEST_F(OrvDocuments, AFileWhoseDataCannotBePreparedKeepsTheWindowOnItsDatabase)
{
    const QString path = WriteTemplate("Rig.orv_report", ChannelTemplate());
    winReportDesignerORV* w = Open(path);
    const auto database = w->CurrentORVReport;
    // Takes the source away after the window's own database was filled. Preparing the next
    // database fails while the open one still has its data.
    ASSERT_TRUE(show->SQLExecute("DROP TABLE Fixtures"));
    prompts.answerFile(WriteTemplate("Other.orv_report", ChannelTemplate()));
    w->HandleOpen();
    EXPECT_EQ(prompts.messages(), QStringList{"The report data could not be prepared."});
    EXPECT_EQ(w->CurrentORVReport, database);
    EXPECT_EQ(w->DocumentFile().NativePath(), QDir::toNativeSeparators(path));
    // The progress wheel must not be left turning after the failure.
    EXPECT_FALSE(w->pwStatus()->isVisible());
    EXPECT_TRUE(w->ctlDesigner()->oDBWrapper);
}

TEST_F(OrvDocuments, ATemplateThatCannotBeReadIsToldAndTheShownDesignStaysWithItsDatabaseFileAndTitle)
{
    const QString rig = WriteTemplate("Rig.orv_report", ChannelTemplate());
    winReportDesignerORV* w = Open(rig);
    // An unsaved edit gives the failed opening something to lose: an undo step, a changed height
    // and the changed mark.
    ResizeBand(w);
    const auto database = w->CurrentORVReport;
    const QString dbFile = database->GetDatabaseFile().NativePath();
    const auto wrapper = w->ctlDesigner()->oDBWrapper;
    const QStringList bands = BandsAndHeights(w);
    const int64_t steps = w->ctlDesigner()->UndoCount();
    const QString title = w->windowTitle();
    ASSERT_TRUE(w->ContentsChanged());

    // The position should be an array of numbers. The uid is given because the explanation has to
    // name the item.
    const QJsonObject oval{{"type", "oval"}, {"uid", "Oval1"}, {"position", "x"}};
    const struct {
        const char* name;
        QJsonValue bands;
        const char* explanation;
    } cases[] = {
        {"an oval whose position is a text", QJsonArray{enginetest::Band("Body", 0, {oval})},
         "The \"position\" of the oval item \"Oval1\" is not an array."},
        {"a band whose items are no array",
         QJsonArray{QJsonObject{{"type", "Body"}, {"top", 0}, {"height", 40}, {"Items", "none"}}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject body = ChannelTemplate();
        body["Bands"] = c.bands;
        const QString path = WriteTemplate("Broken.orv_report", body);
        const QByteArray before = Bytes(path);
        prompts.clear();
        prompts.answerFile(path);
        w->ChooseMenuItem("FileOpen");
        const auto shown = prompts.shown();
        // The file choice is recorded among the prompts too, so dialogs are counted apart: one
        // error, told once.
        ASSERT_EQ(std::count_if(shown.begin(), shown.end(),
                                [](const auto& s) { return s.kind == ScriptedPrompts::Shown::Kind::Dialog; }),
                  1);
        EXPECT_EQ(prompts.lastDialog().message, "Invalid File");
        // A null explanation means that only the message is checked for this case.
        if (c.explanation) {
            EXPECT_EQ(prompts.lastDialog().explanation, c.explanation);
        }
        // Everything of the shown design is as it was.
        EXPECT_EQ(w->CurrentORVReport, database);
        EXPECT_TRUE(QFile::exists(dbFile));
        EXPECT_EQ(w->ctlDesigner()->oDBWrapper, wrapper);
        EXPECT_TRUE(wrapper->GetDB()->IsConnected());
        // The canvas holds the connection beside the designer control, and the two must not drift
        // apart.
        EXPECT_EQ(Canvas(w).oDBWrapper, wrapper);
        EXPECT_EQ(BandsAndHeights(w), bands);
        EXPECT_EQ(w->ctlDesigner()->UndoCount(), steps);
        EXPECT_EQ(w->ctlDesigner()->ReportName(), "Rig.orv_report");
        EXPECT_EQ(w->DocumentFile().NativePath(), QDir::toNativeSeparators(rig));
        EXPECT_EQ(w->windowTitle(), title);
        EXPECT_TRUE(w->ContentsChanged());
        EXPECT_EQ(Bytes(path), before);
    }

    // It still runs on its database, and Save writes it, edit included, to its own file.
    EXPECT_TRUE(RunToEnd(w));
    ASSERT_TRUE(w->ctlPreview()->ctlViewer->Document());
    // The run left the preview page showing; this returns to the design before saving.
    w->SwitchView(0);
    w->HandleSave();
    // The prompts were last cleared inside the loop, so this covers the run and the save: a report
    // with a file of its own asks for none.
    EXPECT_TRUE(prompts.savesAsked().isEmpty());
    EXPECT_TRUE(Squeezed(Bytes(rig)).endsWith(kLastMember));
    QStringList saved;
    // QString::number writes a whole double without a fraction, 40.0 as "40", so these texts can
    // match those of BandsAndHeights.
    for (const QJsonValue& band : QJsonDocument::fromJson(Bytes(rig)).object().value("Bands").toArray())
        saved << band["type"].toString() + ' ' + QString::number(band["height"].toDouble());
    // ResizeBand adds its 10 to the band at index 2, so the first three entries include the edited
    // one.
    EXPECT_EQ(saved.mid(0, 3), bands.mid(0, 3));
}

TEST_F(OrvDocuments, ACancelledOpenChangesNothingAndTheDialogsOfferOnlyTemplates)
{
    winReportDesignerORV* w = Open();
    const auto database = w->CurrentORVReport;
    prompts.answerFile(QString());
    w->HandleOpen();
    EXPECT_EQ(w->CurrentORVReport, database);
    // With a single entry in the list the dialogs offer no choice such as all files.
    const auto filter = ReportTemplateFileFilter();
    ASSERT_EQ(filter.size(), 1);
    EXPECT_EQ(filter.first().name, "ReportTemplate");
    EXPECT_EQ(filter.first().patterns, QStringList{"*.orv_report"});
}

TEST_F(OrvDocuments, CancellingTheConnectionWindowOfAnOpenedTemplateLeavesANewReportAndTheFilesUntouched)
{
    const QString rig = WriteTemplate("Rig.orv_report", RigTemplate());
    QJsonObject server = ChannelTemplate();
    // The other templates name a sqlite file; a server connection is what brings up the connection
    // window.
    server["Connection"] = QJsonObject{{"db", "MySQL"}, {"host", "db.example"}, {"port", 3306}, {"name", "show"}, {"user", "lx"}};
    const QString serverPath = WriteTemplate("Server.orv_report", server);
    const QByteArray rigBytes = Bytes(rig), serverBytes = Bytes(serverPath);
    winReportDesignerORV* w = Open(rig);
    QStringList asked;
    // Takes the place of the connection window and records the first argument it is given.
    ReportKitDialogs::SetFactory("winDBConnection", [&asked](QWidget*, const QVariantList& args) {
        asked << args.value(0).toString();
        return QVariant(); // Cancel
    });
    prompts.answerFile(serverPath);
    usersteps::ChooseFromMenuBar(w, *w->Menus(), "FileMenu", "FileOpen");

    // One text joined by commas: kind, host, port, database name and user, as they stand in the
    // template.
    EXPECT_EQ(asked, QStringList{"MySQL,db.example,3306,show,lx"});
    ASSERT_EQ(prompts.messages(), QStringList{"Connection Error"});
    EXPECT_EQ(prompts.lastDialog().explanation, "Couldn't connect to the database.");
    // The designer is the new report it was reset to before the connection.
    QStringList bands;
    for (const auto& band : Canvas(w).aroBands)
        bands << band->BandType;
    // Unlike a refused file, this one replaces the shown design before the connection is tried, so
    // a cancel leaves the five bands of a new report and not Rig's.
    EXPECT_EQ(bands, (QStringList{"ReportHeader", "Header", "Body", "Footer", "ReportFooter"}));
    EXPECT_FALSE(w->ctlDesigner()->oDBWrapper);
    EXPECT_TRUE(w->ctlDesigner()->ReportName().isEmpty());
    EXPECT_FALSE(w->ContentsChanged());
    EXPECT_EQ(Bytes(rig), rigBytes);
    EXPECT_EQ(Bytes(serverPath), serverBytes);
}

TEST_F(OrvDocuments, AnOpenedTemplateRunsOnItsNewPreparedDatabase)
{
    winReportDesignerORV* w = Open();
    prompts.answerFile(WriteTemplate("Rig.orv_report", ChannelTemplate()));
    w->HandleOpen();
    // The template names no database file, so a finished run shows that it was joined to the newly
    // prepared one.
    ASSERT_TRUE(RunToEnd(w));
    const RKT_Doriza::DocumentPtr doc = w->ctlPreview()->ctlViewer->Document();
    ASSERT_TRUE(doc);
    EXPECT_GE(doc->PageCount(), 1);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

TEST_F(OrvDocuments, SaveAndSaveAsWithoutAConnectionDoNothing)
{
    // Built directly and not through openDesigner, so it has no database and nothing to save.
    auto* w = new winReportDesignerORV();
    w->HandleSave();
    w->HandleSaveAs();
    EXPECT_TRUE(prompts.shown().isEmpty());
    delete w;
}

TEST_F(OrvDocuments, TheTemplateFileTypeIsTheLastSetMadeAtStartUp)
{
    // Must come first: the type checked below is set up by this call.
    FileTypes::CreateAll();
    const FileTypePtr type = FileTypesReportTemplate::ReportTemplate();
    ASSERT_TRUE(type);
    // Both ways of reaching the type must give the same object, not two equal ones.
    EXPECT_EQ(type, ReportTemplateFileType());
    EXPECT_EQ(type->Name, "ReportTemplate");
    EXPECT_EQ(type->Extensions, ".orv_report");
    EXPECT_EQ(type->MacType, "YYYY");
    EXPECT_TRUE(type->Imported);
    EXPECT_TRUE(type->IsRegistered());
    // Letter case does not matter in the extension, but a name that is the extension alone has no
    // report name and is refused.
    EXPECT_TRUE(IsReportTemplateFileName("Rig.ORV_REPORT"));
    EXPECT_FALSE(IsReportTemplateFileName(".orv_report"));
}

// ---- running -----------------------------------------------------------------------------

using OrvRun = OrvDesignerTest;

TEST_F(OrvRun, EachRunLeavesItsDefinitionInLastReportRun)
{
    winReportDesignerORV* w = Open(WriteTemplate("Rig.orv_report", ChannelTemplate()));
    ASSERT_TRUE(RunToEnd(w));
    const QString last = PreferencesModule::AppDataFolder().Child("LastReportRun.txt").NativePath();
    const QJsonObject written = QJsonDocument::fromJson(Bytes(last)).object();
    EXPECT_EQ(written.value("orv_data").toObject().value("report_type").toString(), "rig_data");
    // The template calls itself "Rig"; the definition of the run carries the file's name instead.
    EXPECT_EQ(written.value("Name").toString(), "Rig.orv_report");
    EXPECT_EQ(w->ppView()->currentIndex(), 1);
    EXPECT_TRUE(w->lblLoadStatus()->text().isEmpty());
    EXPECT_TRUE(FindToolItemByName(w->tbMain1(), "Print")->isEnabled());
}

TEST_F(OrvRun, AFailedQueryWithoutASchemaLeavesTheToolbarsPrintOnAndTheMenusPrintOff)
{
    // No connection kind: the template runs on an empty database of its own.
    QJsonObject body = ChannelTemplate();
    body["Connection"] = QJsonObject{{"db", ""}};
    winReportDesignerORV* w = Open(WriteTemplate("Rig.orv_report", body));
    ASSERT_TRUE(w->ctlDesigner()->oDBWrapper);
    int finished = 0;
    // The window's own handler is kept and called from the new one, as it does the window's work
    // at the end of a run. Replacing it outright would leave that undone.
    const auto handler = w->ctlPreview()->ReportFinished;
    w->ctlPreview()->ReportFinished = [&finished, handler] {
        ++finished;
        handler();
    };
    // Leaves only what the run itself says for the check below.
    prompts.clear();
    QTest::mouseClick(w->tbMain1()->widgetForAction(FindToolItemByName(w->tbMain1(), "Run")), Qt::LeftButton);
    ASSERT_TRUE(previewtest::WaitFor([&] { return finished > 0; }, 20000));
    ASSERT_EQ(prompts.messages(), QStringList{"Report Error"});
    EXPECT_TRUE(prompts.lastDialog().explanation.contains("no such table")) << prompts.lastDialog().explanation.toStdString();
    const RKT_Doriza::DocumentPtr shown = w->ctlPreview()->ctlViewer->Document();
    ASSERT_TRUE(shown);
    // After the failure the viewer holds a document without pages, not null. That is enough for
    // the toolbar's Print.
    EXPECT_EQ(shown->PageCount(), 0);
    // The toolbar asks for a connection and a document, the menu for the schema as well.
    EXPECT_TRUE(FindToolItemByName(w->tbMain1(), "Print")->isEnabled());
    // Brings the menu items' enabled states up to date before they are read.
    w->RefreshMenus();
    EXPECT_FALSE(w->MenuItemNamed("FilePrint")->Enabled);
    EXPECT_FALSE(w->MenuItemNamed("FileExport")->Enabled);
    // Print over no page asks nothing.
    prompts.clear();
    QTest::mouseClick(w->tbMain1()->widgetForAction(FindToolItemByName(w->tbMain1(), "Print")), Qt::LeftButton);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(OrvRun, AnUnwritableLastRunFileIsSilent)
{
    winReportDesignerORV* w = Open(WriteTemplate("Rig.orv_report", ChannelTemplate()));
    // A folder in the file's place cannot be written, whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(PreferencesModule::AppDataFolder().Child("LastReportRun.txt").NativePath()));
    // Writing this file is a side matter: its failure must neither stop the run nor be told.
    EXPECT_TRUE(RunToEnd(w));
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(w->ctlPreview()->ctlViewer->Document());
}

TEST_F(OrvRun, TheStatusLineShowsPointerAndBandCoordinates)
{
    auto* w = new winReportDesignerORV();
    struct Case {
        int64_t x, y;
        const char* text;
    };
    // Covers a negative coordinate and a large one, which must appear without thousands
    // separators.
    for (const Case& c : {Case{120, 45, "(120, 45)"}, Case{-3, 12, "(-3, 12)"}, Case{1234567, 0, "(1234567, 0)"}}) {
        w->ctlDesigner_MouseCoordinates(c.x, c.y);
        EXPECT_EQ(w->lblLoadStatus()->text(), c.text);
    }
    w->ctlDesigner_BandCoordinates("Body", 10, 4);
    EXPECT_EQ(w->lblBandCoordinates()->text(), " Band: Body  (10, 4)");
    // Uses the same label as the pointer's coordinates, so the later of the two is what shows.
    w->ctlDesigner_LoadStatusUpdate("Scanning");
    EXPECT_EQ(w->lblLoadStatus()->text(), "Scanning");
    delete w;
}

TEST_F(OrvRun, AReportErrorIsShownAndLeavesThePreviewWithTheWheelHidden)
{
    winReportDesignerORV* w = Open(WriteTemplate("Rig.orv_report", ChannelTemplate()));
    w->SwitchView(1);
    // Sets up by hand what a run shows, the preview page and the turning wheel, so the handler can
    // be tested without a failing report.
    w->pwStatus()->show();
    w->ctlPreview_ReportError("x");
    EXPECT_EQ(prompts.lastDialog().message, "Report Error");
    EXPECT_EQ(prompts.lastDialog().explanation, "x");
    EXPECT_EQ(w->ppView()->currentIndex(), 1);
    EXPECT_FALSE(w->pwStatus()->isVisible());
    EXPECT_TRUE(w->lblLoadStatus()->text().isEmpty());
}

TEST_F(OrvRun, GoingBackToDesignDuringARunStopsItAndHidesTheWheel)
{
    winReportDesignerORV* w = Open(WriteTemplate("Rig.orv_report", ChannelTemplate()));
    w->HandleRun();
    // Called straight after the start, so it has to cope with a run at any stage.
    w->HandleDesign();
    EXPECT_EQ(w->ppView()->currentIndex(), 0);
    EXPECT_FALSE(w->pwStatus()->isVisible());
    // The thread must have stopped by the time HandleDesign returns; nothing waits for it here.
    EXPECT_FALSE(w->ctlPreview()->rptThread->IsRunning());
    // Back on the design page a second Design changes nothing.
    w->lblLoadStatus()->setText("kept");
    w->HandleDesign();
    EXPECT_EQ(w->lblLoadStatus()->text(), "kept");
}

TEST_F(OrvRun, StylesGoesBackToTheDesignAndOpensTheStyleEditorOnTheGatheredStyles)
{
    winReportDesignerORV* w = Open(WriteTemplate("Rig.orv_report", ChannelTemplate()));
    QStringList editors;
    // Records whether the editor is opened with the designer as its parent, then answers as if it
    // had been accepted.
    ReportKitDialogs::SetFactory("winStyleEditor", [&](QWidget* parent, const QVariantList&) {
        editors << (parent == w ? "over the designer" : "elsewhere");
        return QVariant(true);
    });
    w->SwitchView(1);
    w->tbMain1_Action("Styles");
    EXPECT_EQ(w->ppView()->currentIndex(), 0);
    EXPECT_EQ(editors, QStringList{"over the designer"});
    // The styles are gathered from the design before the editor opens, so the default one must be
    // there.
    EXPECT_TRUE(PAF_PrintKit::EnsureStyles().HasKey("DefaultStyle"));
}

// ---- HTML export -------------------------------------------------------------------------

using OrvHTMLExport = OrvDesignerTest;

namespace {

RKT_Doriza::DocumentPtr Pages(int count)
{
    // The pages hold no items, which suffices for tests of file names and of writing.
    auto document = std::make_shared<RKT_Doriza::Document>();
    for (int i = 0; i < count; ++i)
        document->AppendPage(std::make_shared<RKT_Doriza::Page>(612, 792));
    return document;
}

// Sorted by name. With page numbers padded to one width this is also the page order, so the first
// and last entries are the first and last pages.
QStringList HtmlFiles(const QString& folder) { return QDir(folder).entryList({"*.html"}, QDir::Files, QDir::Name); }

} // namespace

TEST_F(OrvHTMLExport, PageNumbersHaveAsManyDigitsAsThePageCount)
{
    struct Case {
        int pages;
        const char* first;
        const char* last;
    };
    // The counts lie where the width changes: 9 pages need one digit, 10 need two and 100 need
    // three. Without the padding page_10 would sort before page_2.
    for (const Case& c : {Case{9, "page_1.html", "page_9.html"}, Case{10, "page_01.html", "page_10.html"},
                          Case{100, "page_001.html", "page_100.html"}}) {
        const QString out = dir.filePath(QString("html%1").arg(c.pages));
        QDir().mkpath(out);
        EXPECT_TRUE(winReportDesignerORV::WriteHTMLPages(Pages(c.pages), FolderItem(out)));
        const QStringList files = HtmlFiles(out);
        ASSERT_EQ(files.size(), c.pages);
        EXPECT_EQ(files.first(), c.first);
        EXPECT_EQ(files.last(), c.last);
    }
}

TEST_F(OrvHTMLExport, AnExportReplacesItsPagesLeavesOthersAndOpensTheFolder)
{
    auto* w = new winReportDesignerORV();
    const QString out = dir.filePath("html");
    QDir().mkpath(out);
    // Five pages are numbered with one digit, so page_2.html is replaced while page_12.html
    // matches none of the new names.
    for (const char* old : {"page_2.html", "page_12.html"}) {
        QFile f(out + "/" + old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // The document is put straight into the viewer, so the export needs no run and no database.
    w->ctlPreview()->ctlViewer->Document(Pages(5));
    prompts.answerFile(out);
    w->HandleExportHTML();
    // Five new pages and the old page_12.html; page_2.html was written over and is not counted
    // twice.
    EXPECT_EQ(HtmlFiles(out).size(), 6);
    EXPECT_EQ(Bytes(out + "/page_12.html"), "old");
    EXPECT_NE(Bytes(out + "/page_2.html"), "old");
    // The fixture's opener records the address instead of opening it.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(out)});
    delete w;
}

TEST_F(OrvHTMLExport, AnEarlierExportsPageStaysWhenTheNewPageOfItsNameFails)
{
    auto* w = new winReportDesignerORV();
    const QString out = dir.filePath("html");
    QDir().mkpath(out);
    for (const char* old : {"page_1.html", "page_2.html", "page_3.html"}) {
        QFile f(out + "/" + old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // The second page holds an item that is not there: its walk fails before
    // the page ends.
    const RKT_Doriza::DocumentPtr failing = Pages(3);
    // Pages count from 0, so this is the second page, page_2.html.
    failing->Page(1)->Append(nullptr);
    w->ctlPreview()->ctlViewer->Document(failing);
    prompts.answerFile(out);
    // The exception passes out through the export, so the folder is not opened and the third page
    // is not reached.
    EXPECT_THROW(w->HandleExportHTML(), NilObjectException);
    // The first page was finished before the failure, and its replacement is not taken back.
    EXPECT_NE(Bytes(out + "/page_1.html"), "old");
    EXPECT_EQ(Bytes(out + "/page_2.html"), "old") << "a page that fails leaves the file it was to replace";
    EXPECT_EQ(Bytes(out + "/page_3.html"), "old") << "the export ends at the failing page";
    EXPECT_TRUE(opened.isEmpty());

    // A page whose old file cannot be replaced (a folder of that name holding
    // a file) is told once as a failed write and ends the export there.
    QFile::remove(out + "/page_2.html");
    // The folder has something in it, so it can be neither written over nor removed as an empty
    // one.
    QDir().mkpath(out + "/page_2.html/kept");
    w->ctlPreview()->ctlViewer->Document(Pages(3));
    prompts.answerFile(out);
    w->HandleExportHTML();
    EXPECT_EQ(prompts.messages(), QStringList{"Unable to write file."});
    EXPECT_TRUE(QFileInfo::exists(out + "/page_2.html/kept"));
    // Still the oldest text: neither export got beyond the second page.
    EXPECT_EQ(Bytes(out + "/page_3.html"), "old");
    EXPECT_TRUE(opened.isEmpty());
    delete w;
}

TEST_F(OrvHTMLExport, WithoutADocumentNoFolderIsAskedAndAnUnwritableFolderSaysSoOnce)
{
    auto* w = new winReportDesignerORV();
    w->HandleExportHTML();
    EXPECT_TRUE(prompts.shown().isEmpty());

    // Nobody, root included, can make a file in /proc.
    w->ctlPreview()->ctlViewer->Document(Pages(3));
    prompts.answerFile("/proc");
    w->HandleExportHTML();
    // One message for three pages, since the export ends at the first that cannot be written.
    EXPECT_EQ(prompts.messages(), QStringList{"Unable to write file."});
    EXPECT_TRUE(HtmlFiles("/proc").isEmpty());
    EXPECT_TRUE(opened.isEmpty());

    // A file chosen for a folder writes nothing.
    prompts.clear();
    // The answer is an existing file, not a folder. The export gives up without a message, unlike
    // the failed write above.
    prompts.answerFile(WriteTemplate("plain.orv_report", {}));
    w->HandleExportHTML();
    EXPECT_TRUE(prompts.messages().isEmpty());
    delete w;
}
