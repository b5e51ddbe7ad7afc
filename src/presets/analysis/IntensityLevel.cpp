/*
 * Reads an intensity text as a whole number by stripping its marks, testing for Full and then
 * parsing the number at the start.
 */
#include "presets/analysis/IntensityLevel.h"

#include "platform/text/FwText.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

QString withoutFirst(QString text, QChar c)
{
    const qsizetype at = text.indexOf(c);
    if (at >= 0)
        text.remove(at, 1);
    return text;
}

} // namespace

int64_t IntensityLevel(const QString& text)
{
    const QString bare = withoutFirst(withoutFirst(withoutFirst(text, QLatin1Char('(')), QLatin1Char(')')), QLatin1Char('%'));
    if (fw::TextEquals(bare, QStringLiteral("Full")))
        return 100;
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(bare);
    if (!m.hasMatch())
        return 0;
    // For example (45.9%) gives 45 and -3.7 gives -3. The edges are tested before the cast because
    // converting a double outside the range is undefined; the maximum rounds up to 2^63 as a
    // double, hence >= rather than >.
    const double value = std::trunc(m.captured(0).toDouble());
    // A value past the 64-bit range stays at its edge.
    if (value >= double(std::numeric_limits<int64_t>::max()))
        return std::numeric_limits<int64_t>::max();
    if (value <= double(std::numeric_limits<int64_t>::min()))
        return std::numeric_limits<int64_t>::min();
    return int64_t(value);
}
