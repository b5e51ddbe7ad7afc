/*
 * Opens the section-choice dialog of the document import, works its real widgets and checks what
 * reaches the ImportSession. A test sets the session's mDocHas flags, which decide the boxes that
 * are enabled, and calls show(), which runs the test's callback while the modal dialog is open.
 * Afterwards the mImport flags of the same session tell what the dialog wrote. One session and one
 * parent widget last for a whole test, so choices left by one opening are still there at the next,
 * and several tests build on that.
 */
#include "imports/orv/dlogImportORVDocument.h"
#include "imports/orv/modORVImport.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using modORVImport::ImportSession;

// These are widget object names, and findChild gives null for a name that no child has, so they
// must follow any renaming in the dialog. The merge box is not among them because it goes with
// ckbxPresetDocumentation and the tests check it by itself.
const char* const kSectionBoxes[]
    = {"ckbxRigData",        "ckbxWheelLoads",      "ckbxPresetDocumentation", "ckbxCueListInfo", "ckbxConsoleFixtureProfiles",
       "ckbxProductionInfo", "ckbxReportTemplates", "ckbxPreferences",         "ckbxConsoleData"};

class ImportChoiceDialog : public ::testing::Test {
protected:
    ImportSession session;
    QWidget parent;

    // Shows the dialog and runs `act` on it while it is open; answers ShowDialog's result.
    bool show(const std::function<void(dlogImportORVDocument&)>& act)
    {
        dlogImportORVDocument dialog(session, &parent);
        // The timer has to be set before ShowDialog, which does not return until the dialog
        // closes. With a zero delay the callback runs as soon as the dialog's event loop turns, so
        // the captured references are still alive.
        QTimer::singleShot(0, [&] {
            ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
            act(dialog);
            // Whatever `act` left open closes as the close box would.
            if (dialog.isVisible())
                dialog.close();
        });
        return dialog.ShowDialog(&parent);
    }
    static QCheckBox* box(dlogImportORVDocument& d, const char* name) { return d.findChild<QCheckBox*>(name); }
    static QLabel* label(dlogImportORVDocument& d) { return d.findChild<QLabel*>("lablConsoleDataInfo"); }
    // Sets only what the document offers. The mImport flags are left alone, so a test can give
    // them values of its own and see whether the dialog overwrites them.
    void makeAllAvailable()
    {
        session.mDocHasRigData = session.mDocHasWheelLoads = session.mDocHasPresetDocumentation = true;
        session.mDocHasCueListInfo = session.mDocHasReportTemplates = session.mDocHasPreferences = true;
        session.mDocHasConsoleFixtureProfiles = session.mDocHasProductionInfo = session.mDocHasConsoleData = true;
    }
};

TEST_F(ImportChoiceDialog, OffersOnlyTheConsoleDataOfAPatchOnlyDocumentAndNamesTheConsole)
{
    session.mDocHasConsoleData = true;
    session.mImportConsoleDataFormat = 3;
    show([&](dlogImportORVDocument& d) {
        EXPECT_EQ(d.windowTitle(), "Document Import");
        EXPECT_EQ(d.size(), QSize(353, 432));
        EXPECT_TRUE(CaptionsFit(&d));
        for (const char* name : kSectionBoxes) {
            // The name is wrapped in QByteArray so that the text is compared and not two pointers.
            // One section is available, so the expected value is true for a single name of the
            // list.
            EXPECT_EQ(box(d, name)->isEnabled(), QByteArray(name) == "ckbxConsoleData") << name;
            EXPECT_FALSE(box(d, name)->isChecked()) << name;
        }
        EXPECT_FALSE(box(d, "ckbxPresetDocumentationMerge")->isEnabled());
        EXPECT_TRUE(label(d)->isEnabled());
        EXPECT_EQ(label(d)->text(), "(EOS)");
        EXPECT_EQ(d.findChild<QPushButton*>("pushOK")->geometry(), QRect(161, 392, 80, 20));
        EXPECT_EQ(d.findChild<QPushButton*>("pushCancel")->geometry(), QRect(253, 392, 80, 20));
    });
}

