#pragma once

#include "platform/graphics/FwPicture.h"

#include "platform/prompts/Prompts.h"

#include <QImage>
#include <QList>
#include <QSize>

// How the cue photo panels turn stored photos into what a canvas shows. A
// 20 MP photo is decoded at the size it is shown, never whole.
namespace CuePhotoDisplay {

// The picture decoded no larger than `box` (the canvas it is shown in); a
// smaller picture comes back at its own size. Bytes that do not decode give
// the picture's own decoding (null when that fails too).
QImage Decoded(const FwPicture& picture, QSize box);
// The picture fitted into `box` keeping its aspect ratio, enlarged when
// smaller (the sizes cut toward zero); null for no picture.
QImage Fitted(const FwPicture& picture, QSize box);
// The placeholder shown where a cue has no photo, fitted into `box`; the
// picture at its own size for an empty box.
QImage NoImage(QSize box = QSize());
// The open-file chooser's filter for a photo panel's "+": one entry holding
// the JPEG, PNG and TGA patterns, so every picture is listed at once.
QList<Prompts::FileFilter> PhotoFileFilter();

} // namespace CuePhotoDisplay
