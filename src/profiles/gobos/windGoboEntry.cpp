/*
 * Runs the window in which a library gobo or colour is added or edited. AddGobo or EditGobo opens
 * it and sets the mode. Choosing, dropping, picking a colour or clearing then changes mGoboImage,
 * the picture at full size, along with its scaled view in the well and the mPhotoChanged flag.
 * Done copies the fields into a CGobo and runs an add or edit command on it; once that is stored,
 * the open show and the library pane are brought up to date and the window closes, which also
 * deletes it.
 */
#include "profiles/gobos/windGoboEntry.h"

#include "commands/CommandHistory.h"
#include "common/FileTypes.h"
#include "common/controls/ListBoxGraphics.h"
#include "db/GoboDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/DragData.h"
#include "platform/files/FileType.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/graphics/FwPicture.h"
#include "platform/widgets/ImageWell.h"
#include "platform/prompts/Prompts.h"
#include "profiles/gobos/CmdAddGobo.h"
#include "profiles/gobos/CmdEditGobo.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "profiles/library/LibraryTimeStamp.h"
#include "profiles/gobos/cntGoboLibrary.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "records/profiles/CGobo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDrag>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

// Largest decoded picture (in megabytes).
constexpr int kMaxDecodedMegabytes = 256;

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place, bool right)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    if (right)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

void setNinePoint(QWidget* w)
{
    QFont f = w->font();
    f.setPointSize(9);
    w->setFont(f);
}

} // namespace

// Suggestions for the size boxes, which take other texts too. The chosen text is stored as it
// stands, and GoboLibLookup looks for it inside a wheel's size text, so a change of wording here
// changes which wheels a new gobo fits.
const QStringList& windGoboEntry::SizeNames()
{
    static const QStringList names = {
        QStringLiteral("D Size (49.5mm)"),     QStringLiteral("E Size (37.5mm)"),    QStringLiteral("Highend 36.3mm"),
        QStringLiteral("Highend 44.25mm"),     QStringLiteral("Martin 27.5mm"),      QStringLiteral("Martin 22.5mm"),
        QStringLiteral("M Size (66mm)"),       QStringLiteral("V Size (25.5mm)"),    QStringLiteral("VL6/VL2000 Paddle"),
        QStringLiteral("VL6/VL2000 Rotating"), QStringLiteral("VL1000 Square"),      QStringLiteral("VL3000 Colour (2.039\")"),
        QStringLiteral("VL3500FX (2.0\")"),    QStringLiteral("VL3500 Wash Colour"),
    };
    return names;
}

