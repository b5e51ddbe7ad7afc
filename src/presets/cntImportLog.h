#pragma once

#include <QWidget>

// The import log view (page 11).
class cntImportLog : public QWidget {
public:
    explicit cntImportLog(QWidget* parent = nullptr);
    // Shows the import log text.
    virtual void DisplayLog(const QString& logText);
    QString LogText() const { return mLogText; }

private:
    QString mLogText;
};
