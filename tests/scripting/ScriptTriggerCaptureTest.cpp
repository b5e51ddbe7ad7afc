/*
 * Drives the key capture window through its modal run and checks the text it answers and the
 * message it shows. Each test hands WhenModal a handler first and then calls CaptureKeyboard,
 * which runs that handler while the window is up and returns once a key is taken or the window is
 * closed. A taken key is answered as its decimal character code, a closed window as an empty
 * string.
 */
#include "support/CaptionFit.h"
#include "ScriptModal.h"
#include "support/X11Keys.h"
#include "scripting/dlogCaptureScriptTrigger.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString message(QWidget* w) { return w->findChild<QLabel*>("lablMessage")->text(); }

TEST(ScriptTriggerCapture, RefusedKeysKeepTheWindowOpenUntilAKeyIsTaken)
{
    dlogCaptureScriptTrigger dialog;
    QStringList shown;
    bool openAfterRefusals = false;
    WhenModal([&](QWidget* w) {
        EXPECT_EQ(w->findChild<QLabel*>("lablCaptureType")->text(), QStringLiteral("Waiting for a key push."));
        EXPECT_TRUE(message(w).isEmpty());
        EXPECT_TRUE(CaptionsFit(w));
        QTest::keyClick(w, Qt::Key_Backspace);
        shown << message(w);
        QTest::keyClick(w, Qt::Key_F5);
        shown << message(w);
        QTest::keyClick(w, Qt::Key_Return);
        shown << message(w);
        // Sampled before the A key, because a key that is taken ends the modal run.
        openAfterRefusals = w->isVisible();
        QTest::keyClick(w, Qt::Key_A);
    });
    EXPECT_EQ(dialog.CaptureKeyboard(), QStringLiteral("97"));
    EXPECT_EQ(shown, (QStringList{"Unable to assign back space key.", "Unable to assign function key.",
                                  "Unable to assign return key."}));
    EXPECT_TRUE(openAfterRefusals);
    EXPECT_TRUE(message(&dialog).startsWith(QStringLiteral("Key: a Asc: 97 Keycode: ")));
}

TEST(ScriptTriggerCapture, ModifiersOnlyChangeTheTextShown)
{
    // The answer stays 97, the code of a small a, whatever is held down. With Meta and Alt
    // together only Cmd+ is shown.
    const struct {
        Qt::KeyboardModifiers modifiers;
        const char* shown;
    } cases[] = {
        {Qt::ControlModifier, "Ctrl+ a Asc: 97"},
        {Qt::AltModifier, "Alt+ a Asc: 97"},
        {Qt::MetaModifier | Qt::AltModifier, "Cmd+ a Asc: 97"},
    };
    for (const auto& c : cases) {
        dlogCaptureScriptTrigger dialog;
        WhenModal([&](QWidget* w) { X11Keys::Click(w, Qt::Key_A, c.modifiers); });
        EXPECT_EQ(dialog.CaptureKeyboard(), QStringLiteral("97"));
        EXPECT_EQ(message(&dialog), QString::fromLatin1(c.shown));
    }
}

TEST(ScriptTriggerCapture, CancelEscapeAndTheCloseBoxAnswerNothing)
{
    enum class Close { Cancel, Escape, CloseBox };
    for (Close close : {Close::Cancel, Close::Escape, Close::CloseBox}) {
        dlogCaptureScriptTrigger dialog;
        WhenModal([&](QWidget* w) {
            // A refused key comes first, so closing must answer nothing even after a key push.
            QTest::keyClick(w, Qt::Key_Backspace);
            if (close == Close::Cancel)
                w->findChild<QPushButton*>("pushCancel")->click();
            else if (close == Close::Escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                w->close();
        });
        EXPECT_EQ(dialog.CaptureKeyboard(), QString()) << int(close);
    }
}

TEST(ScriptTriggerCapture, TabAndTheKeypadEnterAreCapturedByTheirCodes)
{
    // The keypad's Enter is taken as code 3, while Return is refused.
    for (const auto& [key, code] : {std::pair{Qt::Key_Tab, "9"}, std::pair{Qt::Key_Enter, "3"}}) {
        dlogCaptureScriptTrigger dialog;
        WhenModal([&](QWidget* w) { X11Keys::Click(w, key); });
        EXPECT_EQ(dialog.CaptureKeyboard(), QString::fromLatin1(code)) << key;
    }
}

} // namespace
