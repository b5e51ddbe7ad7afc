/*
 * Checks how exported photos are named: the pieces are joined by underscores, a few characters are
 * replaced, and a name that was already given out gets a number. The name builders apply the
 * replacement to the pieces themselves, while UniqueNames remembers what it returned and so
 * depends on the order of calls.
 */
#include "photos/export/PhotoExportNames.h"

#include <gtest/gtest.h>

namespace {

using namespace PhotoExportNames;

TEST(PhotoExportNames, CueAndPresetNamesFollowTheStoredTexts)
{
    // An empty part drops the whole Part piece, whereas "0" is a real part and stays.
    EXPECT_EQ(CuePhotoFileName("1", "12.5", "2", 2), "Seq_1_Cue_12.5_Part_2_Image_2.jpg");
    EXPECT_EQ(CuePhotoFileName("1", "12.5", "", 3), "Seq_1_Cue_12.5_Image_3.jpg");
    EXPECT_EQ(CuePhotoFileName("1", "7", "0", 1), "Seq_1_Cue_7_Part_0_Image_1.jpg");
    EXPECT_EQ(PresetPhotoFileName("FP", "12", false, 0, 0, 2), "Type_FP_ID_12_Image_2.jpg");
    EXPECT_EQ(PresetPhotoFileName("FP", "12", true, 101, 0, 1), "Type_FP_ID_12_Chan_101_Image_1.jpg");
    // With the flag set, a fifth argument other than 0 takes precedence over the channel, so 101
    // does not appear.
    EXPECT_EQ(PresetPhotoFileName("FP", "12", true, 101, 7, 1), "Type_FP_ID_12_Fix_7_Image_1.jpg");
    EXPECT_EQ(PresetPhotoFileName("", "", false, 0, 0, 1), "Type__ID__Image_1.jpg");
}

// Only what would lead out of the folder or cut the name short is replaced.
TEST(PhotoExportNames, OnlyPathSeparatorsAndNulAreReplaced)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {"a/b", "a_b"},
        {"../../x", ".._.._x"},
        {QString("a") + QChar(0) + "b", "a_b"},
        {"..\\..\\x", "..\\..\\x"},
        {"c:*?\"<>|d", "c:*?\"<>|d"},
        {"..hidden", "..hidden"},
        {"trail. . ", "trail. . "},
        {"tab\there", "tab\there"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileName(c.in), c.out) << c.in.toStdString();
    EXPECT_EQ(PresetPhotoFileName("a/b", "../1", false, 0, 0, 1), "Type_a_b_ID_.._1_Image_1.jpg");
    EXPECT_EQ(PresetPhotoFileName("CP", "a:b?", false, 0, 0, 1), "Type_CP_ID_a:b?_Image_1.jpg");
    EXPECT_EQ(CuePhotoFileName("1", " 7.", "", 1), "Seq_1_Cue_ 7._Image_1.jpg");
}

TEST(PhotoExportNames, ARepeatedNameGetsANumber)
{
    // Comparison is by case, and the number goes before the extension. A generated name counts as
    // taken too: asking for the one ending in _2 gives _2_2.
    UniqueNames names;
    EXPECT_EQ(names.Take("Type_FP_ID_1_Image_1.jpg"), "Type_FP_ID_1_Image_1.jpg");
    EXPECT_EQ(names.Take("Type_FP_ID_1_Image_1.jpg"), "Type_FP_ID_1_Image_1_2.jpg");
    EXPECT_EQ(names.Take("type_fp_id_1_image_1.JPG"), "type_fp_id_1_image_1.JPG") << "another file";
    EXPECT_EQ(names.Take("Type_FP_ID_1_Image_1.jpg"), "Type_FP_ID_1_Image_1_3.jpg");
    EXPECT_EQ(names.Take("Type_FP_ID_1_Image_1_2.jpg"), "Type_FP_ID_1_Image_1_2_2.jpg");
}

} // namespace
