/*
 * Takes the template commands (edit, copy and edit, open, new) from the message that refuses them
 * to the designer window that opens. A command that goes ahead prepares a report database first,
 * and the designer appears when that is over, so the tests wait for both together. File paths,
 * names and report types come from scripted answers that must be set before the command is
 * dispatched. Designers are windows of their own that stay open after a command, so a test counts
 * them upwards and the fixture deletes the rest. The last test runs the report type chooser
 * itself.
 */
#include "PageSupport.h"

#include "reports/ORV_DesignerCC.h"
#include "reports/dlogChooseReportType.h"
#include "support/CaptionFit.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QPushButton>
#include <QTimer>

namespace {

using previewtest::WaitFor;

const QString kNoCurrent = "There is no current report to edit.";
const QString kCodeReport = "It is not possible to edit a code report.";
const QString kShowStored = "It is not possible to edit a report template while it is stored in the show document. Use the "
                            "'Manage Report Templates...' menu item to move it to being a file and then edit the file "
                            "template.";

class Templates : public ReportPageTest {
protected:
    QByteArray Bytes(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Waits until no preparation runs and exactly this many designers are open. Those opened
    // earlier in the same test count too, so a second designer is awaited with 2 and not with 1.
    bool WaitForDesigners(int count)
    {
        return WaitFor([&] { return !page->IsPreparing() && Designers().size() == count; });
    }
};

TEST_F(Templates, EditAndCopyRefuseEntriesThatAreNoTemplateFile)
{
    AddShowTemplate("Stored", "U1");
    WriteFile("File - Code sheet.orv_report", TemplateJSON("rig_data"));
    page->InitView();
    page->popmReport->setCurrentIndex(-1);
    struct Case {
        QString entry;
        QString message;
    };
    const Case cases[] = {{"", kNoCurrent},
                          {"No Report", kNoCurrent},
                          {"Code - Preset Documentation", kCodeReport},
                          {"Show - Stored", kShowStored}};
    for (const char* action : {"Toolbutton ReportEditTemplate", "Toolbutton ReportCopyEditTemplate"}) {
        for (const Case& c : cases) {
            if (!c.entry.isEmpty()) {
                // Choosing an entry normally runs it, and the code entry would start a preparation
                // of its own. With signals blocked only the selection changes, and the command is
                // tested by itself.
                const QSignalBlocker quiet(page->popmReport);
                page->popmReport->setCurrentIndex(page->popmReport->findText(c.entry));
            } else {
                page->popmReport->setCurrentIndex(-1);
            }
            prompts.clear();
            page->UserActionDispatch(action);
            EXPECT_EQ(prompts.messages(), QStringList{c.message}) << action << " " << c.entry.toStdString();
        }
    }
    // Copying is refused before the dialog for the new name is asked for.
    EXPECT_TRUE(document->dialogsAsked.isEmpty());
    EXPECT_FALSE(page->IsPreparing());
}

TEST_F(Templates, EditingAFileEntryOpensTheDesignerOnThatFileEvenWithCodeLaterInItsName)
{
    const QString path = WriteFile("File - Code sheet.orv_report", TemplateJSON("rig_data"));
    page->InitView();
    {
        const QSignalBlocker quiet(page->popmReport);
        // The list puts "File - " before the file's own name, hence the doubled prefix. The word
        // Code further on must not make the page take this for a code report and refuse it.
        page->popmReport->setCurrentIndex(page->popmReport->findText("File - File - Code sheet"));
    }
    page->UserActionDispatch("Toolbutton ReportEditTemplate");
    ASSERT_TRUE(page->IsPreparing());
    EXPECT_FALSE(page->popmReport->isEnabled());
    // True already while the database is prepared. After a choice in the list it is false, and the
    // result goes to the preview instead.
    EXPECT_TRUE(page->ReportInDesigner());
    ASSERT_TRUE(WaitForDesigners(1));
    winReportDesignerORV* designer = Designers().first();
    EXPECT_EQ(designer->DocumentFile().NativePath(), QDir::toNativeSeparators(path));
    EXPECT_EQ(designer->ctlDesigner()->ORVReportType, "rig_data");
    ASSERT_TRUE(designer->CurrentORVReport);
    // No report is shown, yet print and PDF come back on with the other two.
    EXPECT_FALSE(page->prevPreview->ctlViewer->Document());
    EXPECT_TRUE(AllEnabled());
    EXPECT_EQ(document->switches.mid(document->switches.size() - 4),
              (QStringList{"Print on", "PDF on", "Editor on", "Refresh on"}));
    EXPECT_EQ(page->popmReport->currentText(), "File - File - Code sheet");
    // The designer now holds the report, so the page must have let go of it.
    EXPECT_FALSE(page->ORVReportBeingPrepared());
}

TEST_F(Templates, CopyAndEditMakesAByteIdenticalCopyBesideTheSourceAndListsIt)
{
    // The trailing newline is no part of the JSON. It would be lost if the template were parsed
    // and written again, so equal bytes prove a plain copy.
    const QString source = WriteFile("Venue/Rig Sheet.orv_report", TemplateJSON("rig_data", QJsonObject{{"x", 1}}) + "\n");
    page->InitView();
    {
        const QSignalBlocker quiet(page->popmReport);
        page->popmReport->setCurrentIndex(page->popmReport->findText("File - Rig Sheet"));
    }
    document->dialogAnswer = QVariantList{"Rig Sheet 2"};

    page->UserActionDispatch("Toolbutton ReportCopyEditTemplate");

    // The dialog is offered the source's name without its extension and with "_copy" added. The
    // copy then takes the name from the answer.
    EXPECT_EQ(document->dialogsAsked, QStringList{"dlogNameCopiedReportTemplate(Rig Sheet_copy)"});
    const QString copy = templates + "/Venue/Rig Sheet 2.orv_report";
    EXPECT_EQ(Bytes(copy), Bytes(source));
    EXPECT_TRUE(ListTexts().contains("File - Rig Sheet 2"));
    ASSERT_TRUE(WaitForDesigners(1));
    EXPECT_EQ(Designers().first()->DocumentFile().NativePath(), QDir::toNativeSeparators(copy));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Templates, CopyAndEditTakesTheNameAsTypedAndStopsQuietlyOnANameTheFolderCannotHold)
{
    WriteFile("Venue/Rig Sheet.orv_report", TemplateJSON("rig_data"));
    page->InitView();
    struct Case {
        QVariant answer;
        QStringList messages;
        QString madeFile; // relative to Venue; empty: none
    };
    // An invalid answer and an empty name end the command without a word. So do names with a
    // slash, a backslash or a tab, while two dots inside a name are accepted. The extension is
    // added even when it was typed, so "X.orv_report" becomes "X.orv_report.orv_report".
    const Case cases[] = {
        {QVariant(), {}, {}},
        {QVariantList{""}, {}, {}},
        {QVariantList{"Rig Sheet"}, {"A report template wih that name already exists"}, {}},
        {QVariantList{"../x"}, {}, {}}, // the folder gives no item for it
        {QVariantList{"a\\b"}, {}, {}},
        {QVariantList{"tab\there"}, {}, {}},
        {QVariantList{"x..y"}, {}, "x..y.orv_report"},
        {QVariantList{"   "}, {}, "   .orv_report"}, // taken as typed
        {QVariantList{"X.orv_report"}, {}, "X.orv_report.orv_report"},
    };
    int designers = 0;
    for (const Case& c : cases) {
        {
            // The source is chosen again in each round, because a successful copy rebuilds the
            // list.
            const QSignalBlocker quiet(page->popmReport);
            page->popmReport->setCurrentIndex(page->popmReport->findText("File - Rig Sheet"));
        }
        prompts.clear();
        document->dialogAnswer = c.answer;
        page->UserActionDispatch("Toolbutton ReportCopyEditTemplate");
        EXPECT_EQ(prompts.messages(), c.messages) << c.answer.toList().value(0).toString().toStdString();
        if (!c.madeFile.isEmpty()) {
            EXPECT_TRUE(QFileInfo::exists(templates + "/Venue/" + c.madeFile));
            // Each file made opens one more designer while the earlier ones stay, so the expected
            // count climbs to 3 over the cases.
            ASSERT_TRUE(WaitForDesigners(++designers));
        }
    }
    // The place where "../x" would have landed, one folder above Venue.
    EXPECT_FALSE(QFileInfo::exists(templates + "/x.orv_report"));
    // The source and the three copies make four, so the refused names left no file here.
    EXPECT_EQ(QDir(templates + "/Venue").entryList(QDir::Files).size(), 4);
}

TEST_F(Templates, OpeningAFileThatIsNoTemplateSaysSoAndStartsNothing)
{
    // The three fail at different depths: no JSON at all, JSON without orv_data, and orv_data with
    // a report type that is not known. The message is the same for each.
    const QByteArray bodies[] = {"not json", TemplateJSON(QString(), QJsonObject{{"a", 1}}), TemplateJSON("foo")};
    int n = 0;
    page->InitView();
    for (const QByteArray& body : bodies) {
        const QString path = WriteFile(QString("Bad%1.orv_report").arg(++n), body);
        prompts.clear();
        prompts.answerFile(path);
        page->UserActionDispatch("Toolbutton ReportOpenTemplate");
        EXPECT_EQ(prompts.messages(), QStringList{"File does not appear to be an ORV report template."}) << n;
        EXPECT_FALSE(page->IsPreparing());
        EXPECT_TRUE(page->popmReport->isEnabled());
    }
    prompts.clear();
    page->UserActionDispatch("Toolbutton ReportOpenTemplate"); // cancelled
    EXPECT_TRUE(prompts.messages().isEmpty());
    // The chooser opens where the platform opens it, not in the template folder.
    for (const auto& asked : prompts.opensAsked()) {
        // Title and folder are checked for the cancelled request as well as for the three that got
        // a file.
        EXPECT_EQ(asked.title, "Load Report");
        EXPECT_TRUE(asked.initialFolder.isEmpty()) << asked.initialFolder.toStdString();
    }
}

TEST_F(Templates, OpeningTheSameFileTwiceOpensTwoDesignersOnTwoDatabaseFiles)
{
    const QString path = WriteFile("Rig.orv_report", TemplateJSON("rig_data"));
    page->InitView();
    for (int i = 1; i <= 2; ++i) {
        prompts.answerFile(path);
        page->UserActionDispatch("Toolbutton ReportOpenTemplate");
        ASSERT_TRUE(WaitForDesigners(i));
    }
    const QList<winReportDesignerORV*> designers = Designers();
    const QString a = designers[0]->CurrentORVReport->GetDatabaseFile().NativePath();
    const QString b = designers[1]->CurrentORVReport->GetDatabaseFile().NativePath();
    // Each designer needs a database file of its own. With a shared one, closing the first
    // designer would take the data away from the second.
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo::exists(a) && QFileInfo::exists(b));
    // Closing one designer lets its database go and leaves the page as it was.
    designers[0]->close();
    // Closing only schedules the window's deletion. Until the deferred delete is delivered the
    // designer still holds its report, and the database file would still be there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_TRUE(QFileInfo::exists(b));
    EXPECT_TRUE(AllEnabled());
}

TEST_F(Templates, ANewTemplateAsksTheTypeAndOpensAnEmptyDesignerOnTheDesignersDatabase)
{
    page->InitView();
    document->switches.clear();
    // Cancelled: nothing changes.
    ReportKitDialogs::SetFactory("dlogChooseReportType", [](QWidget*, const QVariantList&) { return QVariant(QString()); });
    // An empty type is the chooser's answer for Cancel, so the command has to stop before it
    // switches a button or starts a worker.
    page->UserActionDispatch("Toolbutton ReportNewTemplate");
    EXPECT_FALSE(page->IsPreparing());
    EXPECT_TRUE(document->switches.isEmpty());

    // Opening a file first gives the page a template file to remember. The new template has to
    // drop it, or the second designer would open on Rig as well.
    const QString path = WriteFile("Rig.orv_report", TemplateJSON("rig_data"));
    prompts.answerFile(path);
    page->UserActionDispatch("Toolbutton ReportOpenTemplate");
    ASSERT_TRUE(WaitForDesigners(1));

    ReportKitDialogs::SetFactory("dlogChooseReportType", [](QWidget*, const QVariantList&) { return QVariant("positions"); });
    page->UserActionDispatch("Toolbutton ReportNewTemplate");
    EXPECT_FALSE(page->ORVTemplateFile().IsValid()) << "the file opened before is not opened again";
    ASSERT_TRUE(WaitForDesigners(2));
    winReportDesignerORV* fresh = nullptr;
    // Qt promises no order for top-level windows, so the new designer is recognised by having no
    // file, not by its position.
    for (winReportDesignerORV* d : Designers())
        if (!d->DocumentFile().IsValid())
            fresh = d;
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->ctlDesigner()->ORVReportType, "positions");
    EXPECT_TRUE(fresh->CurrentORVReport->GetDatabaseFile().Name().startsWith("ReportDB_Designer"));
    EXPECT_TRUE(AllEnabled());
}

