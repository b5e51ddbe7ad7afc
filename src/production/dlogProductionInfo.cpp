/*
 * Edits the show's production information record in a modal dialog and writes it back on OK.
 * ImplicitInstance builds the controls, loads the record and registers the dialog as the open one.
 * The same table of bindings drives showRecord, which spreads the record over the controls, and
 * recordFromControls, which gathers it again for pushDone_Action to save. Logos and the two long
 * texts live in members between those steps, so the wells only display what the members hold.
 * Closings meet in done(), which runs the e-mail offer, releases the work guard and schedules the
 * deletion, in that order.
 */
#include "production/dlogProductionInfo.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "commands/IDocumentWindow.h"
#include "common/FileTypes.h"
#include "common/controls/ListBoxGraphics.h"
#include "common/preferences/OpenShowPreferences.h"
#include "common/modMessages.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/EventGuard.h"
#include "platform/files/FileType.h"
#include "platform/text/FwText.h"
#include "platform/widgets/ImageWell.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "production/dlogEmailPermission.h"
#include "production/dlogProductionLDCopyright.h"
#include "production/dlogProductionLDDisclaimer.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Picture files are checked before they are decoded: a file or a picture
// beyond these is not read.
constexpr qint64 kMaxPictureFileBytes = 128 * 1024 * 1024;
constexpr int kMaxPictureSide = 20000;
// Needed beside the side limit, which alone would let through 20000 by 20000, or 400 million
// pixels. A picture of 20000 by 6000 has exactly 120 million and is still read, as the tests
// refuse only what is greater.
constexpr qint64 kMaxPicturePixels = 120'000'000;
// Room for the largest permitted picture at four bytes a pixel: 480,000,000 bytes are 457 whole
// megabytes after the division, and the added one makes up for the rounding, giving 458.
constexpr int kDecodeLimitMegabytes = int(kMaxPicturePixels * 4 / (1024 * 1024)) + 1;
// A well shows its picture fitted inside its frame.
constexpr int kWellInset = 8;

// The QPointer turns null by itself if the dialog is destroyed by its parent, so a stale address
// is never handed out.
QPointer<dlogProductionInfo>& instance()
{
    static QPointer<dlogProductionInfo> open;
    return open;
}

std::function<QDateTime()>& clockSource()
{
    static std::function<QDateTime()> now;
    return now;
}

// One source of time for the Today button and for the time passed to the save, so a clock set
// through SetClock governs both.
QDateTime now() { return clockSource() ? clockSource()() : QDateTime::currentDateTime(); }

// Gives a null picture for whatever it refuses or cannot decode. The content setting must come
// first, because asking for the size already settles the format.
QImage readChecked(QImageReader& reader)
{
    // Read by what the bytes are, not by what the file name says.
    reader.setDecideFormatFromContent(true);
    // The size comes from the file's header, before pixels are decoded. A format that cannot tell
    // its size in advance gives an invalid one and is refused.
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide
        || qint64(size.width()) * size.height() > kMaxPicturePixels)
        return {};
    // A second bound, for pictures that take more than four bytes a pixel once decoded: at eight
    // bytes, reading already fails just above 60 million pixels.
    reader.setAllocationLimit(kDecodeLimitMegabytes);
    return reader.read();
}

QImage readPictureFile(const QString& path)
{
    const QFileInfo info(path);
    // A missing path or a folder is no file and ends here, and the size on disk is checked before
    // the file is opened.
    if (!info.isFile() || info.size() > kMaxPictureFileBytes)
        return {};
    QImageReader reader(path);
    return readChecked(reader);
}

// A 32-bit copy of a dropped picture, drawn at its own size.
QImage copyOfDropped(const QImage& dropped)
{
    if (dropped.isNull())
        return {};
    QImage copy(dropped.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so without this fill the transparent parts of the
    // picture would be drawn over leftovers.
    copy.fill(Qt::transparent);
    QPainter painter(&copy);
    painter.drawImage(0, 0, dropped);
    painter.end();
    return copy;
}

// JPEG has no transparency: a logo is laid on white before it is encoded.
QImage onWhite(const QImage& picture)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    // The white shows through wherever the picture is transparent: a half-transparent black pixel
    // comes out mid-grey.
    flat.fill(Qt::white);
    // A new image starts with a default resolution, so the picture's own has to be carried over by
    // hand.
    flat.setDotsPerMeterX(picture.dotsPerMeterX());
    flat.setDotsPerMeterY(picture.dotsPerMeterY());
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    return flat;
}

