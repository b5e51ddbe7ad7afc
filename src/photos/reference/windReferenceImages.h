#pragma once

#include "common/observers/IMessageObserver.h"
#include "photos/reference/CReferenceImageCache.h"
#include "photos/copy/dlogCopyReferencePhoto.h"
#include "platform/menus/MenuItem.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;
class FwListBox;
class dlogPhotoEdit;
class MenuBarMirror;
class QMenuBar;

// The show's "Reference Images" window: row n of its list is the cache's image
// n, with its number, title, the two display switches and a thumbnail. It
// never writes the show itself: every change is a reference image command
// handed to the undo history, and the list is rebuilt when the cache says it
// has reloaded. Cell edits reach UserActionDispatch queued, after the list has
// finished its own event, and filling the list sends no actions. Every
// refresh makes every thumbnail anew. Main thread only.
class windReferenceImages : public QWidget, public IMessageObserver {
public:
    explicit windReferenceImages(CReferenceImageCachePtr cache, QWidget* parent = nullptr);
    ~windReferenceImages() override;

    // Fills the list from the cache and shows the window.
    void ShowReferenceImageWindow();
    void RefreshList();
    CReferenceImageCachePtr Cache() const { return mReferenceImageCache; }

    // "Add Image", "Delete Image", "Edit Image", "Show Picture", "Hide
    // Picture", "Show Annotation", "Hide Annotation", "Change Name" and
    // "Change Reference ID"; row actions take the row number.
    void UserActionDispatch(const QString& action, const QVariant& parameter = {});
    void Action_AddImage();
    // A new image, not stored yet, from a picture file the user picks (JPEG
    // bytes kept as they are, PNG and TGA flattened on white); null when the
    // user gives up or the file is refused ("The image file could not be
    // loaded.").
    CReferenceImagePtr NewImage_File();
    // A new image copied from a photo or another image; null when cancelled.
    CReferenceImagePtr NewImage_Copy();
    // What the copy dialog may copy from; the show's window gathers it when
    // the dialog opens. Without it only the reference images are offered.
    std::function<CopyPhotoSources()> mCopySources;
    // Where a test works the copy dialog; by default it runs modally.
    std::function<void(dlogCopyReferencePhoto&)> mRunCopyDialog;
    // Where a test answers the add dialog; by default the dialog is shown.
    std::function<int64_t(windReferenceImages&)> mAskAddKind;
    void Action_DeleteImage();
    void Action_EditImage();
    // Where a test sees the photo editor the Edit button opened.
    std::function<void(dlogPhotoEdit&)> mOpenedEditor;
    void Action_SetDisplayPicture(int64_t row, bool show);
    void Action_SetDisplayAnnotation(int64_t row, bool show);
    void Action_SetName(int64_t row);
    void Action_SetRefID(int64_t row);

    // The picture with its contrast lowered (every channel v becomes
    // 128 + (v - 128)(1 + s)^2 for a fixed s), alpha and size kept; a null
    // picture stays null.
    static QImage GreyPicture(const QImage& picture);
    // A copy of the picture whose pure white pixels are transparent, as the
    // list draws a thumbnail over its row's stripe.
    static QImage WhiteTransparent(const QImage& picture);

    void NotificationReceived(const QString& key, const QVariant& value) override;

    // Shows the program's menu bar (the main window's item tree) above the
    // list. The window serves no item itself: a chosen item goes to the
    // application's handler (Undo and Redo).
    void SetMenuBar(const MenuItem::Ptr& root);
    QMenuBar* MenuBar() const { return mMenuBar; }
    // Undo and Redo enabled and captioned after the undo history; the
    // other items keep what the last enabling pass gave them.
    void Event_EnableMenuItems();

    FwListBox* listImages = nullptr;
    QPushButton* bevlAdd = nullptr;
    QPushButton* bevlEdit = nullptr;
    QPushButton* bevlRemove = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void detach();
    QImage thumbnail(const CReferenceImage& image);
    CReferenceImagePtr imageOfRow(int64_t row) const;
    void execute(const std::shared_ptr<class Command>& command);

    void layoutContent();
    void refreshMenus();

    CReferenceImageCachePtr mReferenceImageCache;
    QWidget* mContent = nullptr;
    QMenuBar* mMenuBar = nullptr;
    std::unique_ptr<MenuBarMirror> mMenuMirror;
};
