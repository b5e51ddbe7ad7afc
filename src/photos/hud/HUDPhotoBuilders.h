#pragma once

#include "photos/hud/CHUDPresetZoomData.h"
#include "platform/graphics/FwColor.h"

#include <cstdint>
#include <memory>
#include <vector>

class IHUDPhotoSource;

// The panel data of the preset photo head-up display, built from the show
// the source reaches: a preset photo with the window's highlight, a photo of
// the selected channel entry, or a photo of the cue the channel or the preset
// is focused in (found in the show's main sequence).
//
// Numbering: photo k of an entry is its k-th filled slot, so a photo alone in
// slot 2 is photo 1 of 1. A number handed in by the preset documentation view
// names a slot (`Numbering::Slot`); it becomes the ordinal of that slot when
// the slot is filled and is taken as an ordinal otherwise. An ordinal beyond
// the count shows photo 1; one below 1 shows nothing.
//
// A photo is decoded and rendered at its own size. A stored photo that does
// not decode gives the no-image picture and one log line, never an exception.
// A missing source raises NilObjectException; a failed cue lookup raises
// DatabaseException. Main thread only; nothing is kept between builds.
namespace HUDPhotoBuilders {

enum class Numbering { Ordinal, Slot };

// The window's highlight state as the preset photos are rendered with it.
struct Highlight {
    FwColor colour{0, 255, 255};
    bool enabled = false;
    bool selectedOnly = false;
    std::vector<int64_t> ids;
};

using DataPtr = std::shared_ptr<CHUDPresetZoomData>;

// Null when the view shows no preset.
DataPtr GetPresetPhoto(IHUDPhotoSource* source, int64_t n, Numbering numbering, const Highlight& highlight);
DataPtr GetChannelPhoto(IHUDPhotoSource* source, int64_t n, Numbering numbering);
DataPtr GetCuePhoto(IHUDPhotoSource* source, int64_t n);

// The shared picture shown for an item without photos.
std::shared_ptr<const QImage> NoImage();

} // namespace HUDPhotoBuilders
