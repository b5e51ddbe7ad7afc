#pragma once

#include "reports/kit/layout/PrintItem.h"

#include <QString>

#include <memory>
#include <vector>

namespace PAF_PrintKit {

class PrintBand;
using ItemList = std::vector<std::shared_ptr<PrintItem>>;
using BandList = std::vector<std::shared_ptr<PrintBand>>;

// A band of a report layout: it owns its items, drawn in list order.
class PrintBand : public PrintItem {
public:
    // The band's own item list in stored order, not a copy; null when the band
    // has none.
    ItemList* Items() { return maroItems.get(); }
    const ItemList* Items() const { return maroItems.get(); }
    // Replaces the item list (null: the band has none).
    void SetItems(std::shared_ptr<ItemList> items) { maroItems = std::move(items); }

    // The band's script; empty when it has none.
    QString Script() const { return mScript; }
    void Script(const QString& script) { mScript = script; }

private:
    std::shared_ptr<ItemList> maroItems = std::make_shared<ItemList>();
    QString mScript;
};

} // namespace PAF_PrintKit
