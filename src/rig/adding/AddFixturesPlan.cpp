/*
 * Works out channel, fixture number and DMX patch for each copy of an add by carrying four running
 * values from copy to copy, and maps a profile type to a device type by table. Nothing here
 * touches the show or a window.
 */
#include "rig/adding/AddFixturesPlan.h"

#include "common/text/modDMXAddress.h"
#include "platform/text/FwText.h"

namespace AddFixturesPlan {

std::vector<Copy> PlanAddFixtures(const Entries& e)
{
    std::vector<Copy> copies;
    if (e.copies > 0)
        copies.reserve(size_t(e.copies));
    int64_t channel = e.channel, fixture = e.fixtureNumber, universe = e.universe, address = e.address;
    for (int64_t n = 1; n <= e.copies; ++n) {
        if (e.fixtureAsChannel)
            fixture = channel;
        // Stored before stepping, so the first copy gets the entries as given; with channel 10 and
        // increment 2 three copies get 10, 12 and 14.
        copies.push_back({channel, fixture, universe, address});
        if (channel > 0)
            channel += e.increment;
        if (fixture > 0)
            fixture += e.increment;
        if (address > 0) {
            const int64_t next = address + e.offset;
            if (next >= 1 && next <= 512) {
                address = next;
            } else {
                const int64_t slot = modDMXAddress::AbsoluteAddress(universe, address) + e.offset;
                if (slot >= 1) {
                    // Slot 1024 is the last of universe 1, not a slot 0 of universe 2:
                    // the address always lands in 1 to 512.
                    universe = (slot - 1) / 512;
                    // Slot 1025 gives universe 1024 / 512 = 2 and address 1025 - 1024 = 1.
                    address = slot - 512 * universe;
                } else
                    address = 0;
            }
        }
    }
    return copies;
}

QString DeviceTypeOf(const QString& profileType)
{
    static const char* const kTypes[][2] = {
        {"Conventional", "Rezov"},
        {"LED", "Rezov"},
        {"Moving Rezov ( Head )", "Moving Rezov"},
        {"Moving Rezov ( Mirror )", "Moving Rezov"},
        {"Accessory ( Colour )", "Accessory"},
        {"Accessory ( Beam )", "Accessory"},
        {"Accessory", "Accessory"},
        {"Media Server", "Device"},
    };
    for (const auto& [type, device] : kTypes)
        if (fw::TextEquals(profileType, QString::fromLatin1(type)))
            return QString::fromLatin1(device);
    return QString();
}

} // namespace AddFixturesPlan
