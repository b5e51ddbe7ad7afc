/*
 * Builds and fills one column of controls in a dialog, so that two gobo rows can be compared next
 * to each other. The constructor creates the controls once, at fixed heights from the given left
 * edge, with the dialog as parent of the labels. ShowGobo may then be called again and again,
 * since it empties all of them before it reads a row.
 */
#include "profiles/exchange/GoboConflictSide.h"

#include "common/controls/ListBoxGraphics.h"
#include "db/RecordSet.h"
#include "platform/widgets/ImageWell.h"
#include "profiles/library/LibraryTimeStamp.h"

#include <QImage>
#include <QLabel>

namespace {

QLabel* makeLabel(QWidget* dialog, const QString& name, const QRect& place, int pointSize)
{
    auto* l = new QLabel(dialog);
    l->setObjectName(name);
    l->setGeometry(place);
    // A point size of 0 keeps the label's inherited font.
    if (pointSize > 0) {
        QFont f = l->font();
        f.setPointSize(pointSize);
        l->setFont(f);
    }
    return l;
}

} // namespace

GoboConflictSide::GoboConflictSide(QWidget* dialog, const QString& suffix, int left)
{
    imgeImage = new ImageWell(dialog);
    imgeImage->setObjectName(QStringLiteral("imgeImage") + suffix);
    imgeImage->setGeometry(left, 110, 200, 200);
    textTitle = makeLabel(dialog, QStringLiteral("textTitle") + suffix, QRect(left, 322, 200, 20), 0);
    textCatalog = makeLabel(dialog, QStringLiteral("textCatalog") + suffix, QRect(left, 354, 200, 20), 0);
    // The four lines start at 386, 403, 420 and 437; the last ends at 449, just above the time
    // stamp at 454.
    for (int i = 0; i < 4; ++i)
        textRef[i] = makeLabel(dialog, QStringLiteral("textRef%1").arg(i + 1) + suffix, QRect(left, 386 + 17 * i, 200, 12), 9);
    textTimeStamp = makeLabel(dialog, QStringLiteral("textTimeStamp") + suffix, QRect(left, 454, 200, 12), 9);
}

bool GoboConflictSide::ShowGobo(RecordSet* row, double& timeStamp)
{
    imgeImage->Clear();
    textTitle->clear();
    textCatalog->clear();
    for (QLabel* l : textRef)
        l->clear();
    textTimeStamp->clear();
    // On False the caller's `timeStamp` keeps the value it had.
    if (!row || row->RecordCount() < 1 || row->AfterLastRow())
        return false;
    textTitle->setText(row->FieldText(QStringLiteral("Title")));
    textCatalog->setText(row->FieldText(QStringLiteral("Manufacturer")));
    for (int n = 1; n <= 4; ++n)
        textRef[n - 1]->setText(QStringLiteral("Ref %1 - ").arg(n) + row->FieldText(QStringLiteral("Size%1").arg(n))
                                + QLatin1Char(':') + row->FieldText(QStringLiteral("Reference%1").arg(n)));
    DatabaseField* ts = row->Field(QStringLiteral("TimeStamp"));
    timeStamp = ts ? ts->DoubleValue() : 0;
    textTimeStamp->setText(QStringLiteral("Time Stamp - ") + LibraryTimeStamp::ShortDateLongTime(timeStamp));
    if (DatabaseField* image = row->Field(QStringLiteral("Image"))) {
        const QByteArray bytes = image->BlobValue();
        if (!bytes.isEmpty()) {
            const QImage picture = ListBoxGraphics::StringToPicture(bytes);
            // Bytes that do not decode to a picture leave the well empty, and the row still counts
            // as shown.
            if (!picture.isNull())
                imgeImage->SetImage(ListBoxGraphics::SizePicture(picture, 200, 200, true));
        }
    }
    return true;
}
