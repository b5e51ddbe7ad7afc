#pragma once

#include <QDialog>
#include <QImage>

#include <functional>

class PhotoDisplayCanvas;
class QLineEdit;
class QPushButton;

// The photo editor (least form): shows one photo with its annotation and lets
// the caption be edited; Done hands the annotation text, the caption and the
// reference ID back through the commit given by the opener, Cancel and the
// close box hand back nothing. The annotation tools come with the annotation
// canvas; until then the annotation text goes back as it came. A new editor
// is made for each edit. Main thread only.
class dlogPhotoEdit : public QDialog {
    Q_OBJECT

public:
    using Commit = std::function<void(const QString& vectorData, const QString& caption, int64_t referenceID)>;

    explicit dlogPhotoEdit(QWidget* parent = nullptr);

    // Prepares the editor for a cue photo; `commit` receives the results on Done.
    void EditCuePhoto(const QImage& picture, const QString& vectorData, int64_t referenceID, const QString& channels,
                      const QString& caption, Commit commit);
    QString Channels() const { return mChannels; }

    void pushDone_Action();
    void pushCancel_Action();

    QLineEdit* editDescription() const { return mEditDescription; }
    QPushButton* pushDone() const { return mPushDone; }
    QPushButton* pushCancel() const { return mPushCancel; }
    PhotoDisplayCanvas* canvPhoto() const { return mCanvas; }

private:
    PhotoDisplayCanvas* mCanvas = nullptr;
    QLineEdit* mEditDescription = nullptr;
    QPushButton* mPushDone = nullptr;
    QPushButton* mPushCancel = nullptr;
    QString mVectorData;
    QString mChannels;
    int64_t mReferenceID = 0;
    Commit mCommit;
};
