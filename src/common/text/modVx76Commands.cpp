/*
 * Takes cue texts apart and builds the patch command texts for Vx76. The command builders put a
 * shared channel prefix in front of their own words, with small helpers for number and label
 * texts, and only return the text; sending is left to the caller. The push settings are one object
 * for the whole process, and the running check passes the question on to the link.
 */
#include "common/text/modVx76Commands.h"

#include "platform/runtime/OrvException.h"
#include "platform/network/Vx76Link.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace modVx76Commands {

namespace {

QString channelFirst(int64_t channel) { return QStringLiteral("Set Patch Channel ") + QString::number(channel); }

QString propertiesFirst(int64_t channel) { return QStringLiteral("Set Patch Properties Channel ") + QString::number(channel); }

// The name carries the axis too: channel 5 with "3D_Location X" and 120 gives "Set Patch Channel 5
// Properties 3D_Location X 120".
QString property(int64_t channel, const char* name, const QString& value)
{
    return channelFirst(channel) + QStringLiteral(" Properties ") + QLatin1String(name) + QLatin1Char(' ') + value;
}

QString quoted(const QString& label)
{
    QString out;
    out.reserve(label.size());
    for (const QChar c : label) {
        // Dropped rather than replaced, so "Bob's Rig" goes out as 'Bobs Rig'.
        if (c == QLatin1Char('\''))
            continue;
        out += c.unicode() < 0x20 || c.unicode() == 0x7F ? QLatin1Char(' ') : c;
    }
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QStringList parts(const QString& cueText)
{
    // Splitting an empty text would give one empty part; here it gives none. Empty parts inside a
    // text do count, so "2..5" has three.
    if (cueText.isEmpty())
        return {};
    return cueText.split(QLatin1Char('.'));
}

} // namespace

bool HasSequenceInCueText(const QString& cueText) { return parts(cueText).size() >= 3; }

// It does not check for a sequence: "15.5" gives "15", so test HasSequenceInCueText first where
// that matters.
QString GetSequenceFromCueText(const QString& cueText)
{
    const QStringList p = parts(cueText);
    return p.isEmpty() ? QString() : p.first();
}

QString GetCueNumberFromCueText(const QString& cueText)
{
    // An empty text gives an empty answer and does not throw, unlike other texts with too few
    // parts.
    if (cueText.isEmpty())
        return {};
    const QStringList p = parts(cueText);
    if (p.size() < 3)
        throw OutOfBoundsException(
            QStringLiteral("modVx76Commands.GetCueNumberFromCueText - no cue part in \"%1\"").arg(cueText));
    return p.at(1) + QLatin1Char('.') + p.at(2);
}

PushSettings& Settings()
{
    // Created with its defaults on the first call. Callers get a reference to this one object, so
    // a change is seen by all of them, and no lock guards its fields.
    static PushSettings settings;
    return settings;
}

QString NumberText(double value)
{
    // Negative zero also equals 0.0, so it goes out as "0" and not "-0"; infinities and NaN become
    // "0" too.
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    // The fewest digits that read back as the same number, written out in full:
    // a tiny component keeps its digits instead of falling to 0.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString PatchCommand3DLocationX(int64_t c, int64_t v) { return property(c, "3D_Location X", QString::number(v)); }
QString PatchCommand3DLocationY(int64_t c, int64_t v) { return property(c, "3D_Location Y", QString::number(v)); }
QString PatchCommand3DLocationZ(int64_t c, int64_t v) { return property(c, "3D_Location Z", QString::number(v)); }
QString PatchCommand2DLocationX(int64_t c, int64_t v) { return property(c, "2D_Location X", QString::number(v)); }
QString PatchCommand2DLocationY(int64_t c, int64_t v) { return property(c, "2D_Location Y", QString::number(v)); }
// Vector components are fractions, so they go through NumberText, while the locations above are
// whole numbers.
QString PatchCommandCableVectorX(int64_t c, double v) { return property(c, "Cable_Vector X", NumberText(v)); }
QString PatchCommandCableVectorY(int64_t c, double v) { return property(c, "Cable_Vector Y", NumberText(v)); }
QString PatchCommandCableVectorZ(int64_t c, double v) { return property(c, "Cable_Vector Z", NumberText(v)); }
QString PatchCommandDownVectorX(int64_t c, double v) { return property(c, "Down_Vector X", NumberText(v)); }
QString PatchCommandDownVectorY(int64_t c, double v) { return property(c, "Down_Vector Y", NumberText(v)); }
QString PatchCommandDownVectorZ(int64_t c, double v) { return property(c, "Down_Vector Z", NumberText(v)); }

QString PatchCommandAddress(int64_t channel, int64_t universe, int64_t address, bool addPatchPoint)
{
    // The "+ " brings its own space, which keeps single spaces with or without it: "Set Patch
    // Channel 5 At + Universe 1 Address 101".
    return channelFirst(channel) + QStringLiteral(" At ") + (addPatchPoint ? QStringLiteral("+ ") : QString())
           + QStringLiteral("Universe ") + QString::number(universe) + QStringLiteral(" Address ") + QString::number(address);
}

QString PatchCommandDimmerAddress(int64_t channel, int64_t universe, int64_t address, bool addPatchPoint)
{
    return channelFirst(channel) + QStringLiteral(" Properties Dimmer ") + (addPatchPoint ? QStringLiteral("+ ") : QString())
           + QStringLiteral("Universe ") + QString::number(universe) + QStringLiteral(" Address ") + QString::number(address);
}

// All three arguments have the same type, so the compiler will not notice a swap. Channel 5, value
// 120, index 2 gives "Set Patch Properties Channel 5 Layout_Fixture_Movement Index 2 To X 120".
QString PatchCommandLayoutMovementX(int64_t channel, int64_t value, int64_t layoutIndex)
{
    return propertiesFirst(channel) + QStringLiteral(" Layout_Fixture_Movement Index ") + QString::number(layoutIndex)
           + QStringLiteral(" To X ") + QString::number(value);
}

QString PatchCommandLayoutMovementY(int64_t channel, int64_t value, int64_t layoutIndex)
{
    return propertiesFirst(channel) + QStringLiteral(" Layout_Fixture_Movement Index ") + QString::number(layoutIndex)
           + QStringLiteral(" To Y ") + QString::number(value);
}

// An empty label still sends a pair of quotes with nothing between them; the same holds for tags
// and notes.
QString PatchCommandPosition(int64_t channel, const QString& label)
{
    return propertiesFirst(channel) + QStringLiteral(" Position ") + quoted(label);
}

QString PatchCommandTags(int64_t channel, const QString& label)
{
    return propertiesFirst(channel) + QStringLiteral(" Tags ") + quoted(label);
}

QString PatchCommandNote(int64_t channel, const QString& label)
{
    return propertiesFirst(channel) + QStringLiteral(" Note ") + quoted(label);
}

// Asks the link anew on each call; no answer is kept here.
bool IsVx76ApplicationRunning() { return Vx76Link::Current().isApplicationRunning(); }

} // namespace modVx76Commands
