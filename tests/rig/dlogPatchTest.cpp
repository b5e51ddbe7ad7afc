// The patch dialog: its checks, their order and focus, and which operation
// of the rig data view each choice calls.

#include "RigViewWindow.h"

#include "common/preferences/OpenShowPreferences.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "rig/patch/dlogPatch.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// A rig data view that records the patch operations it is asked for.
class RecordingRig : public cntRigData {
public:
    // One entry per call, in call order: the operation's name, then its arguments separated by
    // spaces. The by-fixture flag is written as 1 or 0, so a whole call compares as a single
    // string.
    QStringList calls;
    // Like the other overrides, it never reaches the base class, so no patch data is needed or
    // changed; it records the call and reports success.
    bool PatchSelection(int64_t u, int64_t start, bool byFixture, int64_t offset) override
    {
        calls << QStringLiteral("PatchSelection %1 %2 %3 %4").arg(u).arg(start).arg(int(byFixture)).arg(offset);
        return true;
    }
    bool PatchSelectionReverse(int64_t u, int64_t start, bool byFixture, int64_t offset) override
    {
        calls << QStringLiteral("PatchSelectionReverse %1 %2 %3 %4").arg(u).arg(start).arg(int(byFixture)).arg(offset);
        return true;
    }
    bool UnpatchSelection() override
    {
        calls << QStringLiteral("UnpatchSelection");
        return true;
    }
    bool PatchUniverse(int64_t u) override
    {
        calls << QStringLiteral("PatchUniverse %1").arg(u);
        return true;
    }
};

// Members are built in the order declared, so the prompts and preferences are in place before the
// window and dialog are constructed.
class PatchDialog : public ::testing::Test {
protected:
    PatchDialog()
    {
        // By now the dialog already exists, so it can only reach this recorder by looking up the
        // view when a choice is carried out.
        window.view = std::make_unique<RecordingRig>();
        // Shown so that ok() can tell a closed dialog from an open one by its visibility.
        dialog.show();
    }
    // The body runs before the members are destroyed, so the earlier provider is back while the
    // window and dialog are still being torn down.
    ~PatchDialog() override { OpenShowPreferences::SetProvider(previous); }
    // The cast holds only while window.view is the recorder placed by the constructor.
    RecordingRig& rig() { return static_cast<RecordingRig&>(*window.view); }
    void fill(const char* universe, const char* address, const char* offset)
    {
        dialog.editDMXUniverse->setText(universe);
        dialog.editDMXAddress->setText(address);
        dialog.editDMXOffset->setText(offset);
    }
    // Presses OK; answers the messages shown, and whether the dialog closed.
    QStringList ok(bool* closed = nullptr)
    {
        // Cleared first, so the answer holds only the messages of this press.
        prompts.clear();
        // click() runs the handler before it returns, so messages and visibility can be read
        // straight after.
        dialog.pushOK->click();
        if (closed)
            *closed = !dialog.isVisible();
        return prompts.messages();
    }

    ScriptedPrompts prompts;
    // Refers to prompts, so it must be declared after it and is destroyed before it.
    ScopedPrompts scoped{prompts};
    OpenShowPreferences::Provider previous
        = OpenShowPreferences::SetProvider([] { return std::optional<OpenShowPreferences>(OpenShowPreferences{}); });
    RigViewWindow window;
    dlogPatch dialog;
};

TEST_F(PatchDialog, OpensWithPatchAndFixtureChosenAndOKLeftOfCancel)
{
    EXPECT_EQ(dialog.windowTitle(), "Patch Fixtures");
    EXPECT_EQ(dialog.size(), QSize(390, 311));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.pushOK->geometry().left(), 198);
    EXPECT_EQ(dialog.pushCancel->geometry().left(), 290);
    EXPECT_EQ(dialog.focusWidget(), dialog.editDMXUniverse);
    EXPECT_TRUE(dialog.radoPatch->isChecked());
    EXPECT_TRUE(dialog.radoFixture->isChecked());
    EXPECT_FALSE(dialog.editDMXOffset->isEnabled());
    EXPECT_FALSE(dialog.ckbxPatchReverse->isChecked());
    EXPECT_EQ(dialog.radoUnpatch->text(), "Unpatch selected fixtures");
    EXPECT_TRUE(CaptionsFit(&dialog)) << CaptionFit::Misfits(&dialog).join("\n").toStdString();
}

