/*
 * Edits the layout of one wheel, including its picture and position mask, on a working copy held
 * in the controls and in mWheelPicture and mMaskPicture. EditWheel loads the copy from the editor
 * and runs the modal loop; the choose and clear buttons change the pictures and their previews;
 * pushDone_Action writes the copy back, while Cancel just closes. Picture files pass through
 * readPictureFile, which limits size and format before a picture is accepted. Kind and wheel
 * number must both be 1 to 3 for the editor to be read or written.
 */
#include "profiles/editor/dlogWheelLayout.h"

#include "common/controls/ListBoxGraphics.h"
#include "common/modMessages.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/widgets/ImageWell.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "profiles/editor/windProfileEdit.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A wheel picture is a photo or a scan; anything far larger is no such file.
constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;
// Limit on the decoded image, as a small file can unpack to a huge one. At 4 bytes a pixel, 8000 x
// 8000 takes about 244 MB and fits, 10000 x 10000 takes about 381 MB and is refused.
constexpr int kMaxDecodedMegabytes = 256;
// The wells keep a margin of this much around their preview.
constexpr int kWellMargin = 18;
constexpr double kGuideHalfLength = 30;

// Prefixes the handler's name with the class, so what EventGuard receives reads like
// "dlogWheelLayout.pushDone_Action".
template <class F>
auto guarded(const char* handler, F work)
{
    return EventGuard::Guarded(QStringLiteral("dlogWheelLayout.") + QString::fromLatin1(handler), std::move(work));
}

// Serves both the kind and the wheel, since each runs from 1 to 3. It takes 64 bits so that the
// test comes before the narrowing to int: 4294967297 is refused here, whereas cut to 32 bits it
// would pass as 1.
bool inRange(int64_t n) { return n >= 1 && n <= 3; }

} // namespace

