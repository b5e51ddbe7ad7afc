#pragma once

#include "photos/annotation/AnnotationModel.h"
#include "photos/reference/CReferenceImage.h"

#include <QCursor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class FwPicture;
struct StringShape;

// The annotation canvas of the photo editor: shows a photo (or a linked
// reference image's picture) with the reference image's drawing beneath the
// user's own shapes, and lets the user draw, pick, move, resize, rotate, type,
// copy and paste them with the tool chosen by SetMode. The state lives in an
// AnnotationModel; this widget adds painting, pointer and keys, pictures and
// the clipboard. The owner hears of it through two optional callbacks.
// Main thread only.
class BoxClass : public QWidget {
public:
    enum ResizeState { kResizeNone = 0, kResizeHeight = 1, kResizeWidth = 2, kResizeLineStart = 3, kResizeLineEnd = 4 };

    // A canvas of fixed size (the photo editor's is 633 x 475), opened at once.
    explicit BoxClass(QWidget* parent = nullptr, QSize size = QSize(633, 475));
    ~BoxClass() override;

    // Raised only when set.
    std::function<void(const QString&)> DisplayMessage;
    std::function<void()> UpdateControls;

    AnnotationModel& Model() { return *mModel; }
    const AnnotationModel& Model() const { return *mModel; }

    // Resets the tool settings to their opened values and raises UpdateControls.
    void Event_Open();
    // Empties the object layer and the selection; the editor closes it with itself.
    void Event_Close();

    // ---- Tools
    void SetMode(int64_t mode);
    // The pointer over the canvas: the cross of the drawing tools and the
    // arrow of the rotate tool, set as the pointer enters. The cross inverts
    // the screen where the window system can (Windows).
    static bool ScreenInverts();
    static QCursor CrosshairCursor(bool screenInverts = ScreenInverts());
    static QCursor RotateCursor();
    int64_t Mode() const { return mMode; }
    bool Event_MouseDown(int64_t x, int64_t y, bool shift);
    void Event_MouseDrag(int64_t x, int64_t y);
    void Event_MouseUp(int64_t x, int64_t y);
    // The key as text (control codes 3, 8, 13, 28-31 for Enter, Backspace,
    // Return and the arrows); true when consumed.
    bool Event_KeyDown(const QString& key, bool menuShortcut, bool shift);
    void Event_Paint(QPainter& g);

    // ---- Settings (see AnnotationModel)
    void SetForeColour(const FwColor& c);
    void SetFillColour(const FwColor& c);
    void SetFillOpacity(int64_t v);
    void SetLineWeight(int64_t v);
    void SetFontSize(int64_t v);
    void SetArrowStart(bool b);
    void SetArrowEnd(bool b);
    void SetArrowSize(int64_t n);
    void SetAssociatedID(int64_t channel) { mModel->SetAssociatedID(channel); }
    void SetGroupByChannelID(bool on) { mModel->SetGroupByChannelID(on); }

    // ---- Pictures
    // The picture scaled to fit width x height with its aspect kept; a null
    // picture stays null and each side is at least 1 pixel.
    static QImage SizePicture(const QImage& picture, int64_t width, int64_t height, bool keepAspect);
    // Decodes stored picture bytes already fitted to the canvas (big pictures
    // decode scaled, never at full size).
    QImage FitPicture(const FwPicture& picture) const { return FitPicture(picture, width(), height()); }
    static QImage FitPicture(const FwPicture& picture, int width, int height);
    void SetPhoto(const QImage& photo);
    void SetBackdropPicture(const QImage& picture);
    void AdjustPhoto();
    void AdjustBrightness(int64_t value);
    void AdjustContrast(int64_t value);
    void AdjustMakeGrayScale(bool value);
    int64_t GetAdjustBrightness() const { return mModel->Adjustment().Brightness; }
    int64_t GetAdjustContrast() const { return mModel->Adjustment().Contrast; }
    bool GetAdjustMakeGreyScale() const { return mModel->Adjustment().GreyScale; }
    const QImage& AdjustedPhoto() const { return mAdjustedPhoto; }
    const QImage& OriginalPhoto() const { return mOriginalPhoto; }
    // Set by SetBackdropPicture only; drawn before the Paint event.
    const QImage& Backdrop() const { return mBackdrop; }

    // ---- Reference layer
    // Shows the image's drawing beneath the objects and, when its picture
    // switch is on, its picture as the backdrop; null brings back the own
    // photo with its own adjustment.
    void SetReferenceImageObject(CReferenceImagePtr image);
    void SetReferencePhoto(const QImage& picture);
    void AdjustReferencePhoto();

    // ---- Annotation text and edit commands
    QString GetVectorObjectsAsString() const { return mModel->GetVectorObjectsAsString(); }
    void SetVectorObjectsFromString(const QString& text);
    void ClearVectorObjects();
    void Handle_EditSelectAll();
    void Handle_EditDeselectAll();
    void Handle_EditCopy();
    void Handle_EditPaste();
    void AddText(const QString& text, int64_t x, int64_t y, int64_t channel);
    void AddPool(int64_t width, int64_t height, int64_t x, int64_t y, int64_t channel);
    void MoveSelectedObjectsToTop();
    void MoveSelectedObjectsToBottom();

    // ---- Text editing
    bool EditingText() const { return mEditingText; }
    bool ModifyingText() const { return mModifyingText; }
    int64_t TextInsertPosition() const { return mTextInsertPosition; }
    // The text being typed or edited, or null.
    StringShape* EditedText() const;
    using PrefixWidth = std::function<double(const QString& prefix)>;
    // The caret position for a press at x on the text (binary search over
    // prefix widths): the length of the last prefix measured, 1 for an empty text.
    static int64_t CoordinateToCharPosition(const StringShape& text, int64_t x, int64_t y, const PrefixWidth& prefixWidth = {});
    static QString InsertInString(const QString& text, const QString& insert, int64_t position);
    static QString RemoveCharFromString(const QString& text, int64_t position);
    void EndEditText();
    void EndModifyText();
    // Ends whichever edit is open, as a change of tool does.
    void EndAnyEdit();

    // The shape being drawn, for tests and painting.
    const Object2D* ShapeInProgress() const { return mNewShape.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void message(const QString& text) const;
    void updateControls() const;
    void shapeInProgress();

    std::unique_ptr<AnnotationModel> mModel;
    int64_t mMode = AnnotationModel::kModeSelect;
    int mResizeState = kResizeNone;
    int64_t xDif = 0;
    int64_t yDif = 0;
    double newDrawX = 0, newDrawY = 0, newDrawEndX = 0, newDrawEndY = 0;
    double mPreviousX = 0, mPreviousY = 0;
    bool mShift = false;
    bool mGesture = false;
    std::unique_ptr<Object2D> mNewShape;

    bool mEditingText = false;
    bool mModifyingText = false;
    int64_t mTextInsertPosition = -1;
    double mSavedRotation = 0;
    std::unique_ptr<StringShape> mNewTextObject;
    // The existing text under edit, held as itself: the Move menu and Add
    // Chan change the layer while the edit stays open, so its index would
    // soon name another object.
    StringShape* mModifiedText = nullptr;

    QImage mOriginalPhoto;
    QImage mBackdrop;
    QImage mAdjustedPhoto;
    QImage mReferencePhoto;
    CReferenceImagePtr mReferenceImage;
};
