/*
 * Translates patch texts to universe and address pairs and back, one notation per console. The
 * Read functions parse a text, the Write and Join functions build one, and the two entry readers
 * at the end pick the columns and the notation by console format. Absolute slot numbers go through
 * one pair of conversions that undo each other for addresses 1 to 512.
 */
#include "records/console/ConsolePatchNotation.h"

#include "platform/text/FwText.h"
#include "records/console/CConsolePatch.h"

namespace ConsolePatchNotation {

PatchPoint FromAbsoluteSlot(int64_t slot)
{
    // Slot 0 would otherwise come out as universe 1, address 0.
    if (slot <= 0)
        return {};
    // Taking 1 off first keeps slot 512 at 1/512 and lets slot 513 start universe 2 at address 1.
    return {(slot - 1) / kSlotsPerUniverse + 1, (slot - 1) % kSlotsPerUniverse + 1};
}

int64_t ToAbsoluteSlot(const PatchPoint& point)
{
    if (!point.IsPatched())
        return 0;
    return (point.universe - 1) * kSlotsPerUniverse + point.address;
}

namespace {

PatchPoint SplitAt(const QString& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return {};
    // Only the first separator splits; whatever follows it goes to the address reading.
    return {fw::ValInt(text.left(at)), fw::ValInt(text.mid(at + 1))};
}

} // namespace

PatchPoint ReadDotted(const QString& text) { return SplitAt(text, QChar('.')); }

QString WriteDotted(const PatchPoint& point)
{
    return QString::number(point.universe) + QChar('.') + QString::number(point.address);
}

PatchPoint ReadEos(const QString& text)
{
    // The slash alone decides: "2/17" is split, while "529" is slot 529, which gives the same
    // point, 528 / 512 + 1 = 2 and 528 % 512 + 1 = 17.
    if (text.contains(QChar('/')))
        return SplitAt(text, QChar('/'));
    return FromAbsoluteSlot(fw::ValInt(text));
}

QString WriteEos(const PatchPoint& point)
{
    return QString::number(point.universe) + QChar('/') + QString::number(point.address);
}

PatchPoint ReadGrandMA2(const QString& text) { return FromAbsoluteSlot(fw::ValInt(text)); }

QString JoinGrandMA2(const QStringList& addressTexts) { return addressTexts.join(QChar(' ')); }

PatchPoint ReadSeparate(const QString& universeText, const QString& addressText)
{
    return {fw::ValInt(universeText), fw::ValInt(addressText)};
}

QString JoinVx76(const QStringList& addressTexts) { return addressTexts.join(QChar(',')); }

PatchPoint ReadMainPatchPoint(int64_t consoleFormat, const CConsolePatch& entry)
{
    switch (consoleFormat) {
    case kEos: return ReadEos(entry.DMXAddress);
    case kGrandMA2: return ReadGrandMA2(entry.DMXAddress);
    case kHog4:
    case kVx76: return ReadSeparate(entry.ControlDMXUniverse, entry.ControlDMXAddress);
    default: return ReadDotted(entry.DMXAddress);
    }
}

PatchPoint ReadIntensityPatchPoint(int64_t consoleFormat, const CConsolePatch& entry)
{
    if (consoleFormat != kHog4 && consoleFormat != kVx76)
        return {};
    return ReadSeparate(entry.IntensityDMXUniverse, entry.IntensityDMXAddress);
}

} // namespace ConsolePatchNotation
