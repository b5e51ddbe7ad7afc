#pragma once

#include "photos/annotation/AnnotationCodec.h"
#include "platform/graphics/FwColor.h"

#include <cstdint>
#include <vector>

class QPainter;

// The channel highlighting every display of a drawing shares: the list of
// chosen channels (each at most once, never negative), the two exclusive
// modes and the highlight colour, and the drawing of a layer under them.
// Normal mode draws every shape as stored; highlight mode draws the shapes of
// chosen channels in the highlight colour (a text only in its fill, the colour
// of its letters; any other shape in border and fill); show-selected-only
// draws only the shapes of chosen channels. A value; any one thread at a time.
class AnnotationHighlight {
public:
    bool IsChosen(int64_t channel) const;
    // A negative channel empties the list; toggle adds or removes one channel,
    // otherwise the list becomes exactly that channel.
    void Update(int64_t channel, bool toggle);
    void Clear() { mChannels.clear(); }
    const std::vector<int64_t>& Channels() const { return mChannels; }

    void EnableHighlight()
    {
        mHighlightEnabled = true;
        mShowSelectedOnly = false;
    }
    void DisableHighlight() { mHighlightEnabled = false; }
    void EnableShowSelectedOnly()
    {
        mShowSelectedOnly = true;
        mHighlightEnabled = false;
    }
    void DisableShowSelectedOnly() { mShowSelectedOnly = false; }
    bool HighlightEnabled() const { return mHighlightEnabled; }
    bool ShowSelectedOnly() const { return mShowSelectedOnly; }
    void SetColour(const FwColor& colour) { mColour = colour; }
    FwColor Colour() const { return mColour; }

    // Draws the layer's shapes in order at no offset. A highlighted shape is
    // recoloured for its one draw and gets its stored colours back at once.
    void DrawLayer(QPainter& g, const AnnotationLayer& layer) const;

private:
    std::vector<int64_t> mChannels;
    bool mHighlightEnabled = false;
    bool mShowSelectedOnly = false;
    FwColor mColour{0, 255, 255};
};
