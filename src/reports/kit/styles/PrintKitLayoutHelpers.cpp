/*
 * Turns report content into plain values for the surrounding kit: text broken into lines that fit
 * a width, the tables named by field items, a test for layout items and a combo box row chosen by
 * its text. The functions keep no state between calls. The font overload of WrapTextLines only
 * sets up a graphics and hands over to the first one, so both wrap by the same rules.
 */
#include "reports/kit/styles/PrintKitLayoutHelpers.h"

#include "platform/graphics/FwGraphics.h"
#include "platform/text/FwText.h"
#include "platform/graphics/MeasureGraphics.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintText.h"

#include <QComboBox>
#include <QRegularExpression>

#include <cmath>

namespace PAF_PrintKit {

QStringList WrapTextLines(FwGraphics& graphics, const QString& text, int64_t width, int64_t lineLimit)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const double limit = double(width);
    QStringList lines;
    for (const QString& paragraph : text.split(lineEnd)) {
        if (std::floor(graphics.TextWidth(paragraph)) < limit) {
            lines << paragraph;
            continue;
        }
        // With every character 10 units wide and a width of 65, "aa bb cc" (80) is split: " aa"
        // (30) and " aa bb" (60) fit, " aa bb cc" (90) does not, giving " aa bb" and "cc".
        QString current;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = current + QLatin1Char(' ') + word;
            if (graphics.TextWidth(candidate) < limit) {
                current = candidate;
            } else {
                lines << current;
                // The word starts the next line without being measured itself, so one that is too
                // wide is flushed alone when the following word fails to fit.
                current = word;
            }
        }
        lines << current;
    }
    // A first word too wide for the line flushes the still empty `current`, which leaves an empty
    // line at the top. One such line goes, while the loop below strips the whole run at the end,
    // so empty text yields an empty list.
    if (lines.size() >= 2 && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Cut after the trimming, so dropped empty lines do not use up the limit.
    if (lineLimit > 0 && lines.size() > lineLimit)
        lines.resize(qsizetype(lineLimit));
    return lines;
}

QStringList WrapTextLines(const QString& font, double size, bool bold, bool italic, bool underline, const QString& text,
                          int64_t width, int64_t lineLimit)
{
    // Measured at 72 dots per inch, where a point is one unit, on any thread.
    MeasureGraphics graphics;
    graphics.TextFont(font);
    graphics.TextSize(size);
    graphics.Bold(bold);
    graphics.Italic(italic);
    graphics.Underline(underline);
    return WrapTextLines(graphics, text, width, lineLimit);
}

QStringList TablesUsedByBands(const BandList* bands)
{
    QStringList tables;
    if (!bands)
        return tables;
    for (const std::shared_ptr<PrintBand>& band : *bands) {
        if (!band || !band->Items())
            continue;
        for (const std::shared_ptr<PrintItem>& item : *band->Items()) {
            const auto* field = dynamic_cast<const PrintField*>(item.get());
            if (!field)
                continue;
            // A name without "." comes through whole, and an empty name adds an empty entry. After
            // "Orders.Total", "orders.Date" adds nothing.
            const QString table = field->FieldName.section(QLatin1Char('.'), 0, 0);
            if (!tables.contains(table, Qt::CaseInsensitive))
                tables << table;
        }
    }
    return tables;
}

// The casts also match derived classes, and a null pointer fails them all.
bool IsLayoutItem(const PrintItem* item)
{
    return dynamic_cast<const PrintBarcode*>(item) || dynamic_cast<const PrintText*>(item)
           || dynamic_cast<const PrintImage*>(item) || dynamic_cast<const PrintLine*>(item)
           || dynamic_cast<const PrintOval*>(item) || dynamic_cast<const PrintRect*>(item);
}

void SelectPopupText(QComboBox* popup, const QString& text)
{
    if (!popup)
        return;
    for (int row = 0; row < popup->count(); ++row) {
        if (fw::TextEquals(popup->itemText(row), text)) {
            // A changed index makes Qt emit currentIndexChanged, so connected slots run during
            // this call.
            popup->setCurrentIndex(row);
            return;
        }
    }
}

} // namespace PAF_PrintKit
