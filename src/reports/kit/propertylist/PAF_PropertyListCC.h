#pragma once

#include "platform/menus/MenuItem.h"
#include "reports/kit/propertylist/PAF_PropertyListKit.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class DesignerCC;
class FwGraphics;
class QLineEdit;
class QScrollBar;

// The report designer's property list: a two-column grid ("Property",
// "Value") of the rows the designer builds for its selection, 17 pixels a row
// under a fixed header, drawn by each row itself on the canvas PropList. The
// canvas scrolls as a whole (its top is -miOffset) with the scroll bar sbVert,
// which stays parked out of view while the rows fit. A press on a value cell
// edits the row by its kind: check boxes flip, colours open the colour
// picker, menus, choices and date formats pop up, single-line texts get the
// inline field TextEntry, long texts the text property editor window. Every
// edit that changes a value is written back by the row, after which the list
// raises PropertyChanged with the row's caption.
//
// Main thread only. Errors raised while a value is written pass out of the
// event handlers unchanged.
class PAF_PropertyListCC : public QWidget {
public:
    explicit PAF_PropertyListCC(QWidget* parent = nullptr);
    ~PAF_PropertyListCC() override;

    // The designer that hosts the list; the text editor reads its data source
    // and bands. Set by the designer when it opens.
    DesignerCC* ParentContainer = nullptr;

    // Events; raised only when set.
    std::function<void()> Open;
    std::function<void(PAF_PropertyListCC* list, const QString& caption)> PropertyChanged;

    PAF_PropertyListKit::ListItems Items;
    int64_t miCurrentRow = 0;
    int64_t miListHeight = 0;
    int64_t miOffset = 0;
    MenuItem::Ptr m_mnuDateFormats;

    QWidget* PropList() const { return mPropList; }
    QScrollBar* sbVert() const { return mScroll; }
    QLineEdit* TextEntry() const { return mTextEntry; }
    const PAF_PropertyListKit::ListItems& Rows() const { return Items; }

    // Replaces the rows (none: empties them); drops an uncommitted inline
    // edit; back to the top when the number of rows changed.
    void Update(const std::optional<PAF_PropertyListKit::ListItems>& rows);
    void TriggerPropertyChanged(const QString& caption);
    // Merges a row into one of the same caption (adding its first object,
    // emptying the value where they differ) or appends it.
    void CheckAndUpdateOrAppend(const PAF_PropertyListKit::ListItemPtr& row, const QString& ignored = {});

    // Painting, on any graphics of the canvas's size.
    void PropList_Paint(FwGraphics& g);
    void AddProperties(FwGraphics& g);
    void DrawHeader(FwGraphics& g);
    void DrawMessage(FwGraphics& g, const QString& text);

    // Pointer, wheel and scroll bar (canvas coordinates).
    bool PropList_MouseDown(int64_t x, int64_t y);
    bool ValidateClick(int64_t x, int64_t y) const;
    bool PropList_MouseWheel(int64_t x, int64_t y, int64_t deltaX, int64_t deltaY);
    void sbVert_ValueChanged();
    void UpdateListItem(const PAF_PropertyListKit::ListItemPtr& row, const QVariant& value);
    void GenerateDateFormatsMenu();

    // Inline text entry.
    bool IsInlineTextItem(const PAF_PropertyListKit::ListItemPtr& row) const;
    void PositionAndSelectTextEdit(const QString& text);
    void HandleTabFocus();
    void UpdateText();
    bool TextEntry_KeyDown(const QString& key);
    void TextEntry_LostFocus();

    // Opens the text property editor window for a row and answers its text.
    // Tests replace it; null goes back to the window.
    using TextEditor = std::function<QString(const QString& text, const QString& propertyName)>;
    void SetTextEditor(TextEditor editor) { mTextEditor = std::move(editor); }
    // Whether Shift came with the press or key being handled; tests replace
    // it (null: the event's keys).
    static void SetShiftKeySource(std::function<bool()> source);
    static bool ShiftKeyDown();

    // Runs the open step (date menu, Open); the constructor calls it.
    void Event_Open();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString editText(const QString& text, const QString& propertyName);
    void placeScrollBar();

    QWidget* mPropList = nullptr;
    QScrollBar* mScroll = nullptr;
    QLineEdit* mTextEntry = nullptr;
    // The scroll bar is in view (the list is as tall as the control or taller).
    bool mScrollShown = false;
    // Hiding the field from code: its focus loss commits nothing.
    bool mQuietHide = false;
    TextEditor mTextEditor;
    QPoint mLastPress;
};
