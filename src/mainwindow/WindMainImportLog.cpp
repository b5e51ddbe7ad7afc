/*
 * Lends the show window's import log to code that knows only IImportLogSource. One mutex covers
 * each use of the window pointer, so Detach cannot drop the window halfway through an append.
 * Afterwards reads give an empty text and writes do nothing.
 */
#include "mainwindow/WindMainImportLog.h"

#include "common/progress/IImportLogSource.h"
#include "mainwindow/windMain.h"

#include <mutex>

namespace WindMainImportLog {

namespace {

class Source : public IImportLogSource {
public:
    explicit Source(windMain& window) : mWindow(&window) {}

    QString Text() const override
    {
        std::lock_guard lock(mMutex);
        return mWindow ? mWindow->ImportLogText() : QString();
    }
    void Append(const QString& text, bool always) override
    {
        // Held while the window works. The mutex is not recursive, so the window must not call
        // back into this source on the same thread.
        std::lock_guard lock(mMutex);
        if (mWindow)
            mWindow->LogImportText(text, always);
    }
    void Clear() override
    {
        std::lock_guard lock(mMutex);
        if (!mWindow)
            return;
        mWindow->SetImportLogText(QString());
    }

    bool Holds(const windMain& window) const
    {
        std::lock_guard lock(mMutex);
        return mWindow == &window;
    }
    // Waits for a call in progress, then drops the window.
    void Detach()
    {
        std::lock_guard lock(mMutex);
        mWindow = nullptr;
    }

private:
    mutable std::mutex mMutex;
    windMain* mWindow; // guarded by mMutex
};

} // namespace

void Register(windMain& window) { IImportLogSource::SetCurrent(std::make_shared<Source>(window)); }

void Unregister(windMain& window)
{
    // A source of another kind, or one for another window, stays registered.
    auto source = std::dynamic_pointer_cast<Source>(IImportLogSource::Current());
    if (!source || !source->Holds(window))
        return;
    source->Detach();
    IImportLogSource::SetCurrent(nullptr);
}

} // namespace WindMainImportLog