dlogWheelLayout::dlogWheelLayout(windProfileEdit* editor) : QDialog(editor), mEditor(editor)
{
    setObjectName(QStringLiteral("dlogWheelLayout"));
    setWindowTitle(QStringLiteral("Wheel Layout"));
    // A sheet of the profile editor.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(614, 587));

    // Takes window coordinates even for controls inside a group box. The box must have been placed
    // already, because its position is subtracted.
    auto place = [this](QWidget* w, const char* name, QWidget* parent, int left, int top, int width, int height,
                        const QString& tip = QString()) {
        w->setObjectName(QString::fromLatin1(name));
        // The layout gives window positions; a group box's children sit in its own.
        const QPoint origin = parent == this ? QPoint() : parent->pos();
        // For imgeWheel at 41, 50 inside GroupBox2 at 20, 14 this gives 21, 36 within the box; a
        // direct child of the dialog has origin 0, 0 and keeps its numbers.
        w->setGeometry(left - origin.x(), top - origin.y(), width, height);
        if (!tip.isEmpty())
            w->setToolTip(tip);
        return w;
    };
    const QString chooseTip = QStringLiteral("Choose a file to load.");
    const QString clearTip = QStringLiteral("Clear image.");

    GroupBox2 = new QGroupBox(QStringLiteral("Wheel Image"), this);
    place(GroupBox2, "GroupBox2", this, 20, 14, 373, 422);
    imgeWheel = new ImageWell(GroupBox2);
    place(imgeWheel, "imgeWheel", GroupBox2, 41, 50, 330, 330);
    bevlWheelChoose = new QPushButton(QStringLiteral("Choose..."), GroupBox2);
    place(bevlWheelChoose, "bevlWheelChoose", GroupBox2, 130, 392, 70, 22, chooseTip);
    bevlWheelClear = new QPushButton(QStringLiteral("Clear"), GroupBox2);
    place(bevlWheelClear, "bevlWheelClear", GroupBox2, 212, 392, 70, 22, clearTip);

    GroupBox3 = new QGroupBox(QStringLiteral("Position Mask"), this);
    place(GroupBox3, "GroupBox3", this, 405, 14, 189, 240);
    imgeMask = new ImageWell(GroupBox3);
    place(imgeMask, "imgeMask", GroupBox3, 425, 50, 150, 150, QStringLiteral("Mask used for each gobo/colour/effect position."));
    bevlMaskChoose = new QPushButton(QStringLiteral("Choose..."), GroupBox3);
    place(bevlMaskChoose, "bevlMaskChoose", GroupBox3, 425, 212, 70, 22, chooseTip);
    bevlMaskClear = new QPushButton(QStringLiteral("Clear"), GroupBox3);
    place(bevlMaskClear, "bevlMaskClear", GroupBox3, 507, 212, 70, 22, clearTip);

    GroupBox1 = new QGroupBox(QStringLiteral("Open Position"), this);
    place(GroupBox1, "GroupBox1", this, 405, 266, 189, 170);
    auto radio = [&](QRadioButton*& r, const char* name, const QString& caption, int top, const char* side) {
        // Sharing GroupBox1 as parent makes the four radios exclude one another.
        r = new QRadioButton(caption, GroupBox1);
        place(r, name, GroupBox1, 423, top, 81, 20,
              QStringLiteral("Open position is to the %1 of the image.").arg(QString::fromLatin1(side)));
    };
    radio(radoOpenLeft, "radoOpenLeft", QStringLiteral("Left"), 301, "left");
    radio(radoOpenRight, "radoOpenRight", QStringLiteral("Right"), 333, "right");
    radio(radoOpenTop, "radoOpenTop", QStringLiteral("Top"), 365, "top");
    radio(radoOpenBottom, "radoOpenBottom", QStringLiteral("Bottom"), 397, "bottom");
    // EditWheel relies on this start for a side outside 1 to 4, and it ensures that one radio is
    // checked when Done reads them.
    radoOpenTop->setChecked(true);
    // Two lines, as the box is laid out for: its width does not take the caption on one.
    ckbxOpenIsLastPosition = new QCheckBox(QStringLiteral("Last\nPosition"), GroupBox1);
    place(ckbxOpenIsLastPosition, "ckbxOpenIsLastPosition", GroupBox1, 507, 295, 77, 33,
          QStringLiteral("The Open position is the last on the wheel."));

    ckbxClockwise = new QCheckBox(QStringLiteral("Clockwise"), this);
    place(ckbxClockwise, "ckbxClockwise", this, 20, 448, 100, 20,
          QStringLiteral("Wheel positions count clockwise from open position."));
    ckbxWheelToSide = new QCheckBox(QStringLiteral("Wheel to side"), this);
    place(ckbxWheelToSide, "ckbxWheelToSide", this, 132, 448, 112, 20,
          QStringLiteral("Wheel is to the side of the fixtures gate."));
    StaticText1 = new QLabel(QStringLiteral("Centre to position :"), this);
    place(StaticText1, "StaticText1", this, 274, 447, 126, 20);
    editWheelToGobo = new QLineEdit(this);
    place(editWheelToGobo, "editWheelToGobo", this, 404, 447, 59, 22,
          QStringLiteral("Measurement from the wheel centre to the gobo/filter/effect position centre in pixels."));
    StaticText2 = new QLabel(QStringLiteral("Pixels."), this);
    place(StaticText2, "StaticText2", this, 475, 448, 100, 20);
    StaticText3 = new QLabel(QStringLiteral("Position Offset Angles :"), this);
    place(StaticText3, "StaticText3", this, 20, 481, 151, 20);
    editPositionOffsetAngles = new QLineEdit(this);
    place(editPositionOffsetAngles, "editPositionOffsetAngles", this, 176, 479, 340, 22,
          QStringLiteral("Comma seperated offset angles for each position. Leaving the field blank will calculate "
                         "positions automatically."));
    StaticText4 = new QLabel(QStringLiteral("View Note :"), this);
    place(StaticText4, "StaticText4", this, 20, 515, 77, 20);
    editViewNote = new QLineEdit(this);
    place(editViewNote, "editViewNote", this, 101, 513, 415, 22,
          QStringLiteral("Note to tell user from where they are viewing wheel from."));

    pushDone = new QPushButton(QStringLiteral("Done"), this);
    place(pushDone, "pushDone", this, 514, 547, 80, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    place(pushCancel, "pushCancel", this, 422, 547, 80, 20);

    // Qt wants the chain built in order, each call putting its second control right after its
    // first; the end of one pair is therefore the start of the next.
    setTabOrder(ckbxClockwise, ckbxWheelToSide);
    setTabOrder(ckbxWheelToSide, radoOpenLeft);
    setTabOrder(radoOpenLeft, radoOpenRight);
    setTabOrder(radoOpenRight, radoOpenTop);
    setTabOrder(radoOpenTop, radoOpenBottom);
    setTabOrder(radoOpenBottom, ckbxOpenIsLastPosition);
    setTabOrder(ckbxOpenIsLastPosition, editWheelToGobo);
    setTabOrder(editWheelToGobo, bevlWheelClear);
    setTabOrder(bevlWheelClear, bevlWheelChoose);
    setTabOrder(bevlWheelChoose, bevlMaskChoose);
    setTabOrder(bevlMaskChoose, bevlMaskClear);
    setTabOrder(bevlMaskClear, pushDone);
    setTabOrder(pushDone, pushCancel);
    setTabOrder(pushCancel, editPositionOffsetAngles);
    setTabOrder(editPositionOffsetAngles, editViewNote);

    connect(bevlWheelChoose, &QPushButton::clicked, this,
            guarded("bevlWheelChoose_Action", [this] { bevlWheelChoose_Action(); }));
    connect(bevlWheelClear, &QPushButton::clicked, this, guarded("bevlWheelClear_Action", [this] { bevlWheelClear_Action(); }));
    connect(bevlMaskChoose, &QPushButton::clicked, this, guarded("bevlMaskChoose_Action", [this] { bevlMaskChoose_Action(); }));
    connect(bevlMaskClear, &QPushButton::clicked, this, guarded("bevlMaskClear_Action", [this] { bevlMaskClear_Action(); }));
    connect(pushDone, &QPushButton::clicked, this, guarded("pushDone_Action", [this] { pushDone_Action(); }));
    connect(pushCancel, &QPushButton::clicked, this, guarded("pushCancel_Action", [this] { pushCancel_Action(); }));
    DialogKeys::Set(this, pushDone, pushCancel);
    Event_Open();
}

dlogWheelLayout::~dlogWheelLayout() = default;

void dlogWheelLayout::Event_Open() { modMessages::SwapButtonPositions(pushDone, pushCancel); }

// Numbers out of range are still remembered and the dialog still opens, with its controls as they
// stand; pushDone_Action applies the same test and then writes nothing.
void dlogWheelLayout::EditWheel(int64_t kind, int64_t wheel)
{
    mWheelType = kind;
    mWheelNumber = wheel;
    if (inRange(kind) && inRange(wheel)) {
        if (!mEditor)
            throw NilObjectException(QStringLiteral("dlogWheelLayout.EditWheel: no profile editor"));
        const windProfileEdit::WheelLayout& layout = mEditor->Layout(int(kind), int(wheel));
        ckbxClockwise->setChecked(layout.Clockwise);
        ckbxWheelToSide->setChecked(layout.WheelToSide);
        editWheelToGobo->setText(QString::number(layout.CentreToPosition));
        editViewNote->setText(layout.ViewNote);
        editPositionOffsetAngles->setText(layout.PositionOffsets);
        ckbxOpenIsLastPosition->setChecked(layout.OpenPositionNumber > 0);
        // Any other side leaves the dialog's own start, "Top".
        switch (layout.OpenPosition) {
        case 1: radoOpenLeft->setChecked(true); break;
        case 2: radoOpenRight->setChecked(true); break;
        case 3: radoOpenTop->setChecked(true); break;
        case 4: radoOpenBottom->setChecked(true); break;
        default: break;
        }
        if (!layout.Picture.isNull()) {
            mWheelPicture = layout.Picture;
            showWheelPreview();
        }
        if (!layout.PositionMaskPicture.isNull()) {
            mMaskPicture = layout.PositionMaskPicture;
            showMaskPreview();
        }
    }
    exec();
}

// Marks the centre of the wheel and the circle on which the positions lie, on the picture itself.
// Works for kind 1, wheel 1 alone, with a picture loaded and mDrawGuides set; otherwise it returns
// with nothing changed.
void dlogWheelLayout::DrawWheelPicture(int64_t kind, int64_t wheel)
{
    if (kind != 1 || wheel != 1 || mWheelPicture.isNull() || !mDrawGuides)
        return;
    QImage image = mWheelPicture.image().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return;
    {
        // The inner block ends the painter before the image is used below; an active painter would
        // still hold it.
        QPainter painter(&image);
        painter.setPen(QPen(Qt::red, 2));
        const QPointF centre(image.width() / 2.0, image.height() / 2.0);
        painter.drawLine(centre - QPointF(kGuideHalfLength, 0), centre + QPointF(kGuideHalfLength, 0));
        painter.drawLine(centre - QPointF(0, kGuideHalfLength), centre + QPointF(0, kGuideHalfLength));
        // Measured in the picture's own pixels, not those of the preview: 200 in the field draws a
        // circle 400 pixels across.
        const double radius = double(fw::ValInt(editWheelToGobo->text()));
        painter.drawEllipse(centre, radius, radius);
    }
    // From here on the marked image is the working picture, so the preview and Done both use it.
    mWheelPicture = FwPicture::fromImage(image);
    showWheelPreview();
}

// The well was given its size in the constructor, so its width is known before the dialog is
// shown: 330 less 18 gives a 312 x 312 preview. mWheelPicture keeps its full size.
void dlogWheelLayout::showWheelPreview()
{
    // Stretched to a square: the well shows the wheel as it is drawn, whatever the file's sides.
    imgeWheel->SetImage(ListBoxGraphics::SizePicture(mWheelPicture.image(), imgeWheel->width() - kWellMargin,
                                                     imgeWheel->height() - kWellMargin, false));
}

void dlogWheelLayout::showMaskPreview()
{
    imgeMask->SetImage(ListBoxGraphics::SizePicture(mMaskPicture.image(), imgeMask->width() - kWellMargin,
                                                    imgeMask->height() - kWellMargin, true));
}

// Returns a null picture for a file that is too large, cannot be opened, is neither JPEG nor PNG
// by content, or does not decode. The checks run from cheap to costly: size on disk, bytes read,
// format, then the full decode.
FwPicture dlogWheelLayout::readPictureFile(const QString& path)
{
    QByteArray bytes;
    QImage image;
    QByteArray format;
    // The size is tested before reading, and the read then asks for one byte over the limit. A
    // file that grew in between yields 67108865 bytes, one more than 64 x 1024 x 1024, and fails
    // the next test.
    if (QFileInfo(path).size() <= kMaxPictureFileBytes) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.read(kMaxPictureFileBytes + 1);
    }
    if (!bytes.isEmpty() && bytes.size() <= kMaxPictureFileBytes) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // By what the bytes are, not by what the name says.
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        reader.setAllocationLimit(kMaxDecodedMegabytes);
        // Asked before decoding, so that other formats Qt could read are turned away undecoded. A
        // PNG named .jpg reports png here and is treated as one.
        format = reader.format().toLower();
        if (format == "jpeg" || format == "png")
            image = reader.read();
    }
    // A JPEG is decoded too, though its pixels are then dropped: the decode shows that the bytes
    // kept for it form a readable picture.
    if (image.isNull())
        return {};
    // A JPEG keeps its own bytes; anything else is encoded once, as pictures are stored.
    return format == "jpeg" ? FwPicture::fromBytes(bytes) : FwPicture::fromImage(image);
}

