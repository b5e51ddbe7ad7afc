#pragma once

#include "platform/menus/MenuItem.h"
#include "reports/kit/layout/PrintItem.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

class FwGraphics;
class PAF_PropertyListCC;

namespace PAF_PropertyListKit {

// Choices of an enumeration row: stored number to shown text, in key order.
using Choices = QMap<int64_t, QString>;
using ChoicesPtr = std::shared_ptr<const Choices>;

// One row of the designer's property list. A property row's Caption is the
// name of the band or item property it edits, and an edit is written by that
// name into every object of PropertyObjects (UpdatePropertyObject), with one
// undo step on the objects' design canvas and one PropertyChanged of the list.
// A row shares its objects with their bands (it keeps them alive while the
// list shows it, so an undo that replaced the bands never leaves it dangling)
// and refers to its list without owning it. Main thread only; nothing here
// shows a message (the items' own setters report their refusals).
class ListItem {
public:
    virtual ~ListItem();

    QString Caption;
    // The list that shows the row; set by the list before each drawing.
    PAF_PropertyListCC* Parent = nullptr;
    PAF_PrintKit::ItemList PropertyObjects;
    // Text, number, Boolean or colour (a QColor).
    QVariant Value;

    // Paints the row with its top edge at `top`; the base paints nothing.
    virtual void Draw(FwGraphics& g, int64_t top);
    // The drop-down marker at the right end of the row.
    virtual void DrawTriangle(FwGraphics& g, int64_t top);
    // Takes an edit from the list: an unchanged value (and, on a text row, an
    // equal text or a refused blank) is dropped; otherwise it is stored and
    // written back.
    virtual void Update(const QVariant& value);
    // Writes Value into the property named Caption of every object.
    virtual void UpdatePropertyObject();
    // Whether `value` is the same as Value: texts without regard to case,
    // numbers by value, Booleans and colours by value.
    bool SameValue(const QVariant& value) const;

protected:
    // The label "Caption:" right-aligned against the column divider.
    void drawLabel(FwGraphics& g, int64_t top);
};

using ListItemPtr = std::shared_ptr<ListItem>;
using ListItems = std::vector<ListItemPtr>;

// A section heading: a tinted strip with the caption in bold; never edited.
class SectionProperty : public ListItem {
public:
    explicit SectionProperty(const QString& caption);
    void Draw(FwGraphics& g, int64_t top) override;
};

// A text or number typed by the user, inline or, for long texts, in the text
// property editor window.
class TextProperty : public ListItem {
public:
    TextProperty(const QString& caption, const QVariant& value, bool readOnly);
    bool BlankAllowed = true;
    // Edited in the editor window; set by the builders and by Draw when the
    // value does not fit, never cleared.
    bool IsTextArea = false;
    bool ReadOnly = false;
    void Draw(FwGraphics& g, int64_t top) override;
    void Update(const QVariant& value) override;

protected:
    // The label and the value, clipped to the value column (steps the date
    // row shares).
    void drawValue(FwGraphics& g, int64_t top);
};

// The name of a date and time format, chosen from the list's date menu.
class DateProperty : public ListItem {
public:
    DateProperty(const QString& caption, const QVariant& value, bool readOnly);
    bool BlankAllowed = true;
    bool IsTextArea = false;
    bool ReadOnly = false;
    void Draw(FwGraphics& g, int64_t top) override;
};

// A text chosen from the row's menu.
class MenuProperty : public ListItem {
public:
    MenuProperty(const QString& caption, const QVariant& value, MenuItem::Ptr menu);
    MenuItem::Ptr oMenu;
    void Draw(FwGraphics& g, int64_t top) override;
};

// One of a fixed set of numbered choices: Value is the shown text, the
// objects store the number.
class EnumProperty : public ListItem {
public:
    EnumProperty(const QString& caption, const QVariant& value, ChoicesPtr items);
    ChoicesPtr ItemsDict;
    void Draw(FwGraphics& g, int64_t top) override;
    void Update(const QVariant& value) override;
};

// A colour, drawn as a swatch.
class ColorProperty : public ListItem {
public:
    ColorProperty(const QString& caption, const QVariant& value);
    void Draw(FwGraphics& g, int64_t top) override;
};

// A Boolean, drawn as a check box picture.
class CheckboxProperty : public ListItem {
public:
    CheckboxProperty(const QString& caption, const QVariant& value);
    void Draw(FwGraphics& g, int64_t top) override;
};

// The captions whose property is a number (double or integer): only their
// values are shown through the whole-number mask.
bool IsNumericCaption(const QString& caption);

// The list's system colours, read from the application palette.
QColor SystemFillColor();
QColor SystemFrameColor();
QColor SystemTextColor();

// The list's pictures ("ChkSmallCheckedWin.png", "ChkSmallWin.png",
// "ChkSmallOtherWin.png", "picGradient.png"): the program's resource of that
// name, read once and kept for the run; a null picture for an unknown name.
QImage ListPicture(const QString& name);

} // namespace PAF_PropertyListKit
