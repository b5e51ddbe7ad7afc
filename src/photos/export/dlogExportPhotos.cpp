#include "photos/export/dlogExportPhotos.h"

#include "common/controls/ListBoxGraphics.h"
#include "common/progress/dlogGenericProgress.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "common/modMessages.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "photos/display/COffscreenPhoto.h"
#include "photos/export/PhotoExportNames.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStandardPaths>
#include <cmath>

namespace {

const QString kCueTable = QStringLiteral("CueList_CueInfo");
const QString kPresetTable = QStringLiteral("PresetData_PresetInfo");
constexpr int kThumbSide = 90;

template <typename W>
W* named(W* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// None when the select fails; the connection keeps the failure's message.
std::shared_ptr<RecordSet> trySelect(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QVariantList& values)
{
    if (!db)
        throw NilObjectException(QStringLiteral("The show database is not open."));
    auto statement = db->Prepare(sql);
    std::shared_ptr<RecordSet> rs = statement && !db->Error() ? statement->SQLSelect(values) : nullptr;
    return rs && !db->Error() ? rs : nullptr;
}

std::shared_ptr<RecordSet> select(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QVariantList& values)
{
    auto rs = trySelect(db, sql, values);
    if (!rs)
        throw DatabaseException(db->ErrorMessage());
    return rs;
}

// Only the flags of the slots: the photos themselves are read one at a time
// when their row's thumbnail is needed, so a large show never holds every
// photo at once.
QString slotFlags()
{
    return QStringLiteral("length(Image1) > 0 AS Has1, length(Image2) > 0 AS Has2, "
                          "length(Image3) > 0 AS Has3, length(Image4) > 0 AS Has4");
}

struct SlotPhoto {
    QByteArray bytes;
    QString drawing;
};

QString slotColumns(int slot) { return QStringLiteral("Image%1 AS Photo, Image%1VectorData AS Drawing").arg(slot); }

SlotPhoto readSlot(RecordSet& rs)
{
    SlotPhoto photo;
    if (DatabaseField* f = rs.Field(QStringLiteral("Photo")))
        photo.bytes = f->BlobValue();
    if (DatabaseField* f = rs.Field(QStringLiteral("Drawing")))
        photo.drawing = f->StringValue();
    return photo;
}

QString text(RecordSet& rs, const QString& column)
{
    DatabaseField* f = rs.Field(column);
    if (!f)
        throw DatabaseException(QStringLiteral("The column %1 is missing.").arg(column));
    return f->StringValue();
}

// The UUIDs of a table's rows by rowid. The UUID column comes after the four
// photo columns, so reading it from the rows would walk every stored photo's
// pages; the table's UUID index answers this without touching them.
QHash<qint64, QString> uuidsByRowid(const std::shared_ptr<SQLiteDatabase>& db, const QString& table)
{
    QHash<qint64, QString> uuids;
    auto rs = select(db, QStringLiteral("SELECT rowid AS RowKey, UUID FROM %1").arg(table), {});
    uuids.reserve(int(std::max<int64_t>(0, rs->RecordCount())));
    for (; !rs->AfterLastRow(); rs->MoveNext())
        uuids.insert(rs->Field(QStringLiteral("RowKey"))->IntegerValue(), text(*rs, QStringLiteral("UUID")));
    return uuids;
}

QImage thumbnail(const SlotPhoto& photo, bool drawings)
{
    const QImage picture = drawings ? COffscreenPhoto(photo.bytes, photo.drawing, true).GetPhotoPicture()
                                    : ListBoxGraphics::StringToPicture(photo.bytes);
    if (picture.isNull())
        return {};
    return ListBoxGraphics::SizePicture(picture, kThumbSide, kThumbSide, true);
}

bool writeJpeg(const QString& path, const QImage& image)
{
    // A picture the disk cuts short leaves the file that was there.
    return WholeFileWriter::WriteImage(path, image, "jpg", 100).Ok();
}

// A slot that gives no picture writes no file, as the export skips it; only a
// file that could not be written is a failure.
enum class Written { File, NoPicture, Failed };

Written outcome(bool ok) { return ok ? Written::File : Written::Failed; }

// The stored photo is decoded and written as a new JPEG; bytes that are no
// picture write nothing.
Written writeStored(const QString& path, const QByteArray& bytes)
{
    const QImage image = ListBoxGraphics::StringToPicture(bytes);
    return image.isNull() ? Written::NoPicture : outcome(writeJpeg(path, image));
}

Written writeRendered(const QString& path, const SlotPhoto& photo)
{
    if (photo.bytes.isEmpty())
        return Written::NoPicture;
    const QImage rendered = COffscreenPhoto(photo.bytes, photo.drawing, false).GetPhotoPicture();
    return rendered.isNull() ? Written::NoPicture : outcome(writeJpeg(path, rendered));
}

// A press on a check box only flips it and raises the cell action, so the
// tick can spread over the rows that were selected before the press.
class PhotoList : public ListBoxAltRows {
public:
    using ListBoxAltRows::ListBoxAltRows;

protected:
    bool Event_MouseDown(int64_t x, int64_t y) override
    {
        const int64_t row = RowFromXY(x, y);
        const int64_t column = ColumnFromXY(x, y);
        if (row >= 0 && column >= 0 && EffectiveCellType(row, column) == TypeCheckbox) {
            const int64_t left = ColumnLeft(column) - ScrollPositionX();
            if (x > left && x < left + RowHeight() + 8) {
                setFocus(Qt::MouseFocusReason);
                CellState(row, column, CellState(row, column) == Checked ? Unchecked : Checked);
                Event_CellAction(row, column);
                return true;
            }
        }
        return ListBoxAltRows::Event_MouseDown(x, y);
    }
};

struct ProgressScope {
    explicit ProgressScope(QWidget* parent, const QString& title) : dialog(new dlogGenericProgress(parent))
    {
        dialog->ShowDialog(title);
    }
    ~ProgressScope() { close(); }
    void close()
    {
        if (!dialog)
            return;
        dialog->close();
        dialog->deleteLater();
        dialog = nullptr;
    }
    dlogGenericProgress* dialog;
};

} // namespace

dlogExportPhotos::dlogExportPhotos(Context context, QWidget* parent) : QDialog(parent), mContext(std::move(context))
{
    setObjectName(QStringLiteral("dlogExportPhotos"));
    setWindowTitle(QStringLiteral("Export Photos"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Resizable(this, QSize(545, 400));

    mRadoCues = named(new QRadioButton(QStringLiteral("Cue Photos"), this), "radoCues", 20, 14, 160, 20);
    mRadoPresets = named(new QRadioButton(QStringLiteral("Preset Photos"), this), "radoPresets", 20, 46, 160, 20);
    mCkbxIncludeDrawings = named(new QCheckBox(QStringLiteral("Include Drawings"), this), "ckbxIncludeDrawings", 20, 78, 160, 20);
    mListImages = named(new PhotoList(this), "listImages", 20, 110, 505, 238);
    mPushExport = named(new QPushButton(QStringLiteral("Export"), this), "pushExport", 445, 360, 80, 20);
    mPushCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "pushCancel", 353, 360, 80, 20);
    mPopmSequence = named(new QComboBox(this), "popmSequence", 328, 13, 197, 20);
    mLabel1 = named(new QLabel(QStringLiteral("Sequence/Cue List"), this), "Label1", 192, 14, 124, 20);
    mRadoCues->setChecked(true);

    mListImages->ColumnCount(3);
    mListImages->ColumnWidths(QStringLiteral("60,280"));
    mListImages->HasHeading(true);
    mListImages->Heading(0, QStringLiteral("Export"));
    mListImages->Heading(1, QStringLiteral("Name"));
    mListImages->Heading(2, QStringLiteral("Image"));
    mListImages->RowHeight(73);
    mListImages->SelectionType(1);
    mListImages->ColumnsResizable(false);
    mListImages->HasBorder(true);
    mListImages->GridLinesHorizontal(FwListBox::GridThinDotted);
    mListImages->GridLinesVertical(FwListBox::GridThinDotted);
    mListImages->HasHorizontalScrollbar(true);
    mListImages->HasVerticalScrollbar(true);
    mListImages->AlternatingRowColors = true;
    mListImages->EvenRowBackColor = QColor(255, 255, 255);
    mListImages->OddRowBackColor = QColor(235, 235, 245);
    mListImages->UseSystemColors = true;
    mListImages->CellBackgroundPaint = [](ListBoxAltRows* list, FwGraphics& g, int64_t row, int64_t column) {
        if (row > list->LastIndex() || list->ListCount() < 1)
            return false;
        const QVariant tag = list->CellTag(row, column);
        if (!tag.canConvert<QImage>() || tag.value<QImage>().isNull())
            return false;
        g.DrawPicture(tag.value<QImage>(), 1, 1);
        return true;
    };

    // The design has Cancel left of Export; the opening swaps them.
    modMessages::SwapButtonPositions(mPushExport, mPushCancel);

    connect(mRadoCues, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            UserActionDispatch(QStringLiteral("Clicked Cues RadioButton"));
    });
    connect(mRadoPresets, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            UserActionDispatch(QStringLiteral("Clicked Presets RadioButton"));
    });
    connect(mCkbxIncludeDrawings, &QCheckBox::clicked, this,
            [this] { UserActionDispatch(QStringLiteral("Clicked Include Drawings")); });
    connect(mPushExport, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Clicked Export")); });
    connect(mPushCancel, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Clicked Cancel")); });
    DialogKeys::Set(this, mPushExport, mPushCancel);
    // A change of the chosen sequence, not a choice of the one already shown,
    // which would refill the list and drop its ticks.
    connect(mPopmSequence, &QComboBox::currentIndexChanged, this,
            [this] { UserActionDispatch(QStringLiteral("Sequence Popup Menu Changed")); });
    connect(mListImages, &FwListBox::cellAction, this, [this](qint64 row, qint64 column) { listImages_CellAction(row, column); });
}

void dlogExportPhotos::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The list keeps its distance to all four edges, the buttons to the
    // right and bottom ones; the positions are those of the 545 × 400 design.
    const int dx = width() - 545, dy = height() - 400;
    mListImages->setGeometry(20, 110, std::max(1, 505 + dx), std::max(1, 238 + dy));
    mPushCancel->move(445 + dx, 360 + dy);
    mPushExport->move(353 + dx, 360 + dy);
}

void dlogExportPhotos::ShowDialog()
{
    BuildSequencePopup();
    exec();
}

void dlogExportPhotos::BuildSequencePopup()
{
    const QSignalBlocker quiet(mPopmSequence);
    mPopmSequence->clear();
    mPopmSequence->addItems(mContext.sequences);
    mPopmSequence->setCurrentIndex(-1);
}

void dlogExportPhotos::UserActionDispatch(const QString& action)
{
    // A fill or an export that fails (a show table that cannot be read, photo
    // data that does not decode) is told and the dialog stays: carried on to
    // the program-wide handling it would end the program with the show.
    try {
        dispatch(action);
    } catch (const OrvException& failure) {
        ShowNonFatalError(failure, QString());
    }
}

void dlogExportPhotos::dispatch(const QString& action)
{
    if (action == QLatin1String("Clicked Export")) {
        if (mRadoCues->isChecked())
            ExportCueImages();
        else
            ExportPresetImages();
        accept();
    } else if (action == QLatin1String("Clicked Cancel")) {
        reject();
    } else if (action == QLatin1String("Sequence Popup Menu Changed")) {
        if (mRadoCues->isChecked())
            PopulateList_Cues();
    } else if (action == QLatin1String("Clicked Cues RadioButton")) {
        PopulateList_Cues();
        mPopmSequence->setEnabled(true);
    } else if (action == QLatin1String("Clicked Presets RadioButton")) {
        PopulateList_Presets();
        mPopmSequence->setEnabled(false);
    } else if (action == QLatin1String("Clicked Include Drawings")) {
        if (mRadoCues->isChecked())
            PopulateList_Cues();
        else
            PopulateList_Presets();
    }
}

void dlogExportPhotos::listImages_CellAction(int64_t row, int64_t column)
{
    // Setting the other boxes raises no cell action, but a handler reached
    // some other way must not start a second spread over the same rows.
    if (column != 0 || mSpreading)
        return;
    mSpreading = true;
    const bool checked = mListImages->CellCheck(row, 0);
    for (int64_t i = 0; i < mListImages->ListCount(); ++i)
        if (mListImages->Selected(i))
            mListImages->CellCheck(i, 0, checked);
    mSpreading = false;
}

void dlogExportPhotos::AddPhotoRow(const QString& label, const QString& uuid, int slot)
{
    mListImages->AddRow({QString()});
    const int64_t row = mListImages->LastIndex();
    // The thumbnail is made as the row is filled; a failure stops the fill here.
    auto rs = select(mContext.db, QStringLiteral("SELECT %1 FROM %2 WHERE UUID = ?").arg(slotColumns(slot), mListTable), {uuid});
    if (!rs->AfterLastRow()) {
        const QImage thumb = thumbnail(readSlot(*rs), mCkbxIncludeDrawings->isChecked());
        if (!thumb.isNull())
            mListImages->CellTag(row, 2, QVariant::fromValue(thumb));
    }
    mListImages->Cell(row, 1, label + QStringLiteral(" Image ") + QString::number(slot));
    mListImages->CellType(row, 0, FwListBox::TypeCheckbox);
    mListImages->Cell(row, 3, uuid);
    mListImages->Cell(row, 4, QString::number(slot));
}

void dlogExportPhotos::startFill(const QString& table)
{
    mListImages->RemoveAllRows();
    mListTable = table;
}

void dlogExportPhotos::PopulateList_Cues()
{
    RenameFailures("dlogExportPhotos.PopulateList_Cues", [this] {
        const QString sequence = mPopmSequence->currentIndex() < 0 ? QString() : mPopmSequence->currentText();
        startFill(kCueTable);
        if (sequence.isEmpty())
            return;
        auto rs = select(mContext.db,
                         QStringLiteral("SELECT rowid AS RowKey, CueNumber, Part, %1 FROM CueList_CueInfo WHERE SequenceID = ? "
                                        "ORDER BY CueNumberAsNumeric, Part")
                             .arg(slotFlags()),
                         {sequence});
        if (rs->RecordCount() <= 0)
            return;
        const QHash<qint64, QString> uuids = uuidsByRowid(mContext.db, kCueTable);
        ProgressScope progress(this, QStringLiteral("Loading Cue Photos"));
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            const QString part = text(*rs, QStringLiteral("Part"));
            QString label = QStringLiteral("Cue ") + text(*rs, QStringLiteral("CueNumber"));
            if (!part.isEmpty())
                label += QStringLiteral(" Part ") + part;
            const QString uuid = uuids.value(rs->Field(QStringLiteral("RowKey"))->IntegerValue());
            for (int slot = 1; slot <= 4; ++slot)
                if (rs->Field(QStringLiteral("Has%1").arg(slot))->BooleanValue())
                    AddPhotoRow(label, uuid, slot);
            progress.dialog->progProgressBar()->Refresh();
        }
    });
}

