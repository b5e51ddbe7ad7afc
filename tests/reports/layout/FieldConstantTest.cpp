/*
 * Checks the two text-like items of a layout, the database field and the named constant: their
 * defaults, how they are read from JSON, written and cloned, and how a constant draws. A field
 * derives its shown text and its alias from its name and aggregate when UpdateFieldName is called.
 * Drawing goes to a recording graphics object with fixed text metrics, so the expected positions
 * can be worked out by hand.
 */
#include "LayoutFixture.h"

#include "platform/runtime/OrvException.h"
#include "platform/graphics/RecordingGraphics.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintOval.h"

#include <QJsonArray>

using namespace PAF_PrintKit;

namespace {

class FieldConstantTest : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        // New items start out with this style, so it is added before a test creates any.
        AddStyle("DefaultStyle");
        // A character is 7 units wide, a line is 14 high and the baseline lies 11 below its top.
        mG.SetMetrics(7, 14, 11);
    }
    FakeCanvas mCanvas;
    RecordingGraphics mG{600, 400};
};

TEST_F(FieldConstantTest, ANewFieldHasTheFieldDefaults)
{
    const PrintField field(&mCanvas);
    EXPECT_EQ(field.Type, PrintField::FieldType::Text);
    EXPECT_EQ(field.BarcodeFormat, 8);
    // These two characters are Unicode's ballot box with a check mark and the empty ballot box.
    EXPECT_EQ(field.CheckTrue, QString(QChar(0x2611)));
    EXPECT_EQ(field.CheckFalse, QString(QChar(0x2610)));
    EXPECT_TRUE(field.FieldName.isEmpty() && field.Alias.isEmpty() && field.Aggregate.isEmpty());
    EXPECT_TRUE(field.IsTextType());
    EXPECT_EQ(field.DorizaStyle, "DefaultStyle");
}

TEST_F(FieldConstantTest, OnlyTextAndNumberAreTextTypes)
{
    PrintField field;
    // Only 0 and 1 pass. The value 99 stands for a number outside the known types, which counts as
    // no text type.
    for (int64_t type : {0, 1, 2, 3, 4, 99}) {
        field.Type = PrintField::FieldType(type);
        EXPECT_EQ(field.IsTextType(), type < 2) << type;
    }
}

// UpdateFieldName copies the name to Data and puts the aggregate around it for the alias alone.
TEST_F(FieldConstantTest, TheAliasFollowsFieldNameAndAggregate)
{
    PrintField field;
    field.FieldName = "Orders.Amount";
    field.UpdateFieldName();
    EXPECT_EQ(field.Data, "Orders.Amount");
    EXPECT_EQ(field.Alias, "Orders.Amount");
    field.Aggregate = "sum";
    field.UpdateFieldName();
    EXPECT_EQ(field.Data, "Orders.Amount");
    EXPECT_EQ(field.Alias, "sum(Orders.Amount)");
    // An alias without a table part, such as Amount or an empty one, becomes the full field name.
    // One that already contains it, as in sum(Orders.Amount), stays. The aggregate is still sum
    // from above but is not added here.
    for (const auto& [alias, name, result] : {std::tuple{"Amount", "Orders.Amount", "Orders.Amount"},
                                              {"sum(Orders.Amount)", "Orders.Amount", "sum(Orders.Amount)"},
                                              {"", "Orders.Amount", "Orders.Amount"},
                                              {"Total", "Total", "Total"}}) {
        field.Alias = alias;
        field.FieldName = name;
        field.VerifyFieldIsAbsolute();
        EXPECT_EQ(field.Alias, result) << alias;
    }
}

