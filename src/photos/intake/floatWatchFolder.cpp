/*
 * Watches one chosen folder and passes new pictures to a dispatch callback as paths. Choosing a
 * folder records its present names and entry count as the baseline and starts a FolderWatcher. A
 * change notice leads to ScanFolder, which compares a fresh listing with that baseline and takes
 * at most one new picture, normally into a queue. handOnReady looks at the queue at the end of a
 * scan and on a single-shot timer, and releases a file once its size has settled.
 */
#include "photos/intake/floatWatchFolder.h"

#include "common/FileTypes.h"
#include "common/modAppGlobals.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/files/FolderWatcher.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace {

int gRetryMs = 300;
// Looks (about ten seconds at the usual interval) after which a file whose size
// no longer changes is handed on as it stands, end marker or not: a camera or
// program that writes a JPEG without one, or with data after it, has finished.
constexpr int kHeldLooksBeforeHandOn = 33;

QStringList acceptedTypeNames()
{
    if (!FileTypesImage::ImageJpeg())
        FileTypesImage::Create();
    if (!FileTypesPicture::ImageJpeg())
        FileTypesPicture::Create();
    QStringList names;
    for (const FileTypePtr& t :
         {FileTypesImage::ImageJpeg(), FileTypesImage::ImagePng(), FileTypesImage::ImageXBmp(), FileTypesPicture::ImageGif(),
          FileTypesPicture::ImageXBmp(), FileTypesPicture::ImageJpeg(), FileTypesPicture::ImagePng()})
        if (t)
            names.append(t->Name);
    names.append(QStringLiteral("Pictures"));
    return names;
}

bool isJpeg(const QString& fileName)
{
    return FileType::TypeNameOfFile(fileName).compare(QLatin1String("image/jpeg"), Qt::CaseInsensitive) == 0;
}

} // namespace

// The floor of 1 keeps zero or a negative value from making the timer spin.
void floatWatchFolder::SetRetryInterval(int ms) { gRetryMs = std::max(1, ms); }

// When a window is already open, it keeps its own dispatch and the one passed here is dropped.
floatWatchFolder* floatWatchFolder::ImplicitInstance(Dispatch dispatch)
{
    if (!sInstance)
        sInstance = new floatWatchFolder(std::move(dispatch));
    return sInstance;
}