// False means that no existing file was chosen and picture is as before. True means that picture
// was assigned, be it with the null picture that readPictureFile gives for a refused file.
bool dlogWheelLayout::choosePicture(FwPicture& picture)
{
    const QList<Prompts::FileFilter> filters{
        {QStringLiteral("image/jpeg; image/png"), {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png")}}};
    const QString path = Prompts::instance().OpenFile(QString(), QString(), filters);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    picture = readPictureFile(path);
    return true;
}

void dlogWheelLayout::bevlWheelChoose_Action()
{
    if (choosePicture(mWheelPicture))
        showWheelPreview();
}

void dlogWheelLayout::bevlMaskChoose_Action()
{
    if (choosePicture(mMaskPicture))
        showMaskPreview();
}

void dlogWheelLayout::bevlWheelClear_Action()
{
    // Changes the working copy alone; the editor's layout keeps its picture until Done assigns
    // this null one.
    mWheelPicture = FwPicture();
    imgeWheel->Clear();
}

void dlogWheelLayout::bevlMaskClear_Action()
{
    mMaskPicture = FwPicture();
    imgeMask->Clear();
}

// Counterpart of EditWheel, field by field. Without an editor or with a number out of range
// nothing is written, and the dialog closes as accepted all the same.
void dlogWheelLayout::pushDone_Action()
{
    if (mEditor && inRange(mWheelType) && inRange(mWheelNumber)) {
        windProfileEdit::WheelLayout& layout = mEditor->Layout(int(mWheelType), int(mWheelNumber));
        layout.Clockwise = ckbxClockwise->isChecked();
        layout.WheelToSide = ckbxWheelToSide->isChecked();
        layout.OpenPosition = radoOpenLeft->isChecked()     ? 1
                              : radoOpenRight->isChecked()  ? 2
                              : radoOpenTop->isChecked()    ? 3
                              : radoOpenBottom->isChecked() ? 4
                                                            : 0;
        layout.CentreToPosition = fw::ValInt(editWheelToGobo->text());
        layout.PositionOffsets = editPositionOffsetAngles->text();
        layout.OpenPositionNumber = ckbxOpenIsLastPosition->isChecked() ? 1 : 0;
        layout.Picture = mWheelPicture;
        layout.PositionMaskPicture = mMaskPicture;
        layout.ViewNote = editViewNote->text();
    }
    accept();
}

// Nothing to restore, since the working copy is the dialog's own.
void dlogWheelLayout::pushCancel_Action() { reject(); }
