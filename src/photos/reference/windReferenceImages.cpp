/*
 * Shows the reference images as editable rows with thumbnails and turns what the user does there
 * into undoable commands. Cell edits and the three buttons send action strings to
 * UserActionDispatch, whose handlers pass a command to execute or open the photo editor. A command
 * writes the show and reloads the cache; the reload notifies this window, and RefreshList builds
 * the rows again from the cache's new records. Row number and cache index must stay the same,
 * since rows are turned back into images by position. Closing stops the notifications before the
 * window is destroyed.
 */
#include "photos/reference/windReferenceImages.h"

#include "commands/CommandHistory.h"
#include "common/modMessages.h"
#include "photos/annotation/AnnotationCodec.h"
#include "photos/annotation/BoxClass.h"
#include "photos/reference/CmdReferenceImage.h"
#include "photos/reference/dlogAddReferenceImage.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/prompts/Prompts.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwListBox.h"
#include "platform/menus/MenuBarMirror.h"
#include "platform/menus/MenuEnabling.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "db/ShowDBTools.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QMenuBar>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

const QColor kLightRow(255, 255, 255);
const QColor kDarkRow(235, 235, 245);
// The contrast strength of a thumbnail whose picture display is off.
constexpr double kGreyStrength = -0.5;
constexpr int kThumbnailSide = 200;
const QSize kPhotoCanvas(633, 475);

// As much as any picture the program reads may take once decoded.
constexpr int kPictureLimitMB = 512;

const QString kRefIDRefused = QStringLiteral("Reference ID must be a number other than 0.");

} // namespace

// The list: striped rows, thumbnails painted from their cell tags, and edits
// handed on as action strings.
class ReferenceImageList : public FwListBox {
public:
    explicit ReferenceImageList(windReferenceImages* window) : FwListBox(window), mWindow(window) {}

protected:
    bool Event_CellBackgroundPaint(FwGraphics& g, int64_t row, int64_t column) override
    {
        // The stripe is painted before the row is checked, so the empty area below the last row is
        // striped too. Row 0 is light, row 1 dark.
        g.ForeColor(row % 2 == 0 ? kLightRow : kDarkRow);
        g.FillRect(0, 0, g.Width(), g.Height());
        if (row < ListCount() && ListCount() > 0) {
            // RefreshList tags only column 4, so in the other columns this image is null and just
            // the stripe is painted.
            const QImage picture = CellTag(row, column).value<QImage>();
            if (!picture.isNull()) {
                g.DrawPicture(windReferenceImages::WhiteTransparent(picture), 1, 1);
                return true;
            }
        }
        return false;
    }

    void Event_CellAction(int64_t row, int64_t column) override
    {
        QString action;
        // For the two checkbox columns the box already holds its new state here, so a ticked box
        // asks for Show. The image column has no action.
        switch (column) {
        case 0: action = QStringLiteral("Change Reference ID"); break;
        case 1: action = QStringLiteral("Change Name"); break;
        case 2: action = CellCheck(row, column) ? QStringLiteral("Show Picture") : QStringLiteral("Hide Picture"); break;
        case 3: action = CellCheck(row, column) ? QStringLiteral("Show Annotation") : QStringLiteral("Hide Annotation"); break;
        default: return;
        }
        // After the list has finished with its own event, which the refresh
        // that the action brings would otherwise pull the rows from under.
        QPointer<windReferenceImages> window(mWindow);
        // With the list as context, Qt drops the queued call if the list is destroyed first; the
        // guarded pointer covers the window. The action text is settled now, while the row number
        // is turned into an image only when the call runs.
        QMetaObject::invokeMethod(
            this,
            [window, action, row] {
                if (window)
                    window->UserActionDispatch(action, QVariant::fromValue<qint64>(row));
            },
            Qt::QueuedConnection);
    }

private:
    windReferenceImages* mWindow;
};