windGoboEntry::windGoboEntry(QWidget* parent, std::shared_ptr<SQLiteDatabase> goboDB)
    : QDialog(parent), mGoboDB(std::move(goboDB))
{
    setObjectName(QStringLiteral("windGoboEntry"));
    // The pane creates the window and keeps no pointer to it, so closing has to free it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Add Gobo/Colour"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(555, 627));

    StaticText2 = makeLabel(this, "StaticText2", QStringLiteral("Title :"), QRect(20, 20, 80, 22), true);
    editTitle = new QLineEdit(this);
    editTitle->setObjectName(QStringLiteral("editTitle"));
    editTitle->setGeometry(105, 20, 430, 22);
    StaticText3 = makeLabel(this, "StaticText3", QStringLiteral("Catalogue :"), QRect(20, 52, 80, 22), true);
    cmboManufacturer = new QComboBox(this);
    cmboManufacturer->setObjectName(QStringLiteral("cmboManufacturer"));
    // Must come before completer() is used below: the box has a completer only once it is
    // editable.
    cmboManufacturer->setEditable(true);
    // A typed catalogue is used as the entry's text without joining the box's list.
    cmboManufacturer->setInsertPolicy(QComboBox::NoInsert);
    cmboManufacturer->completer()->setCompletionMode(QCompleter::InlineCompletion);
    cmboManufacturer->setGeometry(105, 52, 200, 22);
    StaticText21 = makeLabel(this, "StaticText21", QStringLiteral("Catagory:"), QRect(315, 52, 70, 22), false);
    editCatagory = new QLineEdit(this);
    editCatagory->setObjectName(QStringLiteral("editCatagory"));
    editCatagory->setGeometry(390, 52, 145, 22);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(20, 84, 515, 220);
    const char* sizeLabels[6] = {"StaticText5", "StaticText7", "StaticText8", "StaticText11", "StaticText81", "StaticText111"};
    const char* refLabels[6] = {"StaticText4", "StaticText6", "StaticText9", "StaticText10", "StaticText91", "StaticText101"};
    // Six pairs of size and reference can be edited here, while the library row has ten;
    // fillRecord leaves pairs 7 to 10 alone.
    for (int i = 0; i < 6; ++i) {
        // Rows start at 12, 42 and so on to 162. The last ends at 184, just above the note at 192.
        const int y = 12 + 30 * i;
        makeLabel(GroupBox1, sizeLabels[i], QStringLiteral("Size :"), QRect(10, y, 50, 22), true);
        cmboSize[i] = new QComboBox(GroupBox1);
        cmboSize[i]->setObjectName(QStringLiteral("cmboSize%1").arg(i + 1));
        cmboSize[i]->setEditable(true);
        cmboSize[i]->setInsertPolicy(QComboBox::NoInsert);
        // Without a completer a typed size stays exactly as typed and is not extended to one of
        // the listed names.
        cmboSize[i]->setCompleter(nullptr);
        cmboSize[i]->setGeometry(65, y, 200, 22);
        makeLabel(GroupBox1, refLabels[i], QStringLiteral("Reference :"), QRect(270, y, 85, 22), true);
        editReference[i] = new QLineEdit(GroupBox1);
        editReference[i]->setObjectName(QStringLiteral("editReference%1").arg(i + 1));
        editReference[i]->setGeometry(360, y, 145, 22);
    }
    StaticText1 = makeLabel(GroupBox1, "StaticText1", QStringLiteral("Leave size empty for reference to apply to all sizes."),
                            QRect(10, 192, 495, 18), false);
    setNinePoint(StaticText1);

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(20, 314, 515, 228);
    auto button = [this](const char* name, const QString& caption, int y) {
        auto* b = new QPushButton(caption, GroupBox2);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(10, y, 110, 24);
        return b;
    };
    bevlChoose = button("bevlChoose", QStringLiteral("Choose..."), 12);
    bevlColour = button("bevlColour", QStringLiteral("Colour..."), 44);
    bevlClear = button("bevlClear", QStringLiteral("Clear"), 76);
    chbxFullField = new QCheckBox(QStringLiteral("Full field"), GroupBox2);
    chbxFullField->setObjectName(QStringLiteral("chbxFullField"));
    chbxFullField->setGeometry(10, 116, 150, 20);
    chbxSquareImage = new QCheckBox(QStringLiteral("Square Image"), GroupBox2);
    chbxSquareImage->setObjectName(QStringLiteral("chbxSquareImage"));
    chbxSquareImage->setGeometry(10, 144, 150, 20);
    imgeGobo = new ImageWell(GroupBox2);
    imgeGobo->setObjectName(QStringLiteral("imgeGobo"));
    imgeGobo->setGeometry(305, 14, 200, 200);
    if (!FileTypesImage::ImageJpeg())
        FileTypesImage::Create(); // the program makes them at start-up; a window made earlier needs them too
    imgeGobo->SetAcceptedFileTypes(FileTypesImage::All());

    chbxImportSourceResolution = new QCheckBox(QStringLiteral("Import Source resolution"), this);
    chbxImportSourceResolution->setObjectName(QStringLiteral("chbxImportSourceResolution"));
    chbxImportSourceResolution->setToolTip(QStringLiteral("Image will be stored at the resolution of the image file."));
    chbxImportSourceResolution->setGeometry(20, 550, 250, 20);
    textTimeStamp = makeLabel(this, "textTimeStamp", QString(), QRect(20, 574, 320, 18), false);
    setNinePoint(textTimeStamp);

    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(355, 590, 80, 24);
    pushDone = new QPushButton(QStringLiteral("Add"), this);
    pushDone->setObjectName(QStringLiteral("pushDone"));
    pushDone->setGeometry(455, 590, 80, 24);
    DialogKeys::Set(this, pushDone, pushCancel);

    QList<QWidget*> order = {editTitle, cmboManufacturer, editCatagory};
    for (int i = 0; i < 4; ++i)
        order << cmboSize[i] << editReference[i];
    // The first four rows are visited size then reference; the last two go through both sizes
    // first, then both references.
    order << cmboSize[4] << cmboSize[5] << editReference[4] << editReference[5] << bevlChoose << bevlColour << bevlClear
          << chbxFullField << chbxSquareImage << chbxImportSourceResolution << pushCancel << pushDone;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(pushDone, &QPushButton::clicked, this, &windGoboEntry::pushDone_Action);
    connect(pushCancel, &QPushButton::clicked, this, &windGoboEntry::pushCancel_Action);
    connect(bevlChoose, &QPushButton::clicked, this, &windGoboEntry::bevlChoose_Action);
    connect(bevlColour, &QPushButton::clicked, this, &windGoboEntry::bevlColour_Action);
    connect(bevlClear, &QPushButton::clicked, this, &windGoboEntry::bevlClear_Action);
    connect(imgeGobo, &ImageWell::Dropped, this, &windGoboEntry::imgeGobo_DropObject);
    // A press on the well reaches eventFilter, which starts dragging the picture out.
    imgeGobo->installEventFilter(this);
    // Needs the boxes built above. It runs before EditGobo can be called, so clearing the boxes
    // does not wipe a gobo's values.
    Event_Open();
}