void dlogExportPhotos::PopulateList_Presets()
{
    RenameFailures("dlogExportPhotos.PopulateList_Presets", [this] {
        startFill(kPresetTable);
        // A preset's channel entries follow it, by channel and fixture.
        const QString sql
            = QStringLiteral("SELECT rowid AS RowKey, IsChannelEntry, PresetType, PresetID, ChannelNumber, FixtureNumber, %1 "
                             "FROM PresetData_PresetInfo ORDER BY PresetType, PresetIDAsNumeric, "
                             "COALESCE(IsChannelEntry, 0), ChannelNumber, FixtureNumber")
                  .arg(slotFlags());
        // As the show's shared select: a failure is written to the debug log,
        // and the list stays empty without a word.
        auto rs = trySelect(mContext.db, sql, {});
        if (!rs) {
            ShowDBQuery::LogSelectError(*mContext.db, sql);
            return;
        }
        if (rs->RecordCount() <= 0)
            return;
        const QHash<qint64, QString> uuids = uuidsByRowid(mContext.db, kPresetTable);
        ProgressScope progress(this, QStringLiteral("Loading Preset Photos"));
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            QString label = text(*rs, QStringLiteral("PresetType")) + QStringLiteral(" ") + text(*rs, QStringLiteral("PresetID"));
            if (rs->Field(QStringLiteral("IsChannelEntry"))->BooleanValue())
                label += QStringLiteral(" Chan/Fix ") + text(*rs, QStringLiteral("ChannelNumber")) + QStringLiteral("/")
                         + text(*rs, QStringLiteral("FixtureNumber"));
            const QString uuid = uuids.value(rs->Field(QStringLiteral("RowKey"))->IntegerValue());
            for (int slot = 1; slot <= 4; ++slot)
                if (rs->Field(QStringLiteral("Has%1").arg(slot))->BooleanValue())
                    AddPhotoRow(label, uuid, slot);
            progress.dialog->progProgressBar()->Refresh();
        }
    });
}

