#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;

// "System Information": the machine's physical and available memory and the
// heap the program holds, refreshed once a second, and on request a report
// of the program's live objects counted per class, appended to a text area.
// Figures come from RuntimeInfo. Reads no show data, keeps nothing after it
// closes; every opening makes another window. Main thread only.
class floatSystemInfo : public QWidget {
    Q_OBJECT
public:
    explicit floatSystemInfo(QWidget* parent = nullptr);

    void timrRefreshTimer_Action();
    void bevlObjectData_Action();

    // A number of bytes as whole megabytes, rounded: "16384 MB.".
    static QString MemoryFigureText(double bytes);
    // The live object report: the count, the bytes in use, an empty line and
    // one line per class ("000003 B"), fewest first and then by name; every
    // line ends in carriage return and line feed.
    static QString ObjectReport(const QStringList& classNames, uint64_t bytesInUse);

    QLabel* lablPhysicalRAM() const { return mPhysical; }
    QLabel* lablLogicalRAM() const { return mLogical; }
    QLabel* lablAvailableRAM() const { return mAvailable; }
    QLabel* lablApplicationRAM() const { return mApplication; }
    QTimer* timrRefreshTimer() const { return mTimer; }
    QPushButton* bevlObjectData() const { return mObjectData; }
    QTextEdit* textObjectData() const { return mText; }

private:
    QLabel* mPhysical;
    QLabel* mLogical;
    QLabel* mAvailable;
    QTimer* mTimer;
    QPushButton* mObjectData;
    QTextEdit* mText;
    QLabel* mApplication;
};
