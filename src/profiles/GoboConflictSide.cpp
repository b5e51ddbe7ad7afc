/*
 * Lays out one gobo's picture and text lines at fixed places and fills them from a record set's
 * current row. ShowGobo empties every label before it looks at the row, so nothing of an earlier
 * gobo remains when the new row is absent or its picture cannot be read.
 */
#include "profiles/GoboConflictSide.h"

#include "db/RecordSet.h"
#include "profiles/LibraryTimeStamp.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

// Pictures larger than this are not decoded (a gobo picture is a few hundred pixels).
constexpr qsizetype kMaxImageBytes = 16 * 1024 * 1024;

} // namespace

GoboConflictSide::GoboConflictSide(QWidget* parent) : QWidget(parent)
{
    setFixedSize(220, 330);
    canvasImage = new QLabel(this);
    canvasImage->setObjectName(QStringLiteral("canvasImage"));
    canvasImage->setGeometry(10, 0, 200, 200);
    canvasImage->setAlignment(Qt::AlignCenter);
    // Makes one full-width text line at height y; the name is copied, so a temporary string will
    // do.
    auto line = [this](const char* name, int y) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(0, y, 220, 18);
        return l;
    };
    labelTitle = line("labelTitle", 206);
    labelManufacturer = line("labelManufacturer", 226);
    // The reference lines are numbered from 1 in their object names and stand 16 pixels apart, at
    // 246, 262, 278 and 294.
    for (int i = 0; i < 4; ++i)
        labelRef[i] = line(QStringLiteral("labelRef%1").arg(i + 1).toLatin1().constData(), 246 + 16 * i);
    labelTimeStamp = line("labelTimeStamp", 312);
}

void GoboConflictSide::ShowGobo(RecordSet* row)
{
    canvasImage->clear();
    labelTitle->clear();
    labelManufacturer->clear();
    for (QLabel* l : labelRef)
        l->clear();
    labelTimeStamp->clear();
    if (!row || row->RecordCount() < 1 || row->AfterLastRow())
        return;
    labelTitle->setText(row->FieldText(QStringLiteral("Title")));
    labelManufacturer->setText(row->FieldText(QStringLiteral("Manufacturer")));
    // Size A with reference 77 in the first pair reads "Ref 1 - A:77"; an empty pair still shows
    // its prefix and the colon.
    for (int n = 1; n <= 4; ++n)
        labelRef[n - 1]->setText(QStringLiteral("Ref %1 - ").arg(n) + row->FieldText(QStringLiteral("Size%1").arg(n))
                                 + QLatin1Char(':') + row->FieldText(QStringLiteral("Reference%1").arg(n)));
    DatabaseField* ts = row->Field(QStringLiteral("TimeStamp"));
    // A row without the field is shown as time 0, the start of 1904.
    labelTimeStamp->setText(QStringLiteral("Time Stamp - ") + LibraryTimeStamp::ShortDateLongTime(ts ? ts->DoubleValue() : 0));
    if (DatabaseField* image = row->Field(QStringLiteral("Image"))) {
        const QByteArray bytes = image->BlobValue();
        QImage picture;
        // The size test comes before decoding, and data that is no readable image leaves the
        // picture area empty.
        if (!bytes.isEmpty() && bytes.size() <= kMaxImageBytes && picture.loadFromData(bytes))
            canvasImage->setPixmap(
                QPixmap::fromImage(picture.scaled(canvasImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}
