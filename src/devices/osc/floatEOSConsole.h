#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

// The floating "EOS Console" window: the console's command line in one
// line, orange while the console is live and blue while it is blind, in the
// label's text and in a rounded frame around it. The OSC link passes it every
// command line the console reports while it is open.
//
// Main thread only. The window deletes itself when closed; whoever keeps it
// learns of the close through the close handler, at once, so the next opening
// makes a fresh window.
class floatEOSConsole : public QWidget {
    Q_OBJECT
public:
    static inline const QColor kLiveColour{255, 140, 0};
    static inline const QColor kBlindColour{0, 140, 255};

    explicit floatEOSConsole(QWidget* parent = nullptr);

    QLabel* lablCmdLine() const { return mCmdLine; }
    QWidget* Canvas1() const { return mCanvas; }
    bool State_Blind() const { return mBlind; }
    // The colour of the text and the frame.
    QColor StateColour() const { return mBlind ? kBlindColour : kLiveColour; }

    // Blind when "BLIND" appears anywhere in the text, in any letter case;
    // the text is shown as it came.
    void SetCommandLine(const QString& text);
    void SetCloseHandler(std::function<void()> handler) { mCloseHandler = std::move(handler); }
    void Event_Close();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The label and the frame widen with the window; only the frame grows taller.
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* mCmdLine = nullptr;
    QWidget* mCanvas = nullptr;
    bool mBlind = false;
    std::function<void()> mCloseHandler;
};
