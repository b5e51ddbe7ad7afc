#include "support/CaptionFit.h"
#include "ScriptModal.h"
#include "scripting/ScriptKeys.h"
#include "scripting/dlogCaptureScriptTrigger.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ScriptKeyCode, OneCodePerKeyWhateverTheModifiers)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        int64_t code;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", 97},         {Qt::Key_A, Qt::ShiftModifier, "A", 65},
        {Qt::Key_A, Qt::ControlModifier, "\x01", 97}, {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, "\x01", 65},
        {Qt::Key_A, Qt::AltModifier, "a", 97},        {Qt::Key_F5, Qt::NoModifier, "", 16},
        {Qt::Key_F12, Qt::ShiftModifier, "", 16},     {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
        {Qt::Key_Return, Qt::NoModifier, "\r", 13},   {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {Qt::Key_Left, Qt::NoModifier, "", 28},       {Qt::Key_Right, Qt::NoModifier, "", 29},
        {Qt::Key_Up, Qt::NoModifier, "", 30},         {Qt::Key_Down, Qt::NoModifier, "", 31},
        {Qt::Key_5, Qt::NoModifier, "5", 53},         {Qt::Key_Shift, Qt::ShiftModifier, "", 0},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_EQ(ScriptKeyCode(event), c.code) << c.key;
    }
}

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
        WhenModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_A, c.modifiers); });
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

TEST(ScriptTriggerCapture, TabIsCapturedByItsCode)
{
    dlogCaptureScriptTrigger dialog;
    WhenModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); });
    EXPECT_EQ(dialog.CaptureKeyboard(), QStringLiteral("9"));
}

} // namespace
