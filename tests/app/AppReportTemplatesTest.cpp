// The show window's "Manage Report Templates..." opens the template manager on
// its show and the program's template folder; the reports view lists anew.

#include "AppTestFixture.h"

#include "platform/widgets/FwListBox.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "reports/CReportTemplate.h"
#include "reports/ReportTemplateFolder.h"
#include "reports/cntReportPreview.h"
#include "reports/dlogManageReports.h"

#include <QComboBox>
#include <QPointer>

namespace {

// SetUp and TearDown call AppTestFixture's versions by name, and a test makes its show window
// itself, once the program folder is set.
class AppReportTemplates : public AppShowWindowFixture {
protected:
    void SetUp() override
    {
        AppTestFixture::SetUp();
        start();
        // Puts the program folder below the test's home directory, so the templates folder derived
        // from it is one the test can fill.
        ReportTemplateFolder::SetProgramFolder(home.path() + "/program");
    }
    void TearDown() override
    {
        // The window closes before the program folder is reset and the base fixture is torn down,
        // so it does not outlive what it was opened on.
        closeShowWindow();
        ReportTemplateFolder::SetProgramFolder(QString());
        AppTestFixture::TearDown();
    }
    QStringList reportEntries() const
    {
        QStringList texts;
        const QComboBox* list = window->viewReportPreview()->popmReport;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
};

// The reports view lists what the manager changed at the next refresh of its list: until then
// the deleted template is still offered, and the report chosen stays chosen.
TEST_F(AppReportTemplates, TheManagerWorksOnTheShowAndTheReportsViewListsItsChangesAtTheNextRefresh)
{
    window = app.CreateNewDocument();
    ASSERT_TRUE(window);
    EXPECT_EQ(app.ReportTemplatesFolder(), home.path() + "/program/Report Layout Templates");
    // QFile::open creates a missing file but not a missing directory, so the folder has to exist
    // before Plot.orv_report is written.
    QDir().mkpath(app.ReportTemplatesFolder());
    QFile file(app.ReportTemplatesFolder() + "/Plot.orv_report");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"orv_data\":{\"report_type\":\"rig_data\"}}");
    file.close();
    CReportTemplate rig(window->ShowDB(), "ReportTemplates");
    rig.Template_Name = "Rig";
    rig.Template_Data = "{}";
    rig.Save();
    window->viewReportPreview()->RefreshReportList();
    ASSERT_TRUE(reportEntries().contains("Show - Rig"));
    QComboBox* chosen = window->viewReportPreview()->popmReport;
    // Chooses a report other than the one to be deleted, so the test can tell whether the
    // selection survives the manager.
    chosen->setCurrentIndex(chosen->findText("Code - QHV Format"));
    // Saving the template may have marked the show as changed. Clearing the flag ties the later
    // ContentsChanged check to the manager's delete.
    window->SetContentsChanged(false);

    bool held = false;
    QStringList left, right;
    // Queued before the menu command because that command does not return until the manager
    // closes. The manager's event loop runs this step, which reads both lists, deletes the
    // template and presses Done.
    QTimer::singleShot(0, window, [&] {
        auto* manager = window->findChild<dlogManageReports*>("dlogManageReports");
        ASSERT_TRUE(manager);
        held = ModalWorkGuard::IsHeld();
        for (int64_t i = 0; i < manager->listShow->ListCount(); ++i)
            left << manager->listShow->Cell(i, 0);
        for (int64_t i = 0; i < manager->listFolder->ListCount(); ++i)
            right << manager->listFolder->Cell(i, 0);
        manager->listShow->ListIndex(0);
        // The answer has to be waiting before the click, since the delete asks its question while
        // click() is still running.
        prompts.answerDialog(Prompts::Button::Action);
        manager->bevlDelete->click();
        manager->pushDone->click();
    });
    window->Menu_ReportsManageReports();

    EXPECT_TRUE(held);
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    EXPECT_EQ(left, QStringList{"Rig"});
    EXPECT_EQ(right, QStringList{"Plot.orv_report"});
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_TRUE(reportEntries().contains("Show - Rig")) << reportEntries().join(", ").toStdString();
    EXPECT_EQ(chosen->currentText(), "Code - QHV Format");

    // This refresh drops the deleted "Show - Rig" and lists Plot.orv_report as "File - Plot".
    window->Menu_ReportsRefreshReportList();
    EXPECT_FALSE(reportEntries().contains("Show - Rig")) << reportEntries().join(", ").toStdString();
    EXPECT_TRUE(reportEntries().contains("File - Plot")) << reportEntries().join(", ").toStdString();
}

} // namespace
