#include "photos/annotation/AnnotationIds.h"

#include "photos/annotation/AnnotationCodec.h"
#include "platform/text/FwText.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kHeaderLines = 3;

int64_t field(const QStringList& fields, int64_t number)
{
    if (number < 1 || number > fields.size())
        return 0;
    const double v = std::trunc(fw::Val(fields.at(number - 1)));
    // A garbled field far outside any channel number reads as none.
    if (!std::isfinite(v) || std::fabs(v) > 1e15)
        return 0;
    return int64_t(v);
}

// The field that holds a record's identifier; 0 for a kind that has none.
int64_t identifierField(const QStringList& fields)
{
    switch (field(fields, 1)) {
    case 1:
    case 2:
    case 3: return 20;
    case 6: return 24;
    case 5: {
        const int64_t segments = field(fields, 15);
        // A count that cannot be a line's own is held to what the line could hold.
        return segments < 1 ? 19 : 19 + 4 * std::min<int64_t>(segments, fields.size());
    }
    default: return 0;
    }
}

} // namespace

std::vector<int64_t> AnnotationIds(const QString& text)
{
    std::vector<int64_t> ids;
    const QStringList lines = AnnotationCodec::SplitLines(text);
    for (qsizetype i = kHeaderLines; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(','));
        const int64_t at = identifierField(fields);
        if (at > 0)
            ids.push_back(field(fields, at));
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}