windReferenceImages::windReferenceImages(CReferenceImageCachePtr cache, QWidget* parent)
    : QWidget(parent, Qt::Window), mReferenceImageCache(std::move(cache))
{
    setObjectName(QStringLiteral("windReferenceImages"));
    setWindowTitle(QStringLiteral("Reference Images"));
    // The window deletes itself when closed, so it has to be created with new and not be used
    // after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Apply(this, WindowFrame::Kind::Document, WindowFrame::CloseBox);
    WindowFrame::Resizable(this, QSize(600, 400));
    // The controls' places are those of the content area, below any menu bar.
    mContent = new QWidget(this);
    mContent->setGeometry(0, 0, 600, 400);

    listImages = new ReferenceImageList(this);
    // The list is created as a child of the window and moved here, so that it shifts down with the
    // content area when a menu bar is added.
    listImages->setParent(mContent);
    listImages->setObjectName(QStringLiteral("listImages"));
    listImages->setGeometry(20, 20, 560, 328);
    listImages->ColumnCount(5);
    listImages->ColumnWidths(QStringLiteral("40,150, 70, 70"));
    listImages->HasHeading(true);
    const QStringList headings{"ID", "Name", "Picture", "Annotation", "Image"};
    for (int c = 0; c < headings.size(); ++c)
        listImages->Heading(c, headings[c]);
    listImages->RowHeight(150);
    listImages->HasHorizontalScrollbar(false);
    listImages->HasBorder(true);
    listImages->ColumnsResizable(false);
    listImages->GridLinesHorizontal(FwListBox::GridThinDotted);
    listImages->GridLinesVertical(FwListBox::GridThinDotted);
    listImages->ColumnType(2, FwListBox::TypeCheckbox);
    listImages->ColumnType(3, FwListBox::TypeCheckbox);
    listImages->ColumnType(0, FwListBox::TypeEditable);
    listImages->ColumnType(1, FwListBox::TypeEditable);

    auto button = [this](const char* name, const QString& caption, int x, int width) {
        // The buttons are children of the content area. Their top of 360 is the 400 pixel height
        // less 40, the same distance layoutContent keeps when the window is resized.
        auto* b = new QPushButton(caption, mContent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 360, width, 22);
        return b;
    };
    bevlAdd = button("bevlAdd", QStringLiteral("+"), 20, 22);
    bevlEdit = button("bevlEdit", QStringLiteral("Edit"), 76, 60);
    bevlRemove = button("bevlRemove", QStringLiteral("-"), 42, 22);
    // The buttons pass no row: their handlers work on the list's selected row, or on none when
    // adding.
    connect(bevlAdd, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Add Image")); });
    connect(bevlEdit, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Edit Image")); });
    connect(bevlRemove, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Delete Image")); });
    setTabOrder(listImages, bevlAdd);
    setTabOrder(bevlAdd, bevlEdit);
    setTabOrder(bevlEdit, bevlRemove);
    // No default or cancel button: Return and Escape press none of the three.
    DialogKeys::Set(this, nullptr, nullptr);

    // The cache keeps notifying this window until detach removes it again, so the two must stay
    // paired.
    if (mReferenceImageCache)
        mReferenceImageCache->RegisterObserver(this);
}

windReferenceImages::~windReferenceImages() { detach(); }

// Runs at closing and again from the destructor. Letting go of the cache makes the second call do
// nothing, and from then on imageOfRow answers null.
void windReferenceImages::detach()
{
    if (!mReferenceImageCache)
        return;
    mReferenceImageCache->RemoveObserver(this);
    mReferenceImageCache.reset();
}

void windReferenceImages::closeEvent(QCloseEvent* event)
{
    // Deletion on close happens later, from the event loop. Leaving the cache now keeps a reload
    // in between from refreshing a closed window.
    detach();
    QWidget::closeEvent(event);
}

void windReferenceImages::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

void windReferenceImages::layoutContent()
{
    // The menu bar sits in no layout, so its place and the content area's shift below it are
    // worked out by hand. Without a bar the shift is 0.
    const int top = mMenuBar ? mMenuBar->sizeHint().height() : 0;
    if (mMenuBar)
        mMenuBar->setGeometry(0, 0, width(), top);
    mContent->setGeometry(0, top, width(), std::max(1, height() - top));
    // The list keeps its margins; the buttons stay 18 pixels above the bottom.
    const int w = mContent->width(), h = mContent->height();
    // At the starting 600 by 400 this gives 560 by 328, the size set in the constructor: 20 pixels
    // of margin at the left, right and top, and 52 below for the buttons. The lower bound of 1
    // keeps a very small window from giving a negative size.
    listImages->setGeometry(20, 20, std::max(1, w - 40), std::max(1, h - 72));
    for (QPushButton* b : {bevlAdd, bevlEdit, bevlRemove})
        b->move(b->x(), h - 40);
}

void windReferenceImages::SetMenuBar(const MenuItem::Ptr& root)
{
    // Only the first menu counts: a second call, or one without a menu, changes nothing.
    if (mMenuBar || !root)
        return;
    // Taken before the bar exists, so that the window can grow by the bar's height and the list
    // keeps its size.
    const QSize content = mContent->size();
    mMenuBar = new QMenuBar(this);
    mMenuBar->setObjectName(QStringLiteral("MenuBar1"));
    mMenuMirror = std::make_unique<MenuBarMirror>(
        mMenuBar, root,
        [this](const QString& name) {
            EventGuard::Run(QStringLiteral("windReferenceImages.") + name, [&] {
                // Enabling is worked out again just before the item is looked up, so the decision
                // to run it rests on the present undo state and not on what the menu showed
                // earlier.
                refreshMenus();
                MenuItem::Ptr item = mMenuMirror->Root()->FindItem(name);
                if (item && item->Enabled)
                    MenuHandlerTable::Dispatch(nullptr, name);
            });
            // The handler may have changed the undo history, so the texts and enabling are brought
            // up to date once more.
            refreshMenus();
        },
        [this] { refreshMenus(); });
    mMenuMirror->Build();
    mMenuBar->show();
    resize(content.width(), content.height() + mMenuBar->sizeHint().height());
    // Qt holds back the resize event of a window not yet shown, so the layout is done here instead
    // of waiting for resizeEvent.
    layoutContent();
    refreshMenus();
}

// Sets text and enabling on the menu items only; refreshMenus carries them over to the visible
// bar. A menu lacking one of the two items is accepted.
void windReferenceImages::Event_EnableMenuItems()
{
    if (!mMenuMirror)
        return;
    const MenuItem::Ptr& root = mMenuMirror->Root();
    if (MenuItem::Ptr undo = root->FindItem(QStringLiteral("EditUndo"))) {
        undo->Enabled = CommandHistory::CanUndo();
        undo->Text = undo->Enabled ? CommandHistory::UndoMenuText() : QStringLiteral("Can't Undo");
    }
    if (MenuItem::Ptr redo = root->FindItem(QStringLiteral("EditRedo"))) {
        redo->Enabled = CommandHistory::CanRedo();
        redo->Text = redo->Enabled ? CommandHistory::RedoMenuText() : QStringLiteral("Can't Redo");
    }
}

void windReferenceImages::refreshMenus()
{
    if (!mMenuMirror)
        return;
    // The items are brought up to date first, then the mirror is synced; the other way round the
    // bar would show the previous state.
    MenuEnabling::Refresh(mMenuMirror->Root(), QStringLiteral("windReferenceImages.Event_EnableMenuItems"),
                          [this] { Event_EnableMenuItems(); });
    mMenuMirror->Sync();
}

void windReferenceImages::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends this event for losing activation as well; only gaining it matters, because commands
    // may have run elsewhere in the meantime.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshMenus();
}

void windReferenceImages::ShowReferenceImageWindow()
{
    // The constructor adds no rows, so the list is filled here before the window is first seen. On
    // a window already open this refreshes it and brings it to the front.
    RefreshList();
    show();
    raise();
    activateWindow();
}

// Called from within LoadCache, so the rows are rebuilt before the command that reloaded the cache
// has returned.
void windReferenceImages::NotificationReceived(const QString& key, const QVariant&)
{
    if (key != CReferenceImageCache::kCacheReloaded)
        return;
    RefreshList();
    // Every reload follows a change of the undo history.
    refreshMenus();
}

// Flattens the contrast without removing colour: each channel is pulled toward the middle value
// 128, and alpha stays as it is. A null picture gives a null one.
QImage windReferenceImages::GreyPicture(const QImage& picture)
{
    if (picture.isNull())
        return {};
    QImage out = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // With a strength of -0.5 the factor is 0.5 * 0.5 = 0.25, so black 0 becomes 96 and white 255
    // becomes 159. The table works this out once per value instead of once per pixel.
    const double factor = (1 + kGreyStrength) * (1 + kGreyStrength);
    uint8_t table[256];
    for (int v = 0; v < 256; ++v)
        table[v] = uint8_t(std::clamp(128.0 + (v - 128) * factor, 0.0, 255.0));
    for (int y = 0; y < out.height(); ++y) {
        // Reading a line as QRgb needs 32 bits per pixel, which the conversion above guarantees.
        // scanLine detaches from shared data, so the caller's picture is not changed.
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(table[qRed(p)], table[qGreen(p)], table[qBlue(p)], qAlpha(p));
        }
    }
    return out;
}

// Clears pixels that are exactly white, whatever their alpha; 254, 255, 255 stays. The list paints
// through this, so the row's stripe shows through white areas, including the white canvas around
// an annotated picture.
QImage windReferenceImages::WhiteTransparent(const QImage& picture)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                line[x] = qRgba(255, 255, 255, 0);
    }
    return out;
}

