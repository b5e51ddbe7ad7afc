/*
 * Draws a layer's shapes according to which channels are chosen. Update edits the channel list,
 * IsChosen searches it, and DrawLayer asks it about each shape's record before it skips, draws or
 * recolours the shape.
 */
#include "photos/annotation/AnnotationHighlight.h"

#include <QPainter>
#include <algorithm>

bool AnnotationHighlight::IsChosen(int64_t channel) const
{
    return std::find(mChannels.begin(), mChannels.end(), channel) != mChannels.end();
}

// With channels 3 and 5 chosen, toggling 5 leaves 3, toggling 7 gives 3, 5, 7, and 5 without
// toggle leaves 5 alone.
void AnnotationHighlight::Update(int64_t channel, bool toggle)
{
    if (channel < 0) {
        mChannels.clear();
    } else if (!toggle) {
        mChannels.assign(1, channel);
    } else {
        const auto found = std::find(mChannels.begin(), mChannels.end(), channel);
        if (found != mChannels.end())
            mChannels.erase(found);
        else
            mChannels.push_back(channel);
    }
}

void AnnotationHighlight::DrawLayer(QPainter& g, const AnnotationLayer& layer) const
{
    // A shape without a record has no channel to test, so drawing stops at the shorter of the two
    // lists.
    const int64_t count = std::min<int64_t>(layer.Count(), int64_t(layer.Attributes.size()));
    for (int64_t i = 0; i < count; ++i) {
        Object2D& shape = *layer.Objects.Item(i);
        const GraphicObjectAttributes& attributes = layer.Attributes[size_t(i)];
        const bool chosen = (mHighlightEnabled || mShowSelectedOnly) && IsChosen(attributes.mAssociatedIdentifier);
        if (!mHighlightEnabled && mShowSelectedOnly && !chosen)
            continue;
        if (!mHighlightEnabled || !chosen) {
            Draw(g, shape);
            continue;
        }
        const FwColor border = shape.BorderColor;
        const FwColor fill = shape.FillColor;
        if (attributes.mObjectType != AnnotationKind::kObjectTypeText)
            shape.BorderColor = mColour;
        shape.FillColor = mColour;
        Draw(g, shape);
        // The shape belongs to the caller's layer, so a colour left changed here would show up in
        // later draws and in saved text.
        shape.BorderColor = border;
        shape.FillColor = fill;
    }
}
