/*
 * Turns the selected report items into the rows of a property list. A single item is dispatched on
 * its kind to the matching section builders, while several items share the rows of one template
 * item, with a kind-specific section added when they count as one kind. Shared state carries the
 * font menu, field types, data source and field menu to those builders, so it has to be filled
 * before they run. Finished rows are then bound to the selected objects, because the section
 * builders leave that binding empty.
 */
#include "reports/kit/propertylist/PAF_PropertyListKit.h"

#include "platform/files/FolderItem.h"
#include "platform/text/FwText.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/FieldInfo.h"
#include "reports/kit/datasource/TableViewInfo.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/styles/PrintKitStoredImages.h"

#include <QFontDatabase>

namespace PAF_PropertyListKit {

namespace {

using namespace PAF_PrintKit;

// The module's state, shared by every designer window for the run.
struct ModuleState {
    MenuItem::Ptr fontMenu;
    ChoicesPtr fieldTypes;
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> currentDBWrapper;
    MenuItem::Ptr fieldMenu;
};

// The function-local static is created on first use, so its members start out null and the
// builders below test for that.
ModuleState& state()
{
    static ModuleState s;
    return s;
}

// The cast is unchecked: callers must have matched the item's kind or class name first, since a
// wrong T would read members the object does not have.
template <class T>
const T& as(const PrintItem& item)
{
    return static_cast<const T&>(item);
}

void append(ListItems& rows, ListItems more) { rows.insert(rows.end(), more.begin(), more.end()); }

} // namespace

// Set by the constant builder (PAF_PropertyListKitSections.cpp).
MenuItem::Ptr& constantKeyMenuSlot();

MenuItem::Ptr oFontMenu() { return state().fontMenu; }
ChoicesPtr dictFieldTypes() { return state().fieldTypes; }
std::shared_ptr<PAF_DatabaseKit::DBWrapper> oCurrentDBWrapper() { return state().currentDBWrapper; }
MenuItem::Ptr oFieldMenu() { return state().fieldMenu; }
MenuItem::Ptr oConstantKeyMenu() { return constantKeyMenuSlot(); }

// The keys are the numeric values of a field's type, which AddFieldProperties compares with 0, 1,
// 3 and 4, so renumbering here means changing those tests too. A repeated call installs a new
// table, and rows built earlier keep the old one through their own pointer.
void InitFieldTypes()
{
    state().fieldTypes = std::make_shared<const Choices>(Choices{{0, QStringLiteral("Text")},
                                                                 {1, QStringLiteral("Number")},
                                                                 {2, QStringLiteral("Image")},
                                                                 {3, QStringLiteral("Barcode")},
                                                                 {4, QStringLiteral("Checkbox")}});
}

ListItems BuildPropertyList(const ItemList& items, const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource)
{
    // This comes before the empty-selection test, so even a first call with nothing selected fills
    // the font menu.
    if (!state().fontMenu) {
        // Fonts installed while the program runs are offered from the next start.
        auto menu = MenuItem::Make();
        for (const QString& family : QFontDatabase::families())
            menu->Append(MenuItem::Make(family));
        state().fontMenu = menu;
    }
    if (items.empty())
        return {};
    if (items.size() == 1)
        return BuildItemList(items.front(), dataSource);
    return BuildMultiSelectionList(items);
}

ListItems BuildItemList(const std::shared_ptr<PrintItem>& item, const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource)
{
    // A null item returns before the state is touched, so the data source and field menu of the
    // previous build stay in place.
    if (!item)
        return {};
    if (!state().fieldTypes)
        InitFieldTypes();
    // The data source must be stored before BuildFieldMenu runs, because that function takes no
    // argument and reads it from the state. Both must be set before the section builders, which
    // fetch them through oCurrentDBWrapper and oFieldMenu.
    state().currentDBWrapper = dataSource;
    state().fieldMenu = BuildFieldMenu();

    // A band gets no rows from this call, so its list starts with the Position section of
    // AddBandProperties.
    ListItems rows = AddIdentityAndPositionProperties(*item);
    switch (item->kind()) {
    case ItemKind::Band: append(rows, AddBandProperties(as<PrintBand>(*item))); break;
    case ItemKind::Constant: append(rows, AddConstantProperties(as<PrintConstant>(*item))); break;
    case ItemKind::Field: append(rows, AddFieldProperties(as<PrintField>(*item))); break;
    case ItemKind::Image: append(rows, AddImageProperties(as<PrintImage>(*item))); break;
    case ItemKind::Line: append(rows, AddLineProperties(as<PrintLine>(*item))); break;
    case ItemKind::Oval: append(rows, AddOvalProperties(as<PrintOval>(*item))); break;
    case ItemKind::Rect: append(rows, AddRectProperties(as<PrintRect>(*item))); break;
    case ItemKind::Text: append(rows, AddTextProperties(as<PrintText>(*item))); break;
    case ItemKind::Barcode: append(rows, AddBarcodeProperties(as<PrintBarcode>(*item))); break;
    // A kind without a case keeps just its identity and position rows.
    default: break;
    }
    for (const ListItemPtr& row : rows)
        row->PropertyObjects.push_back(item);
    return rows;
}

// The data source and field menu are not refreshed here; they remain those of the last single-item
// build.
ListItems BuildMultiSelectionList(const ItemList& items)
{
    QStringList classes;
    bool lineSelected = false;
    bool anyLocked = false;
    std::shared_ptr<PrintItem> templateItem;
    // Null entries are skipped. The loop gathers the distinct class names and leaves templateItem
    // on the last item that is not a band: for Text A, Band, Text B the rows show the values of
    // Text B.
    for (const std::shared_ptr<PrintItem>& item : items) {
        if (!item)
            continue;
        const QString name = item->ClassName();
        if (!classes.contains(name)) {
            classes << name;
            if (name == QLatin1String("PAF_PrintKit.PrintLine"))
                lineSelected = true;
        }
        if (item->Locked)
            anyLocked = true;
        if (name != QLatin1String("PAF_PrintKit.PrintBand"))
            templateItem = item;
    }
    // Bands alone have no item to show values of: no rows, and the list says
    // "No Selection".
    if (!templateItem)
        return {};

    ListItems rows = AddMultiPositionProperties(*templateItem, lineSelected, anyLocked);
    // The classes "PAF_PrintKit.PrintField" and "PAF_PrintKit.PrintText" together still count as
    // one kind, so a mixed text selection gets the shared text rows. Text with a line counts as
    // two and keeps only the position rows.
    if (CountItemKinds(classes) == 1) {
        // The field number starts at 1: "PAF_PrintKit.PrintLine" split at the dot gives
        // "PrintLine" as field 2.
        const QString kind = fw::NthField(classes.front(), QStringLiteral("."), 2);
        // The template item is cast to the first class: it is of that kind, or
        // (text kinds) a kind derived from the same text item.
        if (kind == QLatin1String("PrintBarcode"))
            append(rows, AddMultiBarcodeProperties(as<PrintBarcode>(*templateItem)));
        else if (kind == QLatin1String("PrintConstant") || kind == QLatin1String("PrintField")
                 || kind == QLatin1String("PrintText"))
            append(rows, AddMultiTextProperties(as<PrintText>(*templateItem)));
        else if (kind == QLatin1String("PrintImage"))
            append(rows, AddMultiImageProperties(as<PrintImage>(*templateItem)));
        else if (kind == QLatin1String("PrintLine"))
            append(rows, AddMultiLineProperties(as<PrintLine>(*templateItem)));
        else if (kind == QLatin1String("PrintOval"))
            append(rows, AddOvalProperties(as<PrintOval>(*templateItem)));
        else if (kind == QLatin1String("PrintRect"))
            append(rows, AddRectProperties(as<PrintRect>(*templateItem)));
    }
    // Values come from the template item alone, but the rows are bound to all non-null items of
    // the selection.
    for (const ListItemPtr& row : rows)
        for (const std::shared_ptr<PrintItem>& item : items)
            if (item)
                row->PropertyObjects.push_back(item);
    return rows;
}

// Band, Text, Field and Line give 2: the band is skipped, Text counts once, Field adds nothing
// more and Line adds one. Apart from the text kinds, a repeated name is counted again, so the
// caller passes distinct names.
int64_t CountItemKinds(const QStringList& classNames)
{
    int64_t count = 0;
    bool textCounted = false;
    for (const QString& name : classNames) {
        if (name == QLatin1String("PAF_PrintKit.PrintBand"))
            continue;
        if (name == QLatin1String("PAF_PrintKit.PrintField") || name == QLatin1String("PAF_PrintKit.PrintText")
            || name == QLatin1String("PAF_PrintKit.PrintConstant")) {
            if (!textCounted)
                ++count;
            textCounted = true;
            continue;
        }
        ++count;
    }
    return count;
}

MenuItem::Ptr BuildFieldMenu()
{
    auto root = MenuItem::Make();
    const auto& wrapper = state().currentDBWrapper;
    // Callers get an empty root rather than null, so they can use the menu without a test.
    if (!wrapper || !wrapper->oDBInfo)
        return root;
    for (const auto& table : wrapper->oDBInfo->ListTablesAndViews()) {
        if (!table)
            continue;
        auto entry = MenuItem::Make(table->Name);
        // A field ID of table Orders is listed as "ID" and tagged "Orders.ID", which keeps equal
        // field names of different tables apart. A table without fields still gets its entry.
        for (const auto& field : table->ListFields())
            if (field)
                entry->Append(MenuItem::Make(field->FieldName, table->Name + QLatin1Char('.') + field->FieldName));
        root->Append(entry);
    }
    return root;
}

MenuItem::Ptr BuildImageMenu()
{
    auto root = MenuItem::Make();
    for (const FolderItem& entry : PAF_PrintKit::StoredImageFiles(PreferencesModule::ImagesFolder())) {
        const QString name = entry.Name();
        // Four characters are the length of ".png": "logo.png" has 8, so the first 4 remain and
        // the entry reads "logo".
        root->Append(MenuItem::Make(name.left(name.size() - 4)));
    }
    return root;
}

} // namespace PAF_PropertyListKit
