#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class ImageWell;
class QLabel;
class QPushButton;

// "Camera Downloaded Image": a picture camera control has just taken in,
// shown before it is stored. Add hands it to the view in front (preset
// documentation or cue list) captioned with its name; a test shot shows a
// single "OK" that stores nothing. Every preview sets the buttons for its own
// kind, so a window reused after a test shot offers Add and Cancel again.
// Add with no show or another view in front says so and closes; the picture
// is then dropped. At most one window exists; closing destroys it.
// Main thread only.
class windDownloadedImage : public QDialog {
public:
    static windDownloadedImage* ImplicitInstance();
    static windDownloadedImage* Instance() { return sInstance; }
    ~windDownloadedImage() override;

    // Ignored for a null picture.
    void PreviewCapturedImage(const QImage& picture, const QString& name, bool isTestShot);
    void pushAdd_Action();
    void pushCancel_Action() { close(); }

    QImage CapturedImage() const { return mCapturedImage; }
    ImageWell* imgeDownloadedImage() const { return mImgeDownloadedImage; }
    QPushButton* pushAdd() const { return mPushAdd; }
    QPushButton* pushCancel() const { return mPushCancel; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    windDownloadedImage();
    void fit();

    static inline windDownloadedImage* sInstance = nullptr;
    QImage mCapturedImage;
    QString mFileName;
    bool mIsTestShot = false;
    bool mOpened = false;
    // The size the anchored controls are laid out for.
    QSize mLaidOutSize;
    ImageWell* mImgeDownloadedImage = nullptr;
    QPushButton* mPushAdd = nullptr;
    QPushButton* mPushCancel = nullptr;
    QLabel* mTextFileName = nullptr;
};
