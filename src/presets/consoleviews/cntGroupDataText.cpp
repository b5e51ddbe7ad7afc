/*
 * Builds the text of one cell from a group's divisions. The console format and the division count
 * decide between all divisions in brackets, division 1 alone and an empty text; the count is
 * capped first because it bounds the bracketing loop.
 */
#include "presets/consoleviews/cntGroupDataText.h"

#include "records/console/CGroup.h"

namespace {

constexpr int64_t kFormatEos = 3;
constexpr int64_t kFormatVx76 = 6;

QString bracketed(const CGroup& group, int64_t divisions, const QString& open, const QString& close)
{
    QString text;
    // Divisions count from 1. Two whose lists read A and B give "[A] [B] ", and none gives an
    // empty text.
    for (int64_t d = 1; d <= divisions; ++d)
        text += open + group.GetChanFixList(d, true) + close;
    return text;
}

} // namespace

QString GroupCellText(int64_t consoleDataFormat, const CGroup& group)
{
    int64_t divisions = group.GetNumDivisions();
    if (divisions > kMaxGroupDivisions)
        divisions = kMaxGroupDivisions;
    if (consoleDataFormat == kFormatVx76)
        return bracketed(group, divisions, QStringLiteral("["), QStringLiteral("] "));
    if (consoleDataFormat == kFormatEos && divisions >= 2)
        return bracketed(group, divisions, QStringLiteral("("), QStringLiteral(") "));
    if (consoleDataFormat == kFormatEos && divisions == 0)
        return {};
    return group.GetChanFixList(1, true);
}
