#pragma once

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

namespace PageSetups {

using Factory = std::function<std::shared_ptr<IPageSetup>()>;
// A new page setup with default settings. Until a factory is installed: US
// Letter portrait at 72 dots per inch that keeps its settings text as given.
std::shared_ptr<IPageSetup> NewPageSetup();
// Installs the factory; an empty one restores the default.
void SetFactory(Factory factory);

} // namespace PageSetups
