/*
 * Hands out page setups through a replaceable factory, with a fixed-size setup as the fallback.
 * The printer-backed setup also holds on to settings text that its printer setup refuses.
 */
#include "reports/kit/designer/IPageSetup.h"

#include <mutex>

namespace {

class LetterPageSetup : public IPageSetup {
public:
    double HorizontalResolution() const override { return 72; }
    double PageWidth() const override { return 612; }
    double PageHeight() const override { return 792; }
    QByteArray SetupString() const override { return mSettings; }
    void SetupString(const QByteArray& settings) override { mSettings = settings; }

private:
    QByteArray mSettings;
};

std::mutex gMutex;
PageSetups::Factory gFactory;

} // namespace

// Refused text takes precedence while it is not empty; accepting a later text clears it.
QByteArray PrinterPageSetup::SetupString() const { return mForeignSettings.isEmpty() ? mSetup.SetupString() : mForeignSettings; }

void PrinterPageSetup::SetupString(const QByteArray& settings)
{
    if (mSetup.SetupString(settings))
        mForeignSettings.clear();
    else
        mForeignSettings = settings;
}

namespace PageSetups {

std::shared_ptr<IPageSetup> NewPageSetup()
{
    // The factory is copied under the lock and called outside it, so a factory that itself calls
    // into PageSetups does not deadlock.
    Factory factory;
    {
        std::lock_guard g(gMutex);
        factory = gFactory;
    }
    return factory ? factory() : std::make_shared<LetterPageSetup>();
}

void SetFactory(Factory factory)
{
    std::lock_guard g(gMutex);
    gFactory = std::move(factory);
}

void InstallPrinterSetups()
{
    SetFactory([] { return std::make_shared<PrinterPageSetup>(); });
}

} // namespace PageSetups