// Gives a null image when there is no picture. An image without annotation text is simply fitted
// into the thumbnail square; one with it is first composed at the photo editor's size and then
// reduced, even while its annotation is hidden.
QImage windReferenceImages::thumbnail(const CReferenceImage& image)
{
    if (image.ImageData.isNull())
        return {};
    QImage source;
    if (image.ImageVectorData.isEmpty()) {
        source = BoxClass::FitPicture(image.ImageData, kThumbnailSide, kThumbnailSide);
        if (!image.ImageDisplayPicture)
            source = GreyPicture(source);
    } else {
        // As the photo editor shows it: the picture centred on its canvas,
        // the drawing over it scaled from the size it was made on.
        QImage photo = BoxClass::FitPicture(image.ImageData, kPhotoCanvas.width(), kPhotoCanvas.height());
        if (!photo.isNull()) {
            if (!image.ImageDisplayPicture)
                photo = GreyPicture(photo);
            source = QImage(kPhotoCanvas, QImage::Format_RGB32);
            source.fill(Qt::white);
            QPainter g(&source);
            // A picture fitted to 600 pixels wide starts at (633 - 600) / 2 = 16, leaving white at
            // both sides.
            g.drawImage((source.width() - photo.width()) / 2, (source.height() - photo.height()) / 2, photo);
            if (image.ImageDisplayAnnotation) {
                AnnotationLayer layer;
                PhotoAdjustment ignored;
                // The photo adjustment that comes with the layer is read but not applied to the
                // thumbnail.
                AnnotationCodec::ReadFull(image.ImageVectorData, layer, ignored);
                // The second line of the annotation text holds the width and height it was drawn
                // on, separated by a comma. value() answers an empty string for a missing part
                // instead of reading past the end.
                const QStringList size = AnnotationCodec::SplitLines(image.ImageVectorData).value(1).split(QLatin1Char(','));
                const double w = fw::Val(size.value(0)), h = fw::Val(size.value(1));
                // A drawing made at 1266 by 950 is scaled by 0.5 both ways to fit the 633 by 475
                // canvas. Without two sizes above 0 it is drawn unscaled.
                if (w > 0 && h > 0)
                    g.scale(kPhotoCanvas.width() / w, kPhotoCanvas.height() / h);
                for (int64_t i = 0; i < layer.Count(); ++i)
                    Draw(g, *layer.Objects.Item(i));
            }
            // The painter has to finish with the canvas before the canvas is read and replaced by
            // its reduced copy.
            g.end();
            source = BoxClass::SizePicture(source, kThumbnailSide, kThumbnailSide, true);
        }
    }
    return source;
}

