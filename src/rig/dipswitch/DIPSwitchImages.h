#pragma once

#include <QImage>
#include <cstdint>

// The program's pictures of DIP switch banks, drawn in code on first use and
// kept for the life of the program. The first use may come from any thread
// (the report builder's worker draws banks too): each picture is made once
// behind a thread-safe initialiser and only read afterwards.
namespace DIPSwitchImages {

// The background of a bank of 4 to 9 switches (DIP4Image ... DIP9Image); any
// other count gives the 10-switch one (DIP10Image). 547 x 146, opaque, with a
// slot centred on each switch's drawing centre, room for the knobs' travel
// between y 53 and y 98 and for the value texts above the baseline at y 20.
const QImage& Background(int64_t numSwitches);

// An empty 10-switch bank without knobs (DIP10Blank), 552 x 151: the picture of
// a fixture whose address is not set by DIP switches.
const QImage& DIP10Blank();

} // namespace DIPSwitchImages