// A stored logo is shown with its white as the well's own background. JPEG
// rarely gives white back exactly, so what is within a shade of it counts.
QImage whiteAsTransparent(const QImage& picture)
{
    // Each of the three channels must reach this: 251, 250, 255 turns transparent, while 249, 255,
    // 255 stays as it is.
    constexpr int kWhiteFrom = 250;
    // Four bytes a pixel with the colours not multiplied by alpha is what the QRgb access below
    // relies on. The caller's picture stays untouched, since scanLine detaches the copy from any
    // shared data.
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (qRed(line[x]) >= kWhiteFrom && qGreen(line[x]) >= kWhiteFrom && qBlue(line[x]) >= kWhiteFrom)
                line[x] = qRgba(255, 255, 255, 0);
    }
    return shown;
}

QString readErrorText(const QString& message)
{
    return QStringLiteral("Error reading ProductionInfo database.") + fw::EndOfLine() + message;
}

} // namespace

dlogProductionInfo::dlogProductionInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogProductionInfo"));
    setWindowTitle(QStringLiteral("Production Information"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(660, 549));
    // Has to run before DialogKeys::Set and Event_Open: until then the button pointers are null
    // and mDesign, which the lookups by name search, is empty.
    CreateControls();
    DialogKeys::Set(this, mPushDone, mPushCancel);
}

// An open dialog is returned as it is, with its edits, and the parent argument is then ignored.
// One that is already closing is not reused, so a call made during its e-mail question builds a
// new dialog. Callers must expect null when the opening fails.
dlogProductionInfo* dlogProductionInfo::ImplicitInstance(QWidget* parent)
{
    if (instance() && !instance()->mClosing)
        return instance();
    auto* dialog = new dlogProductionInfo(parent);
    if (!dialog->Event_Open()) {
        // With this set, done() returns at once, so throwing away a dialog that never opened
        // cannot start the closing steps.
        dialog->mClosing = true;
        delete dialog;
        return nullptr;
    }
    // Registered only after a successful opening, so later callers cannot be given a half-loaded
    // dialog.
    instance() = dialog;
    return dialog;
}

// By the time this returns, done() has scheduled the deletion, so the caller must not keep the
// pointer.
void dlogProductionInfo::ShowModal() { exec(); }

void dlogProductionInfo::SetClock(std::function<QDateTime()> clock) { clockSource() = std::move(clock); }

// Searches the controls recorded in mDesign. The cast gives null for a control that exists but is
// no line edit, just as for an unknown name.
QLineEdit* dlogProductionInfo::TextField(const QString& name) const
{
    for (const Design& d : mDesign)
        if (d.widget->objectName() == name)
            return qobject_cast<QLineEdit*>(d.widget);
    return nullptr;
}

QPushButton* dlogProductionInfo::button(const char* name) const
{
    const QString wanted = QString::fromLatin1(name);
    for (const Design& d : mDesign)
        if (d.widget->objectName() == wanted)
            return qobject_cast<QPushButton*>(d.widget);
    return nullptr;
}

void dlogProductionInfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The tab panel places its pages only once it is shown.
    applyDesignGeometry(true);
}

// ===================================================================
// Opening and loading
// ===================================================================

bool dlogProductionInfo::Event_Open()
{
    SwapButtonPositions(mPushDone, mPushCancel);
    std::shared_ptr<SQLiteDatabase> db;
    // No open show may appear as an exception or as an empty pointer; both leave db null and share
    // the message below.
    try {
        db = ShowDBTools::GetShowDB();
    } catch (const NilObjectException&) {
    }
    if (!db) {
        Prompts::instance().MsgBox(readErrorText(QStringLiteral("No show document is open.")));
        return false;
    }
    QString error;
    if (!mRecord.Load(*db, &error)) {
        Prompts::instance().MsgBox(readErrorText(error));
        return false;
    }
    showRecord();
    // Taken as the last step, so an opening that fails does not hold it. done() gives it up.
    mGuard.emplace();
    return true;
}

