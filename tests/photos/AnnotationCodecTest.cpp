/*
 * Pins the text form of photo annotations by writing layers, reading texts and comparing the
 * results. A full text has three header lines, the second with the canvas size and the third with
 * the photo adjustment, followed by one comma-separated record per shape; a selection has the
 * records alone. The first field of a record is the kind code, which decides where the later
 * fields stand. The last field is the channel, whose position in a figure depends on the number of
 * segments.
 */
#include "photos/annotation/AnnotationCodec.h"
#include "platform/graphics/StringShape.h"

#include <QElapsedTimer>
#include <cmath>
#include <numbers>

namespace {

using namespace AnnotationCodec;

// The sample text shape whose record is spelt out in full in the exact-text test below. The caller
// owns it and moves it into a layer.
std::unique_ptr<StringShape> cueLabel()
{
    auto text = std::make_unique<StringShape>();
    text->X = 120;
    text->Y = 80;
    text->Border = 100;
    text->BorderColor = FwColor(255, 0, 0);
    text->BorderWidth = 2;
    text->Fill = 100;
    text->FillColor = FwColor(255, 0, 0);
    text->Text = "Cue 12";
    text->TextFont = "Helvetica";
    text->TextSize = 24;
    text->Bold = true;
    return text;
}

// One shape of every kind, with values that need every part of the number form.
AnnotationLayer everyKind()
{
    AnnotationLayer layer;
    auto line = std::make_unique<CurveShape>();
    line->X = 10.5;
    line->Y = -3;
    line->X2 = 200;
    line->Y2 = 100.25;
    line->Rotation = std::numbers::pi / 6;
    // The braces give the shape's attributes in order: start arrow, end arrow, arrow size, kind
    // and channel. The layer takes ownership of the shape.
    layer.Append(std::move(line), {true, false, 15, AnnotationKind::kObjectTypeLine, 3});
    auto oval = std::make_unique<OvalShape>();
    oval->Width = 30;
    oval->Height = 40;
    oval->Fill = 0;
    layer.Append(std::move(oval), {false, false, 0, AnnotationKind::kObjectTypeOval, 4});
    auto rect = std::make_unique<RectShape>();
    // A very large and a very small size on one shape, so the round trip covers both ends of the
    // number form.
    rect->Width = 1e20;
    rect->Height = 0.001;
    rect->Scale = 2.5;
    layer.Append(std::move(rect), {false, false, 0, AnnotationKind::kObjectTypeRect, 0});
    auto figure = std::make_unique<FigureShape>();
    figure->AddLine(0, 0, 5, -7);
    figure->AddLine(5, -7, 12, 3);
    layer.Append(std::move(figure), {false, false, 0, AnnotationKind::kObjectTypeFreeHand, 9});
    layer.Append(cueLabel(), {false, false, 0, AnnotationKind::kObjectTypeText, 14});
    return layer;
}

TEST(AnnotationCodecTest, WritesTheHeaderAndTheTextRecordExactly)
{
    AnnotationLayer empty;
    // An empty layer still gives all three header lines, each ended by CRLF.
    EXPECT_EQ(WriteFull(empty, 633, 475, {}), "1\r\n633,475\r\n0,0,False\r\n");

    AnnotationLayer layer;
    layer.Append(cueLabel(), {false, false, 0, AnnotationKind::kObjectTypeText, 14});
    // The first 14 fields are laid out alike for the kinds tested here: kind, X, Y, border, its
    // colour in three fields, its width, fill, its colour in three fields, rotation and scale. A
    // text adds its string, font, size and three style flags, then arrow size, two arrow flags and
    // the channel, 24 fields in all.
    EXPECT_EQ(WriteFull(layer, 640, 480, {}),
              "1\r\n640,480\r\n0,0,False\r\n"
              "6,120,80,100,255,0,0,2,100,255,0,0,0,1,Cue 12,Helvetica,24,True,False,False,0,False,False,14\r\n");
    EXPECT_EQ(WriteFull(empty, 10, 20, {-40, 100, true}), "1\r\n10,20\r\n-40,100,True\r\n");
}

TEST(AnnotationCodecTest, WritesKindCodesFieldCountsAndNumbersAsTheFormatSays)
{
    const AnnotationLayer layer = everyKind();
    const QStringList lines = SplitLines(WriteSelection(layer, [](int64_t) { return true; }));
    ASSERT_EQ(lines.size(), 6);
    // Each record ends in CRLF, so splitting five records leaves an empty sixth entry.
    EXPECT_TRUE(lines.last().isEmpty());
    // No shape is written with code 4, and the reader skips records that carry it.
    const int codes[] = {1, 2, 3, 5, 6};
    // A figure has the 14 shared fields, a segment count, four coordinates per segment and four
    // closing fields: 19 + 4 * 2 = 27 for two segments.
    const int counts[] = {20, 20, 20, 19 + 4 * 2, 24};
    for (int i = 0; i < 5; ++i) {
        const QStringList f = lines[i].split(',');
        EXPECT_EQ(f[0].toInt(), codes[i]) << i;
        EXPECT_EQ(f.size(), counts[i]) << i;
    }
    // Rotation is in radians and comes out rounded: pi / 6 = 0.52359877... is written as
    // 0.5235988.
    EXPECT_EQ(lines[0].split(',')[12], "0.5235988");
    EXPECT_EQ(lines[0].split(',')[13], "1");
    // The closing fields are arrow size, start arrow, end arrow and channel.
    EXPECT_EQ(lines[0].split(',').mid(16), (QStringList{"15", "True", "False", "3"}));

    CurveShape quarter;
    quarter.Rotation = std::numbers::pi / 4;
    EXPECT_EQ(WriteRecord(quarter, {}).split(',')[12], "0.7853982");
    EXPECT_TRUE(WriteRecord(FigureShape(), {}).startsWith("5,"));
    // Without segments the count field is still written, which leaves 14 + 1 + 4 = 19 fields.
    EXPECT_EQ(WriteRecord(FigureShape(), {}).split(',').size(), 19);
}

TEST(AnnotationCodecTest, WriteReadWriteGivesTheSameTextForEveryKind)
{
    const QString first = WriteFull(everyKind(), 633, 475, {12, -3, true});
    AnnotationLayer read;
    PhotoAdjustment adjustment;
    EXPECT_EQ(ReadFull(first, read, adjustment), 5);
    // Texts are compared, not shapes, because writing rounds: the rotation read back is no longer
    // exactly pi / 6, but it is written the same way again.
    EXPECT_EQ(WriteFull(read, 633, 475, adjustment), first);
    for (int64_t i = 0; i < read.Count(); ++i)
        EXPECT_EQ(read.Attributes[size_t(i)].mObjectType, everyKind().Attributes[size_t(i)].mObjectType);
    // An oval and a rectangle have the same field layout, so the kind code alone must bring back
    // the right class.
    EXPECT_NE(dynamic_cast<OvalShape*>(read.Objects.Item(1)), nullptr);
    EXPECT_EQ(dynamic_cast<OvalShape*>(read.Objects.Item(2)), nullptr);
}

TEST(AnnotationCodecTest, ReadsEveryLineEndAlikeAndSkipsUnknownKindsAndEmptyLines)
{
    const QString line = "1,1,2,100,0,0,0,1,100,0,0,0,0,1,5,6,0,False,False,0";
    const QString rect = "3,9,9,100,0,0,0,1,100,0,0,0,0,1,5,6,0,False,False,8";
    const QString header = "1\r\n640,480\r\n0,0,False\r\n";
    // Between the two good records stand an empty line, a record of kind 4 and one of kind 7. None
    // of them adds an object or counts in the result.
    const QString full
        = header + line + "\r\n\r\n4,1,2,100,0,0,0,1,100,0,0,0,0,1,5,6,0,False,False,0\r\n7,1,2\r\n" + rect + "\r\n";
    QString lf = full, cr = full;
    lf.replace("\r\n", "\n");
    cr.replace("\r\n", "\r");
    for (const QString& text : {full, lf, cr}) {
        AnnotationLayer layer;
        PhotoAdjustment adjustment;
        EXPECT_EQ(ReadFull(text, layer, adjustment), 2);
        // Writing gives CRLF whichever of the three line ends was read.
        EXPECT_EQ(WriteFull(layer, 640, 480, adjustment), header + line + "\r\n" + rect + "\r\n");
    }
}

// One record to read, with the checks to run on the layer it produces.
struct FieldCase {
    // Also serves as the test's name suffix, where googletest accepts only letters, digits and
    // underscores.
    const char* name;
    QString line;
    std::function<void(const AnnotationLayer&)> check;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class ReadingFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ReadingFields, TakeEachFieldAsTheFormatSays)
{
    AnnotationLayer layer;
    // These are assertions because the checks go straight to object 0, which would not exist after
    // a failed read.
    ASSERT_TRUE(ReadRecord(GetParam().line, layer));
    ASSERT_EQ(layer.Count(), 1);
    GetParam().check(layer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingFields,
    ::testing::Values(FieldCase{"booleans_ignore_case", "1,0,0,100,0,0,0,1,100,0,0,0,0,1,5,6,20,TRUE,false,0",
                                [](const AnnotationLayer& l) {
                                    EXPECT_TRUE(l.Attributes[0].mHasStartArrow);
                                    EXPECT_FALSE(l.Attributes[0].mHasEndArrow);
                                    EXPECT_EQ(l.Attributes[0].mArrowSize, 20);
                                }},
                      FieldCase{"only_lines_take_arrows", "2,0,0,100,0,0,0,1,100,0,0,0,0,1,5,6,30,True,True,11",
                                [](const AnnotationLayer& l) {
                                    // The record says size 30 and True twice, but an oval keeps
                                    // neither arrows nor an arrow size. The fields still count
                                    // towards the position of the channel.
                                    EXPECT_FALSE(l.Attributes[0].mHasStartArrow);
                                    EXPECT_EQ(l.Attributes[0].mArrowSize, 0);
                                    EXPECT_EQ(l.Attributes[0].mAssociatedIdentifier, 11);
                                }},
                      FieldCase{"segments_truncate_toward_zero",
                                "5,0,0,100,0,0,0,1,100,0,0,0,0,1,1,10.9,-3.5,20,4.2,0,False,False,6",
                                [](const AnnotationLayer& l) {
                                    const auto* f = dynamic_cast<const FigureShape*>(l.Objects.Item(0));
                                    ASSERT_NE(f, nullptr);
                                    ASSERT_EQ(f->Count(), 1);
                                    // Coordinates lose their fraction towards zero: 10.9 gives 10,
                                    // and -3.5 gives -3, not -4.
                                    EXPECT_EQ(f->Item(0).x1, 10);
                                    EXPECT_EQ(f->Item(0).y1, -3);
                                    EXPECT_EQ(f->Item(0).x2, 20);
                                    EXPECT_EQ(f->Item(0).y2, 4);
                                    // One segment fills fields 16 to 19 and the arrows 20 to 22,
                                    // so the channel is field 23.
                                    EXPECT_EQ(l.Attributes[0].mAssociatedIdentifier, 6);
                                }},
                      FieldCase{"two_segments_put_the_channel_at_field_27",
                                "5,0,0,100,0,0,0,1,100,0,0,0,0,1,2,1,2,3,4,5,6,7,8,0,False,False,27",
                                [](const AnnotationLayer& l) { EXPECT_EQ(l.Attributes[0].mAssociatedIdentifier, 27); }},
                      FieldCase{"a_kind_field_alone_reads_zeros", "1.9",
                                [](const AnnotationLayer& l) {
                                    // The kind "1.9" is cut to 1, a line. Missing fields read as
                                    // 0, which makes the scale 0 although a newly made shape has
                                    // scale 1.
                                    const auto* c = dynamic_cast<const CurveShape*>(l.Objects.Item(0));
                                    ASSERT_NE(c, nullptr);
                                    EXPECT_EQ(c->X2, 0);
                                    EXPECT_EQ(c->Scale, 0);
                                    EXPECT_EQ(c->BorderColor, FwColor(0, 0, 0));
                                    EXPECT_EQ(l.Attributes[0].mObjectType, 1);
                                }},
                      FieldCase{"text_fields_stand_and_the_channel_is_field_24",
                                "6,1,2,100,0,0,0,1,100,0,0,0,0,1,,,14.5,True,False,True,9,True,True,24",
                                [](const AnnotationLayer& l) {
                                    const auto* s = dynamic_cast<const StringShape*>(l.Objects.Item(0));
                                    ASSERT_NE(s, nullptr);
                                    // Empty fields are kept as empty strings, so the fields behind
                                    // them do not shift.
                                    EXPECT_TRUE(s->Text.isEmpty());
                                    EXPECT_TRUE(s->TextFont.isEmpty());
                                    EXPECT_EQ(s->TextSize, 14.5);
                                    EXPECT_TRUE(s->Underline);
                                    EXPECT_EQ(l.Attributes[0].mAssociatedIdentifier, 24);
                                    EXPECT_FALSE(l.Attributes[0].mHasStartArrow);
                                }},
                      FieldCase{"colours_are_held_to_a_byte_and_bad_numbers_to_safe_values",
                                "3,nan,1e400,100,300,-5,128,1,100,0,0,0,0,1,99999999999999999999999,-1e30,0,False,False,1e30",
                                [](const AnnotationLayer& l) {
                                    const Object2D* o = l.Objects.Item(0);
                                    // Each colour part is held to 0 to 255: 300 becomes 255, -5
                                    // becomes 0, and 128 stays.
                                    EXPECT_EQ(o->BorderColor, FwColor(255, 0, 128));
                                    // "nan" is no number and 1e400 is too large for a double, yet
                                    // both coordinates must come out finite for drawing.
                                    EXPECT_TRUE(std::isfinite(o->X));
                                    EXPECT_TRUE(std::isfinite(o->Y));
                                    // 1e30 does not fit in 64 bits. The test asks only that the
                                    // sign survives, not for a certain value.
                                    EXPECT_GT(l.Attributes[0].mAssociatedIdentifier, 0);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnnotationCodecTest, TheThirdLineSetsTheAdjustmentOnlyWhenItIsThere)
{
    AnnotationLayer layer;
    // Starts from values unlike the defaults, so that a reset and an untouched adjustment can be
    // told apart.
    PhotoAdjustment adjustment{50, 60, false};
    ReadFull("1\r\n640,480\r\n12.7,-3.9,true\r\n", layer, adjustment);
    EXPECT_EQ(adjustment.Brightness, 12);
    EXPECT_EQ(adjustment.Contrast, -3);
    EXPECT_TRUE(adjustment.GreyScale);

    adjustment = {50, 60, true};
    EXPECT_EQ(ReadFull("", layer, adjustment), 0);
    // Two lines without a closing line break hold no third line, so the adjustment keeps its
    // values.
    EXPECT_EQ(ReadFull("1\r\n640,480", layer, adjustment), 0);
    EXPECT_EQ(adjustment.Brightness, 50);
    EXPECT_TRUE(adjustment.GreyScale);
    // The closing line break makes an empty third line. That line counts as present, and its
    // missing fields read as 0 and False.
    ReadFull("1\r\n640,480\r\n", layer, adjustment);
    EXPECT_EQ(adjustment.Brightness, 0);
    EXPECT_FALSE(adjustment.GreyScale);
    EXPECT_EQ(layer.Count(), 0);
}

TEST(AnnotationCodecTest, AHugeSegmentCountReadsOnlyTheSegmentsItsLineHolds)
{
    AnnotationLayer layer;
    QElapsedTimer timer;
    timer.start();
    // The count claims two billion segments, but eight fields follow it. The time limit catches a
    // loop that runs by the claimed count.
    EXPECT_EQ(ReadSelection("5,0,0,100,0,0,0,1,100,0,0,0,0,1,2000000000,1,2,3,4,0,False,False,12\r\n", layer), 1);
    EXPECT_LT(timer.elapsed(), 1000);
    const auto* f = dynamic_cast<const FigureShape*>(layer.Objects.Item(0));
    ASSERT_NE(f, nullptr);
    EXPECT_LE(f->Count(), 3);
    // The channel's place is worked out from the claimed count, which puts it far past the end of
    // the line, and a missing field reads as 0.
    EXPECT_EQ(layer.Attributes[0].mAssociatedIdentifier, 0);
}

TEST(AnnotationCodecTest, FindsAChannelInAnyRecordOfAFullText)
{
    const QString text = WriteFull(everyKind(), 633, 475, {});
    EXPECT_TRUE(HasChannel(text, 9));
    EXPECT_TRUE(HasChannel(text, 14));
    // 5 is the figure's kind code and one of its coordinates but no record's channel, so a search
    // of the bare text would wrongly find it.
    EXPECT_FALSE(HasChannel(text, 5));
    // An empty text has no records, so not even channel 0 is found.
    EXPECT_FALSE(HasChannel("", 0));
}

} // namespace
