#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>

class QWidget;

// The windows that came up while it lives, in order: their class, title and
// whether they held the rest of the program back.
class ShownWindows : public QObject {
public:
    struct Shown {
        QString className;
        QString title;
        bool modal = false;
    };
    ShownWindows();
    ~ShownWindows() override;
    int count() const { return int(shown.size()); }
    QStringList titles() const;
    QList<Shown> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Closes every modal window as soon as it runs, so a command that waits for
// its user returns: as Escape would, and where that does nothing (a window
// without a way to cancel) by ending its loop. A window given an answer by
// its title gets that answer first, once; one the answer leaves open is then
// closed as the others, unless it is left to close itself (a progress window).
// The windows a command leaves open go when the closer does.
class WindowCloser {
public:
    using Answer = std::function<void(QWidget* window)>;
    WindowCloser();
    ~WindowCloser();
    WindowCloser(const WindowCloser&) = delete;
    WindowCloser& operator=(const WindowCloser&) = delete;

    // What the user does in the next modal window of this title.
    void answer(const QString& title, Answer answer) { mAnswers.insert(title, std::move(answer)); }
    // A window of this title is left to close itself.
    void waitFor(const QString& title) { mLeftOpen.insert(title); }

private:
    void tick();

    QSet<QWidget*> mBefore;
    QTimer mTimer;
    QPointer<QWidget> mModal;
    int mTries = 0;
    QHash<QString, Answer> mAnswers;
    QSet<QString> mLeftOpen;
    QSet<QWidget*> mAnswered;
};