TEST_F(ImportChoiceDialog, NamesOnlyTheConsolesItKnows)
{
    session.mDocHasConsoleData = true;
    // Formats 5, 7 and 0 have no name and give an empty text, yet the label stays enabled: that
    // follows mDocHasConsoleData and not the format.
    const std::pair<int, const char*> cases[]
        = {{1, "(GrandMA 1)"}, {2, "(Hog 2)"}, {4, "(GrandMA 2)"}, {6, "(Vx76)"}, {5, ""}, {7, ""}, {0, ""}};
    for (const auto& [format, text] : cases) {
        session.mImportConsoleDataFormat = format;
        show([&](dlogImportORVDocument& d) {
            EXPECT_EQ(label(d)->text(), QString::fromLatin1(text)) << format;
            EXPECT_TRUE(label(d)->isEnabled());
        });
    }
    // Without console data the format is not shown at all.
    session.mDocHasConsoleData = false;
    session.mImportConsoleDataFormat = 3;
    show([&](dlogImportORVDocument& d) {
        EXPECT_TRUE(label(d)->text().isEmpty());
        EXPECT_FALSE(label(d)->isEnabled());
    });
}

TEST_F(ImportChoiceDialog, OKWritesEveryChoiceAndMergeCountsOnlyWithPresetDocumentation)
{
    makeAllAvailable();
    session.mImportReportTemplates = true; // from an earlier import: OK writes it again
    EXPECT_TRUE(show([&](dlogImportORVDocument& d) {
        EXPECT_TRUE(CaptionsFit(&d));
        for (const char* name : kSectionBoxes)
            EXPECT_TRUE(box(d, name)->isEnabled() && !box(d, name)->isChecked()) << name;
        EXPECT_TRUE(box(d, "ckbxPresetDocumentationMerge")->isEnabled());
        // Merge is ticked while ckbxPresetDocumentation stays clear, so OK has to write false for
        // both.
        box(d, "ckbxPresetDocumentationMerge")->setChecked(true);
        box(d, "ckbxRigData")->setChecked(true);
        box(d, "ckbxConsoleData")->setChecked(true);
        d.findChild<QPushButton*>("pushOK")->click();
    }));
    EXPECT_TRUE(session.mImportRigData);
    EXPECT_TRUE(session.mImportConsoleData);
    EXPECT_FALSE(session.mImportPresetDocumentation);
    EXPECT_FALSE(session.mImportPresetDocumentationMerge);
    EXPECT_FALSE(session.mImportReportTemplates);
    EXPECT_FALSE(session.mImportWheelLoads || session.mImportCueListInfo || session.mImportPreferences
                 || session.mImportConsoleFixtureProfiles || session.mImportProductionInfo);

    // The second opening uses the session the first one wrote. Rig data was true there, but its
    // box is not ticked this time, so OK sets it back to false: the boxes start clear whatever the
    // session holds.
    EXPECT_TRUE(show([&](dlogImportORVDocument& d) {
        box(d, "ckbxPresetDocumentation")->setChecked(true);
        // Return presses OK.
        QTest::keyClick(&d, Qt::Key_Return);
    }));
    EXPECT_TRUE(session.mImportPresetDocumentation);
    EXPECT_FALSE(session.mImportPresetDocumentationMerge);
    EXPECT_FALSE(session.mImportRigData);
}

TEST_F(ImportChoiceDialog, CancelEscapeAndTheCloseBoxWriteNothing)
{
    makeAllAvailable();
    // Serves as a marker: its box starts clear, so an OK would turn the flag to false. That it is
    // still true after each way of closing shows that nothing was written.
    session.mImportWheelLoads = true;
    const std::function<void(dlogImportORVDocument&)> closers[] = {
        [](dlogImportORVDocument& d) { d.findChild<QPushButton*>("pushCancel")->click(); },
        [](dlogImportORVDocument& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](dlogImportORVDocument& d) { d.close(); },
    };
    for (const auto& closeIt : closers) {
        EXPECT_FALSE(show([&](dlogImportORVDocument& d) {
            box(d, "ckbxRigData")->setChecked(true);
            closeIt(d);
        }));
        EXPECT_FALSE(session.mImportRigData);
        EXPECT_TRUE(session.mImportWheelLoads);
    }
}

TEST_F(ImportChoiceDialog, ANothingHoldingDocumentStillConfirmsWithNoChoice)
{
    // Left over as if from an earlier import. OK stays enabled with no section on offer and must
    // clear this flag, or the import would go for data the document does not have.
    session.mImportConsoleData = true;
    EXPECT_TRUE(show([&](dlogImportORVDocument& d) {
        for (const char* name : kSectionBoxes)
            EXPECT_FALSE(box(d, name)->isEnabled()) << name;
        EXPECT_TRUE(d.findChild<QPushButton*>("pushOK")->isEnabled());
        d.findChild<QPushButton*>("pushOK")->click();
    }));
    EXPECT_FALSE(session.mImportConsoleData);
}

} // namespace
