#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

class FolderWatcher;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

// The "Image Watch Folder" floating window: while it is open, picture files
// that arrive in the folder the user chose are handed to the photo intake as
// "WATCH_FOLDER_FILE_ADDED" with the file's path. Only names that appear
// after the choice count, and a scan looks for them only when the folder
// holds more entries than before: it takes the first new picture in listing
// order and makes every other new name known. That picture is handed on
// once it is complete (its size held over two checks and, for a JPEG, its
// end marker written), or once its size has held for about ten seconds without
// that, never while a hand-on is still running. The folder is not stored: closing the window ends the watch
// and the next window starts with none. At most one window exists.
// Main thread only.
class floatWatchFolder : public QWidget {
public:
    using Dispatch = std::function<void(const QString& action, const QVariant& value)>;
    static inline const QString kFileAdded = QStringLiteral("WATCH_FOLDER_FILE_ADDED");

    // The open window, or a new one handing its files to `dispatch`.
    static floatWatchFolder* ImplicitInstance(Dispatch dispatch);
    static floatWatchFolder* Instance() { return sInstance; }
    ~floatWatchFolder() override;

    void bevlChoose_Action();
    // Watches this folder as if the user had chosen it.
    void ChooseFolder(const QString& folder);
    void Event_Close();

    void ScanFolder();
    void BuildFileList();
    bool IsFileInFileList(const QString& name) const { return mFileListArray.contains(name); }
    void ImportImage(const QString& path);
    void StartWindowsFolderChange(const QString& folder);
    void StopWindowsFolderChange();
    // Whether a file of that name is a picture the intake takes.
    static bool IsAcceptedPicture(const QString& fileName);

    QString WatchFolder() const { return mWatchFolder; }
    bool Watching() const { return mWindowsFolderChange != nullptr; }
    // How long the completeness checks wait between looks.
    static void SetRetryInterval(int ms);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit floatWatchFolder(Dispatch dispatch);
    QStringList entries() const;
    void handOnReady();
    bool complete(const QString& path, qint64 size) const;

    static inline floatWatchFolder* sInstance = nullptr;
    Dispatch mDispatch;
    QString mWatchFolder;
    int64_t mItemCount = 0;
    QStringList mFileListArray;
    std::unique_ptr<FolderWatcher> mWindowsFolderChange;
    // Pictures taken by scans and waiting to be complete, oldest first, with
    // the size last seen.
    QStringList mPending;
    QHash<QString, qint64> mLastSize;
    // How many looks in a row found each pending file's size unchanged.
    QHash<QString, int> mHeldLooks;
    bool mHandingOn = false;
    QTimer* mRetry = nullptr;

    QPushButton* mBevlChoose = nullptr;
    QLabel* mTextFolder = nullptr;
    QLabel* mTextNumFiles = nullptr;
    QLabel* mTextLatestFile = nullptr;
    QLabel* mLablFileType = nullptr;
    QCheckBox* mChbxPreview = nullptr;
};
