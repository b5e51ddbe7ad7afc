/*
 * Opens a progress display through the upgrade host and forwards calls to it; a null pointer
 * stands for no window as well as for one already closed.
 */
#include "db/upgrade/UpgradeProgressWindow.h"

#include "common/modAppGlobals.h"
#include "db/upgrade/DBUpgrade.h"

UpgradeProgressWindow::UpgradeProgressWindow(const QString& title)
{
    if (IUpgradeHost* host = DBUpgrade::UpgradeHost())
        mProgress = host->ShowProgress(title);
}

UpgradeProgressWindow::~UpgradeProgressWindow()
{
    try {
        Close();
    } catch (const std::exception& e) {
        // Leaving by an exception already: the window's own failure must not end the program.
        modAppGlobals::WriteDebugLog(QStringLiteral("UpgradeProgressWindow - Close failed: ") + QString::fromUtf8(e.what()));
    }
}

void UpgradeProgressWindow::Repaint()
{
    if (mProgress)
        mProgress->Repaint();
}

void UpgradeProgressWindow::Close()
{
    if (!mProgress)
        return;
    // Ownership moves out first: if Close throws, the member is already null and a later call does
    // nothing.
    auto progress = std::move(mProgress);
    progress->Close();
}
