#pragma once

#include <QDialog>
#include <QPointer>

#include <cstdint>

class PhotoDisplayCanvas;
class QLabel;
class QPushButton;
class cntCueList;

// The modal zoom dialog on the photos of the cue the cue list view shows:
// one photo slot at a time with its annotation drawn over it, its caption
// and slot number, "<" and ">" to step (no wrap) and Done. It only reads the
// view's slots, afresh at every draw; it keeps and changes nothing. A
// missing view raises the nil-object exception from the draw. Main thread only.
class dlogCuePhotoZoom : public QDialog {
    Q_OBJECT

public:
    dlogCuePhotoZoom(QWidget* parent, cntCueList* cueList);

    // Draws the slot, then shows the dialog modally; returns once it closed.
    void ShowDialog(int64_t photoNumber);
    // Shows slot n (1-4) fitted to the canvas; another number only counts the photos.
    void DrawPhoto(int64_t photoNumber);
    void bevlPrevious_Action();
    void bevlNext_Action();
    void pushDone_Action();

    int64_t currentPhotoNumber = 0;
    int64_t numberOfPhotos = 0;

    PhotoDisplayCanvas* canvPhoto() const { return mCanvPhoto; }
    QPushButton* bevlPrevious() const { return mBevlPrevious; }
    QPushButton* bevlNext() const { return mBevlNext; }
    QLabel* textPhotoNumber() const { return mTextPhotoNumber; }
    QLabel* textDescription() const { return mTextDescription; }
    QPushButton* pushDone() const { return mPushDone; }

private:
    QPointer<cntCueList> mCueList;
    PhotoDisplayCanvas* mCanvPhoto = nullptr;
    QPushButton* mBevlPrevious = nullptr;
    QPushButton* mBevlNext = nullptr;
    QLabel* mTextPhotoNumber = nullptr;
    QLabel* mTextDescription = nullptr;
    QPushButton* mPushDone = nullptr;
};
