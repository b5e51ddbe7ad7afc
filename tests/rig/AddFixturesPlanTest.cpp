/*
 * Checks the arithmetic that numbers and patches a batch of fixtures, with no window or database
 * involved. Each table row holds the entries and the four numbers expected of each copy; one
 * parameterised test plans the batch and compares the whole list, so the count and order of copies
 * are checked too. Two plain tests cover a typed copy count and the device type found for a
 * profile type.
 */
#include "platform/text/FwText.h"
#include "rig/adding/AddFixturesPlan.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

using AddFixturesPlan::Copy;
using AddFixturesPlan::Entries;

struct PlanCase {
    const char* name;
    Entries entries;
    // channel, fixture number, universe, address of each copy
    std::vector<std::vector<int64_t>> copies;
};

// GoogleTest calls this to print a failing case by name instead of as raw bytes.
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class PlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanTest, NumbersAndPatchesEachCopy)
{
    const PlanCase& c = GetParam();
    std::vector<std::vector<int64_t>> got;
    for (const Copy& copy : AddFixturesPlan::PlanAddFixtures(c.entries))
        got.push_back({copy.channel, copy.fixtureNumber, copy.universe, copy.address});
    EXPECT_EQ(got, c.copies);
}

Entries entries(int64_t copies, int64_t increment, int64_t channel, int64_t fixture, bool asChannel, int64_t universe,
                int64_t address, int64_t offset)
{
    return Entries{copies, increment, channel, fixture, asChannel, universe, address, offset};
}

// A universe has 512 slots and the offset runs across them: 500 + 16 = 516 is universe 2, slot 4,
// and 1 + 1023 = 1024 is still universe 2, slot 512. Universe 0 lies one universe below the first,
// so 0/500 is running slot -12, and 20 more gives slot 8 of universe 1. A result below slot 1
// becomes 0/0.
INSTANTIATE_TEST_SUITE_P(
    Copies, PlanTest,
    ::testing::Values(
        PlanCase{"OffsetRunsIntoTheNextUniverse",
                 entries(3, 1, 101, 0, false, 1, 500, 16),
                 {{101, 0, 1, 500}, {102, 0, 2, 4}, {103, 0, 2, 20}}},
        PlanCase{"LastSlotOfTheNextUniverse", entries(2, 1, 1, 0, false, 1, 1, 1023), {{1, 0, 1, 1}, {2, 0, 2, 512}}},
        PlanCase{"NegativeOffsetRunsBack", entries(2, 1, 1, 0, false, 2, 5, -10), {{1, 0, 2, 5}, {2, 0, 1, 507}}},
        PlanCase{"NoUniverseCountsFromSlotZero", entries(2, 1, 1, 0, false, 0, 500, 20), {{1, 0, 0, 500}, {2, 0, 1, 8}}},
        PlanCase{"BelowTheFirstSlotUnpatches", entries(2, 1, 1, 0, false, 0, 5, -10), {{1, 0, 0, 5}, {2, 0, 0, 0}}},
        PlanCase{"ChannelsStopAtZero",
                 entries(4, -1, 2, 0, false, 0, 0, 16),
                 {{2, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        PlanCase{"FixtureNumbersStepOnTheirOwn", entries(3, 2, 0, 5, false, 1, 1, 0), {{0, 5, 1, 1}, {0, 7, 1, 1}, {0, 9, 1, 1}}},
        PlanCase{"FixtureNumberFollowsChannel",
                 entries(3, 1, 101, 7, true, 1, 1, 16),
                 {{101, 101, 1, 1}, {102, 102, 1, 17}, {103, 103, 1, 33}}},
        PlanCase{"NoCopies", entries(0, 1, 1, 1, false, 1, 1, 1), {}},
        PlanCase{"NegativeCopies", entries(-2, 1, 1, 1, false, 1, 1, 1), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanTest, TypedCopiesAreCutTowardZero)
{
    EXPECT_EQ(AddFixturesPlan::PlanAddFixtures(entries(fw::ValInt("2.9"), 1, 1, 0, false, 1, 1, 1)).size(), 2u);
}

TEST(DeviceTypeTest, ProfileTypesGiveTheirDeviceTypes)
{
    // "Moving Rezov" without its bracketed part gives an empty result, although it is itself a
    // device type.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Conventional", "Rezov"},
        {"led", "Rezov"},
        {"Moving Rezov ( Head )", "Moving Rezov"},
        {"Moving Rezov ( Mirror )", "Moving Rezov"},
        {"Accessory ( Colour )", "Accessory"},
        {"ACCESSORY ( BEAM )", "Accessory"},
        {"Accessory", "Accessory"},
        {"media server", "Device"},
        {"Strobe", ""},
        {"", ""},
        {"Moving Rezov", ""},
    };
    for (const auto& [type, device] : cases)
        EXPECT_EQ(AddFixturesPlan::DeviceTypeOf(type), device) << type.toStdString();
}

} // namespace
