#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class FwProgressBar;
class QLabel;
class QTimer;

// The progress of an archive being unpacked. The owner writes the three
// fields; the window's own 200 ms timer copies them to its controls.
class dlogUnarchiveProgress : public QDialog {
    Q_OBJECT
public:
    explicit dlogUnarchiveProgress(QWidget* parent = nullptr);

    int64_t mProgress = 0;
    int64_t mProgressMaximum = 0;
    QString mActionText;

    void timrUIUpdate_Action();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* textActionText;
    FwProgressBar* progProgressBar;
    QTimer* timrUIUpdate;
};
