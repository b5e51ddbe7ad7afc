/*
 * Works the report designer window as a user would and checks what each command leaves behind in
 * the design, the saved template, the exported files and the prompts. Menu commands and toolbar
 * buttons are rows of data: a parameterized test opens the window on a freshly written template,
 * prepares it, triggers the command and then runs the row's own check. Printing and page setup
 * have tests of their own because they answer the platform's dialogs. A command that opens a modal
 * window may not return until that window closes, so the handler that answers it is always created
 * before the click.
 */
#include "../InstalledReportKit.h"
#include "../UserSteps.h"
#include "OrvDesignerFixture.h"

#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/tbMainORV.h"
#include "support/X11Keys.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

// The program's designer window as the report page opens it, with the
// dialogs start-up installs: every menu command chosen from the menu bar by
// a click on the menu's title and one on the item, and what the user meets
// afterwards.

using namespace orvdesignertest;

namespace {

// Declared ahead because the callbacks in MenuRoad take the fixture, which is defined after it.
class OrvRoads;

// One menu command with its preparation and its check. Either callback may be null; the test looks
// before calling it.
struct MenuRoad {
    const char* menu;
    const char* item;
    const char* submenu; // the submenu that holds the item, or null
    // Run the report first, so the preview shows a document.
    bool run;
    // The window that opens modally, or null; it is closed by Escape.
    const char* modal;
    // Runs after the optional report run but before the undo steps are counted, so edits made here
    // do not upset that count.
    std::function<void(OrvRoads&, winReportDesignerORV*)> before;
    // Runs last, when a modal window the row expects has already been answered.
    std::function<void(OrvRoads&, winReportDesignerORV*)> after;
};

// GoogleTest finds this by argument lookup and prints the item's name in messages instead of the
// raw bytes of the row.
void PrintTo(const MenuRoad& road, std::ostream* os) { *os << road.item; }

// Shared by the menu, print and toolbar tests. It republishes protected members of its base as
// public, because the rows' lambdas are not members and could not reach them otherwise.
class OrvRoads : public OrvDesignerTest {
public:
    void SetUp() override
    {
        OrvDesignerTest::SetUp();
        kit = std::make_unique<InstalledReportKit>();
    }
    void TearDown() override
    {
        // The base class is torn down while the kit still exists, so anything it closes can still
        // use the kit; only then is the kit released.
        OrvDesignerTest::TearDown();
        kit.reset();
    }
    // The window on a saved rig template.
    winReportDesignerORV* OpenChannels()
    {
        // The path is kept so that a check can read the file back after a save.
        templatePath = WriteTemplate("Rig.orv_report", RigTemplate());
        winReportDesignerORV* w = Open(templatePath);
        // Null is passed on when the window did not open; each caller asserts on the result before
        // using it.
        if (w)
            w->resize(1100, 800);
        return w;
    }
    static void Choose(winReportDesignerORV* w, const char* menu, const char* item, const char* submenu = nullptr)
    {
        // A null submenu becomes a null QString, meaning that the item sits directly in the menu.
        usersteps::ChooseFromMenuBar(w, *w->Menus(), QString::fromLatin1(menu), QString::fromLatin1(item),
                                     submenu ? QString::fromLatin1(submenu) : QString());
    }
    static bool RunShown(winReportDesignerORV* w)
    {
        // The run has succeeded when the status panel is hidden and the viewer then holds a
        // document. A run that ends without a document gives false, as does one that outlasts the
        // wait.
        Choose(w, "ReportMenu", "ReportRun");
        return previewtest::WaitFor([w] { return !w->pwStatus()->isVisible(); }, 20000)
               && w->ctlPreview()->ctlViewer->Document() != nullptr;
    }
    static QString PdfText(const QString& path)
    {
        // Needs the pdftotext program on the search path; the "-" sends its text to standard
        // output. If it cannot be started the result is empty, and the caller's check on the text
        // fails.
        QProcess p;
        p.start("pdftotext", {"-layout", path, "-"});
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static QStringList HeaderTexts(winReportDesignerORV* w)
    {
        // Collects the texts of all header bands in item order. The cast also accepts types
        // derived from PrintText, so a field contributes its Data too.
        QStringList texts;
        for (const auto& band : Canvas(w).aroBands)
            if (band->BandType == "Header")
                for (const auto& item : *band->Items())
                    if (auto* text = dynamic_cast<PAF_PrintKit::PrintText*>(item.get()))
                        texts << text->Data;
        return texts;
    }
    // Relies on the body being the third band of the template. The check after FileSave looks up
    // the same height in the file under the name Body.
    static double BodyHeight(winReportDesignerORV* w) { return Canvas(w).aroBands[2]->Height; }

    // What the rows reach.
    using OrvDesignerTest::Canvas;
    using OrvDesignerTest::ChannelTemplate;
    using OrvDesignerTest::dir;
    using OrvDesignerTest::opened;
    using OrvDesignerTest::prompts;
    using OrvDesignerTest::ResizeBand;
    using OrvDesignerTest::RigTemplate;
    using OrvDesignerTest::WriteTemplate;

    // Created after the base class is set up and released after it is torn down.
    std::unique_ptr<InstalledReportKit> kit;
    QString templatePath;
    // Object names of the modal windows the menu test met, in the order they opened.
    QStringList modals;
    // Body height noted by a row's `before` so that its `after` can compare against it.
    double height = 0;
};

// Joins the fixture with one MenuRoad per test, which GetParam returns.
class OrvMenuRoads : public OrvRoads, public ::testing::WithParamInterface<MenuRoad> {};

TEST_P(OrvMenuRoads, TheChosenItemRunsItsCommand)
{
    const MenuRoad& road = GetParam();
    winReportDesignerORV* w = OpenChannels();
    ASSERT_TRUE(w);
    // Asserted here, because a row that exports or filters needs the finished document before its
    // command is chosen.
    if (road.run) {
        ASSERT_TRUE(RunShown(w));
    }
    if (road.before)
        road.before(*this, w);
    // Counted after `before`, so only steps added by the command itself can make a difference.
    const int64_t steps = w->ctlDesigner()->UndoCount();
    // Must exist before Choose, which would otherwise wait on an open window with nobody to answer
    // it. It is set up for rows without a modal window too, so that an unexpected one is recorded
    // and closed. The key goes to the focused widget, or to the window if nothing has the focus.
    usersteps::WhenModal modal([this](QWidget* window) {
        modals << window->objectName();
        X11Keys::Click(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    });
    Choose(w, road.menu, road.item, road.submenu);
    if (road.modal) {
        EXPECT_FALSE(modal.leftOpen());
        // Compares the whole list, so a second window fails the row just as a wrong one does.
        EXPECT_EQ(modals, QStringList{road.modal});
        // Escape is Cancel: the design is as it was.
        EXPECT_EQ(w->ctlDesigner()->UndoCount(), steps);
        // Polled, so the window may take some turns of the event loop to go away.
        EXPECT_TRUE(usersteps::Until([] { return !QApplication::activeModalWidget(); }));
    } else {
        EXPECT_TRUE(modals.isEmpty()) << modals.join(", ").toStdString();
    }
    if (road.after)
        road.after(*this, w);
}

// A file that is missing or cannot be opened reads as empty, so a failed export shows up in the
// row's check on the contents.
QString fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The item name becomes the test name, so it must be unique in this table and made of letters,
// digits and underscores only. Checks on ppView use index 0 for the design page; rows that run the
// report first start from the preview, so reaching 0 shows that the command switched pages.
INSTANTIATE_TEST_SUITE_P(
    Menus, OrvMenuRoads,
    ::testing::Values(MenuRoad{"ReportMenu", "ReportDesign", nullptr, true, nullptr, nullptr,
                               [](OrvRoads&, winReportDesignerORV* w) { EXPECT_EQ(w->ppView()->currentIndex(), 0); }},
                      MenuRoad{"ReportMenu", "ReportRelations", nullptr, false, "winDBRelations", nullptr, nullptr},
                      MenuRoad{"ReportMenu", "ReportBands", nullptr, false, "winBandEditor", nullptr,
                               [](OrvRoads&, winReportDesignerORV* w) { EXPECT_EQ(OrvRoads::Canvas(w).aroBands.size(), 4u); }},
                      MenuRoad{"ReportMenu", "ReportConstants_Editor", nullptr, false, "winConstants", nullptr, nullptr},
                      MenuRoad{"ReportMenu", "ReportFilterData", nullptr, true, "winDBFilter", nullptr,
                               // The filter is set on the design page.
                               [](OrvRoads&, winReportDesignerORV* w) { EXPECT_EQ(w->ppView()->currentIndex(), 0); }},
                      MenuRoad{"ReportMenu", "ToolsHTMLPageLinks", nullptr, false, nullptr, nullptr,
                               [](OrvRoads&, winReportDesignerORV* w) {
                                   // The two link texts follow the header's "Rig", the previous
                                   // link before the next one.
                                   EXPECT_EQ(OrvRoads::HeaderTexts(w).join(","), "Rig,LINK_Prev,LINK_Next");
                               }},
                      MenuRoad{"ToolsMenu", "ToolsRescanSchema", nullptr, false, nullptr,
                               [](OrvRoads&, winReportDesignerORV* w) {
                                   // A table the report database gained since the schema was read.
                                   ASSERT_TRUE(w->CurrentORVReport->GetDatabase()->SQLExecute("CREATE TABLE Extra (Note TEXT)"));
                               },
                               [](OrvRoads&, winReportDesignerORV* w) {
                                   // The table was created straight in the database after the
                                   // schema had been read, so it is found only if the command read
                                   // the schema again.
                                   EXPECT_TRUE(w->ctlDesigner()->oDBWrapper->oDBInfo->LookupTableView("Extra"));
                               }},
                      MenuRoad{"ToolsMenu", "ToolsStoredImages", nullptr, false, nullptr, nullptr,
                               [](OrvRoads&, winReportDesignerORV*) {
                                   // This window is not modal, so the modal handler does not see
                                   // it and it has to be searched for among the top-level widgets.
                                   QWidget* viewer = nullptr;
                                   for (QWidget* top : QApplication::topLevelWidgets())
                                       if (top->objectName() == "winImageViewer" && top->isVisible())
                                           viewer = top;
                                   ASSERT_TRUE(viewer);
                                   EXPECT_FALSE(viewer->isModal());
                                   // Closed here so that it does not stay visible for a later
                                   // test.
                                   viewer->close();
                               }},
                      MenuRoad{"EditMenu", "EditRedo", nullptr, false, nullptr,
                               [](OrvRoads& t, winReportDesignerORV* w) {
                                   // Redo needs an undone step. The resize adds 10 to the height,
                                   // undo takes it back to the noted value, and the command under
                                   // test must bring the 10 back.
                                   t.height = OrvRoads::BodyHeight(w);
                                   OrvRoads::ResizeBand(w);
                                   OrvRoads::Choose(w, "EditMenu", "EditUndo");
                                   EXPECT_EQ(OrvRoads::BodyHeight(w), t.height);
                               },
                               [](OrvRoads& t, winReportDesignerORV* w) {
                                   EXPECT_EQ(OrvRoads::BodyHeight(w), t.height + 10);
                                   // The redone step is the next one to undo again, and the menu
                                   // text names it.
                                   EXPECT_EQ(w->EditUndo()->Text, "Undo Resize Band");
                               }},
                      MenuRoad{"FileMenu", "FileSave", nullptr, false, nullptr,
                               [](OrvRoads& t, winReportDesignerORV* w) {
                                   t.height = OrvRoads::BodyHeight(w);
                                   // Gives the window an unsaved change, so the file differs from
                                   // the one written at the start only if the save really
                                   // happened.
                                   OrvRoads::ResizeBand(w);
                               },
                               [](OrvRoads& t, winReportDesignerORV* w) {
                                   // Read from the file on disk, not from the window, to show that
                                   // the new height was written.
                                   const QJsonObject saved = QJsonDocument::fromJson(fileText(t.templatePath).toUtf8()).object();
                                   QStringList heights;
                                   for (const QJsonValue& band : saved["Bands"].toArray())
                                       heights << band["type"].toString() + "=" + QString::number(band["height"].toDouble());
                                   // Both sides are formatted by QString::number, so equal heights
                                   // give equal text.
                                   EXPECT_TRUE(heights.contains("Body=" + QString::number(t.height + 10)))
                                       << heights.join(" ").toStdString();
                                   // Saving also clears the mark for unsaved changes.
                                   EXPECT_FALSE(w->ContentsChanged());
                               }},
                      MenuRoad{
                          "FileMenu", "FileSaveAs", nullptr, false, nullptr,
                          [](OrvRoads& t, winReportDesignerORV*) { t.prompts.answerFile(t.dir.filePath("Copy.orv_report")); },
                          [](OrvRoads& t, winReportDesignerORV*) {
                              // The raw text is searched without a space after the colon, so the
                              // check depends on the template being written as compact JSON.
                              EXPECT_TRUE(fileText(t.dir.filePath("Copy.orv_report")).contains("\"report_type\":\"rig_data\""));
                          }},
                      MenuRoad{"FileMenu", "FileOpen", nullptr, false, nullptr,
                               [](OrvRoads& t, winReportDesignerORV*) {
                                   // Writes a second template and queues its path as the reply to
                                   // the file prompt, which appears only while the command runs.
                                   t.prompts.answerFile(t.WriteTemplate("Other.orv_report", OrvRoads::RigTemplate()));
                               },
                               [](OrvRoads&, winReportDesignerORV* w) {
                                   // Checked on the window that was already open: it takes on the
                                   // chosen template itself.
                                   EXPECT_EQ(w->ctlDesigner()->ReportName(), "Other.orv_report");
                                   EXPECT_EQ(w->DocumentFile().Name(), "Other.orv_report");
                               }},
                      MenuRoad{"FileMenu", "ExportCSV", "FileExport", true, nullptr,
                               [](OrvRoads& t, winReportDesignerORV*) { t.prompts.answerFile(t.dir.filePath("rig.csv")); },
                               [](OrvRoads& t, winReportDesignerORV*) {
                                   const QString csv = fileText(t.dir.filePath("rig.csv"));
                                   EXPECT_TRUE(csv.contains("101") && csv.contains("102")) << csv.toStdString();
                               }},
                      MenuRoad{"FileMenu", "ExportHTML", "FileExport", true, nullptr,
                               [](OrvRoads& t, winReportDesignerORV*) {
                                   // This export is answered with a folder instead of a file name,
                                   // so the folder is made first. The pages go into it, starting
                                   // with page_1.html.
                                   QDir().mkpath(t.dir.filePath("html"));
                                   t.prompts.answerFile(t.dir.filePath("html"));
                               },
                               [](OrvRoads& t, winReportDesignerORV*) {
                                   EXPECT_TRUE(fileText(t.dir.filePath("html/page_1.html")).contains("101"));
                                   // The folder is opened once after the export, not the single
                                   // pages.
                                   EXPECT_EQ(t.opened, QList<QUrl>{QUrl::fromLocalFile(t.dir.filePath("html"))});
                               }},
                      MenuRoad{"FileMenu", "ExportPDF", "FileExport", true, nullptr,
                               [](OrvRoads& t, winReportDesignerORV*) { t.prompts.answerFile(t.dir.filePath("rig.pdf")); },
                               [](OrvRoads& t, winReportDesignerORV*) {
                                   const QString text = OrvRoads::PdfText(t.dir.filePath("rig.pdf"));
                                   EXPECT_TRUE(text.contains("101") && text.contains("102")) << text.toStdString();
                               }},
                      // With no mail server set up, the user is sent to the preferences.
                      MenuRoad{"FileMenu", "ExportPDFinEMail", "FileExport", true, nullptr, nullptr,
                               [](OrvRoads& t, winReportDesignerORV*) {
                                   // The list must hold this one message, so no file prompt or
                                   // second warning may come with it.
                                   EXPECT_EQ(t.prompts.messages(), QStringList{"EMail Error"});
                                   EXPECT_EQ(t.prompts.lastDialog().explanation,
                                             "Use Preferences to fill in EMail Server Details.");
                               }},
                      MenuRoad{"FileMenu", "FileClose", nullptr, false, nullptr, nullptr,
                               [](OrvRoads& t, winReportDesignerORV* w) {
                                   // A QPointer turns null when its object is deleted. The
                                   // unchanged window hides at once without a prompt, but is
                                   // deleted only when events are served, so `w` must not be used
                                   // after that.
                                   QPointer<winReportDesignerORV> gone(w);
                                   EXPECT_FALSE(w->isVisible());
                                   EXPECT_TRUE(t.prompts.shown().isEmpty());
                                   previewtest::Serve(20);
                                   EXPECT_FALSE(gone);
                               }}),
    [](const ::testing::TestParamInfo<MenuRoad>& info) { return std::string(info.param.item); });

using OrvPrintRoads = OrvRoads;

// Print asks for the page setup first (the template has none), then shows the
// platform's print dialog; the user prints to a PDF file.
TEST_F(OrvPrintRoads, PrintGoesThroughThePageSetupAndThePrintDialogToThePrinter)
{
    winReportDesignerORV* w = OpenChannels();
    ASSERT_TRUE(w);
    // Run first, so there is a finished document to print.
    ASSERT_TRUE(RunShown(w));
    const QString pdf = dir.filePath("printed.pdf");
    QStringList seen;
    // One handler answers both dialogs, which open one after the other during the same command;
    // the `true` at the end keeps it working after the first.
    usersteps::WhenModal dialogs(
        [&](QWidget* modal) {
            // Recorded by class name, which tells Qt's own dialogs apart without relying on an
            // object name.
            seen << modal->metaObject()->className();
            if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
                // "filename" and "copies" are the names of widgets inside Qt's print dialog, so
                // this part depends on the dialog Qt builds on this platform.
                auto* name = dialog->findChild<QLineEdit*>("filename");
                ASSERT_TRUE(name);
                // Selected first, so that typing replaces the proposed name instead of adding to
                // it.
                name->selectAll();
                QTest::keyClicks(name, pdf);
                // Two copies: each is the whole report, a new sheet between.
                auto* copies = dialog->findChild<QSpinBox*>("copies");
                ASSERT_TRUE(copies);
                copies->selectAll();
                QTest::keyClicks(copies, "2");
            }
            // The page setup dialog has no branch of its own above and is accepted unchanged.
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->accept();
        },
        true);
    Choose(w, "FileMenu", "FilePrint");
    EXPECT_EQ(seen, (QStringList{"QPageSetupDialog", "QPrintDialog"}));
    const QString text = PdfText(pdf);
    // The value stands once in the report, so two copies contain it twice.
    EXPECT_EQ(text.count("101"), 2) << text.toStdString();
    // pdftotext ends each page with a form feed, so two copies of one page give two. Copies
    // sharing a sheet would give fewer.
    EXPECT_EQ(text.count('\f'), 2) << text.toStdString();
    // The setup asked for this print is not kept.
    EXPECT_FALSE(w->ctlDesigner()->PrinterSetup());
}

// Page Setup gives the template a setup at once, kept even when the dialog is
// left with Escape; the dialog's landscape choice goes into that setup and the
// saved template, and the page itself is not turned after the dialog.
TEST_F(OrvPrintRoads, PageSetupKeepsItsSetupAndTheDialogsChoiceWithoutTurningThePage)
{
    winReportDesignerORV* w = OpenChannels();
    ASSERT_TRUE(w);
    {
        // Lives in its own block, so it is gone before the next handler is created and cannot
        // answer the second dialog with Escape.
        usersteps::WhenModal cancel([](QWidget* modal) { X11Keys::Click(modal, Qt::Key_Escape); });
        Choose(w, "FileMenu", "FilePageSetup");
        EXPECT_TRUE(cancel.done());
    }
    // Kept to compare by pointer below, which shows that the second dialog changes this setup and
    // does not replace it.
    const auto held = std::dynamic_pointer_cast<PrinterPageSetup>(w->ctlDesigner()->PrinterSetup());
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->Setup().Landscape());
    EXPECT_EQ(Canvas(w).GetWidth(), 612);

