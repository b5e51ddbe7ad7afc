#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Acts on the next modal window once it is shown: the step gets the window
// (checked every 10 ms, for up to five seconds), then the caller's modal
// call returns when the step has closed it.
inline void WhenModal(std::function<void(QWidget*)> step)
{
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [step = std::move(step), tries, poll] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            step(modal);
            *poll = nullptr;
            return;
        }
        if (++*tries < 500)
            QTimer::singleShot(10, [poll] {
                if (*poll)
                    (*poll)();
            });
    };
    QTimer::singleShot(0, [poll] {
        if (*poll)
            (*poll)();
    });
}
