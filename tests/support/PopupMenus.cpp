/*
 * Answers menus and modal dialogs that block their caller in an event loop of their own.
 * ChooseInNextMenu and WhenModal arm a timer through poll and return at once, so they are called
 * before the code that opens the popup. The timer then fires inside the popup's own loop, acts on
 * it and fills in the shared result, which is read once that loop has ended.
 */
#include "support/PopupMenus.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kPollMs = 10;

// Polls until `ready` answers True or the time is up; each poll is a turn of
// whatever event loop runs then (the menu's or the dialog's own).
void poll(const std::function<bool()>& ready, int timeoutMs)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto timer = new QTimer;
    timer->setInterval(kPollMs);
    // The lambda owns copies of all it needs, since poll has returned by the time it runs. `ready`
    // is asked before the clock, so even a timeout of 0 gets one look.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, ready, timeoutMs] {
        if (ready() || clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

QString plain(QString text) { return text.remove(QLatin1Char('&')); }

} // namespace

std::shared_ptr<SeenMenu> ChooseInNextMenu(const QString& text, int timeoutMs)
{
    auto seen = std::make_shared<SeenMenu>();
    poll(
        [seen, text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return false;
            seen->shown = true;
            QAction* pick = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                seen->offered << plain(a->text());
                // Mnemonics are stripped from the menu's side only: "&Copy" is found by "Copy",
                // not by "&Copy". Of several items with the same text the first is taken.
                if (!text.isEmpty() && plain(a->text()) == text && !pick)
                    pick = a;
            }
            if (pick) {
                seen->chosen = true;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pick).center());
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
            return true;
        },
        timeoutMs);
    return seen;
}

std::shared_ptr<bool> WhenModal(const std::function<bool(QWidget*)>& isIt, const std::function<void(QWidget*)>& work,
                                int timeoutMs)
{
    auto came = std::make_shared<bool>(false);
    poll(
        [came, isIt, work] {
            QWidget* modal = QApplication::activeModalWidget();
            // A modal widget that `isIt` refuses is left alone and polling goes on, so another
            // dialog may come first.
            if (!modal || !modal->isVisible() || !isIt(modal))
                return false;
            *came = true;
            work(modal);
            return true;
        },
        timeoutMs);
    return came;
}

void TypeIntoFileChooser(QFileDialog* chooser, const QString& path)
{
    const QFileInfo file(path);
    chooser->setDirectory(file.absolutePath());
    auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name) {
        name->clear();
        QTest::keyClicks(name, file.fileName());
    } else {
        chooser->selectFile(file.fileName());
    }
    // accept() is protected in QFileDialog but public in QDialog; being virtual, the call through
    // the base still runs the chooser's own version.
    static_cast<QDialog*>(chooser)->accept();
}
