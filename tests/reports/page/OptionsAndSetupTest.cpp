/*
 * Checks the printer page setup's paper size and settings text, and the cue moves option dialog.
 * The setup test passes settings text from one object to another and compares the results. The
 * dialog tests run the real modal dialog, with a queued click to close it, and read the chosen
 * sequence from a static option value.
 */
#include "reports/modReportOptions.h"
#include "reports/dlogReportOptions_CueMoves.h"
#include "reports/kit/designer/IPageSetup.h"
#include "support/CaptionFit.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(PrinterPageSetup, AnswersThePrinterSetupsPaperAndKeepsAForeignSettingsText)
{
    PageSetups::InstallPrinterSetups();
    std::shared_ptr<IPageSetup> setup = PageSetups::NewPageSetup();
    // Clears the shared factory at once so that later tests don't inherit it; the setup already
    // made stays valid.
    PageSetups::SetFactory({});
    auto* printer = dynamic_cast<PrinterPageSetup*>(setup.get());
    ASSERT_TRUE(printer);
    EXPECT_EQ(setup->HorizontalResolution(), 72);
    EXPECT_EQ(QSizeF(setup->PageWidth(), setup->PageHeight()), QSizeF(612, 792));

    printer->Setup().SetResolution(300, 300);
    printer->Setup().Landscape(true);
    const QByteArray own = setup->SetupString();
    // 612 by 792 at 72 per inch is 8.5 by 11 inches, which is 2550 by 3300 at 300; landscape swaps
    // the two.
    EXPECT_EQ(QSizeF(setup->PageWidth(), setup->PageHeight()), QSizeF(3300, 2550));

    PrinterPageSetup other;
    other.SetupString(own);
    EXPECT_EQ(other.Setup(), printer->Setup());
    EXPECT_EQ(other.SetupString(), own);

    // Another system's text is kept as it is; the paper stays the default.
    const QByteArray foreign = QByteArray("\x01\x02win-devmode", 13);
    PrinterPageSetup kept;
    kept.SetupString(foreign);
    EXPECT_EQ(kept.SetupString(), foreign);
    EXPECT_EQ(kept.PageWidth(), 612);
    // A text the setup can read replaces the foreign one it was holding.
    kept.SetupString(own);
    EXPECT_EQ(kept.SetupString(), own);
}

class CueMovesOptions : public ::testing::Test {
protected:
    void TearDown() override { modReportOptions::mCueMovesSequenceID.clear(); }
    // Shows the dialog, picks the row and presses the button.
    bool Run(const QStringList& sequences, int row, bool ok, bool* arrowWhileShown = nullptr)
    {
        dlogReportOptions_CueMoves dialog(sequences);
        EXPECT_LT(dialog.pushOK->x(), dialog.pushCancel->x());
        EXPECT_TRUE(CaptionsFit(&dialog));
        // Queued before ShowDialog blocks, this runs once the dialog's event loop starts. The
        // captured locals are still alive then, because ShowDialog returns only after the click.
        QTimer::singleShot(0, &dialog, [&] {
            if (arrowWhileShown)
                *arrowWhileShown
                    = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::ArrowCursor;
            dialog.popmSequence->setCurrentIndex(row);
            (ok ? dialog.pushOK : dialog.pushCancel)->click();
        });
        return dialog.ShowDialog();
    }
};

TEST_F(CueMovesOptions, OKStoresTheChosenSequenceAndCancelKeepsTheEarlierOne)
{
    // Stands for a busy caller: the dialog must show an arrow while open and leave this wait
    // cursor in place afterwards.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool arrow = false;
    EXPECT_TRUE(Run({"1", "2", "10"}, 2, true, &arrow));
    EXPECT_TRUE(arrow);
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(modReportOptions::mCueMovesSequenceID, "10");

    // Row 0 would store "1", so finding "10" still there shows that Cancel wrote nothing.
    EXPECT_FALSE(Run({"1", "2"}, 0, false));
    EXPECT_EQ(modReportOptions::mCueMovesSequenceID, "10");

    // With no rows, index -1 selects nothing; OK still succeeds and overwrites "10" with an empty
    // ID.
    EXPECT_TRUE(Run({}, -1, true)) << "a show without cue lists";
    EXPECT_EQ(modReportOptions::mCueMovesSequenceID, "");
}

} // namespace