    usersteps::WhenModal landscape([](QWidget* modal) {
        auto* button = modal->findChild<QRadioButton*>("landscape");
        ASSERT_TRUE(button);
        // The click is sent by position, so the window has to be on screen with its layout done.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(modal));
        // Aims 8 pixels from the left edge, at the radio button's indicator. The default is the
        // middle, which in a button wider than its caption can miss the part that reacts.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
        qobject_cast<QDialog*>(modal)->accept();
    });
    Choose(w, "FileMenu", "FilePageSetup");
    EXPECT_TRUE(landscape.done());
    EXPECT_TRUE(w->ContentsChanged());
    EXPECT_EQ(w->ctlDesigner()->PrinterSetup(), held);
    EXPECT_TRUE(held->Setup().Landscape());
    // The setup is landscape now, but the canvas keeps 612 by 792. The toolbar's Orientation entry
    // does swap the two.
    EXPECT_EQ(Canvas(w).GetWidth(), 612);
    EXPECT_EQ(Canvas(w).GetHeight(), 792);

    // Saved, the template keeps the turned setup.
    Choose(w, "FileMenu", "FileSave");
    const QJsonObject saved = QJsonDocument::fromJson(Bytes(templatePath)).object();
    EXPECT_FALSE(saved["Setup"].toObject()["SetupString"].toString().isEmpty());
    // Opened again from the file, because a setup string that is merely present would not show
    // that it can be read back as landscape.
    winReportDesignerORV* again = Open(templatePath);
    ASSERT_TRUE(again);
    const auto reloaded = std::dynamic_pointer_cast<PrinterPageSetup>(again->ctlDesigner()->PrinterSetup());
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE(reloaded->Setup().Landscape());
}

// ---- the toolbar -------------------------------------------------------------------------

struct ToolRoad {
    // Name used to find the button in the toolbar. Several rows may share one button and differ in
    // the drop-down path.
    const char* button;
    // The path chosen in the drop-down menu the button opens, or empty.
    QStringList dropDown;
    // The window that opens modally, or null; `answer` acts in it.
    const char* modal;
    // Required when `modal` names a window, since the handler calls it without a check. Rows that
    // open no window leave it null.
    std::function<void(QWidget*)> answer;
    std::function<void(OrvRoads&, winReportDesignerORV*)> after;
};

// Prints the drop-down path as well, because the button alone does not identify a PageSetup row.
void PrintTo(const ToolRoad& road, std::ostream* os) { *os << road.button << ' ' << road.dropDown.join('/').toStdString(); }

class OrvToolRoads : public OrvRoads, public ::testing::WithParamInterface<ToolRoad> {};

// Types the text into the named field of a modal window, then presses Return.
std::function<void(QWidget*)> typeInto(std::vector<std::pair<const char*, const char*>> fields)
{
    // Captures the fields by value: the returned function runs long after the table row that
    // supplied them was built.
    return [fields](QWidget* modal) {
        for (const auto& [name, text] : fields) {
            auto* field = modal->findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_TRUE(field) << name;
            // Without this the new digits would be added to the value already in the field.
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(text));
        }
        // Return accepts the dialog. It goes to the widget with the focus, or to the window itself
        // if there is none.
        X11Keys::Click(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
    };
}

std::function<void(QWidget*)> click(const char* button)
{
    // Finds the button by object name and clicks it, for a window that Escape does not close.
    return [button](QWidget* modal) {
        auto* b = modal->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

std::function<void(QWidget*)> escape()
{
    return [](QWidget* modal) { X11Keys::Click(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape); };
}

TEST_P(OrvToolRoads, TheClickedButtonRunsItsCommand)
{
    const ToolRoad& road = GetParam();
    winReportDesignerORV* w = OpenChannels();
    ASSERT_TRUE(w);
    QAction* action = FindToolItemByName(w->tbMain1(), QString::fromLatin1(road.button));
    ASSERT_TRUE(action);
    // The test clicks the widget that the toolbar shows for the action; triggering the action
    // directly would skip the button and its menu.
    QWidget* button = w->tbMain1()->widgetForAction(action);
    // A disabled button ignores a click, so that is ruled out here, before the row fails later for
    // a less obvious reason.
    ASSERT_TRUE(button && button->isEnabled()) << road.button;
    std::unique_ptr<usersteps::WhenPopup> popup;
    // Created before the click, because the menu opens as a result of it and needs its path ready
    // by then.
    if (!road.dropDown.isEmpty())
        popup = std::make_unique<usersteps::WhenPopup>(road.dropDown);
    QStringList seen;
    // Notes the window before answering it, so its name is known even if the answer fails.
    usersteps::WhenModal modal([&](QWidget* window) {
        seen << window->objectName();
        road.answer(window);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    if (popup) {
        // The menu may appear only after the click has returned, so its showing is waited for
        // before asking whether the entry was chosen.
        ASSERT_TRUE(usersteps::Until([&] { return popup->shown(); }));
        EXPECT_TRUE(popup->chosen());
    }
    if (road.modal) {
        // Waits for both the answer and the closing of the window, since a dialog opened from the
        // drop-down can outlast the click. The checks that follow then see the finished state.
        ASSERT_TRUE(usersteps::Until([&] { return modal.done() && !QApplication::activeModalWidget(); }));
        EXPECT_FALSE(modal.leftOpen());
        EXPECT_EQ(seen, QStringList{road.modal});
    } else {
        EXPECT_TRUE(seen.isEmpty()) << seen.join(", ").toStdString();
    }
    if (road.after)
        road.after(*this, w);
}

// The row index is added to the test name because PageSetup occurs several times: the landscape
// row is the sixth, index 5, and is called PageSetup5.
INSTANTIATE_TEST_SUITE_P(
    Toolbar, OrvToolRoads,
    ::testing::Values(ToolRoad{"Run",
                               {},
                               nullptr,
                               nullptr,
                               [](OrvRoads&, winReportDesignerORV* w) {
                                   // Index 1 is the preview page. It shows at once, while the
                                   // document arrives later and has to be waited for.
                                   EXPECT_EQ(w->ppView()->currentIndex(), 1);
                                   EXPECT_TRUE(
                                       previewtest::WaitFor([w] { return w->ctlPreview()->ctlViewer->Document() != nullptr; }));
                               }},
                      ToolRoad{"Bands", {}, "winBandEditor", escape(), nullptr},
                      ToolRoad{"Relations", {}, "winDBRelations", escape(), nullptr},
                      // Escape does not close the style editor: Done does.
                      ToolRoad{"Styles", {}, "winStyleEditor", click("btnDone"), nullptr},
                      ToolRoad{"FilterData", {}, "winDBFilter", escape(), nullptr},
                      ToolRoad{"PageSetup",
                               {"Orientation", "Landscape"},
                               nullptr,
                               nullptr,
                               [](OrvRoads&, winReportDesignerORV* w) {
                                   // Turning the page swaps its sides, from 612 by 792 to 792 by
                                   // 612.
                                   EXPECT_EQ(OrvRoads::Canvas(w).GetWidth(), 792);
                                   EXPECT_EQ(OrvRoads::Canvas(w).GetHeight(), 612);
                               }},
                      // Already upright: the page stays, and the step is recorded all the same.
                      ToolRoad{"PageSetup",
                               {"Orientation", "Portrait"},
                               nullptr,
                               nullptr,
                               [](OrvRoads&, winReportDesignerORV* w) {
                                   // The sides must not be swapped a second time when the chosen
                                   // orientation is already in force.
                                   EXPECT_EQ(OrvRoads::Canvas(w).GetWidth(), 612);
                                   EXPECT_EQ(OrvRoads::Canvas(w).GetHeight(), 792);
                               }},
                      ToolRoad{"PageSetup",
                               {"Size", "A4"},
                               nullptr,
                               nullptr,
                               [](OrvRoads&, winReportDesignerORV* w) {
                                   // A4 is 210 by 297 mm; at 72 points to the inch that is 595.28
                                   // by 841.89, rounded to 595 by 842.
                                   EXPECT_EQ(OrvRoads::Canvas(w).GetWidth(), 595);
                                   EXPECT_EQ(OrvRoads::Canvas(w).GetHeight(), 842);
                                   EXPECT_TRUE(w->ContentsChanged());
                               }},
                      ToolRoad{"PageSetup",
                               {"Size", "Other"},
                               "dlgPageSize",
                               typeInto({{"txtWidth", "500"}, {"txtHeight", "700"}}),
                               [](OrvRoads&, winReportDesignerORV* w) {
                                   // The typed width and height differ, so exchanged fields would
                                   // be noticed.
                                   EXPECT_EQ(OrvRoads::Canvas(w).GetWidth(), 500);
                                   EXPECT_EQ(OrvRoads::Canvas(w).GetHeight(), 700);
                               }},
                      ToolRoad{"PageSetup",
                               {"Margins"},
                               "dlgMargins",
                               typeInto({{"txtLeft", "20"}, {"txtRight", "30"}, {"txtTop", "40"}, {"txtBottom", "50"}}),
                               [](OrvRoads&, winReportDesignerORV* w) {
                                   const auto& canvas = OrvRoads::Canvas(w);
                                   // Four different numbers, so a margin stored on the wrong side
                                   // cannot pass.
                                   EXPECT_EQ(canvas.GetLeftMargin(), 20);
                                   EXPECT_EQ(canvas.GetRightMargin(), 30);
                                   EXPECT_EQ(canvas.GetTopMargin(), 40);
                                   EXPECT_EQ(canvas.GetBottomMargin(), 50);
                                   EXPECT_TRUE(w->ContentsChanged());
                               }},
                      // Escape in the margins dialog changes nothing.
                      ToolRoad{"PageSetup",
                               {"Margins"},
                               "dlgMargins",
                               escape(),
                               [](OrvRoads&, winReportDesignerORV* w) {
                                   // The left margin keeps its value of 36, and the document does
                                   // not count as changed, so leaving the dialog stored nothing.
                                   EXPECT_EQ(OrvRoads::Canvas(w).GetLeftMargin(), 36);
                                   EXPECT_FALSE(w->ContentsChanged());
                               }}),
    [](const ::testing::TestParamInfo<ToolRoad>& info) { return std::string(info.param.button) + std::to_string(info.index); });

} // namespace
