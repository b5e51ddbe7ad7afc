#pragma once

#include <QImage>
#include <QString>

namespace AppResources {

// Makes the pictures built into the program reachable under ":/"; the program
// and the test main call it once at start.
void Init();

// A picture resource by name: an image set ("Icon_RigData_Patch": the base
// name with ".png", "@2x.png" and "@3x.png", the representation for the
// screen's scale chosen) or a single file ("4a Add Cue-01.png"). A null image
// when there is no such resource.
QImage Picture(const QString& name, bool imageSet);

} // namespace AppResources