TEST_F(FieldConstantTest, AFieldReadsWritesAndClonesItsOwnMembers)
{
    const QJsonObject object = Json(R"({"type":"field","uid":"F","data":"shown","FieldName":"Orders.Amount",)"
                                    R"("Aggregate":"count","BarcodeFormat":20,"CheckTrue":"Yes","CheckFalse":"No",)"
                                    R"("SuppressDuplicates":true,"FieldType":4})");
    const PrintField read(object, &mCanvas);
    // The object has no alias, so the field name is used, without the count around it.
    EXPECT_EQ(read.Alias, "Orders.Amount");
    EXPECT_EQ(read.Data, "shown");
    EXPECT_EQ(read.Type, PrintField::FieldType::Checkbox);
    const PrintField back(read.SerializeJSON().toJsonObject(), &mCanvas);
    // Comparing the JSON of both objects covers the written members at once, so a key that is
    // written but not read back would show up.
    EXPECT_EQ(Compact(back.SerializeJSON()), Compact(read.SerializeJSON()));
    PrintField copy(&mCanvas);
    // Clone copies from its argument into the object it is called on. The argument must be a field
    // too, which is why the oval below raises.
    copy.Clone(read);
    EXPECT_EQ(copy.CheckTrue, "Yes");
    EXPECT_EQ(copy.CheckFalse, "No");
    EXPECT_EQ(copy.BarcodeFormat, 20);
    EXPECT_TRUE(copy.SuppressDuplicates);
    EXPECT_EQ(copy.Aggregate, "count");
    PrintOval oval(&mCanvas);
    EXPECT_THROW(copy.Clone(oval), IllegalCastException);
}

TEST_F(FieldConstantTest, AConstantReadsOnlyItsOwnKeys)
{
    // The style has to exist before the constant is read, because its text size of 20 is taken
    // over during construction.
    auto style = AddStyle("Big");
    style->TextSize = 20;
    const PrintConstant constant(Json(R"({"type":"constant","uid":"C","constant":"Venue","canGrow":true,"style":"Big",)"
                                      R"("data":"ignored","Border":true})"),
                                 &mCanvas);
    EXPECT_EQ(constant.ConstantKey, "Venue");
    EXPECT_TRUE(constant.CanGrow);
    EXPECT_EQ(constant.TextSize, 20);
    // The keys data and Border would set members of other items, but a constant passes over them
    // and keeps its defaults.
    EXPECT_TRUE(constant.Data.isEmpty());
    EXPECT_FALSE(constant.Border);
    const PrintConstant bare(Json(R"({"type":"constant"})"), &mCanvas);
    EXPECT_EQ(bare.DorizaStyle, "DefaultStyle");
    EXPECT_EQ(bare.Width, 100);
    PrintConstant copy(&mCanvas);
    copy.Clone(constant);
    EXPECT_EQ(copy.ConstantKey, "Venue");
    // The copy takes over the identifier as well, so original and copy share it.
    EXPECT_EQ(copy.UID(), "C");
}

// A height of 8 is less than one line, so drawing itself raises it to 14. Five characters of 7
// units make 35, which puts the start of the flush right text at 100 - 35 = 65, on the baseline at
// 11.
TEST_F(FieldConstantTest, AConstantShowsItsKeyAndRaisesItsHeightToALine)
{
    PrintConstant constant(&mCanvas);
    constant.ConstantKey = "Venue";
    constant.Height = 8;
    constant.Alignment = 4;
    constant.Draw(mG, 1);
    EXPECT_EQ(constant.Height, 14);
    const auto texts = mG.OpsNamed("DrawString");
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, "Venue");
    EXPECT_EQ(texts[0].args.mid(0, 2), (QList<double>{100 - 35, 11})) << "justify draws flush right";
}

// The logged lines are the hatch of a hidden item; with the key drawn as well, the check for no
// DrawString would fail.
TEST_F(FieldConstantTest, AnInvisibleConstantShowsItsHatchNotItsKey)
{
    PrintConstant constant(&mCanvas);
    constant.ConstantKey = "Venue";
    constant.Visible = false;
    constant.Width = 20;
    constant.Draw(mG, 1);
    EXPECT_TRUE(mG.OpsNamed("DrawString").isEmpty());
    EXPECT_FALSE(mG.OpsNamed("DrawLine").isEmpty());
}

} // namespace