floatWatchFolder::floatWatchFolder(Dispatch dispatch) : QWidget(nullptr), mDispatch(std::move(dispatch))
{
    setObjectName(QStringLiteral("floatWatchFolder"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Image Watch Folder"));
    WindowFrame::Apply(this, WindowFrame::Kind::Floating, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    // It has no parent to float above: it stays in front of every window.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    WindowFrame::Resizable(this, QSize(394, 225));
    WindowFrame::PlaceStaggered(this);
    // Called only for its side effect of creating the file type tables; the returned list is not
    // used.
    acceptedTypeNames();
    auto* group1 = new QGroupBox(QStringLiteral("Folder"), this);
    group1->setObjectName(QStringLiteral("GroupBox1"));
    group1->setGeometry(20, 14, 354, 60);
    auto* group2 = new QGroupBox(QStringLiteral("Status"), this);
    group2->setObjectName(QStringLiteral("GroupBox2"));
    group2->setGeometry(20, 86, 354, 84);
    auto label = [](QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QString::fromLatin1(name));
        // Positions are given in window coordinates, so a group box's corner is taken off:
        // textFolder at 101, 41 in the group at 20, 14 lands at 81, 27.
        const QPoint origin = parent->parentWidget() ? parent->pos() : QPoint();
        l->setGeometry(x - origin.x(), y - origin.y(), w, h);
        return l;
    };
    mBevlChoose = new QPushButton(QStringLiteral("Choose"), group1);
    mBevlChoose->setObjectName(QStringLiteral("bevlChoose"));
    mBevlChoose->setGeometry(29 - 20, 41 - 14, 60, 22);
    mTextFolder = label(group1, "textFolder", QStringLiteral("No Folder specified."), 101, 41, 256, 20);
    label(group2, "Label1", QStringLiteral("Number of files :"), 29, 112, 107, 20);
    mTextNumFiles = label(group2, "textNumFiles", QStringLiteral("?"), 142, 112, 215, 20);
    label(group2, "Label2", QStringLiteral("Latest file added :"), 29, 144, 117, 20);
    mTextLatestFile = label(group2, "textLatestFile", QStringLiteral("?"), 148, 144, 209, 20);
    mChbxPreview = new QCheckBox(QStringLiteral("Preview Image"), this);
    mChbxPreview->setObjectName(QStringLiteral("chbxPreview"));
    mChbxPreview->setGeometry(20, 185, 198, 20);
    mLablFileType = label(this, "lablFileType", QString(), 274, 185, 100, 20);
    mLablFileType->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mRetry = new QTimer(this);
    mRetry->setSingleShot(true);
    connect(mRetry, &QTimer::timeout, this, [this] { handOnReady(); });
    connect(mBevlChoose, &QPushButton::clicked, this, [this] { bevlChoose_Action(); });
    // Choose is neither the default nor the cancel button.
    DialogKeys::Set(this, nullptr, nullptr);
}

floatWatchFolder::~floatWatchFolder()
{
    StopWindowsFolderChange();
    if (sInstance == this)
        sInstance = nullptr;
}

// The watch pauses while the dialog is open. Cancelling resumes it with the baseline untouched, so
// entries that arrived meanwhile still differ from it at the next scan.
void floatWatchFolder::bevlChoose_Action()
{
    StopWindowsFolderChange();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString chosen
        = Prompts::instance().SelectFolder(QStringLiteral("Select a folder to watch"), documents, QStringLiteral("Select"));
    if (!chosen.isEmpty()) {
        ChooseFolder(chosen);
        return;
    }
    if (!mWatchFolder.isEmpty())
        StartWindowsFolderChange(mWatchFolder);
}

// Names already in the folder become the baseline and are not handed on. The queue is emptied
// because it holds bare names, which would otherwise be looked up in the new folder.
void floatWatchFolder::ChooseFolder(const QString& folder)
{
    StopWindowsFolderChange();
    mWatchFolder = QDir(folder).absolutePath();
    mTextFolder->setText(QDir(mWatchFolder).dirName());
    mItemCount = entries().size();
    mTextLatestFile->setText(QStringLiteral("-"));
    mPending.clear();
    mLastSize.clear();
    mHeldLooks.clear();
    BuildFileList();
    StartWindowsFolderChange(mWatchFolder);
}

void floatWatchFolder::Event_Close() { StopWindowsFolderChange(); }

void floatWatchFolder::closeEvent(QCloseEvent* event)
{
    Event_Close();
    mRetry->stop();
    mPending.clear();
    QWidget::closeEvent(event);
}

QStringList floatWatchFolder::entries() const
{
    // An empty path would make QDir list the current directory.
    if (mWatchFolder.isEmpty())
        return {};
    return QDir(mWatchFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void floatWatchFolder::BuildFileList() { mFileListArray = entries(); }

bool floatWatchFolder::IsAcceptedPicture(const QString& fileName)
{
    const QString type = FileType::TypeNameOfFile(fileName);
    if (type.isEmpty())
        return false;
    for (const QString& name : acceptedTypeNames())
        if (type.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void floatWatchFolder::ScanFolder()
{
    // A folder that has gone leaves list and count alone, so nothing looks new when it comes back
    // with the same entries.
    if (mWatchFolder.isEmpty() || !QFileInfo(mWatchFolder).isDir())
        return;
    const QStringList current = entries();
    const int64_t count = current.size();
    // Say 5 entries are known and a.txt, b.jpg and c.jpg arrive. The count of 8 starts the search,
    // a.txt only reaches the status labels, b.jpg is queued and ends the loop, and c.jpg becomes
    // known without being handed on.
    if (mItemCount < count) {
        // Only the first new picture in listing order is taken; the rebuild
        // below makes every other new name known.
        for (const QString& name : current) {
            if (IsFileInFileList(name))
                continue;
            mTextLatestFile->setText(name);
            mLablFileType->setText(FileType::TypeNameOfFile(name));
            if (!IsAcceptedPicture(name))
                continue;
            const QString path = QDir(mWatchFolder).filePath(name);
            // A subfolder with a picture's name ends the search too; there is
            // nothing to wait for, and the intake finds no picture in it.
            if (!QFileInfo(path).isFile()) {
                ImportImage(path);
            } else if (!mPending.contains(name)) {
                mPending.append(name);
                // -1 equals no real size, so the first look can't count as unchanged and a second
                // one is needed.
                mLastSize.insert(name, -1);
            }
            break;
        }
        BuildFileList();
    } else if (count < mItemCount) {
        BuildFileList();
    }
    mItemCount = entries().size();
    mTextNumFiles->setText(fw::Str(mItemCount));
    // Run even when nothing new was found, since the change may be a queued file still growing.
    handOnReady();
}

// Asked only once the size has held. For other types a size above zero is enough; a JPEG must end
// in the bytes FF D9, so a 5000-byte file is read from offset 4998. A file that can't be opened
// yet counts as incomplete and is looked at again.
bool floatWatchFolder::complete(const QString& path, qint64 size) const
{
    if (size <= 0)
        return false;
    if (!isJpeg(path))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(size - 2))
        return false;
    const QByteArray tail = file.read(2);
    return tail.size() == 2 && uchar(tail[0]) == 0xFF && uchar(tail[1]) == 0xD9;
}

// Finished names are first taken out of the queue and only then imported, so a scan that runs
// during an import can append to mPending without upsetting the loop.
void floatWatchFolder::handOnReady()
{
    // A hand-on may wait on a message box; its scan must not hand on again.
    if (mHandingOn)
        return;
    QStringList ready;
    for (auto it = mPending.begin(); it != mPending.end();) {
        const QString path = QDir(mWatchFolder).filePath(*it);
        const QFileInfo info(path);
        if (!info.isFile()) {
            mLastSize.remove(*it);
            mHeldLooks.remove(*it);
            it = mPending.erase(it);
            continue;
        }
        const qint64 size = info.size();
        const bool held = size == mLastSize.value(*it, -1);
        int& heldLooks = mHeldLooks[*it];
        // With sizes 1000, 4000, 4000 the third look is the first held one and makes the count 1;
        // a change sets it back to 0. Looks made by scans count too, so a busy folder reaches the
        // limit sooner.
        heldLooks = held ? heldLooks + 1 : 0;
        // A file that stays empty never passes complete and leaves through the look count.
        if (held && (complete(path, size) || heldLooks >= kHeldLooksBeforeHandOn)) {
            ready.append(*it);
            mLastSize.remove(*it);
            mHeldLooks.remove(*it);
            it = mPending.erase(it);
            continue;
        }
        mLastSize.insert(*it, size);
        ++it;
    }
    mHandingOn = true;
    for (const QString& name : ready)
        ImportImage(QDir(mWatchFolder).filePath(name));
    mHandingOn = false;
    // Also covers names queued by a nested scan, whose own handOnReady returned before it could
    // start the timer. Once the watch has stopped, the timer is not started again.
    if (!mPending.isEmpty() && mWindowsFolderChange)
        mRetry->start(gRetryMs);
}

void floatWatchFolder::ImportImage(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path) || !mDispatch)
        return;
    mDispatch(kFileAdded, QVariant(path));
}

void floatWatchFolder::StartWindowsFolderChange(const QString& folder)
{
    QPointer<floatWatchFolder> self(this);
    mWindowsFolderChange = std::make_unique<FolderWatcher>(folder, [self] {
        modAppGlobals::WriteDebugLog(QStringLiteral("WindowsFolderChange:Changed"), true);
        if (self)
            self->ScanFolder();
    });
}

// Can be called repeatedly: choosing, closing and the destructor each do so, and without a watcher
// it returns at once.
void floatWatchFolder::StopWindowsFolderChange()
{
    if (!mWindowsFolderChange)
        return;
    mWindowsFolderChange->Detach();
    mWindowsFolderChange.reset();
}