TEST_F(PatchDialog, EveryCheckRunsInOrderAndTheFocusEndsInTheLastFailure)
{
    // The offset is checked only when it is the chosen step; by fixture, just two of the three
    // messages would appear.
    dialog.radoOffset->setChecked(true);
    fill("", "0", "0");
    // Starts as true so that the false expected below can only come from ok().
    bool closed = true;
    // The universe is checked last although its field has the first focus, which is why the focus
    // ends there.
    EXPECT_EQ(ok(&closed), (QStringList{"Out of range DMX address specified.", "Out of range DMX offset specified.",
                                        "Invalid Universe specifier."}));
    EXPECT_FALSE(closed);
    EXPECT_EQ(dialog.focusWidget(), dialog.editDMXUniverse);
    EXPECT_TRUE(rig().calls.isEmpty());
    EXPECT_EQ(dialog.editDMXAddress->text(), "0") << "the entries stay as typed";
}

struct EntryCase {
    // Also becomes the suffix of the test name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char *universe, *address, *offset;
    bool byOffset;
    const char* message; // empty: accepted
    const char* call;    // the view's call when accepted
};

// Found by GoogleTest through the argument's type; without it a failure would print the raw bytes
// of the struct.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class PatchEntries : public PatchDialog, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PatchEntries, TypedNumbersAreCheckedThenCutToWholeOnes)
{
    const EntryCase& c = GetParam();
    dialog.radoOffset->setChecked(c.byOffset);
    dialog.radoFixture->setChecked(!c.byOffset);
    fill(c.universe, c.address, c.offset);
    bool closed = false;
    const QStringList shown = ok(&closed);
    // Tests the first character, so an empty message selects the accepted branch.
    if (*c.message) {
        EXPECT_EQ(shown, QStringList{c.message});
        EXPECT_FALSE(closed);
        EXPECT_TRUE(rig().calls.isEmpty());
    } else {
        EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
        EXPECT_TRUE(closed);
        EXPECT_EQ(rig().calls, QStringList{c.call});
    }
}