void windReferenceImages::RefreshList()
{
    // Keeps the list's signals quiet while its rows are removed and added again.
    const QSignalBlocker quiet(listImages);
    // Scroll position and selection are remembered as row numbers, not as images. After row 2 of
    // five is deleted, the image that moved up into row 2 is selected; after the last row is
    // deleted, nothing is selected again.
    const int64_t scroll = listImages->ScrollPosition();
    const int64_t selected = listImages->ListIndex();
    listImages->DeleteAllRows();
    // Every thumbnail is made anew: the rows show what the cache holds now.
    if (mReferenceImageCache) {
        // Rows are added in index order from 0, which imageOfRow relies on. An empty cache answers
        // -1 as its last index, so the loop does not run.
        for (int64_t n = 0; n <= mReferenceImageCache->GetImageCacheUbound(); ++n) {
            const CReferenceImagePtr image = mReferenceImageCache->GetImageByIndex(n);
            listImages->AddRow({QString::number(image->ImageRefID), image->ImageTitle});
            const int64_t row = listImages->LastIndex();
            listImages->CellCheck(row, 2, image->ImageDisplayPicture);
            listImages->CellCheck(row, 3, image->ImageDisplayAnnotation);
            const QImage thumb = thumbnail(*image);
            // An image that gives no thumbnail leaves the cell without a tag, and the paint event
            // then draws only the stripe.
            if (!thumb.isNull())
                listImages->CellTag(row, 4, QVariant::fromValue(thumb));
        }
    }
    if (selected >= 0 && selected < listImages->ListCount())
        listImages->ListIndex(selected);
    if (scroll < listImages->ListCount())
        listImages->ScrollPosition(scroll);
}

