#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The numbering and patch of the copies of one add, and the device type a
// profile's type gives, apart from the window that reads the entries. Pure
// functions; any thread.
namespace AddFixturesPlan {

// What the add-fixtures window's entries give, already read as numbers.
struct Entries {
    int64_t copies = 0;
    int64_t increment = 0;
    int64_t channel = 0;
    int64_t fixtureNumber = 0;
    bool fixtureAsChannel = false;
    int64_t universe = 0;
    int64_t address = 0;
    // The address step: the typed offset, or the mode's slot count.
    int64_t offset = 0;
};

struct Copy {
    int64_t channel = 0;
    int64_t fixtureNumber = 0;
    int64_t universe = 0;
    int64_t address = 0;
};

// One entry per copy, in the order they are made. Channel and fixture number
// step by the increment while above 0 and stay once at 0 or below. An
// address above 0 steps by the offset, running on into the next universe
// (or back into the one before) by slot number, and becomes 0 when it would
// fall below the first slot; addresses are not checked against 512.
std::vector<Copy> PlanAddFixtures(const Entries& entries);

// The fixture's DeviceType for a profile's Type (letter case ignored); empty
// for a type that has none.
QString DeviceTypeOf(const QString& profileType);

} // namespace AddFixturesPlan
