#pragma once

#include "db/upgrade/IUpgradeHost.h"

#include <QString>
#include <memory>

// The progress window of one upgrade step, shown through the installed
// IUpgradeHost while the step runs and closed when the step ends, on every path
// (an exception included), so no window is left standing. With no host
// installed nothing is shown and Repaint does nothing.
class UpgradeProgressWindow {
public:
    explicit UpgradeProgressWindow(const QString& title);
    ~UpgradeProgressWindow();
    UpgradeProgressWindow(const UpgradeProgressWindow&) = delete;
    UpgradeProgressWindow& operator=(const UpgradeProgressWindow&) = delete;

    void Repaint();
    // Closes the window; later calls do nothing.
    void Close();

private:
    std::unique_ptr<IUpgradeHost::Progress> mProgress;
};
