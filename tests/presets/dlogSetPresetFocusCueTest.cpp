/*
 * Runs the focus cue options dialog modally and checks the four booleans it hands back, which are
 * written on OK and left untouched when the dialog is dismissed. The tests go through showWith(),
 * which queues the user's actions and then blocks in ShowDialog. One box depends on another, so
 * the order of ticking matters.
 */
#include "presets/documentation/dlogSetPresetFocusCue.h"

#include "support/CaptionFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

struct Answers {
    // All start true, the opposite of the dialog's clear boxes, so a value that was written can be
    // told from one that was left alone.
    bool onlyEmptyCues = true, onlyEmptySet = true, useHighestCue = true, useLowestCue = true;
};

// Shows the dialog modally, runs `drive` on it once it is up, and returns
// what ShowDialog returned with the four variables it handed back.
bool showWith(dlogSetPresetFocusCue& d, Answers& a, const std::function<void(dlogSetPresetFocusCue&)>& drive)
{
    // Has to be queued before ShowDialog, which does not return until the callback has closed the
    // dialog.
    QTimer::singleShot(0, &d, [&] { drive(d); });
    return d.ShowDialog(a.onlyEmptyCues, a.onlyEmptySet, a.useHighestCue, a.useLowestCue);
}

TEST(dlogSetPresetFocusCueTest, OpensWithOKLeftOfCancelAndEveryBoxClear)
{
    dlogSetPresetFocusCue d;
    EXPECT_EQ(d.windowTitle(), "Set All Presets Focus Cue");
    EXPECT_EQ(d.pushOK->geometry(), QRect(268, 249, 80, 20));
    EXPECT_EQ(d.pushCancel->geometry(), QRect(360, 249, 80, 20));
    EXPECT_FALSE(d.ckbxOnlyEmptySet->isEnabled());
    EXPECT_TRUE(CaptionsFit(&d));
    Answers a;
    EXPECT_TRUE(showWith(d, a, [](auto& dlg) { QTest::keyClick(&dlg, Qt::Key_Return); }));
    EXPECT_FALSE(a.onlyEmptyCues || a.onlyEmptySet || a.useHighestCue || a.useLowestCue);
}

TEST(dlogSetPresetFocusCueTest, TheSetBoxFollowsTheCueBox)
{
    dlogSetPresetFocusCue d;
    Answers a;
    EXPECT_TRUE(showWith(d, a, [](auto& dlg) {
        // The set box can be ticked only while the cue box is, so this comes first. Unticking the
        // cue box then both disables and clears the set box, so no hidden tick is returned.
        dlg.ckbxOnlyEmptyCues->setChecked(true);
        EXPECT_TRUE(dlg.ckbxOnlyEmptySet->isEnabled());
        dlg.ckbxOnlyEmptySet->setChecked(true);
        dlg.ckbxOnlyEmptyCues->setChecked(false);
        EXPECT_FALSE(dlg.ckbxOnlyEmptySet->isEnabled());
        EXPECT_FALSE(dlg.ckbxOnlyEmptySet->isChecked());
        // Highest and lowest do not exclude each other; both ticks come back.
        dlg.ckbxUseHighestCue->setChecked(true);
        dlg.ckbxUseLowestCue->setChecked(true);
        dlg.pushOK->click();
    }));
    EXPECT_FALSE(a.onlyEmptyCues);
    EXPECT_FALSE(a.onlyEmptySet);
    EXPECT_TRUE(a.useHighestCue);
    EXPECT_TRUE(a.useLowestCue);
}

TEST(dlogSetPresetFocusCueTest, CancelEscapeAndTheCloseBoxLeaveTheCallersValues)
{
    // The ways to leave without confirming, run through the same checks so that they cannot drift
    // apart.
    const std::vector<std::pair<const char*, std::function<void(dlogSetPresetFocusCue&)>>> ways{
        {"Cancel", [](auto& dlg) { dlg.pushCancel->click(); }},
        {"Escape", [](auto& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }},
        {"close box", [](auto& dlg) { dlg.close(); }},
    };
    for (const auto& [name, way] : ways) {
        // A new dialog and new answers for each way, so ticks from the previous one cannot affect
        // the result.
        dlogSetPresetFocusCue d;
        Answers a;
        a.onlyEmptyCues = false; // a mix, to see that nothing is overwritten
        EXPECT_FALSE(showWith(d, a, [&](auto& dlg) {
            // The boxes are set to differ from the caller's values: copying them back would turn
            // onlyEmptyCues true and onlyEmptySet and useHighestCue false.
            dlg.ckbxOnlyEmptyCues->setChecked(true);
            dlg.ckbxUseLowestCue->setChecked(true);
            way(dlg);
        })) << name;
        EXPECT_FALSE(a.onlyEmptyCues) << name;
        EXPECT_TRUE(a.onlyEmptySet && a.useHighestCue && a.useLowestCue) << name;
    }
}

} // namespace