TEST_F(Templates, TheReportTypeChooserOffersTheSevenTypesAndAnswersTheChosenKey)
{
    struct Case {
        int row;
        bool ok;
        QString key;
    };
    // Rows count from 0. OK with no row chosen and Cancel with row 3 chosen both answer an empty
    // key, so a caller has one value to test for.
    const Case cases[] = {{1, true, "positions"}, {6, true, "timecode"}, {-1, true, ""}, {3, false, ""}};
    for (const Case& c : cases) {
        dlogChooseReportType dialog;
        ASSERT_EQ(dialog.popmReportTypes->count(), 7);
        EXPECT_EQ(dialog.popmReportTypes->itemText(4), "Preset Documentation");
        EXPECT_EQ(dialog.popmReportTypes->currentIndex(), -1);
        EXPECT_LT(dialog.pushOK->x(), dialog.pushCancel->x());
        EXPECT_TRUE(CaptionsFit(&dialog));
        // ShowDialog blocks until the dialog closes, so the choice and the click are queued
        // beforehand and run inside its event loop. The captured references stay valid because the
        // call returns within the same round.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.popmReportTypes->setCurrentIndex(c.row);
            (c.ok ? dialog.pushOK : dialog.pushCancel)->click();
        });
        EXPECT_EQ(dialog.ShowDialog(), c.key) << c.row;
    }
}

} // namespace
