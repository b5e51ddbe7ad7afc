#pragma once

#include "reports/kit/layout/PrintBand.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class FwGraphics;
class QComboBox;

namespace PAF_PrintKit {

// The lines a text item shows within `width` (in the graphics' units),
// measured with the graphics' current text settings: every line end (CR LF,
// CR or LF) ends a paragraph; a paragraph narrower than the width stays one
// line with all its blanks, a wider one is wrapped word by word at single
// spaces, a word wider than the width standing alone. A width reached exactly
// does not fit. An empty first line of several and empty last lines are
// dropped. A `lineLimit` above 0 keeps only that many lines. Any thread, on a
// graphics that thread owns.
QStringList WrapTextLines(FwGraphics& graphics, const QString& text, int64_t width, int64_t lineLimit = -1);
// The same, measured in the given font (sizes in points) on a measuring
// graphics of 72 dots per inch, for a caller without a graphics of its own.
QStringList WrapTextLines(const QString& font, double size, bool bold, bool italic, bool underline, const QString& text,
                          int64_t width, int64_t lineLimit = -1);

// The tables the field items of the bands read: the part of each field name
// before its first ".", each table once (letter case ignored), spelled as at
// its first use, in the order of first use. `bands` may be null. Callers that
// put these names into SQL quote them.
QStringList TablesUsedByBands(const BandList* bands);

// True for text, field, constant, picture, line, rectangle, oval and barcode
// items; false for null, bands, the selection rectangle and a plain PrintItem.
bool IsLayoutItem(const PrintItem* item);

// Selects the first row of the popup whose text equals `text`, letter case
// ignored; without such a row the selection stays.
void SelectPopupText(QComboBox* popup, const QString& text);

} // namespace PAF_PrintKit
