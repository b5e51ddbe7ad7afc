#pragma once

// What a user does in the report kit's windows, as the platform delivers it:
// a menu of the menu bar opened by a click on its title and an item clicked
// in it, a popup menu's item clicked once the popup is up, a modal window
// answered once it shows. Each step that waits for a window gives up after a
// few seconds, so a window that never comes (or never goes) fails the test
// instead of hanging the suite.

#include "platform/menus/MenuBarMirror.h"
#include "platform/widgets/FwListBox.h"

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace usersteps {

// Serves events until the condition holds or the time is up.
inline bool Until(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Runs `act` on the next modal window that opens (one that is not modal now),
// from inside its modal run; with `every`, on each further modal window too
// (a dialog that opens another once it is answered). The poll stops after
// `timeoutMs` without a new window; `count` tells how many windows `act` met.
// A window that `act` leaves open for seconds is closed (Cancel), so a
// dialog that ignores the answer cannot hang the suite; `leftOpen` tells.
class WhenModal {
public:
    explicit WhenModal(std::function<void(QWidget*)> act, bool every = false, int timeoutMs = 5000)
        : mAct(std::move(act)), mLast(QApplication::activeModalWidget())
    {
        mTimer = std::make_unique<QTimer>();
        mClock.start();
        QObject::connect(mTimer.get(), &QTimer::timeout, [this, every, timeoutMs] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != mLast && modal->isVisible()) {
                if (!every)
                    mTimer->stop();
                mLast = modal;
                ++mCount;
                mClock.restart();
                mAct(modal);
                QPointer<QWidget> acted(modal);
                QTimer::singleShot(3000, mTimer.get(), [this, acted] {
                    if (!acted || !acted->isVisible())
                        return;
                    mLeftOpen = true;
                    if (auto* dialog = qobject_cast<QDialog*>(acted.data()))
                        dialog->reject();
                    else
                        acted->close();
                });
            } else if (mClock.elapsed() > timeoutMs) {
                mTimer->stop();
            }
        });
        mTimer->start(10);
    }
    bool done() const { return mCount > 0; }
    int count() const { return mCount; }
    bool leftOpen() const { return mLeftOpen; }

private:
    std::function<void(QWidget*)> mAct;
    QPointer<QWidget> mLast;
    std::unique_ptr<QTimer> mTimer;
    QElapsedTimer mClock;
    int mCount = 0;
    bool mLeftOpen = false;
};

// Clicks the action in a shown menu, as the pointer presses and releases on it.
inline void ClickAction(QMenu* menu, QAction* action)
{
    ASSERT_TRUE(menu && action);
    const QRect cell = menu->actionGeometry(action);
    ASSERT_FALSE(cell.isEmpty()) << action->text().toStdString();
    QTest::mouseMove(menu, cell.center());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Opens the menu `menuName` of the window's menu bar by a click on its title
// and clicks `itemName` in it; when `submenuName` is given, the item is
// clicked in that submenu, opened by a click on its row first.
inline void ChooseFromMenuBar(QMainWindow* window, const MenuBarMirror& menus, const QString& menuName, const QString& itemName,
                              const QString& submenuName = QString())
{
    QMenuBar* bar = window->menuBar();
    QMenu* menu = menus.Menu(menuName);
    ASSERT_TRUE(bar && menu) << menuName.toStdString();
    const QRect title = bar->actionGeometry(menu->menuAction());
    ASSERT_FALSE(title.isEmpty()) << menuName.toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title.center());
    ASSERT_TRUE(Until([menu] { return menu->isVisible(); })) << menuName.toStdString() << " did not open";
    QMenu* target = menu;
    if (!submenuName.isEmpty()) {
        QMenu* submenu = menus.Menu(submenuName);
        ASSERT_TRUE(submenu) << submenuName.toStdString();
        ClickAction(menu, submenu->menuAction());
        ASSERT_TRUE(Until([submenu] { return submenu->isVisible(); })) << submenuName.toStdString() << " did not open";
        target = submenu;
    }
    QAction* action = menus.Action(itemName);
    ASSERT_TRUE(action) << itemName.toStdString();
    ASSERT_TRUE(action->isEnabled()) << itemName.toStdString() << " is disabled";
    ClickAction(target, action);
}

// Moves the pointer onto the point from beside it, as a hand does: a move to
// where the pointer already is (a point of the last test's window, say) is no
// move and tells the widget nothing.
inline void MoveTo(QWidget* widget, QPoint at)
{
    QTest::mouseMove(widget, at + QPoint(2, 1));
    QTest::mouseMove(widget, at);
}

// A right click as the platform delivers it on this system: the press, then
// the context menu event (on X11 the press opens the menu), then the release.
// QTest's own clicks reach the widget alone and never make the menu event.
inline void RightClick(QWidget* widget, QPoint at)
{
    MoveTo(widget, at);
    QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at), Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &menu);
    QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, at);
}

