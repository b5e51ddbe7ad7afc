#pragma once

#include <QString>
#include <cstdint>

struct StringShape;

// How wide and high a text is drawn in a font, measured on a scratch 1 x 1
// picture so no window is needed. Heights wrap only at the text's own line ends.
namespace modTextMeasure {

double StringWidthForFont(const QString& text, const QString& fontName, int64_t fontSize, bool bold, bool italic);
double StringHeightForFont(const QString& text, const QString& fontName, int64_t fontSize, bool bold, bool italic);
double StringShapeWidth(const StringShape& shape);
double StringShapeHeight(const StringShape& shape);

} // namespace modTextMeasure

// Doubles every "&" so a label, menu or popup item shows it instead of taking
// it as a shortcut mark ("R&D" -> "R&&D").
QString EscapeAmpersands(const QString& text);
// Typographic quotation marks to plain ones and the em dash to "-".
QString ReplaceSmartQuotes(const QString& text);
