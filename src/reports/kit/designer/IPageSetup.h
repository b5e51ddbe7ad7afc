#pragma once

#include "platform/printing/PrinterSetup.h"

#include <QByteArray>

#include <functional>
#include <memory>

// What the report designer reads of a printer page setup: the resolution and
// the paper size in dots at that resolution, and the opaque settings text a
// template keeps under "Setup". The platform's printer setup answers it; the
// designer makes new ones through NewPageSetup, which a program or a test may
// replace.
class IPageSetup {
public:
    virtual ~IPageSetup() = default;
    virtual double HorizontalResolution() const = 0;
    virtual double PageWidth() const = 0;
    virtual double PageHeight() const = 0;
    virtual QByteArray SetupString() const = 0;
    virtual void SetupString(const QByteArray& settings) = 0;
};

// The designer's page setup over the platform's printer setup. A settings
// text in another system's form is kept and given back unchanged (the setup
// itself stays as it was), so opening and saving a template never loses it;
// once the setup takes a text of its own form, that form is given back.
class PrinterPageSetup : public IPageSetup {
public:
    double HorizontalResolution() const override { return mSetup.HorizontalResolution(); }
    double PageWidth() const override { return double(mSetup.PageWidth()); }
    double PageHeight() const override { return double(mSetup.PageHeight()); }
    QByteArray SetupString() const override;
    void SetupString(const QByteArray& settings) override;

    PrinterSetup& Setup() { return mSetup; }
    const PrinterSetup& Setup() const { return mSetup; }

private:
    PrinterSetup mSetup;
    QByteArray mForeignSettings;
};

namespace PageSetups {

using Factory = std::function<std::shared_ptr<IPageSetup>()>;
// A new page setup with default settings. Until a factory is installed: US
// Letter portrait at 72 dots per inch that keeps its settings text as given.
std::shared_ptr<IPageSetup> NewPageSetup();
// Installs the factory; an empty one restores the default.
void SetFactory(Factory factory);
// Installs the factory of PrinterPageSetup (start-up).
void InstallPrinterSetups();

} // namespace PageSetups
