#pragma once

#include "reports/kit/layout/PrintBand.h"

#include <QString>

#include <memory>
#include <vector>

namespace PAF_DatabaseKit {
class DBWrapper;
}

namespace PAF_PropertyListKit {

// One row of the designer's property list: a property's name and its value
// as text.
struct ListItem {
    QString Name;
    QString Value;
};
using ListItems = std::vector<ListItem>;

// The rows for a selection: with one item or band its own properties, with
// several the properties they all have, showing a value only where they all
// agree. Bands show their band properties, items their placement and name.
ListItems BuildPropertyList(const PAF_PrintKit::ItemList& items, const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource);

} // namespace PAF_PropertyListKit
