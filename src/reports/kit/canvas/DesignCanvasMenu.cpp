// The design canvas's context menu, styles and clipboard.
#include "reports/kit/canvas/DesignCanvas.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/desktop/SystemAlert.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintStyle.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitLayoutHelpers.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/kit/styles/StyleDictionary.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

namespace PAF_PrintKit {

namespace {

// The fixed action ids of the menu entries: the choice is recognised by these,
// never by the localised caption.
namespace Action {
// The strings share one namespace with the field names that the handler reads from a menu item's
// Name. An exact match here wins first, and other non-empty text is passed on as a field name, so
// an id added here also needs its own branch in Event_ContextualMenuAction.
const char* const AddText = "canvas.AddText";
const char* const AddPicture = "canvas.AddPicture";
const char* const AddRect = "canvas.AddRect";
const char* const AddOval = "canvas.AddOval";
const char* const EditBands = "canvas.EditBands";
const char* const MinimizeBand = "canvas.MinimizeBandSize";
const char* const Duplicate = "canvas.Duplicate";
const char* const AlignLeft = "canvas.AlignLeft";
const char* const AlignTop = "canvas.AlignTop";
const char* const AlignRight = "canvas.AlignRight";
const char* const AlignBottom = "canvas.AlignBottom";
const char* const DistributeH = "canvas.DistributeHorizontally";
const char* const DistributeV = "canvas.DistributeVertically";
const char* const LabelsLeft = "canvas.LabelsLeft";
const char* const LabelsAbove = "canvas.LabelsAbove";
const char* const LabelsHeader = "canvas.LabelsToHeader";
const char* const MoveForward = "canvas.MoveForward";
const char* const MoveBackward = "canvas.MoveBackward";
const char* const MoveToFront = "canvas.MoveToFront";
const char* const MoveToBack = "canvas.MoveToBack";
const char* const DuplicateRight = "canvas.DuplicateRight";
} // namespace Action

// The action id goes into Name, which the handler compares, while the caption is only what the
// user sees. Ids must stay within Latin-1 for the conversion to keep them intact.
MenuItem::Ptr entry(const QString& caption, const char* action, bool enabled = true)
{
    auto item = MenuItem::Make(caption);
    item->Name = QString::fromLatin1(action);
    item->Enabled = enabled;
    return item;
}

} // namespace

// Fills root for one of three cases: a band alone, two or more items, or a single item. A false
// result comes before anything is appended, so root is then left as it was passed in.
bool DesignCanvas::Event_ConstructContextualMenu(const MenuItem::Ptr& root, int64_t x, int64_t y)
{
    if (!oDBWrapper || !root)
        return false;
    const int64_t px = PageX(x), py = PageY(y);
    if (SelectionIsOnlyBand() && oMouseInBand) {
        // The check comes before the stored point is changed, so a refused click leaves DownX and
        // DownY as they were.
        if (InBandIndex(py) < 0)
            return false;
        // The chosen command arrives later, in Event_ContextualMenuAction, which has no
        // coordinates of its own. The Add commands and AddField place their item at this saved
        // page position.
        DownX = px;
        DownY = py;
        mMenuBand = oMouseInBand;
        // A null schema menu is replaced by an empty item, so the field entry still appears and
        // the caption below has something to be set on.
        MenuItem::Ptr fields = oDBWrapper->BuildSchemaMenuCompact();
        if (!fields)
            fields = MenuItem::Make();
        fields->Text = mStrings::Add_Field();
        root->Append(fields);
        root->Append(MenuItem::Separator());
        root->Append(entry(mStrings::Add_Text(), Action::AddText));
        root->Append(entry(mStrings::Add_Picture(), Action::AddPicture));
        root->Append(entry(mStrings::Add_Rect(), Action::AddRect));
        root->Append(entry(mStrings::Add_Oval(), Action::AddOval));
        root->Append(MenuItem::Separator());
        root->Append(entry(mStrings::Edit_Bands(), Action::EditBands));
        root->Append(MenuItem::Separator());
        root->Append(entry(mStrings::Minimize_Band_Size(), Action::MinimizeBand));
        return true;
    }
    // The band case has already returned, so what remains is decided by count: two or more items
    // get the align and distribute commands, exactly one gets restacking and styles, and none
    // gives no menu.
    const ItemList selected = SelectedItems();
    if (selected.size() >= 2) {
        root->Append(entry(mStrings::Duplicate(), Action::Duplicate));
        root->Append(entry(mStrings::Align_Left_Edges(), Action::AlignLeft));
        root->Append(entry(mStrings::Align_Top_Edges(), Action::AlignTop));
        root->Append(entry(mStrings::Align_Right_Edges(), Action::AlignRight));
        root->Append(entry(mStrings::Align_Bottom_Edges(), Action::AlignBottom));
        root->Append(entry(mStrings::Distribute_Horizontally(), Action::DistributeH));
        root->Append(entry(mStrings::Distribute_Vertically(), Action::DistributeV));
        if (SelectionIncludesPrintField()) {
            root->Append(MenuItem::Separator());
            root->Append(entry(mStrings::Create_Field_Labels_Left(), Action::LabelsLeft));
            root->Append(entry(mStrings::Create_Field_Labels_Abov(), Action::LabelsAbove));
            root->Append(entry(mStrings::Create_Field_Labels_In_H(), Action::LabelsHeader));
        }
        return true;
    }
    if (selected.empty())
        return false;
    // Remembered for the handler: the four restacking commands and DuplicateRight act on this item
    // instead of reading the selection again. It must be set before CanMoveForward and CanMoveBack
    // are asked below.
    oHoverOverItem = selected.front();
    // Without a band under the pointer there is no list to restack in.
    const ItemList* list = oMouseInBand ? oMouseInBand->Items() : nullptr;
    // The null test comes first, so the list is never dereferenced without a band. Each answer
    // serves two entries: an item that cannot move forward has both Move_Forward and Move_To_Front
    // disabled, and likewise for the backward pair.
    const bool forward = list && oHoverOverItem->CanMoveForward(*list);
    const bool back = list && oHoverOverItem->CanMoveBack(*list);
    root->Append(entry(mStrings::Move_Forward(), Action::MoveForward, forward));
    root->Append(entry(mStrings::Move_Backward(), Action::MoveBackward, back));
    root->Append(entry(mStrings::Move_To_Front(), Action::MoveToFront, forward));
    root->Append(entry(mStrings::Move_To_Back(), Action::MoveToBack, back));
    root->Append(MenuItem::Separator());
    root->Append(entry(mStrings::Duplicate(), Action::Duplicate));
    if (SelectionIncludesPrintField()) {
        root->Append(entry(mStrings::Duplicate_Right(), Action::DuplicateRight));
        root->Append(MenuItem::Separator());
        root->Append(entry(mStrings::Create_Field_Label_Left(), Action::LabelsLeft));
        root->Append(entry(mStrings::Create_Field_Label_Above(), Action::LabelsAbove));
        root->Append(entry(mStrings::Create_Field_Label_In_He(), Action::LabelsHeader));
    }
    root->Append(MenuItem::Separator());
    root->Append(BuildStyleMenu());
    return true;
}

// Resolves the item in a fixed order: known action ids, then any other non-empty Name as a field
// to add, and last, for an empty Name, the Tag as a style name. The result is false on every path,
// including after a command has run.
bool DesignCanvas::Event_ContextualMenuAction(const MenuItem::Ptr& item)
{
    if (!item)
        return false;
    const QString& id = item->Name;
    // Compares the whole id, case included. It holds a reference into the item's Name, so it is
    // valid only while the item lives, which the caller's pointer ensures during this call.
    const auto is = [&id](const char* action) { return id == QLatin1String(action); };
    // Null when no band is under the pointer, and it is passed to the restacking handlers as it
    // is.
    ItemList* hoverList = oMouseInBand ? oMouseInBand->Items() : nullptr;
    if (is(Action::EditBands)) {
        ShowBandEditor();
    } else if (is(Action::AddText)) {
        AddText(DownX, DownY);
    } else if (is(Action::AddRect)) {
        AddRect(DownX, DownY);
    } else if (is(Action::AddOval)) {
        AddOval(DownX, DownY);
    } else if (is(Action::AddPicture)) {
        AddPicture(DownX, DownY);
    } else if (is(Action::AlignLeft)) {
        AlignEdges(QStringLiteral("left"), SelectedItems());
    } else if (is(Action::AlignRight)) {
        AlignEdges(QStringLiteral("right"), SelectedItems());
    } else if (is(Action::AlignTop)) {
        AlignEdges(QStringLiteral("top"), SelectedItems());
    } else if (is(Action::AlignBottom)) {
        AlignEdges(QStringLiteral("bottom"), SelectedItems());
    } else if (is(Action::MoveForward)) {
        HandleMoveForward(oHoverOverItem, hoverList);
    } else if (is(Action::MoveBackward)) {
        HandleMoveBackward(oHoverOverItem, hoverList);
    } else if (is(Action::MoveToFront)) {
        HandleMoveToFront(oHoverOverItem, hoverList);
    } else if (is(Action::MoveToBack)) {
        HandleMoveToBack(oHoverOverItem, hoverList);
    } else if (is(Action::Duplicate)) {
        DuplicateItems();
    } else if (is(Action::DuplicateRight)) {
        DuplicateRight(oHoverOverItem);
    } else if (is(Action::LabelsLeft)) {
        AddLabelsLeft();
    } else if (is(Action::DistributeH)) {
        DistributeHorizontally();
    } else if (is(Action::DistributeV)) {
        DistributeVertically();
    } else if (is(Action::LabelsAbove)) {
        AddLabelsAbove();
    } else if (is(Action::LabelsHeader)) {
        AddLabelsToHeader();
    } else if (is(Action::MinimizeBand)) {
        MinimizeBandSize();
    } else if (!id.isEmpty()) {
        // A field entry of the band menu carries the field's full name.
        AddField(DownX, DownY, id);
    } else if (StyleDictionary* styles = dStyles()) {
        // Style entries carry their key in Tag. A name the dictionary does not hold changes
        // nothing, though the notification and repaint below still run.
        if (const auto style = styles->Value(item->Tag.toString()))
            ApplyStyle(*style);
    }
    // Shared by all branches, so a command added above needs no notification or repaint of its
    // own.
    RaiseSelectionChanged();
    Invalidate(false);
    return false;
}

// ---- styles ----------------------------------------------------------------------

MenuItem::Ptr DesignCanvas::BuildStyleMenu()
{
    // The style samples are drawn on the kit's measuring context.
    Measure();
    // Runs before the keys are read, so a style that this pass adds to the dictionary is already
    // listed in the menu.
    GatherItemStyles(&aroBands, false);
    auto menu = MenuItem::Make(QStringLiteral("Styles"));
    StyleDictionary& styles = EnsureStyles();
    for (const QString& name : styles.Keys()) {
        const auto style = styles.Value(name);
        if (!style)
            continue;
        auto item = MenuItem::Make();
        // Only Tag identifies the entry. Giving it a Name as well would send the choice to
        // AddField, because the handler tests for a non-empty Name before it looks at styles.
        item->Tag = style->Name;
        item->Icon = style->Draw();
        menu->Append(item);
    }
    return menu;
}

// The kind test is what makes each static_cast valid, so a new branch must pair the kind with its
// exact class. Selected items of other kinds are passed over unchanged. Nothing is repainted here;
// the menu handler does that afterwards.
void DesignCanvas::ApplyStyle(const PrintStyle& style)
{
    for (const auto& item : SelectedItems()) {
        if (IsTextKind(item->kind()))
            static_cast<PrintText&>(*item).ApplyStyle(style);
        else if (item->kind() == ItemKind::Rect)
            static_cast<PrintRect&>(*item).ApplyStyle(style);
        else if (item->kind() == ItemKind::Oval)
            static_cast<PrintOval&>(*item).ApplyStyle(style);
    }
}

// ---- clipboard -------------------------------------------------------------------

// The private data type's own name, which the system clipboard carries as it stands.
QString DesignCanvas::ClipboardMimeType() { return QStringLiteral("DorizaClipboardType"); }

void DesignCanvas::HandleEditCopy()
{
    QJsonArray array;
    for (const auto& item : SelectedItems())
        if (IsLayoutItem(item.get()))
            array.append(item->SerializeJSON().toJsonObject());
    // With no layout item selected the function stops here, so the previous clipboard content
    // survives.
    if (array.isEmpty())
        return;
    // The clipboard takes ownership of the object in setMimeData, so it must not be deleted here.
    // Only the private type is set, which means programs that ask for plain text find none.
    auto* data = new QMimeData;
    data->setData(ClipboardMimeType(), QJsonDocument(array).toJson(QJsonDocument::Compact));
    QGuiApplication::clipboard()->setMimeData(data);
}

// Copies first, since the items must still exist to be serialized. Items that are not layout items
// are then deselected, so DeleteSelection does not see them as selected.
void DesignCanvas::HandleEditCut()
{
    HandleEditCopy();
    std::shared_ptr<PrintBand> band;
    for (const auto& item : SelectedItems()) {
        if (!IsLayoutItem(item.get()))
            item->Selected = false;
        // The band is looked up before the deletion, while the items can still lead to it, and the
        // shared pointer keeps it alive. The last item with a band decides: for items in bands A,
        // A and B, band B is selected afterwards.
        if (item->Band)
            band = BandOf(item.get());
    }
    DeleteSelection();
    if (band)
        SelectBand(band);
    Invalidate(false);
}

// Pastes in two phases: everything that can refuse comes first and ends in a beep, and only then
// are the selection and the target band changed.
void DesignCanvas::HandleEditPaste()
{
    const ItemList selected = SelectedItems();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (selected.empty() || !data || !data->hasFormat(ClipboardMimeType())) {
        SystemAlert::Beep();
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data->data(ClipboardMimeType()), &error);
    // The first selected item alone decides the target: a band receives the items itself, any
    // other item passes them to the band it lies in. The cast relies on the kind test before it.
    std::shared_ptr<PrintBand> target = selected.front()->kind() == ItemKind::Band
                                            ? std::static_pointer_cast<PrintBand>(selected.front())
                                            : BandOf(selected.front().get());
    if (error.error != QJsonParseError::NoError || !document.isArray() || !target) {
        SystemAlert::Beep();
        return;
    }
    // The clipboard is outside input: every element is read on a scratch band
    // first, so one bad element refuses the whole paste with nothing changed.
    static const QStringList kinds{QStringLiteral("text"),  QStringLiteral("field"),  QStringLiteral("constant"),
                                   QStringLiteral("image"), QStringLiteral("rect"),   QStringLiteral("oval"),
                                   QStringLiteral("line"),  QStringLiteral("barcode")};
    // An element must be an object whose type is in the list above. A missing type reads as an
    // empty string and is refused, so an array of text, image and band fails at its third element.
    const QJsonArray array = document.array();
    for (const QJsonValue& element : array) {
        if (!element.isObject() || !kinds.contains(element.toObject().value(QLatin1String("type")).toString())) {
            SystemAlert::Beep();
            return;
        }
    }
    // Text, shape and line items read their named style from the kit's dictionary.
    EnsureStyles();
    // The trial run uses the same array and trailing arguments as the real one below but passes no
    // canvas. The scratch band and the items read into it go away at the end of the block.
    try {
        PrintBand scratch;
        scratch.DeserializeItems(array, nullptr, 5, true);
    } catch (const OrvException&) {
        SystemAlert::Beep();
        return;
    }
    // Placed after the last check so that a refused paste keeps the user's selection. An empty
    // array gets this far too: it clears the selection and adds nothing.
    DeselectAllItems();
    if (!array.isEmpty())
        ShowOnFirstItem(*target);
    target->DeserializeItems(array, this, 5, true);
    RaiseSelectionChanged();
    Invalidate(false);
}

// Copy and cut need a non-empty selection of layout items that all lie in one band. Items with
// band indexes 2, 2, 2 qualify; with 2, 2, 3 the third ends the loop and both are off.
DesignCanvas::EditState DesignCanvas::CopyCutPasteState() const
{
    const ItemList selected = SelectedItems();
    bool copyable = !selected.empty();
    // A negative value means that no band has been seen yet, which works as long as band indexes
    // start at 0 or above.
    int64_t firstIndex = -1;
    for (const auto& item : selected) {
        if (!IsLayoutItem(item.get()) || !item->Band) {
            copyable = false;
            break;
        }
        if (firstIndex < 0)
            firstIndex = item->Band->Index;
        else if (item->Band->Index != firstIndex) {
            copyable = false;
            break;
        }
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Only the presence of the format is tested, not its content, so an enabled paste can still be
    // refused by HandleEditPaste.
    const bool hasData = data && data->hasFormat(ClipboardMimeType());
    EditState state;
    state.copy = state.cut = copyable;
    // The second half lets paste through when only a band is selected, even if that selection
    // cannot be copied, because a band is a valid target.
    state.paste = hasData && (copyable || (!selected.empty() && SelectionIsOnlyBand()));
    return state;
}

// Each pointer may be null, so a caller can pass just the entries its menu has.
void DesignCanvas::CopyCutPasteState(MenuItem* copy, MenuItem* cut, MenuItem* paste) const
{
    const EditState state = CopyCutPasteState();
    if (copy)
        copy->Enabled = state.copy;
    if (cut)
        cut->Enabled = state.cut;
    if (paste)
        paste->Enabled = state.paste;
}

} // namespace PAF_PrintKit