// Fills the controls from mRecord, one binding at a time. An absent date or logo leaves its
// controls as they were built, which is why this is meant for a fresh dialog.
void dlogProductionInfo::showRecord()
{
    for (const ProductionInfoRecord::Binding& b : ProductionInfoRecord::Bindings()) {
        const QString column = QString::fromLatin1(b.column);
        const QString control = QString::fromLatin1(b.control);
        switch (b.kind) {
        case ProductionInfoRecord::Kind::Text:
            if (QLineEdit* field = TextField(control))
                field->setText(mRecord.Text(column));
            break;
        case ProductionInfoRecord::Kind::Stage: mCmboPaperworkStage->setEditText(mRecord.Text(column)); break;
        case ProductionInfoRecord::Kind::Date:
            // A date binding names only the common start of three fields; Day, Month and Year are
            // appended to reach them.
            if (const auto date = mRecord.Date(column)) {
                TextField(control + QStringLiteral("Day"))->setText(QString::number(date->day()));
                TextField(control + QStringLiteral("Month"))->setText(QString::number(date->month()));
                TextField(control + QStringLiteral("Year"))->setText(QString::number(date->year()));
            }
            break;
        case ProductionInfoRecord::Kind::Property:
            (control == QLatin1String("mDisclaimerString") ? mDisclaimerString : mCopyrightString) = mRecord.Text(column);
            break;
        case ProductionInfoRecord::Kind::Logo: {
            const bool production = control == QLatin1String("imgeLogo");
            Logo& logo = production ? mLogo : mLDLogo;
            const QByteArray stored = mRecord.Logo(column);
            if (!stored.isEmpty())
                logo.picture = ListBoxGraphics::StringToPicture(stored);
            // Only the displayed copy loses its white. logo.picture keeps the decoded pixels,
            // because the save encodes from it.
            if (!logo.picture.isNull())
                fit(production ? mImgeLogo : mImgeLDLogo, whiteAsTransparent(logo.picture));
            break;
        }
        }
    }
}

// ===================================================================
// Saving
// ===================================================================

std::optional<ProductionInfoRecord> dlogProductionInfo::recordFromControls()
{
    // Works on a copy, so whatever the bindings do not set is carried along, and stopping halfway
    // leaves mRecord as loaded.
    ProductionInfoRecord record = mRecord;
    for (const ProductionInfoRecord::Binding& b : ProductionInfoRecord::Bindings()) {
        const QString column = QString::fromLatin1(b.column);
        const QString control = QString::fromLatin1(b.control);
        // The loaded row has no field of that name to set: the save ends here.
        if (mRecord.LoadedRow() && mRecord.MissingColumns().contains(column))
            throw NilObjectException(QStringLiteral("dlogProductionInfo.pushDone_Action - ") + column);
        switch (b.kind) {
        case ProductionInfoRecord::Kind::Text: record.SetText(column, TextField(control)->text()); break;
        case ProductionInfoRecord::Kind::Stage: record.SetText(column, mCmboPaperworkStage->currentText()); break;
        case ProductionInfoRecord::Kind::Property:
            record.SetText(column, control == QLatin1String("mDisclaimerString") ? mDisclaimerString : mCopyrightString);
            break;
        case ProductionInfoRecord::Kind::Date: {
            // Three empty fields clear the stored date. Unusable characters end the whole
            // gathering after one message, so no part of the record is saved.
            const auto date = ProductionInfoRecord::ComposeDate(TextField(control + QStringLiteral("Day"))->text(),
                                                                TextField(control + QStringLiteral("Month"))->text(),
                                                                TextField(control + QStringLiteral("Year"))->text());
            switch (date.check) {
            case ProductionInfoRecord::DateCheck::Empty: record.SetDate(column, std::nullopt); break;
            case ProductionInfoRecord::DateCheck::Valid: record.SetDate(column, date.date); break;
            case ProductionInfoRecord::DateCheck::InvalidCharacters:
                Prompts::instance().MsgBox(QStringLiteral("Date field contains invalid characters.") + fw::EndOfLine()
                                           + QStringLiteral("Only numeric characters allowed."));
                return std::nullopt;
            }
            break;
        }
        case ProductionInfoRecord::Kind::Logo: {
            // Every logo present is encoded afresh from its picture, a loaded one too.
            const Logo& logo = control == QLatin1String("imgeLogo") ? mLogo : mLDLogo;
            // Empty bytes stand for no logo, which is also how showRecord reads them.
            record.SetLogo(column,
                           logo.picture.isNull() ? QByteArray() : ListBoxGraphics::PictureToString(onWhite(logo.picture)));
            break;
        }
        }
    }
    return record;
}

