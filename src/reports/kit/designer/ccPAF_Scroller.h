#pragma once

#include "reports/kit/layout/PrintBand.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class AlternatingList;
struct FwDragItem;
class FwGraphics;
class PAF_PropertyListCC;
class SCScrollBar;
class imSplitter;

namespace PAF_DatabaseKit {
class FieldInfo;
class TableViewInfo;
} // namespace PAF_DatabaseKit
namespace PAF_PrintKit {
class DesignCanvas;
}

// The middle of the report designer: the design canvas (Designer) with its
// scroll bars, and on its left the schema list (lbSchema), a tree of the new
// objects, the data source's constants, tables, views and fields, and the
// report's bands with their items, from which objects are put on the layout
// by double-click or drag. It keeps the canvas selection, the list selection
// and the property list in step (mbUpdatingSelection breaks the loop) and
// passes the canvas's notifications up as its own events.
//
// Schema list rows: column 0's cell tag names the row's kind (the localised
// section names, the localised "Bands", or "NewItem", "Field", "Item"); the
// row tag holds what the row stands for (a text, a TableViewInfo, a
// FieldInfo, a PrintBand or a PrintItem). Children are built when a folder
// opens and dropped when it closes. Main thread only.
class ccPAF_Scroller : public QWidget {
public:
    explicit ccPAF_Scroller(QWidget* parent = nullptr);
    ~ccPAF_Scroller() override;

    PAF_PrintKit::DesignCanvas* Designer() const { return mDesigner; }
    SCScrollBar* VScroll() const { return mVScroll; }
    SCScrollBar* HScroll() const { return mHScroll; }
    AlternatingList* lbSchema() const { return mSchema; }
    imSplitter* imSplitter1() const { return mSplitter; }

    int64_t iDragXOffSet = 0;
    int64_t iDragYOffset = 0;
    bool mbUpdatingSelection = false;
    PAF_PropertyListCC* oPropertyList = nullptr;

    // Events.
    std::function<void()> UndoChanged;
    std::function<void()> PerformUpdateToolbar;
    std::function<void(int64_t x, int64_t y)> MouseCoordinates;
    std::function<void(const QString& bandType, int64_t x, int64_t y)> BandCoordinates;

    // Canvas event handlers.
    void Designer_SelectionChanged(const PAF_PrintKit::ItemList& items);
    void Designer_BandObjectsUpdated(const std::shared_ptr<PAF_PrintKit::PrintBand>& band);

    // List event handlers.
    void lbSchema_DoubleClick();
    void lbSchema_ExpandRow(int64_t row);
    bool lbSchema_DragRow(FwDragItem& item, int64_t row);
    bool lbSchema_CellTextPaint(FwGraphics& g, int64_t row, int64_t column, int64_t x, int64_t y);
    void lbSchema_Change();
    bool lbSchema_KeyDown(const QString& key);
    bool lbSchema_MouseDown(int64_t x, int64_t y);
    void imSplitter1_Open();

    void HandleResize();
    virtual void BuildPropertyListTemplate(const PAF_PrintKit::ItemList& items);
    virtual void LoadObjectList();
    virtual void RefreshDesignerObjects();
    virtual void SelectObjectsInSchema(const PAF_PrintKit::ItemList& items);
    void UpdateBandObjects(const std::shared_ptr<PAF_PrintKit::PrintBand>& band);
    // After Undo, Redo or the band editor put other bands in place: the open report
    // folder's rows are built again from the canvas's bands, with the band
    // rows that were open opened again.
    void FollowRestoredBands();

    void Handle_ExpandObjects();
    void Handle_ExpandConstants();
    void Handle_ExpandTables();
    void Handle_ExpandViews();
    void Handle_ExpandReport();
    void Handle_ExpandBands(int64_t row);
    void Handle_ExpandToFields(int64_t row);

    // What a row stands for; null when it stands for something else.
    std::shared_ptr<PAF_PrintKit::PrintBand> RowBand(int64_t row) const;
    std::shared_ptr<PAF_PrintKit::PrintItem> RowItem(int64_t row) const;
    std::shared_ptr<PAF_DatabaseKit::FieldInfo> RowField(int64_t row) const;
    std::shared_ptr<PAF_DatabaseKit::TableViewInfo> RowTableView(int64_t row) const;
    QString RowKind(int64_t row) const;
    // The caption of an item's row.
    static QString ItemCaption(const PAF_PrintKit::PrintItem& item);
    // The icons of the new-object rows by file name ("picText.png" …), read once.
    static QImage RowIcon(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddFolderRow(const QString& caption);
    void LayoutChildren();

    PAF_PrintKit::DesignCanvas* mDesigner = nullptr;
    SCScrollBar* mVScroll = nullptr;
    SCScrollBar* mHScroll = nullptr;
    AlternatingList* mSchema = nullptr;
    imSplitter* mSplitter = nullptr;
};