// Answers the cache's own shared record, so a change made to it is seen by others holding it even
// before a command saves it. Row -1, meaning no selection, gives null.
CReferenceImagePtr windReferenceImages::imageOfRow(int64_t row) const
{
    if (row < 0 || row >= listImages->ListCount() || !mReferenceImageCache)
        return nullptr;
    return mReferenceImageCache->GetImageByIndex(row);
}

void windReferenceImages::execute(const std::shared_ptr<Command>& command)
{
    CommandHistory::ExecuteCommand(command);
    // The reload inside a command refreshes the menus as well, but while the command is still
    // running. This second refresh comes after the history has finished with it.
    refreshMenus();
}

void windReferenceImages::UserActionDispatch(const QString& action, const QVariant& parameter)
{
    // A missing parameter turns into 0, which does no harm because the add, delete and edit
    // actions do not look at the row. An unknown action string is ignored.
    const int64_t row = parameter.toLongLong();
    if (action == QLatin1String("Add Image"))
        Action_AddImage();
    else if (action == QLatin1String("Delete Image"))
        Action_DeleteImage();
    else if (action == QLatin1String("Edit Image"))
        Action_EditImage();
    else if (action == QLatin1String("Show Picture"))
        Action_SetDisplayPicture(row, true);
    else if (action == QLatin1String("Hide Picture"))
        Action_SetDisplayPicture(row, false);
    else if (action == QLatin1String("Show Annotation"))
        Action_SetDisplayAnnotation(row, true);
    else if (action == QLatin1String("Hide Annotation"))
        Action_SetDisplayAnnotation(row, false);
    else if (action == QLatin1String("Change Name"))
        Action_SetName(row);
    else if (action == QLatin1String("Change Reference ID"))
        Action_SetRefID(row);
}

void windReferenceImages::Action_AddImage()
{
    int64_t kind = 0;
    // When set, this callback answers the kind in place of the dialog, with the same numbers.
    if (mAskAddKind) {
        kind = mAskAddKind(*this);
    } else {
        dlogAddReferenceImage dialog(this);
        kind = dialog.ShowDialog();
    }
    // Kind 0, a cancelled choice and a picture that could not be made all end as null, and then no
    // command enters the undo history.
    CReferenceImagePtr image = kind == 1 ? NewImage_File() : (kind == 2 ? NewImage_Copy() : nullptr);
    if (image)
        execute(std::make_shared<CmdAddReferenceImage>(image, mReferenceImageCache));
}

