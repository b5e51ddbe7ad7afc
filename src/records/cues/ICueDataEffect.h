#pragma once

#include <QString>

// An effect reference that a cue data slot can take over by parameter name:
// its name, its identifier and its whole serialised text. The console imports
// implement it (grandMA2 cue effects).
class ICueDataEffect {
public:
    virtual ~ICueDataEffect() = default;
    virtual QString CueEffectName() const = 0;
    virtual QString CueEffectID() const = 0;
    virtual QString Serialise() const = 0;
};