// Letters count from A as 1, in either case, and two letters count in base 26: ZZ is 26 * 26 + 26
// = 702, so 703 is refused. The range check comes before the cut: 512.5 fails although it would
// cut to 512, while 1.9 passes and becomes 1. By fixture, the call carries flag 1 and offset 0
// whatever was typed, as with "junk"; by offset, the flag is 0 and 16.7 becomes 16.
INSTANTIATE_TEST_SUITE_P(
    Entries, PatchEntries,
    ::testing::Values(EntryCase{"LastAddress", "A", "512", "", false, "", "PatchSelection 1 512 1 0"},
                      EntryCase{"PastTheLastAddress", "A", "512.5", "", false, "Out of range DMX address specified.", ""},
                      EntryCase{"FractionCutToWhole", "b", "1.9", "", false, "", "PatchSelection 2 1 1 0"},
                      EntryCase{"LeadingNumber", "ZZ", "12ab", "", false, "", "PatchSelection 702 12 1 0"},
                      EntryCase{"NoAddress", "A", "", "", false, "Out of range DMX address specified.", ""},
                      EntryCase{"LettersForAddress", "A", "abc", "", false, "Out of range DMX address specified.", ""},
                      EntryCase{"OffsetUnusedByFixture", "A", "1", "junk", false, "", "PatchSelection 1 1 1 0"},
                      EntryCase{"OffsetUsed", "A", "1", "16.7", true, "", "PatchSelection 1 1 0 16"},
                      EntryCase{"OffsetPast512", "A", "1", "513", true, "Out of range DMX offset specified.", ""},
                      EntryCase{"NegativeUniverse", "-1", "1", "", false, "Invalid Universe specifier.", ""},
                      EntryCase{"ThreeLetters", "AAA", "1", "", false, "Invalid Universe specifier.", ""},
                      EntryCase{"PastZZ", "703", "1", "", false, "Invalid Universe specifier.", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatchDialog, ReverseUnpatchAndChangeUniverseCallTheirOperations)
{
    dialog.ckbxPatchReverse->setChecked(true);
    fill("C", "10", "");
    ok();
    EXPECT_EQ(rig().calls, QStringList{"PatchSelectionReverse 3 10 1 0"});

    // Unpatch checks nothing at all.
    rig().calls.clear();
    // A new dialog starts from the default choices and still reaches the same recorder.
    dlogPatch unpatch;
    unpatch.radoUnpatch->setChecked(true);
    EXPECT_FALSE(unpatch.editDMXUniverse->isEnabled());
    EXPECT_FALSE(unpatch.ckbxPatchReverse->isEnabled());
    unpatch.pushOK->click();
    // Nothing has cleared the prompts since ok(), so this covers the reverse patch as well.
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(rig().calls, QStringList{"UnpatchSelection"});

    // Change universe checks only the universe.
    rig().calls.clear();
    dlogPatch move;
    move.radoChangeUniverse->setChecked(true);
    move.radoOffset->setChecked(true);
    move.editDMXUniverse->setText("D");
    // Address 0 and offset 0 would both be refused when patching, so the empty message list proves
    // they are not looked at.
    move.editDMXAddress->setText("0");
    move.editDMXOffset->setText("0");
    move.pushOK->click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(rig().calls, QStringList{"PatchUniverse 4"});
}

TEST_F(PatchDialog, ClickPatchPutsTheViewIntoClickPatching)
{
    dialog.radoClickPatch->setChecked(true);
    EXPECT_FALSE(dialog.ckbxPatchReverse->isEnabled());
    dialog.radoOffset->setChecked(true);
    fill("B", "1.9", "4");
    bool closed = false;
    EXPECT_TRUE(ok(&closed).isEmpty());
    EXPECT_TRUE(closed);
    // OK only stores the mode and the starting values in the view; the empty call list below shows
    // that nothing is patched yet.
    EXPECT_EQ(rig().mMouseMode, 1);
    EXPECT_EQ(rig().mMousePatchAddress, 1);
    EXPECT_EQ(rig().mMousePatchUniverse, 2);
    EXPECT_EQ(rig().mMousePatchIncrement, 4);
    EXPECT_EQ(window.modeStatus, QStringList{"Click Patch"});
    EXPECT_TRUE(rig().calls.isEmpty());

    // By fixture the step is each fixture's own channel count.
    dlogPatch byFixture;
    byFixture.radoClickPatch->setChecked(true);
    byFixture.editDMXUniverse->setText("A");
    byFixture.editDMXAddress->setText("5");
    byFixture.pushOK->click();
    // The view still held 4 from the first dialog, so 0 must have been written over it; 0 is how
    // stepping by fixture is stored.
    EXPECT_EQ(rig().mMousePatchIncrement, 0);
    EXPECT_EQ(rig().mMousePatchAddress, 5);
}

TEST_F(PatchDialog, ChoosingPatchAgainEnablesTheOffsetWhileFixtureStaysChosen)
{
    dialog.radoUnpatch->setChecked(true);
    EXPECT_FALSE(dialog.editDMXOffset->isEnabled());
    dialog.radoPatch->setChecked(true);
    EXPECT_TRUE(dialog.radoFixture->isChecked());
    EXPECT_TRUE(dialog.editDMXOffset->isEnabled());
    // Fixture has to lose the choice first, because checking a radio button that is already
    // checked emits no signal and would leave the offset enabled.
    dialog.radoOffset->setChecked(true);
    dialog.radoFixture->setChecked(true);
    EXPECT_FALSE(dialog.editDMXOffset->isEnabled());
}

TEST_F(PatchDialog, CancelChangesNothingAndTheNextOpeningStartsAfresh)
{
    dlogPatch* first = dlogPatch::ImplicitInstance();
    // While the dialog has not been closed, repeated requests give the same one.
    EXPECT_EQ(dlogPatch::ImplicitInstance(), first);
    first->show();
    first->radoUnpatch->setChecked(true);
    first->pushCancel->click();
    // The dialog is still read after Cancel, so closing must not destroy it at once.
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(rig().calls.isEmpty());
    dlogPatch* next = dlogPatch::ImplicitInstance();
    // Looks at the choice and not the pointer, since a new dialog could be given the old one's
    // address.
    EXPECT_TRUE(next->radoPatch->isChecked());
    // Freed here, before the fixture's window and view go away.
    delete next;
}

} // namespace
