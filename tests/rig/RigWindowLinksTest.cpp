// The show window's rig actions reach the real rig windows once the links
// are installed.

#include "RigShowFixture.h"

#include "db/ShowDBToolsCueData.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/widgets/FwListBox.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "rig/console/windDeletingPatchData.h"
#include "rig/view/RigDataColumn.h"
#include "rig/view/dlogRigDataColumnSelect.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

class RigWindowLinksTest : public RigShowTest {
protected:
    void SetUp() override
    {
        RigShowTest::SetUp();
        RigWindowLinks::Install();
    }
    void TearDown() override
    {
        ShowDBTools::SetShowDataDeleteObserver(nullptr);
        RigShowTest::TearDown();
    }
    // The object name of the modal window the action brings up (closed again
    // by Escape), or empty.
    QString modalOf(const std::function<void()>& action)
    {
        QString seen;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen = modal->objectName();
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
            }
        });
        action();
        return seen;
    }
};

TEST_F(RigWindowLinksTest, TheRigActionsOpenTheirWindows)
{
    const std::vector<std::pair<const char*, const char*>> actions = {
        {"Add Fixtures", "windAddFixtures"},
        {"Add Fixtures Restore Previous", "windAddFixtures"},
        {"Patch Fixtures", "dlogPatch"},
        {"Duplicate Fixtures", "dlogDuplicateFixtures"},
        {"Set Columns", "dlogRigDataColumnSelect"},
    };
    for (const auto& [action, windowName] : actions)
        EXPECT_EQ(modalOf([&] { view().UserActionDispatch(QString::fromLatin1(action)); }), windowName) << action;
    EXPECT_EQ(modalOf([&] { window->UserActionDispatch(QStringLiteral("Toolbutton UpdateFromConsolePatch")); }),
              "dlogUpdateFromPatch");
    EXPECT_EQ(modalOf([&] { window->Menu_EditAddFixtures(); }), "windAddFixtures");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

// A patch delete writes its lines to the show's import log; while that log
// keeps only import errors, neither its start line nor its failure line.
TEST_F(RigWindowLinksTest, APatchDeleteWritesToTheShowsImportLog)
{
    sql("INSERT INTO Patch (DeviceGroup, Channel) VALUES ('Dimmers', 1)");
    sql("CREATE TRIGGER keep BEFORE DELETE ON Patch BEGIN SELECT RAISE(ABORT, 'locked'); END");
    window->SetLogOnlyImportErrors(true);
    window->SetImportLogText(QString());
    EXPECT_FALSE(ShowDBTools::DeletePatchData("Dimmers"));
    EXPECT_EQ(window->ImportLogText().trimmed(), "");
    window->SetLogOnlyImportErrors(false);
    EXPECT_FALSE(ShowDBTools::DeletePatchData("Dimmers"));
    EXPECT_EQ(window->ImportLogText().trimmed(),
              "ShowDBTools - Deleting Patch Data: Dimmers\nShowDBTools - Deleting Patch Data: Dimmers Failed Error: locked");
    window->SetImportLogText(QString());
    sql("DROP TRIGGER keep");
    EXPECT_TRUE(ShowDBTools::DeletePatchData("Dimmers"));
    EXPECT_EQ(window->ImportLogText().trimmed(), "ShowDBTools - Deleting Patch Data: Dimmers");
}

// The notice is shown and closed around the delete in one go: no timer or
// posted call runs while the patch rows are being deleted.
TEST_F(RigWindowLinksTest, APatchDeleteRunsNoEventsUnderItsNotice)
{
    sql("INSERT INTO Patch (DeviceGroup, Channel) VALUES ('Dimmers', 1)");
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    EXPECT_TRUE(ShowDBTools::DeletePatchData("Dimmers"));
    EXPECT_FALSE(ran);
    EXPECT_EQ(windDeletingPatchData::OpenInstance(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST_F(RigWindowLinksTest, SetColumnsShowsTheChooserModalToTheShowWindowHoldingTheShow)
{
    columns(QStringLiteral("Channel,Label,Address"));
    const auto indices = [this] {
        std::vector<int64_t> p;
        for (const RigDataColumn& c : RigDataColumn::All())
            p.push_back(view().MainColumn(c.key));
        return p;
    };
    const std::vector<int64_t> before = indices();
    QPointer<dlogRigDataColumnSelect> seen;
    bool ran = false;
    QTimer::singleShot(0, window, [&] {
        ran = true;
        auto* d = dynamic_cast<dlogRigDataColumnSelect*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = d;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Rig Data Columns"));
        EXPECT_EQ(d->size(), QSize(705, 648));
        EXPECT_EQ(d->windowModality(), Qt::WindowModal);
        EXPECT_EQ(d->parentWidget(), window.data());
        EXPECT_EQ(d->pushOK()->x(), 500);
        EXPECT_EQ(d->pushCancel()->x(), 605);
        EXPECT_EQ(dlogRigDataColumnSelect::ImplicitInstance(), d);
        QStringList shown;
        for (int64_t r = 0; r < d->listDisplayedColumns()->ListCount(); ++r)
            shown << d->listDisplayedColumns()->Cell(r, 0);
        EXPECT_EQ(shown, (QStringList{"Channel", "Label", "Address"}));
        EXPECT_EQ(d->listAvailableColumns()->ListCount(), 56);
        EXPECT_TRUE(ModalWorkGuard::IsHeld());
        // Set Columns again brings the open chooser forward, nesting nothing.
        view().UserActionDispatch(QStringLiteral("Set Columns"));
        EXPECT_EQ(QApplication::activeModalWidget(), d);
        // Nothing takes the show away while the chooser works on it.
        EXPECT_FALSE(window->close());
        d->bevlAddAll()->click();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    view().UserActionDispatch(QStringLiteral("Set Columns"));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    EXPECT_FALSE(seen) << "the chooser is gone once closed";
    EXPECT_EQ(indices(), before);
    EXPECT_EQ(view().GetListColumnsAsString(), QStringLiteral("Channel,Label,Address"));

    // OK applies the choice and the grid is rebuilt.
    QTimer::singleShot(0, window, [&] {
        auto* d = dynamic_cast<dlogRigDataColumnSelect*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->SetListsFromString(QStringLiteral("Address,Channel"));
        d->pushOK()->click();
    });
    view().UserActionDispatch(QStringLiteral("Set Columns"));
    EXPECT_EQ(view().GetListColumnsAsString(), QStringLiteral("Address,Channel"));
    EXPECT_EQ(view().MainColumn(QStringLiteral("Name")), -1);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

} // namespace