void dlogProductionInfo::pushDone_Action()
{
    // Stays false on each early return below, so cancelling after a failed attempt does not bring
    // up the e-mail offer.
    mAllOK = false;
    try {
        std::optional<ProductionInfoRecord> record = recordFromControls();
        // The user has already been told why by recordFromControls, so the dialog just stays open.
        if (!record)
            return;
        // Looked up before the save, so that if this throws, nothing has been written yet.
        IDocumentWindow& document = IDocumentWindow::Require(QStringLiteral("dlogProductionInfo.pushDone_Action"));
        // A write the show refuses is told, and the dialog still closes as a
        // completed OK: the show counts as changed and the e-mail offer follows.
        if (const auto error = record->Save(ShowDBTools::GetShowDB(), now())) {
            // An error with an empty text is still a failure, only a silent one: mRecord is not
            // replaced.
            if (!error->isEmpty())
                Prompts::instance().MsgBox(*error);
        } else {
            mRecord = *record;
        }
        document.MakeShowDocumentDirty();
    } catch (const NilObjectException&) {
        // Reached among others when recordFromControls meets a column the loaded row lacks. The
        // dialog stays open with its edits.
        Prompts::instance().MsgBox(ProductionInfoRecord::MissingColumnText());
        return;
    } catch (const OrvException&) {
        // Any other failure (a logo that cannot be encoded) keeps the dialog
        // open with the edits, as the save wrote nothing.
        return;
    }
    // Must precede done(), which runs Event_Close before it returns, and Event_Close tests this
    // flag.
    mAllOK = true;
    done(QDialog::Accepted);
}

void dlogProductionInfo::pushCancel_Action() { done(QDialog::Rejected); }

// ===================================================================
// Closing
// ===================================================================

void dlogProductionInfo::done(int result)
{
    // A second closing that arrives while the first is still running, for instance during the
    // e-mail question, ends here; otherwise the offer could appear twice.
    if (mClosing)
        return;
    mClosing = true;
    QDialog::done(result);
    // Runs while the work guard is still held, so the show stays in place while the e-mail
    // question reads from it.
    EventGuard::Run(QStringLiteral("dlogProductionInfo.Event_Close"), [this] { Event_Close(); });
    // A new dialog may have registered itself during Event_Close, and its entry must not be wiped.
    if (instance() == this)
        instance() = nullptr;
    mGuard.reset();
    // A plain delete would destroy the object while its own methods are still on the call stack.
    deleteLater();
}

void dlogProductionInfo::Event_Close()
{
    if (!mAllOK)
        return;
    // Parented to this dialog's parent because this dialog is already hidden. It can live on the
    // stack, as ShowDialog returns only once the question is closed.
    dlogEmailPermission offer(parentWidget());
    offer.ShowDialog();
}

// ===================================================================
// Dates
// ===================================================================

void dlogProductionInfo::bevlPaperworkToday_Action()
{
    // Read once, so the three fields cannot straddle midnight. They get plain numbers without
    // leading zeros: the fifth of March gives 5 and 3.
    const QDate today = now().date();
    TextField(QStringLiteral("editPaperworkDay"))->setText(QString::number(today.day()));
    TextField(QStringLiteral("editPaperworkMonth"))->setText(QString::number(today.month()));
    TextField(QStringLiteral("editPaperworkYear"))->setText(QString::number(today.year()));
}

// ===================================================================
// Texts
// ===================================================================

void dlogProductionInfo::bevlDisclaimer_Action()
{
    dlogProductionLDDisclaimer* dialog = dlogProductionLDDisclaimer::ImplicitInstance(this);
    // Fills in the current text before the sheet is shown. open() returns at once, so an edited
    // text arrives later, when the sheet's OK hands it back, and reaches the show only with this
    // dialog's own save.
    dialog->SetText(mDisclaimerString);
    dialog->open();
}