namespace {

// The picture of a picture file as loaded, or none: a JPEG file keeps its own
// bytes (once they are known to decode), any other picture is encoded once, as
// loaded, with nothing laid under its transparent parts. The size is checked
// before anything is decoded.
std::optional<FwPicture> pictureOfFile(const QString& path)
{
    QFile file(path);
    // A file larger than any picture it may hold is not read into memory at all.
    if (file.size() > qint64(kPictureLimitMB) * 1024 * 1024 || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The whole file is held in memory because these same bytes may be stored as the picture.
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The name's format first (TGA has no signature), else whatever the content is.
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLower().toLatin1());
    // In Qt this limit belongs to the whole process, not just to this reader.
    reader.setAllocationLimit(kPictureLimitMB);
    const QSize size = reader.size();
    // Counts four bytes per pixel against 512 MB, which is 536,870,912 bytes: 11000 by 11000 needs
    // 484,000,000 and passes, 12000 by 12000 needs 576,000,000 and is refused. The qint64 cast
    // keeps the product from overflowing an int. A picture whose size cannot be told beforehand is
    // refused too.
    if (!size.isValid() || size.isEmpty() || size.width() > 32767 || size.height() > 32767
        || qint64(size.width()) * size.height() * 4 > qint64(kPictureLimitMB) * 1024 * 1024)
        return std::nullopt;
    if (reader.format() == "jpeg") {
        // A small decode proves the data, without the cost of the full picture.
        reader.setScaledSize(size.scaled(64, 64, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        // A 4000 by 3000 picture is read at 64 by 48. A strip of 10000 by 50 would come out as 64
        // by 0, so its height is raised to 1.
        if (reader.read().isNull())
            return std::nullopt;
        // The file's bytes go into the record; the small decoded image is thrown away.
        return FwPicture::fromBytes(bytes);
    }
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return FwPicture::fromImage(image);
}

} // namespace

// Makes the record but does not store it; that is left to the add command. A cancelled prompt, an
// unreadable picture and a missing show all answer null without a message.
CReferenceImagePtr windReferenceImages::NewImage_File()
{
    const QList<Prompts::FileFilter> filters{{QStringLiteral("image/jpeg"), {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}},
                                             {QStringLiteral("image/png"), {QStringLiteral("*.png")}},
                                             {QStringLiteral("image/tga"), {QStringLiteral("*.tga")}}};
    const QString path = Prompts::instance().OpenFile(QString(), QString(), filters);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    setCursor(Qt::WaitCursor);
    const std::optional<FwPicture> picture = pictureOfFile(path);
    unsetCursor();
    if (!picture)
        return nullptr;
    std::shared_ptr<SQLiteDatabase> db;
    try {
        db = ShowDBTools::GetShowDB();
    } catch (const NilObjectException&) {
        return nullptr;
    }
    auto image = std::make_shared<CReferenceImage>(db, CReferenceImage::kTableName);
    image->ImageData = *picture;
    const QString name = QFileInfo(path).fileName();
    // Title and file name start out equal. The title can be changed later in the list's Name
    // column, while the file name keeps recording where the picture came from.
    image->ImageTitle = name;
    image->ImageFileName = name;
    // The new number is also above those still held by photo slots, so no old slot suddenly shows
    // this picture.
    image->ImageRefID = mReferenceImageCache ? mReferenceImageCache->GetNewReference() : 1;
    return image;
}

CReferenceImagePtr windReferenceImages::NewImage_Copy()
{
    CopyPhotoSources sources;
    // The callback may fill in only part of the sources: a missing cache is replaced by this
    // window's own, a missing database by the open show's.
    if (mCopySources)
        sources = mCopySources();
    if (!sources.cache)
        sources.cache = mReferenceImageCache;
    if (!sources.showDB) {
        try {
            sources.showDB = ShowDBTools::GetShowDB();
        } catch (const NilObjectException&) {
            return nullptr;
        }
    }
    dlogCopyReferencePhoto dialog(std::move(sources), this);
    // The dialog runs through this callback if one is set, so it must be handed over before
    // ShowDialog.
    dialog.mRunModal = mRunCopyDialog;
    return dialog.ShowDialog();
}

void windReferenceImages::Action_DeleteImage()
{
    if (listImages->ListCount() == 0)
        return;
    // Without a selection the list index gives no image and nothing is deleted. No question is
    // asked first, since undo stores the row again.
    if (CReferenceImagePtr image = imageOfRow(listImages->ListIndex()))
        execute(std::make_shared<CmdDeleteReferenceImage>(image, mReferenceImageCache));
}

void windReferenceImages::Action_EditImage()
{
    if (listImages->ListCount() == 0)
        return;
    CReferenceImagePtr image = imageOfRow(listImages->ListIndex());
    if (!image)
        return;
    // The editor works on a copy and stores it through the undo history, so
    // the list refreshes from the cache when the edit is done.
    PhotoEditContext context = dlogPhotoEdit::DefaultContext();
    // A cache already in the default context is kept; this window's own only fills the gap.
    if (!context.ReferenceImages)
        context.ReferenceImages = mReferenceImageCache;
    // Created with new because open() returns at once: the editor outlives this method and deletes
    // itself when closed. Being window-modal, it blocks input to this window until then.
    auto* editor = new dlogPhotoEdit(this, context);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowModality(Qt::WindowModal);
    editor->EditReferencePhoto(image);
    // The callback gets the editor with its image already loaded but before it is opened.
    if (mOpenedEditor)
        mOpenedEditor(*editor);
    editor->open();
}

void windReferenceImages::Action_SetDisplayPicture(int64_t row, bool show)
{
    if (CReferenceImagePtr image = imageOfRow(row)) {
        // The switch is changed before the command is made, because the command's constructor
        // takes the new state from the record and the old one from the cache. The cache learns the
        // new state only when the command runs, so undo can bring the old one back.
        image->ImageDisplayPicture = show;
        execute(std::make_shared<CmdEditReferenceImage>(image, mReferenceImageCache));
    }
}

void windReferenceImages::Action_SetDisplayAnnotation(int64_t row, bool show)
{
    if (CReferenceImagePtr image = imageOfRow(row)) {
        // Follows the same order as the picture switch. The command saves the whole row too,
        // although the switch itself is kept only in the cache.
        image->ImageDisplayAnnotation = show;
        execute(std::make_shared<CmdEditReferenceImage>(image, mReferenceImageCache));
    }
}

void windReferenceImages::Action_SetName(int64_t row)
{
    if (row < 0 || row >= listImages->ListCount())
        return;
    // The typed text is read from the cell before the command runs, because its reload rebuilds
    // the rows. The name is taken as typed, untrimmed, and may be empty.
    const QString name = listImages->Cell(row, 1);
    if (CReferenceImagePtr image = imageOfRow(row)) {
        image->ImageTitle = name;
        execute(std::make_shared<CmdEditReferenceImage>(image, mReferenceImageCache));
    }
}

void windReferenceImages::Action_SetRefID(int64_t row)
{
    if (row < 0 || row >= listImages->ListCount())
        return;
    const QString text = listImages->Cell(row, 0).trimmed();
    CReferenceImagePtr image = imageOfRow(row);
    if (!image)
        return;
    // 0 names no image (slots without a reference hold it), so a text that
    // gives 0, one without a number included, is refused.
    const int64_t id = fw::ValInt(text);
    // Only 0 is turned away; a negative number passes this test.
    if (id == 0) {
        ShowMessageDialog(kRefIDRefused, QString(), nullptr);
        // The record has not been changed yet, so filling the list again puts the old number back
        // in place of the typed text.
        RefreshList();
        return;
    }
    // The cache cannot be null here, since imageOfRow found an image in it. GetImage answers the
    // first match only, so a second image with the same number could not be reached by it.
    if (mReferenceImageCache->DoesReferenceExist(id)) {
        ShowMessageDialog(QStringLiteral("Reference ID already exists."), QString(), nullptr);
        RefreshList();
        return;
    }
    // Set only after both checks, because this record is shared with the cache and a refused
    // number must not get into it.
    image->ImageRefID = id;
    execute(std::make_shared<CmdEditReferenceImage>(image, mReferenceImageCache));
}
