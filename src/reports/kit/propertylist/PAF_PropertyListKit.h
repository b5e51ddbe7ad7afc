#pragma once

#include "platform/menus/MenuItem.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/propertylist/ListItem.h"

#include <QString>

#include <memory>
#include <vector>

namespace PAF_DatabaseKit {
class DBWrapper;
}

namespace PAF_PrintKit {
class PrintBarcode;
class PrintConstant;
class PrintField;
class PrintImage;
class PrintLine;
class PrintOval;
class PrintRect;
class PrintText;
} // namespace PAF_PrintKit

// The building of the designer's property list: for the selection the design
// canvas reports, the rows of one band, of one item, or of several items, in
// titled sections, each row standing for the objects its edit is written to.
// The module keeps, for the run of the program and for every designer window,
// the font menu (built once), the field types, the data source and field menu
// of the last one-object build, and the last constant-key menu. Main thread
// only; the builders show nothing and let a failing service's exception pass.
namespace PAF_PropertyListKit {

// The rows for the selection; none (an empty list) for an empty selection.
ListItems BuildPropertyList(const PAF_PrintKit::ItemList& items, const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource);
ListItems BuildItemList(const std::shared_ptr<PAF_PrintKit::PrintItem>& item,
                        const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource);
ListItems BuildMultiSelectionList(const PAF_PrintKit::ItemList& items);
// Full class names in order of first appearance; the three text-like kinds
// count as one kind and bands not at all.
int64_t CountItemKinds(const QStringList& classNames);
void InitFieldTypes();
// The tables and views of oCurrentDBWrapper, each with its fields tagged
// "table.field"; no entries without a data source.
MenuItem::Ptr BuildFieldMenu();
// The ".png" files of the stored-images folder, named without the ending.
MenuItem::Ptr BuildImageMenu();

// Section builders: new rows, PropertyObjects left empty for the caller.
ListItems AddBandProperties(const PAF_PrintKit::PrintBand& band);
ListItems AddIdentityAndPositionProperties(const PAF_PrintKit::PrintItem& item);
ListItems AddMultiPositionProperties(const PAF_PrintKit::PrintItem& templateItem, bool lineSelected, bool anyLocked);
ListItems AddConstantProperties(const PAF_PrintKit::PrintConstant& item);
ListItems AddTextProperties(const PAF_PrintKit::PrintText& item);
ListItems AddMultiTextProperties(const PAF_PrintKit::PrintText& templateItem);
ListItems AddFieldProperties(const PAF_PrintKit::PrintField& item);
ListItems AddBarcodeProperties(const PAF_PrintKit::PrintBarcode& item);
ListItems AddMultiBarcodeProperties(const PAF_PrintKit::PrintBarcode& templateItem);
ListItems AddImageProperties(const PAF_PrintKit::PrintImage& item);
ListItems AddMultiImageProperties(const PAF_PrintKit::PrintImage& templateItem);
ListItems AddLineProperties(const PAF_PrintKit::PrintLine& item);
ListItems AddMultiLineProperties(const PAF_PrintKit::PrintLine& templateItem);
ListItems AddOvalProperties(const PAF_PrintKit::PrintOval& item);
ListItems AddRectProperties(const PAF_PrintKit::PrintRect& item);

// Module state (read by the section builders; exposed for tests).
MenuItem::Ptr oFontMenu();
ChoicesPtr dictFieldTypes();
std::shared_ptr<PAF_DatabaseKit::DBWrapper> oCurrentDBWrapper();
MenuItem::Ptr oFieldMenu();
MenuItem::Ptr oConstantKeyMenu();

} // namespace PAF_PropertyListKit
