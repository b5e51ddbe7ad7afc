/*
 * Compares built windows with table rows through GoogleTest expectations, naming the row's window
 * or the key in each failure. The frame check only reads flags and sizes, while the key and focus
 * checks show the window, make it active, send it key events and hide it at the end. Both of those
 * read the focus from QApplication, which the whole process shares, so the window under test has
 * to be active before a key is sent.
 */
#include "support/WindowChecks.h"

#include "support/X11Keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* kindName(WindowFrame::Kind kind)
{
    switch (kind) {
    case WindowFrame::Kind::Document: return "document";
    case WindowFrame::Kind::MovableModal: return "movable modal";
    case WindowFrame::Kind::Modal: return "modal";
    case WindowFrame::Kind::Sheet: return "sheet";
    case WindowFrame::Kind::Floating: return "floating";
    case WindowFrame::Kind::PlainBox: return "plain box";
    }
    return "?";
}

// Kinds without a case of their own, such as Sheet and PlainBox, are expected to be Qt::Dialog.
Qt::WindowType typeOf(WindowFrame::Kind kind)
{
    switch (kind) {
    case WindowFrame::Kind::Document: return Qt::Window;
    case WindowFrame::Kind::Floating: return Qt::Tool;
    default: return Qt::Dialog;
    }
}

} // namespace

// GoogleTest finds these overloads by argument type and prints the window's name for a row instead
// of its raw bytes.
void PrintTo(const FrameRow& row, std::ostream* os) { *os << row.window; }
void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.window; }
void PrintTo(const FocusRow& row, std::ostream* os) { *os << row.window; }

void ExpectFrame(const QWidget& window, const FrameRow& row)
{
    const Qt::WindowFlags flags = window.windowFlags();
    // The type is a value inside the flags word, not a single bit: Qt::Dialog and Qt::Tool both
    // contain the bits of Qt::Window, so it is masked out and compared whole.
    EXPECT_EQ(flags & Qt::WindowType_Mask, typeOf(row.kind)) << row.window << ": window type, " << kindName(row.kind);
    EXPECT_EQ(window.windowModality(), WindowFrame::ModalityOf(row.kind, row.within))
        << row.window << ": modality, " << kindName(row.kind);
    EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), row.kind == WindowFrame::Kind::PlainBox) << row.window << ": title bar";
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), row.boxes.testFlag(WindowFrame::CloseBox))
        << row.window << ": close box";
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), row.boxes.testFlag(WindowFrame::MinimiseBox))
        << row.window << ": minimise box";
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), row.boxes.testFlag(WindowFrame::MaximiseBox))
        << row.window << ": maximise box";
    // A window is of fixed size when both limits are equal; a difference in width or height alone
    // counts as resizable.
    EXPECT_EQ(window.minimumSize() != window.maximumSize(), row.resizable) << row.window << ": resizable";
    // A layout without a title leaves the program's name in the title bar.
    EXPECT_FALSE(window.windowTitle().isEmpty()) << row.window << ": title";
}

void ExpectKey(QWidget& window, int key, const char* presses)
{
    QHash<QString, int> clicks;
    const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        // This removes every receiver of the signal, so it has to come before the counting
        // connection below, which it would cut off as well.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::disconnect(button, &QAbstractButton::pressed, nullptr, nullptr);
        QObject::disconnect(button, &QAbstractButton::released, nullptr, nullptr);
        QObject::disconnect(button, &QAbstractButton::toggled, nullptr, nullptr);
        QObject::connect(button, &QAbstractButton::clicked, &window, [&clicks, button] { ++clicks[button->objectName()]; });
    }
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // With no focus, or with the focus in another window, the key goes to the window itself.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &window)
        target = &window;
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    QCoreApplication::processEvents();

    const char* keyName = key == Qt::Key_Escape ? "Escape" : "Return";
    if (presses) {
        // value() adds no entry for a missing name, so the size check that follows still counts
        // just the buttons that were clicked.
        EXPECT_EQ(clicks.value(QString::fromLatin1(presses)), 1) << keyName << " presses " << presses;
        EXPECT_EQ(clicks.size(), 1) << keyName << " presses only " << presses
                                    << ", pressed: " << clicks.keys().join(", ").toStdString();
    } else {
        EXPECT_TRUE(clicks.isEmpty()) << keyName << " presses nothing, pressed: " << clicks.keys().join(", ").toStdString();
        EXPECT_TRUE(window.isVisible()) << keyName << " leaves the window open";
    }
    window.hide();
}

QString FocusedControl()
{
    // The window itself is the last widget looked at; the walk does not go on into a parent
    // window.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        // Qt names the parts it builds into a control "qt_...".
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    }
    return QStringLiteral("(none)");
}

void ExpectFocusCycle(QWidget& window, const FocusRow& row)
{
    ASSERT_FALSE(row.order.empty()) << row.window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << row.window;
    if (row.prepare)
        row.prepare(window);
    QCoreApplication::processEvents();
    // findChild does not consider the window itself, so a row that starts with the window's own
    // name needs the second lookup.
    auto* first = window.findChild<QWidget*>(QString::fromLatin1(row.order.front()));
    if (!first && window.objectName() == QLatin1String(row.order.front()))
        first = &window;
    ASSERT_TRUE(first) << row.window << ": no control " << row.order.front();
    first->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(FocusedControl().toStdString(), row.order.front()) << row.window << ": the first control takes the focus";

    // Sends one key per control and looks up the focused widget afresh each time. If the focus
    // gets lost the list ends early, and the comparison fails.
    const auto walk = [&](bool forward) {
        QStringList reached;
        for (size_t i = 0; i < row.order.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            if (!focused)
                break;
            if (forward)
                X11Keys::Click(focused, Qt::Key_Tab);
            else
                X11Keys::Click(focused, Qt::Key_Backtab, Qt::ShiftModifier);
            QCoreApplication::processEvents();
            reached << FocusedControl();
        }
        return reached;
    };
    QStringList expected;
    // The modulo wraps to the start: for the order A, B, C the presses must reach B, C, A.
    for (size_t i = 1; i <= row.order.size(); ++i)
        expected << QString::fromLatin1(row.order[i % row.order.size()]);
    EXPECT_EQ(walk(true).join(QLatin1String(", ")).toStdString(), expected.join(QLatin1String(", ")).toStdString())
        << row.window << ": Tab from " << row.order.front();
    QStringList backward;
    // From the first control Shift+Tab goes to the last one, so A, B, C gives C, B, A.
    for (size_t i = row.order.size(); i-- > 0;)
        backward << QString::fromLatin1(row.order[i]);
    // A failed forward walk can end anywhere, so the way back starts from the first control again.
    first->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(walk(false).join(QLatin1String(", ")).toStdString(), backward.join(QLatin1String(", ")).toStdString())
        << row.window << ": Shift+Tab from " << row.order.front();
    window.hide();
}
