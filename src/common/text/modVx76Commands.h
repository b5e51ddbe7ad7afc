#pragma once

#include <QString>
#include <cstdint>

// Cue texts of the form sequence.cue.fraction ("2.15.5"), and the patch edits
// the Vx76 patch push sends to a running Vx76 application as command texts:
// one line each, words separated by single spaces, numbers in plain decimal.
namespace modVx76Commands {

// Three or more "."-separated parts.
bool HasSequenceInCueText(const QString& cueText);
// The first part ("2.15.5" -> "2"); a text without "." gives itself.
QString GetSequenceFromCueText(const QString& cueText);
// The second and third parts joined by "." ("2.15.5" -> "15.5"). Callers test
// HasSequenceInCueText first: fewer than three parts raise OutOfBoundsException.
QString GetCueNumberFromCueText(const QString& cueText);

// What the push sends and how, for this program run only: the push window
// writes them on OK, the push reads them (main thread).
struct PushSettings {
    bool OnlySelected = false;
    QString Units;
    double Scale = 1.0;
    int64_t RotationValues = 0;
    bool Loc3DX = false, Loc3DY = false, Loc3DZ = false;
    bool Loc3DRotX = false, Loc3DRotY = false, Loc3DRotZ = false;
    bool Loc2DX = false, Loc2DY = false;
    QString Loc2DXSource, Loc2DYSource;
    bool Default2D = true;
    int64_t LayoutIndex = 0;
    bool SetControlAddress = false, SetDimmerAddress = false;
    bool LocationText = false, TagText = false, NoteText = false;
    QString LocationTextField, TagTextField, NoteTextField;
};
PushSettings& Settings();

// The patch command texts. Numbers go out as given: the callers convert,
// scale and count universes from 0.
QString PatchCommand3DLocationX(int64_t channel, int64_t value);
QString PatchCommand3DLocationY(int64_t channel, int64_t value);
QString PatchCommand3DLocationZ(int64_t channel, int64_t value);
QString PatchCommand2DLocationX(int64_t channel, int64_t value);
QString PatchCommand2DLocationY(int64_t channel, int64_t value);
QString PatchCommandCableVectorX(int64_t channel, double value);
QString PatchCommandCableVectorY(int64_t channel, double value);
QString PatchCommandCableVectorZ(int64_t channel, double value);
QString PatchCommandDownVectorX(int64_t channel, double value);
QString PatchCommandDownVectorY(int64_t channel, double value);
QString PatchCommandDownVectorZ(int64_t channel, double value);
// "Set Patch Channel c At [+ ]Universe u Address a": the "+" adds a patch point.
QString PatchCommandAddress(int64_t channel, int64_t universe, int64_t address, bool addPatchPoint);
// "Set Patch Channel c Properties Dimmer [+ ]Universe u Address a".
QString PatchCommandDimmerAddress(int64_t channel, int64_t universe, int64_t address, bool addPatchPoint);
// The value comes before the index, as the callers hold them; the text names the index first.
QString PatchCommandLayoutMovementX(int64_t channel, int64_t value, int64_t layoutIndex);
QString PatchCommandLayoutMovementY(int64_t channel, int64_t value, int64_t layoutIndex);
// Labels go between single quotes: quotes inside are left out and control
// characters become spaces, so a label always ends at its closing quote and a
// text stays one line.
QString PatchCommandPosition(int64_t channel, const QString& label);
QString PatchCommandTags(int64_t channel, const QString& label);
QString PatchCommandNote(int64_t channel, const QString& label);
// The names the multi-patch commands use for the two address builders.
inline QString PatchAddressCommand(int64_t channel, int64_t universe, int64_t address, bool add)
{
    return PatchCommandAddress(channel, universe, address, add);
}
inline QString PatchDimmerAddressCommand(int64_t channel, int64_t universe, int64_t address, bool add)
{
    return PatchCommandDimmerAddress(channel, universe, address, add);
}
// A double in its plain form, in the fewest digits that read back as the same
// number: 0.5, -1, 0.3333333333333333, 0.0000001.
QString NumberText(double value);

// Whether a Vx76 application runs here and takes command texts (the Vx76 link's answer).
bool IsVx76ApplicationRunning();

} // namespace modVx76Commands
