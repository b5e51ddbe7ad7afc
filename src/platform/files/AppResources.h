#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace AppResources {

// Makes the pictures built into the program reachable under ":/"; the program
// and the test main call it once at start.
void Init();

// A picture resource by name: an image set ("Icon_RigData_Patch": the base
// name with ".png", "@2x.png" and "@3x.png") or a single file ("4a Add
// Cue-01.png"). For an image set the representation for the display scale is
// chosen (above 2 the 3x file, above 1 the 2x file, else the 1x file) and
// carries its own device pixel ratio, so it paints at the 1x size in
// device-independent pixels; a set that lacks the chosen file falls back to
// the next smaller one. A null image when there is no such resource. Each
// file is read once and then shared. Safe on any thread.
QImage Picture(const QString& name, bool imageSet);
// The same for a given display scale instead of the application's.
QImage Picture(const QString& name, bool imageSet, qreal scale);

// The picture as an icon for a widget: an image set gives every
// representation it has, so each screen draws its own; a null icon when
// there is no such resource. Made once per name. Main thread only (icons
// hold pixmaps).
QIcon Icon(const QString& name, bool imageSet);

// The resource files an image set of that base name holds, 1x first: empty
// for an unknown name. What a complete set is checked against.
QStringList ImageSetFiles(const QString& name);

} // namespace AppResources