void dlogExportPhotos::ExportCueImages()
{
    RenameFailures("dlogExportPhotos.ExportCueImages", [this] { Export(true); });
}

void dlogExportPhotos::ExportPresetImages()
{
    RenameFailures("dlogExportPhotos.ExportPresetImages", [this] { Export(false); });
}

void dlogExportPhotos::Export(bool cues)
{
    mWritten = mFailed = 0;
    // The chooser has no place for the prompt "Choose the folder in which to
    // save the exported photos.": its title and button say what it is for.
    const QString folder = Prompts::instance().SelectFolder(QStringLiteral("Select Folder"),
                                                            QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                                            QStringLiteral("Select"));
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    // Two cue photos of one name each keep a file; of two preset photos of
    // one name the later one is the file.
    PhotoExportNames::UniqueNames names;
    ProgressScope progress(this, cues ? QStringLiteral("Exporting Cue Photos") : QStringLiteral("Exporting Preset Photos"));
    progress.dialog->progProgressBar()->SetMaximum(int(mListImages->ListCount() - 1));
    for (int64_t i = 0; i < mListImages->ListCount(); ++i) {
        if (mListImages->CellState(i, 0) == FwListBox::Checked) {
            const QString uuid = mListImages->Cell(i, 3);
            bool slotOk = false;
            const int slot = mListImages->Cell(i, 4).toInt(&slotOk);
            if (slotOk && slot >= 1 && slot <= 4) {
                const QString columns = cues ? QStringLiteral("SequenceID, CueNumber, Part")
                                             : QStringLiteral("PresetType, PresetID, IsChannelEntry, ChannelNumber, "
                                                              "FixtureNumber");
                auto rs = select(mContext.db,
                                 QStringLiteral("SELECT %1, %2 FROM %3 WHERE UUID = ?")
                                     .arg(columns, slotColumns(slot), cues ? kCueTable : kPresetTable),
                                 {uuid});
                // A row removed since the list was made gives no picture: it is skipped.
                if (!rs->AfterLastRow()) {
                    const QString name = cues ? PhotoExportNames::CuePhotoFileName(text(*rs, QStringLiteral("SequenceID")),
                                                                                   text(*rs, QStringLiteral("CueNumber")),
                                                                                   text(*rs, QStringLiteral("Part")), slot)
                                              : PhotoExportNames::PresetPhotoFileName(
                                                  text(*rs, QStringLiteral("PresetType")), text(*rs, QStringLiteral("PresetID")),
                                                  rs->Field(QStringLiteral("IsChannelEntry"))->BooleanValue(),
                                                  rs->Field(QStringLiteral("ChannelNumber"))->IntegerValue(),
                                                  rs->Field(QStringLiteral("FixtureNumber"))->IntegerValue(), slot);
                    const QString path = dir.filePath(cues ? names.Take(name) : name);
                    const SlotPhoto photo = readSlot(*rs);
                    const Written written
                        = mCkbxIncludeDrawings->isChecked() ? writeRendered(path, photo) : writeStored(path, photo.bytes);
                    if (written == Written::File)
                        ++mWritten;
                    else if (written == Written::Failed)
                        ++mFailed;
                }
            }
        }
        progress.dialog->progProgressBar()->SetValue(double(i));
        progress.dialog->progProgressBar()->Refresh();
    }
    progress.close();
    // Files the folder refused are told, and the export goes on with the rest:
    // a failure carried on to the program-wide handling would end the program
    // and the open show with it.
    if (mFailed > 0)
        Prompts::instance().MsgBox(QString::number(mWritten)
                                   + (mWritten == 1 ? QStringLiteral(" photo") : QStringLiteral(" photos"))
                                   + QStringLiteral(" exported, %1 could not be written.").arg(mFailed));
}