// The text of a menu action without its mnemonic marks and shortcut column.
inline QString PlainText(const QAction* action)
{
    QString text = action->text();
    text = text.left(text.indexOf(QLatin1Char('\t')) < 0 ? text.size() : text.indexOf(QLatin1Char('\t')));
    return text.remove(QLatin1Char('&'));
}

// Clicks, in the popup menu that is up, the items of `path` in turn: each but
// the last opens a submenu. False when an item was not found.
inline bool ClickPopupPath(const QStringList& path)
{
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (int i = 0; menu && i < path.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && PlainText(action) == path[i])
                found = action;
        if (!found || !found->isEnabled())
            return false;
        const QRect cell = menu->actionGeometry(found);
        QTest::mouseMove(menu, cell.center());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, cell.center());
        if (i + 1 < path.size()) {
            QMenu* sub = found->menu();
            if (!sub || !Until([sub] { return sub->isVisible(); }))
                return false;
            menu = sub;
        }
    }
    return menu != nullptr;
}

// Chooses `path` in the next popup menu that opens; `chosen` tells whether
// the whole path was clicked. A popup left open is closed, so its caller's
// modal run ends.
class WhenPopup {
public:
    explicit WhenPopup(QStringList path, int timeoutMs = 5000) : mPath(std::move(path))
    {
        mTimer = std::make_unique<QTimer>();
        mClock.start();
        QObject::connect(mTimer.get(), &QTimer::timeout, [this, timeoutMs] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (popup && popup->isVisible()) {
                mTimer->stop();
                mShown = true;
                mChosen = ClickPopupPath(mPath);
                while (QWidget* left = QApplication::activePopupWidget())
                    left->close();
            } else if (mClock.elapsed() > timeoutMs) {
                mTimer->stop();
            }
        });
        mTimer->start(10);
    }
    bool shown() const { return mShown; }
    bool chosen() const { return mChosen; }

private:
    QStringList mPath;
    std::unique_ptr<QTimer> mTimer;
    QElapsedTimer mClock;
    bool mShown = false;
    bool mChosen = false;
};

// The captions of the popup that is up, read and then closed.
class ReadPopup {
public:
    explicit ReadPopup(int timeoutMs = 5000)
    {
        mTimer = std::make_unique<QTimer>();
        mClock.start();
        QObject::connect(mTimer.get(), &QTimer::timeout, [this, timeoutMs] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (popup && popup->isVisible()) {
                mTimer->stop();
                for (QAction* action : popup->actions())
                    mItems << (action->isSeparator() ? QStringLiteral("-") : PlainText(action));
                popup->close();
            } else if (mClock.elapsed() > timeoutMs) {
                mTimer->stop();
            }
        });
        mTimer->start(10);
    }
    const QStringList& items() const { return mItems; }

private:
    std::unique_ptr<QTimer> mTimer;
    QElapsedTimer mClock;
    QStringList mItems;
};

// ---- list boxes -------------------------------------------------------------

// A point of the row in the list's viewport (where the pointer's events go),
// `x` pixels from the left; the row must be scrolled into view.
inline QPoint RowPoint(const FwListBox& list, int64_t row, int x = 40)
{
    const int64_t h = list.RowHeight();
    return {x, int((row - list.ScrollPosition()) * h + h / 2)};
}
inline int64_t RowOf(const FwListBox& list, const QString& text, int column = 0)
{
    for (int64_t row = 0; row < list.ListCount(); ++row)
        if (list.Cell(row, column) == text)
            return row;
    ADD_FAILURE() << "no row " << text.toStdString();
    return -1;
}
// Scrolls the row into view first, as the user does before pointing at it.
inline void ClickRow(FwListBox& list, int64_t row, int x = 40)
{
    if (!list.IsRowInView(row) || RowPoint(list, row).y() + list.RowHeight() / 2 > list.viewport()->height())
        list.ScrollPosition(row);
    MoveTo(list.viewport(), RowPoint(list, row, x));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(list, row, x));
}
inline void DoubleClickRow(FwListBox& list, int64_t row)
{
    ClickRow(list, row);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(list, row));
}
// A click on the disclosure triangle of a folder row `level` folders deep
// (0 at the top); each level sits one 16-pixel indent further in.
inline void ToggleFolder(FwListBox& list, int64_t row, int level = 0) { ClickRow(list, row, 6 + 16 * level); }
// Presses on one row, moves to another and releases there.
inline void DragRowTo(FwListBox& list, int64_t from, int64_t to)
{
    MoveTo(list.viewport(), RowPoint(list, from));
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(list, from));
    QTest::mouseMove(list.viewport(), RowPoint(list, to));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(list, to));
}
// Sends the platform's enter, move and drop of the drag data to the widget;
// whether all three were accepted.
inline bool Drop(QWidget* target, QMimeData& data, QPoint at)
{
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return move.isAccepted() && drop.isAccepted();
}

} // namespace usersteps
