/*
 * Checks the functions that turn each console's patch texts into a universe and address pair and
 * back. A table of cases feeds one parameterised test, which fills a CConsolePatch and reads its
 * main patch point; plain tests cover the writers, the absolute slot arithmetic and the separate
 * intensity columns. Universes and addresses count from 1, with 512 addresses to a universe, and
 * 0/0 stands for no usable point.
 */
#include "records/console/CConsolePatch.h"
#include "records/console/ConsolePatchNotation.h"

#include <gtest/gtest.h>

namespace {

using namespace ConsolePatchNotation;

}

namespace ConsolePatchNotation {
// GoogleTest finds a PrintTo by argument-dependent lookup, so it has to sit in the namespace of
// PatchPoint; inside the unnamed namespace it would not be picked up.
void PrintTo(const PatchPoint& p, std::ostream* os) { *os << p.universe << "/" << p.address; }
} // namespace ConsolePatchNotation

namespace {

using namespace ConsolePatchNotation;

struct ReadCase {
    const char* console;
    int64_t format;
    const char* dmxAddress;
    const char* controlUniverse;
    const char* controlAddress;
    PatchPoint expected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.console << " '" << c.dmxAddress << "' '" << c.controlUniverse << "' '" << c.controlAddress << "'";
}

class MainPatchPoint : public ::testing::TestWithParam<ReadCase> {};

TEST_P(MainPatchPoint, ReadsTheConsolesNotation)
{
    const auto& c = GetParam();
    CConsolePatch entry;
    entry.DMXAddress = c.dmxAddress;
    entry.ControlDMXUniverse = c.controlUniverse;
    entry.ControlDMXAddress = c.controlAddress;
    EXPECT_EQ(ReadMainPatchPoint(c.format, entry), c.expected);
}

// An absolute number n splits as (n - 1) / 512 + 1 and (n - 1) % 512 + 1: 529 gives 2/17, 512
// stays 1/512, 513 gives 2/1. Where a text lists several addresses, the first one counts, so "530
// 531" gives 2/18.
INSTANTIATE_TEST_SUITE_P(
    PerConsole, MainPatchPoint,
    ::testing::Values(
        ReadCase{"grandMA1", kGrandMA1, "2.17", "", "", {2, 17}}, ReadCase{"grandMA1 no dot", kGrandMA1, "17", "", "", {0, 0}},
        ReadCase{"grandMA1 empty", kGrandMA1, "", "", "", {0, 0}}, ReadCase{"grandMA3", kGrandMA3, "12.501", "", "", {12, 501}},
        ReadCase{"Whole Hog 2 as grandMA1", kWholeHog2, "3.4", "", "", {3, 4}},
        ReadCase{"Eos slash", kEos, "2/17", "", "", {2, 17}}, ReadCase{"Eos absolute", kEos, "529", "", "", {2, 17}},
        ReadCase{"Eos absolute 512", kEos, "512", "", "", {1, 512}}, ReadCase{"Eos absolute 513", kEos, "513", "", "", {2, 1}},
        ReadCase{"Eos none", kEos, "", "", "", {0, 0}}, ReadCase{"grandMA2 one", kGrandMA2, "1025", "", "", {3, 1}},
        ReadCase{"grandMA2 several", kGrandMA2, "530 531", "", "", {2, 18}}, ReadCase{"Hog 4", kHog4, "", "4", "101", {4, 101}},
        ReadCase{"Vx76 joined", kVx76, "", "1", "1,2", {1, 1}}, ReadCase{"Vx76 streamed", kVx76, "", "1", "2", {1, 2}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) {
        std::string name = info.param.console;
        // GoogleTest takes only letters, digits and underscores in a case name, and each name must
        // stay unique after the replacement.
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(ConsolePatchNotation, WrittenFormsReadBack)
{
    // 12/512 is the edge case: its absolute slot 6144 must not read back as 13/0.
    for (const PatchPoint p : {PatchPoint{1, 1}, PatchPoint{2, 17}, PatchPoint{12, 512}}) {
        EXPECT_EQ(ReadDotted(WriteDotted(p)), p);
        EXPECT_EQ(ReadEos(WriteEos(p)), p);
        EXPECT_EQ(ReadEos(QString::number(ToAbsoluteSlot(p))), p);
        EXPECT_EQ(FromAbsoluteSlot(ToAbsoluteSlot(p)), p);
    }
    EXPECT_EQ(WriteDotted({2, 17}), "2.17");
    EXPECT_EQ(WriteEos({2, 17}), "2/17");
    EXPECT_EQ(JoinGrandMA2({"530", "531"}), "530 531");
    EXPECT_EQ(ReadGrandMA2(JoinGrandMA2({"530", "531"})), (PatchPoint{2, 18}));
    EXPECT_EQ(JoinVx76({"1", "2"}), "1,2");
    // Without a universe the address is dropped.
    EXPECT_EQ(ToAbsoluteSlot({0, 5}), 0);
    EXPECT_EQ(FromAbsoluteSlot(0), PatchPoint{});
    EXPECT_EQ(FromAbsoluteSlot(-3), PatchPoint{});
}

TEST(ConsolePatchNotation, IntensityPointOnlyForSeparateNotations)
{
    CConsolePatch entry;
    entry.IntensityDMXUniverse = "2";
    entry.IntensityDMXAddress = "7,8";
    EXPECT_EQ(ReadIntensityPatchPoint(kHog4, entry), (PatchPoint{2, 7}));
    EXPECT_EQ(ReadIntensityPatchPoint(kVx76, entry), (PatchPoint{2, 7}));
    EXPECT_EQ(ReadIntensityPatchPoint(kGrandMA2, entry), PatchPoint{});
}

} // namespace
