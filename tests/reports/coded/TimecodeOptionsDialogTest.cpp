/*
 * Opens the timecode report's options dialog, presses its buttons from a timer and checks what
 * ends up in the options dictionary. ShowDialog does not return until the dialog is closed, so
 * each answer has to be queued before the call and runs inside the dialog's own event loop. The
 * last test reaches the same dialog through the callback that the report database holds for this
 * question.
 */
#include "support/CaptionFit.h"
#include "platform/text/Dictionary.h"
#include "reports/coded/dlogReportOptionsTimecode.h"
#include "reports/reportdb/ORV_ReportDB.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs `answer` on the options dialog once it is shown modally.
void AnswerWhenShown(const std::function<void(dlogReportOptionsTimecode&)>& answer, int tries = 500)
{
    // The lambda copies its captures because this function returns before the timer fires. With
    // 500 tries the check runs up to 501 times, 10 ms apart, so a dialog that does not appear is
    // reported after about five seconds.
    QTimer::singleShot(10, [answer, tries] {
        // Visibility has to be checked too: the first test keeps a dialog it does not show, and
        // that one is a top-level widget of the same class.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<dlogReportOptionsTimecode*>(widget); dialog && dialog->isVisible()) {
                answer(*dialog);
                return;
            }
        if (tries > 0)
            AnswerWhenShown(answer, tries - 1);
        else
            ADD_FAILURE() << "the options dialog was not shown";
    });
}

} // namespace

TEST(TimecodeOptionsDialogTest, OpensOnAllEventsAndWritesOnlyTheCueChoice)
{
    dlogReportOptionsTimecode dialog;
    EXPECT_EQ(dialog.windowTitle(), "Timecode Report Options");
    EXPECT_EQ(dialog.size(), QSize(256, 220));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_TRUE(dialog.findChild<QRadioButton*>("radoAllEvents"));
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("radoAllEvents")->isChecked());
    EXPECT_FALSE(dialog.findChild<QRadioButton*>("radoOnlyCueEvents")->isChecked());
    EXPECT_EQ(dialog.findChild<QGroupBox*>("grpbEventReporting")->title(), "Event Reporting");
    EXPECT_EQ(dialog.findChild<QLabel*>("lablTitle")->text(), "Timecode Report Options");
    QPushButton* ok = dialog.findChild<QPushButton*>("pushOK");
    EXPECT_TRUE(ok->isDefault());
    // The position is mapped to the dialog, so it holds whichever widget the button is nested in.
    EXPECT_EQ(dialog.radoOnlyCueEvents()->mapTo(&dialog, QPoint(0, 0)), QPoint(40, 120));
    EXPECT_TRUE(CaptionsFit(&dialog));

    {
        SCOPED_TRACE("all events");
        Dictionary options;
        dlogReportOptionsTimecode all;
        AnswerWhenShown([](dlogReportOptionsTimecode& d) { d.pushOK()->click(); });
        all.ShowDialog(&options);
        // Reporting all events is expressed by leaving the key out, not by storing false, so a
        // reader has to treat a missing key as "all".
        EXPECT_TRUE(options.Keys().isEmpty());
    }
    {
        SCOPED_TRACE("only cues");
        Dictionary options;
        dlogReportOptionsTimecode cues;
        AnswerWhenShown([](dlogReportOptionsTimecode& d) {
            d.radoOnlyCueEvents()->click();
            d.pushOK()->click();
        });
        cues.ShowDialog(&options);
        EXPECT_EQ(options.Keys(), QStringList{"timecode_option_report_only_cues"});
        EXPECT_EQ(options.Value("timecode_option_report_only_cues"), QVariant(true));
    }
    {
        SCOPED_TRACE("no dictionary, then a fresh dialog");
        // Without a dictionary the choice has nowhere to go. The dialog must still close on OK,
        // and the next one must open on all events again.
        dlogReportOptionsTimecode none;
        AnswerWhenShown([](dlogReportOptionsTimecode& d) {
            d.radoOnlyCueEvents()->click();
            d.pushOK()->click();
        });
        none.ShowDialog(nullptr);
        EXPECT_FALSE(none.isVisible());
        dlogReportOptionsTimecode again;
        EXPECT_TRUE(again.radoAllEvents()->isChecked()) << "the choice is not remembered";
    }
}

TEST(TimecodeOptionsDialogTest, IsInstalledAsTheQuestionOfTimecodeTemplateLoads)
{
    // The setter returns the callback it replaces. The first call sets the current one aside, and
    // the second puts it back while handing over the one installed in between, so the global state
    // is unchanged for other tests.
    const auto previous = ORV_ReportDB::SetTimecodeOptionsAsker({});
    InstallCodedReportDialogs();
    const auto asker = ORV_ReportDB::SetTimecodeOptionsAsker(previous);
    ASSERT_TRUE(asker);
    Dictionary options;
    AnswerWhenShown([](dlogReportOptionsTimecode& d) {
        d.radoOnlyCueEvents()->click();
        d.pushOK()->click();
    });
    asker(options);
    EXPECT_EQ(options.Value("timecode_option_report_only_cues"), QVariant(true));
}
