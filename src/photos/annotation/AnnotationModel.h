#pragma once

#include "photos/annotation/AnnotationCodec.h"
#include "platform/graphics/FwColor.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

// The state of one annotation canvas without its widget: the object layer and
// the read-only reference layer, the tool settings new shapes take, the
// current object, the selection with its grab offsets and channel grouping,
// the photo adjustments and the hit-test map. BoxClass wraps it and adds
// painting, pointer, keys and pictures; everything here runs headless.
//
// Indexes are positions in the object layer, bottom first. The selection
// holds each index at most once; every operation skips an index that names no
// object, so a stale index never reaches a shape. The hit-test map is a
// snapshot taken by UpdateHitTestMap: what changes after it (a shape just
// committed from a drawing tool, a fill set since) is picked as it was then.
// Main thread only (it draws into a QImage).
class AnnotationModel {
public:
    enum Mode : int64_t {
        kModeSelect = 0,
        kModeLine = 1,
        kModeCircle = 2,
        kModeRect = 3,
        kModeRotate = 4,
        kModeFreeHand = 5,
        kModeText = 6,
    };

    // A canvas of that size as it is once opened: black outline, white fill,
    // fill opacity 0, weight 1, font 20, no arrows, arrow size 20.
    explicit AnnotationModel(int width = 633, int height = 475);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    AnnotationLayer& Layer() { return mLayer; }
    const AnnotationLayer& Layer() const { return mLayer; }
    const AnnotationLayer& ReferenceLayer() const { return mReferenceLayer; }
    int64_t Count() const { return mLayer.Count(); }

    // ---- Annotation text
    QString GetVectorObjectsAsString() const;
    QString GetSelectedVectorObjectsAsString() const;
    // Appends the text's shapes; line 3 sets the photo adjustment.
    void SetVectorObjectsFromString(const QString& text);
    // Appends the records of a selection text; returns how many were added.
    int64_t SetNewVectorObjectsFromString(const QString& text);
    // Paste: appends, makes the top object current and adds what came to the
    // selection. Returns how many were added.
    int64_t Paste(const QString& text);
    // Empties the object layer, the selection, the offsets and the current object.
    void ClearVectorObjects();
    // Replaces the reference layer; line 3 sets the reference adjustment.
    void SetReferenceVectorObjectsFromString(const QString& text);
    void ClearReferenceVectorObjects() { mReferenceLayer.Clear(); }

    // ---- Tool settings (each returns whether the canvas should repaint)
    bool SetForeColour(const FwColor& c);
    bool SetFillColour(const FwColor& c);
    bool SetFillOpacity(int64_t v);
    // 1-50; anything else stores 50.
    bool SetLineWeight(int64_t v);
    bool SetFontSize(int64_t v);
    bool SetArrowStart(bool b);
    bool SetArrowEnd(bool b);
    bool SetArrowSize(int64_t n);
    FwColor GetForeColour() const { return mCurrentForeColour; }
    FwColor GetFillColour() const { return mCurrentFillColour; }
    int64_t GetFontSize() const { return mCurrentFontSize; }
    bool GetArrowStart() const { return mLineHasArrowStart; }
    bool GetArrowEnd() const { return mLineHasArrowEnd; }
    int64_t GetArrowSize() const { return mArrowSize; }
    int64_t GetAssociatedID() const { return mCurrentAssociatedID; }
    // Into the record of every selected object.
    void SetAssociatedID(int64_t channel);
    void SetGroupByChannelID(bool on) { mGroupByChannelID = on; }
    bool GroupByChannelID() const { return mGroupByChannelID; }
    // Reads a picked object's settings back into the tool settings.
    void TakeSettingsFrom(int64_t index);

    // ---- Current object and selection
    int64_t SelectedObjectID() const { return mSelectedObjectID; }
    // The current object; null when there is none or its index names no object.
    Object2D* SelectedObject() const { return mLayer.Objects.Item(mSelectedObjectID); }
    void SetSelectedObjectID(int64_t index) { mSelectedObjectID = index; }
    const std::vector<int64_t>& SelectedObjects() const { return mSelectedObjectsIDArray; }
    int64_t SelectedObjectCount() const { return int64_t(mSelectedObjectsIDArray.size()); }
    bool IsObjectIDSelected(int64_t index) const;
    void UpdateSelection(int64_t index, bool extend);
    void AddGroupByChannelID(int64_t index);
    void RemoveGroupByChannelID(int64_t index);
    // Empties the selection and unsets the current object (offsets stay).
    void ClearSelection();
    void SelectTopObject();
    // Select all: every object from the top down, no current object.
    void SelectAll();
    void SetSelectedObjectsDifArray(int64_t x, int64_t y);
    // Only entries that have a grab offset move.
    void MoveSelectedObjectXY(int64_t x, int64_t y);
    void RotateSelectedObjects(double angle);
    void MoveSelectedObjectsToTop();
    void MoveSelectedObjectsToBottom();
    // Moves every selected object by (dx, dy).
    void NudgeSelected(double dx, double dy);
    // Removes the selected objects and empties the selection.
    void DeleteSelected();

    // ---- Adding by code
    void AddText(const QString& text, int64_t x, int64_t y, int64_t channel);
    void AddPool(int64_t width, int64_t height, int64_t x, int64_t y, int64_t channel);
    // Appends a finished shape on top, current and the only one selected. The
    // hit-test map is not rebuilt: the caller does that where it needs one.
    void Commit(std::unique_ptr<Object2D> object, const GraphicObjectAttributes& attributes);

    // ---- Photo adjustment (the text's third line)
    const PhotoAdjustment& Adjustment() const { return mAdjust; }
    PhotoAdjustment& Adjustment() { return mAdjust; }
    const PhotoAdjustment& ReferenceAdjustment() const { return mReferenceAdjust; }

    // ---- Hit test
    // Rebuilds the whole map from the objects as they are now.
    void UpdateHitTestMap();
    // The index stored at that pixel at the last rebuild; -1 for a point
    // outside the canvas or an index that names no object.
    int64_t HitAt(int64_t x, int64_t y) const;
    // The press lookup: makes the hit current and updates the selection
    // (Shift: toggle), or clears both on a miss. Returns the hit or -1.
    int64_t TestHitMap(int64_t x, int64_t y, bool shift);

    // Tool settings, read directly by the photo edit dialog.
    FwColor mCurrentForeColour{0, 0, 0};
    FwColor mCurrentFillColour{255, 255, 255};
    int64_t mCurrentFillOpacity = 0;
    int64_t mCurrentLineWeight = 1;
    int64_t mCurrentFontSize = 20;
    bool mLineHasArrowStart = false;
    bool mLineHasArrowEnd = false;
    int64_t mArrowSize = 20;
    int64_t mCurrentAssociatedID = 0;

private:
    bool valid(int64_t index) const { return index >= 0 && index < Count(); }
    void appendSelected(int64_t index);
    void reselect(int64_t from, int64_t to);
    template <class F>
    void forSelected(F&& f);

    int mWidth;
    int mHeight;
    AnnotationLayer mLayer;
    AnnotationLayer mReferenceLayer;
    PhotoAdjustment mAdjust;
    PhotoAdjustment mReferenceAdjust;
    bool mGroupByChannelID = false;
    int64_t mSelectedObjectID = -1;
    std::vector<int64_t> mSelectedObjectsIDArray;
    std::vector<int64_t> mSelectedObjectsXDifArray;
    std::vector<int64_t> mSelectedObjectsYDifArray;

    std::vector<int32_t> mObjectHitTestMap;
    QImage mOffscreenPicture;
};