windGoboEntry::~windGoboEntry() = default;

// Starts the drag on the press itself, then passes the event on to the usual handling.
bool windGoboEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgeGobo && event->type() == QEvent::MouseButtonPress)
        imgeGobo_MouseDown();
    return QDialog::eventFilter(watched, event);
}

// A database given to the constructor wins over the program's own.
std::shared_ptr<SQLiteDatabase> windGoboEntry::goboDB() const { return mGoboDB ? mGoboDB : GoboDBTools::GoboDB(); }

void windGoboEntry::Event_Open()
{
    BuildManfacturerCombo();
    for (QComboBox* box : cmboSize) {
        box->addItems(SizeNames());
        // Filling a box selects its first name. It is cleared again, since a size left standing
        // would limit a reference that is meant for all sizes.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

void windGoboEntry::BuildManfacturerCombo()
{
    cmboManufacturer->clear();
    auto rs = GoboDBTools::GoboDBSelect(QStringLiteral("SELECT DISTINCT Manufacturer FROM GoboLib"));
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        cmboManufacturer->addItem(rs->IdxField(1)->StringValue());
    // An add starts with a blank catalogue, not with the first one of the list.
    cmboManufacturer->setCurrentIndex(-1);
    cmboManufacturer->setEditText(QString());
}

// Loads the gobo's values into the controls and shows the window without waiting for it. The
// record is shared with the caller and is written to on Done, not while the user types.
void windGoboEntry::EditGobo(const std::shared_ptr<CGobo>& gobo)
{
    if (!gobo)
        return;
    pGoboObject = gobo;
    pushDone->setText(QStringLiteral("Update"));
    mIsEdit = true;
    // Stays false until the picture is changed, so an edit of the texts alone leaves the stored
    // picture as it is.
    mPhotoChanged = false;
    mGoboImage = ListBoxGraphics::StringToPicture(gobo->Image.bytes());
    DisplayInImageWell(mGoboImage);
    editTitle->setText(gobo->Title);
    cmboManufacturer->setEditText(gobo->Manufacturer);
    editCatagory->setText(gobo->Catagory);
    for (int n = 1; n <= 6; ++n)
        editReference[n - 1]->setText(gobo->ReferenceNumber(n));
    const QString sizes[6] = {gobo->Size1, gobo->Size2, gobo->Size3, gobo->Size4, gobo->Size5, gobo->Size6};
    for (int i = 0; i < 6; ++i)
        cmboSize[i]->setEditText(sizes[i]);
    chbxFullField->setChecked(gobo->IsFullField);
    // No control shows this flag. It is carried from the record and back, and changes when a
    // picture or a colour is chosen.
    mIsAColour = gobo->IsAColour;
    chbxSquareImage->setChecked(gobo->IsSquare);
    textTimeStamp->setText(QStringLiteral("Time Stamp : ") + LibraryTimeStamp::ShortDateLongTime(gobo->TimeStamp));
    show();
}

void windGoboEntry::AddGobo()
{
    pushDone->setText(QStringLiteral("Add"));
    mIsEdit = false;
    show();
}

// Copies the fields into the record, all but the picture, which Action_Done treats differently for
// an add and an edit. Pairs 7 to 10 are not touched, so an edited gobo keeps those it had.
void windGoboEntry::fillRecord(CGobo& gobo, double now) const
{
    gobo.Title = editTitle->text();
    gobo.Manufacturer = cmboManufacturer->currentText();
    gobo.Catagory = editCatagory->text();
    // Pointers to the numbered members let one loop fill them: index 0 is Reference1 and Size1.
    QString* refs[6]
        = {&gobo.Reference1, &gobo.Reference2, &gobo.Reference3, &gobo.Reference4, &gobo.Reference5, &gobo.Reference6};
    QString* sizes[6] = {&gobo.Size1, &gobo.Size2, &gobo.Size3, &gobo.Size4, &gobo.Size5, &gobo.Size6};
    for (int i = 0; i < 6; ++i) {
        *refs[i] = editReference[i]->text();
        *sizes[i] = cmboSize[i]->currentText();
    }
    gobo.IsFullField = chbxFullField->isChecked();
    gobo.IsAColour = mIsAColour;
    gobo.IsSquare = chbxSquareImage->isChecked();
    gobo.TimeStamp = now;
}

// Fills a record, runs the matching command and goes on only if it was stored. After a refusal the
// window stays open, and a second press comes through here again from the top.
void windGoboEntry::Action_Done()
{
    const double now = LibraryTimeStamp::FromDateTime(QDateTime::currentDateTime());
    // A null picture gives an empty one instead of being encoded, so a cleared image is stored as
    // no picture.
    auto jpeg = [](const QImage& picture) {
        return picture.isNull() ? FwPicture() : FwPicture::fromBytes(ListBoxGraphics::PictureToString(picture));
    };
    CommandPtr command;
    if (mIsEdit && pGoboObject) {
        fillRecord(*pGoboObject, now);
        // An unchanged picture is not sized and encoded again. Ticking the resolution box alone
        // therefore has no effect on an edit; a new picture goes in at full size with the box
        // ticked, else sized to 200 by 200.
        if (mPhotoChanged)
            pGoboObject->Image = chbxImportSourceResolution->isChecked()
                                     ? jpeg(mGoboImage)
                                     : jpeg(ListBoxGraphics::SizePicture(mGoboImage, 200, 200, true));
        // The command reads the stored row as its undo state while it is being built. The record
        // may already hold the new values, because nothing has been saved yet.
        command = std::make_shared<CmdEditGobo>(pGoboObject);
    } else {
        // A fresh record per attempt: an undo of a refused add never reaches a later one.
        pGoboObject = std::make_shared<CGobo>(goboDB(), QStringLiteral("GoboLib"));
        fillRecord(*pGoboObject, now);
        // An add starts from the well's picture, which DisplayInImageWell has already scaled down.
        if (imgeGobo->HasImage())
            pGoboObject->Image = jpeg(imgeGobo->image());
        // With the box ticked the picture at full size replaces the scaled one set above.
        if (chbxImportSourceResolution->isChecked() && !mGoboImage.isNull())
            pGoboObject->Image = jpeg(mGoboImage);
        command = std::make_shared<CmdAddGobo>(pGoboObject);
    }
    // A store the library refuses is shown in the command error dialog and
    // leaves the window open with the entry, for Done to store it once the
    // library is free; the pane's catalogues stay as the library holds them.
    if (!CommandHistory::ExecuteCommand(command))
        return;
    // The open show's copy of an edited gobo follows the library once, here; an
    // undo or redo of the edit leaves that copy alone.
    if (mIsEdit && pGoboObject)
        if (IWheelLoadDocument* doc = IWheelLoadDocument::Current())
            doc->UpdateGoboInShowDB(pGoboObject->Manufacturer, pGoboObject->Reference1);
    // Any link of this chain may be missing: no open show, no wheel load view, or no library pane
    // in it. With a pane, the entry's catalogue becomes the chosen one, for adds and edits alike.
    if (IWheelLoadDocument* doc = IWheelLoadDocument::Current())
        if (cntWheelLoad* view = doc->viewWheelLoad())
            if (cntGoboLibrary* pane = view->viewGoboLibrary())
                pane->AddManufacturerToLibraryListPopup(cmboManufacturer->currentText());
    // Comes last, because closing also arranges for the window to be deleted.
    close();
}

void windGoboEntry::pushDone_Action() { Action_Done(); }

// Nothing is stored. A record handed to EditGobo still has its old values, unless a refused Done
// has already filled it.
void windGoboEntry::pushCancel_Action() { close(); }

// Changes the view alone. Callers set mGoboImage themselves, so the picture at full size survives
// the scaling.
void windGoboEntry::DisplayInImageWell(const QImage& picture)
{
    if (picture.isNull()) {
        imgeGobo->Clear();
        return;
    }
    // Leaves 18 pixels of the well free in each direction: in the well of 200 by 200 the picture
    // is sized for 182 by 182.
    imgeGobo->SetImage(ListBoxGraphics::SizePicture(picture, imgeGobo->width() - 18, imgeGobo->height() - 18, true));
}

// Gives a null image for a file that cannot be read or that would need more memory than the limit;
// callers then keep the picture they have.
QImage windGoboEntry::ReadImageFile(const QString& path)
{
    QImageReader reader(path);
    // A static setting of QImageReader, so it stays in force for the program's other readers as
    // well.
    reader.setAllocationLimit(kMaxDecodedMegabytes);
    return reader.read();
}

// Takes a picture from a drop, either as image data or as a file of an accepted type. Image data
// is tried first, so a drop that offers both is not read from disk.
void windGoboEntry::imgeGobo_DropObject(const QMimeData* data)
{
    if (!data)
        return;
    QImage picture;
    if (data->hasImage()) {
        picture = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_ARGB32);
    } else {
        const QString path = imgeGobo->AcceptedFile(data);
        if (path.isEmpty())
            return;
        picture = ReadImageFile(path);
    }
    // A file without a picture changes nothing: a colour stays a colour.
    if (picture.isNull())
        return;
    // The picture is kept at full size and only the well gets a scaled one; Done needs the
    // original when the source resolution is to be imported.
    mGoboImage = picture;
    DisplayInImageWell(mGoboImage);
    mIsAColour = false;
    mPhotoChanged = true;
}

// Writes the picture to a temporary file and drags it out from there. Returns the file's path, or
// an empty text when there is no picture, no folder or the write fails. With runDrag false the
// file is written and no drag starts.
QString windGoboEntry::imgeGobo_MouseDown(bool runDrag)
{
    if (mGoboImage.isNull())
        return QString();
    const QString folder = DragData::PrivateTempFolder();
    if (folder.isEmpty())
        return QString();
    const QString name = DragData::DragFileName(cmboManufacturer->currentText() + QLatin1Char('-') + editTitle->text());
    const QString path = folder + QLatin1Char('/') + name;
    // The file has to be complete before the drag begins, since the drag data refers to it by
    // path. Nothing here removes it afterwards.
    if (!WholeFileWriter::WriteImage(path, mGoboImage, "JPG").Ok())
        return QString();
    if (runDrag) {
        auto* drag = new QDrag(this);
        drag->setMimeData(DragData::MakePictureFileData(mGoboImage, path));
        drag->exec(Qt::CopyAction);
    }
    return path;
}

void windGoboEntry::bevlChoose_Action()
{
    QList<Prompts::FileFilter> filters;
    filters.append({QStringLiteral("Images"), FileType::PatternsForFilter(FileTypesImage::All())});
    const QString path = Prompts::instance().OpenFile(QString(), QString(), filters);
    // A cancelled dialog gives an empty path and leaves everything as it was.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const QImage picture = ReadImageFile(path);
    // Tested before any state changes, so an unreadable file keeps the old picture and its colour
    // flag.
    if (picture.isNull())
        return;
    DisplayInImageWell(picture);
    mGoboImage = picture;
    mIsAColour = false;
    mPhotoChanged = true;
}

void windGoboEntry::bevlColour_Action()
{
    QColor start(Qt::white);
    // The picker opens on the top left pixel of the picture shown. For a colour entry, filled
    // evenly, that is its present colour.
    if (imgeGobo->HasImage())
        start = imgeGobo->image().pixelColor(0, 0);
    // A cancelled picker returns no colour, and the entry stays unchanged.
    if (auto colour = Prompts::instance().SelectColor(QStringLiteral("Select a Colour"), start, true))
        GoboColorPicker_ColorSelected(*colour);
}

// Turns a colour into an evenly filled picture the size of the well, so that it is shown, stored
// and dragged like any gobo image.
void windGoboEntry::GoboColorPicker_ColorSelected(const QColor& colour)
{
    QImage picture(imgeGobo->width(), imgeGobo->height(), QImage::Format_RGB32);
    // Qt gives a null image when it cannot allocate one. Returning here leaves the picture, the
    // flags and the boxes as they were.
    if (picture.isNull()) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to create colour picture"));
        return;
    }
    // Built from red, green and blue alone, which drops any transparency the picker returned.
    picture.fill(QColor(colour.red(), colour.green(), colour.blue()));
    DisplayInImageWell(picture);
    mGoboImage = picture;
    mIsAColour = true;
    // A colour covers its whole square, so both boxes are ticked for the user, who can still clear
    // them before Done.
    chbxFullField->setChecked(true);
    chbxSquareImage->setChecked(true);
    mPhotoChanged = true;
}

void windGoboEntry::bevlClear_Action()
{
    imgeGobo->Clear();
    mGoboImage = QImage();
    // Marks the removal as a change; without it an edit would skip the picture and the stored one
    // would remain.
    mPhotoChanged = true;
}