void dlogProductionInfo::bevlCopyright_Action()
{
    dlogProductionLDCopyright* dialog = dlogProductionLDCopyright::ImplicitInstance(this);
    dialog->SetText(mCopyrightString);
    dialog->open();
}

// ===================================================================
// Logos
// ===================================================================

void dlogProductionInfo::imgeLogo_Open(ImageWell* well) { well->SetAcceptedFileTypes(FileTypesImage::All()); }

void dlogProductionInfo::fit(ImageWell* well, const QImage& picture)
{
    // The inset comes off the whole width and height: a well of 200 by 100 gets its picture fitted
    // to 192 by 92.
    well->SetImage(ListBoxGraphics::SizePicture(picture, well->width() - kWellInset, well->height() - kWellInset, true));
}

QImage dlogProductionInfo::scaledForShow(const QImage& picture)
{
    // An unknown resolution stores the picture as it is rather than losing it.
    int64_t resolution = OpenShowPreferences::Current().ImageResolution;
    // Only 1 to 4 are passed on; a preference of 0 or 7 both become 1.
    if (resolution < 1 || resolution > 4)
        resolution = 1;
    return ScalePhotoToShowResolution(picture, resolution);
}

// The callers depend on the difference between two empty answers: no value means nothing usable
// was dropped and the logo stays, while a null picture means something was taken but could not be
// read, which clears the logo.
std::optional<QImage> dlogProductionInfo::takePicture(ImageWell* well, const QMimeData* data)
{
    if (!data)
        return std::nullopt;
    // Picture data wins over a file.
    if (data->hasImage())
        return copyOfDropped(qvariant_cast<QImage>(data->imageData()));
    // Gives an empty path unless the data holds a file the well accepts, which rests on the types
    // set in imgeLogo_Open.
    const QString path = well->AcceptedFile(data);
    if (path.isEmpty())
        return std::nullopt;
    return readPictureFile(path);
}

std::optional<QImage> dlogProductionInfo::chooseFile()
{
    const QString path = Prompts::instance().OpenFile(
        QString(), QString(), {{QStringLiteral("Images"), FileType::PatternsForFilter(FileTypesImage::All())}});
    // Cancelling the file prompt lands here and keeps the present logo, unlike choosing a file
    // that turns out unreadable.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    return readPictureFile(path);
}

// A file taken that gives no picture leaves the well empty and the logo none.
void dlogProductionInfo::takeLogo(Logo& logo, ImageWell* well, const QImage& stored, const QImage& shown)
{
    // This member is what the save encodes; the well gets a separate picture that is only for
    // display.
    logo.picture = stored;
    if (shown.isNull())
        well->Clear();
    else
        fit(well, shown);
}

void dlogProductionInfo::imgeLogo_DropObject(const QMimeData* data)
{
    // The picture to store is scaled to the show's resolution, while the well is fitted from the
    // full one. A null picture bypasses the scaling and clears the logo.
    if (const std::optional<QImage> taken = takePicture(mImgeLogo, data))
        takeLogo(mLogo, mImgeLogo, taken->isNull() ? QImage() : scaledForShow(*taken), *taken);
}

void dlogProductionInfo::imgeLDLogo_DropObject(const QMimeData* data)
{
    if (const std::optional<QImage> taken = takePicture(mImgeLDLogo, data))
        takeLogo(mLDLogo, mImgeLDLogo, *taken, *taken);
}

void dlogProductionInfo::bevlChooseLogo_Action()
{
    if (const std::optional<QImage> chosen = chooseFile()) {
        const QImage stored = chosen->isNull() ? QImage() : scaledForShow(*chosen);
        // Here the well is fitted from the scaled picture, the same one the save will encode.
        takeLogo(mLogo, mImgeLogo, stored, stored);
    }
}

void dlogProductionInfo::bevlLDLogo_Action()
{
    if (const std::optional<QImage> chosen = chooseFile()) {
        const QImage stored = chosen->isNull() ? QImage() : scaledForShow(*chosen);
        takeLogo(mLDLogo, mImgeLDLogo, stored, stored);
    }
}

void dlogProductionInfo::bevlClearLogo_Action()
{
    // Emptying the well alone would not remove the logo: it is the null picture that makes the
    // next save store empty bytes. Until then the show keeps its logo, and Cancel leaves it there.
    mLogo.picture = QImage();
    mImgeLogo->Clear();
}
