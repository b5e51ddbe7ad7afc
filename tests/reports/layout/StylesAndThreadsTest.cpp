/*
 * Covers styles themselves and their use from worker threads. A worker takes its styles from a
 * snapshot installed for a scope, not from the live dictionary, which the main thread may go on
 * changing. The other tests build styles from dictionaries or JSON, draw a style's sample and turn
 * a style into a document record. Drawing a sample needs the kit's measure graphics opened first.
 */
#include "LayoutFixture.h"

#include "platform/graphics/FwGraphics.h"
#include "platform/text/Dictionary.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/styles/PrintKitMeasureGraphics.h"
#include "reports/kit/styles/StyleDictionary.h"

#include <QJsonArray>

#include <atomic>
#include <thread>

using namespace PAF_PrintKit;

namespace {

class StylesAndThreadsTest : public LayoutTest {
protected:
    void TearDown() override
    {
        // This also runs after tests that never opened the measure graphics, so closing must cope
        // with that.
        CloseMeasureGraphics();
        LayoutTest::TearDown();
    }
};

TEST_F(StylesAndThreadsTest, TheDictionaryFormTakesEveryKeyOrItsDefault)
{
    Dictionary values;
    values.SetValue("Name", "B");
    values.SetValue("Bold", true);
    values.SetValue("TextSize", "14");
    values.SetValue("FillColor", "&h00FF0000");
    values.SetValue("LineWidth", 2.5);
    const PrintStyle style(values);
    EXPECT_EQ(style.Name, "B");
    EXPECT_TRUE(style.Bold);
    EXPECT_EQ(style.TextSize, 14);
    EXPECT_EQ(style.FillColor.ToInteger(), 0x00FF0000u);
    EXPECT_EQ(style.LineWidth, 2.5);
    EXPECT_EQ(style.TextFont, "Arial");
    // Keys match without regard to case, and of the two spellings the later one wins.
    EXPECT_EQ(PrintStyle(Json(R"({"Name":"A","name":"B"})")).Name, "B");
}

TEST_F(StylesAndThreadsTest, TheSampleIsTheNameMeasuredAndNothingForHugeOrEmptyNames)
{
    // The picture is as large as the name measures in the style's font.
    const auto measured = [](const PrintStyle& s) {
        // Valid after OpenMeasureGraphics, since the pointer is used without a check.
        FwGraphics& g = *KitMeasureGraphics();
        return QSize(int(g.TextWidth(s.Name)), int(g.WrappedTextHeight(s.Name, 1000)));
    };
    PrintStyle style;
    style.Name = "Heading";
    EXPECT_THROW(style.Draw(), NilObjectException);
    OpenMeasureGraphics();
    const QImage sample = style.Draw();
    ASSERT_FALSE(sample.isNull());
    EXPECT_GT(sample.width(), sample.height());
    EXPECT_EQ(sample.pixelColor(0, 0).alpha(), 0) << "white fill leaves the background transparent";
    // The colour is still white, but its non-zero top byte makes it count as a fill, so the
    // background is painted.
    style.FillColor = FwColor::FromInteger(0x80FFFFFFu);
    EXPECT_NE(style.Draw().pixelColor(0, 0).alpha(), 0);
    // A huge size is drawn as large as the platform's font for it measures.
    style.TextSize = 100000;
    const QImage huge = style.Draw();
    EXPECT_EQ(huge.size(), measured(style));
    EXPECT_FALSE(huge.isNull());
    // A name that measures past a menu icon's reach gives no picture.
    style.TextSize = 12;
    style.Name = QString(2000, QLatin1Char('W'));
    EXPECT_TRUE(style.Draw().isNull());
    style.Name.clear();
    EXPECT_TRUE(style.Draw().isNull());
}

TEST_F(StylesAndThreadsTest, TheDocumentRecordCarriesTextAttributesAndAKnownAlignmentOnly)
{
    PrintStyle style;
    style.TextAlign = "center";
    style.Bold = true;
    style.TextSize = 9;
    auto set = style.DorizaStyleSet();
    EXPECT_EQ(set->TextAlign(), 2);
    EXPECT_TRUE(set->TextBold());
    EXPECT_EQ(set->TextSize(), 9);
    EXPECT_FALSE(set->HasKey("FillColor"));
    EXPECT_FALSE(set->HasKey("LineWidth"));
    style.TextAlign = "Middle";
    // An unknown alignment word leaves the key out instead of writing a default.
    EXPECT_FALSE(style.DorizaStyleSet()->HasKey("TextAlign"));
}

TEST_F(StylesAndThreadsTest, AWorkerWithoutASnapshotNeverReadsTheLiveDictionary)
{
    // The style is present in the live dictionary, so the raise shows that the worker did not fall
    // back on it.
    AddStyle("DefaultStyle");
    bool raised = false;
    std::thread([&] {
        // The exception has to be caught inside the thread, because one that leaves a thread
        // function ends the program.
        try {
            PrintText item(static_cast<IDesignCanvas*>(nullptr));
        } catch (const NilObjectException&) {
            raised = true;
        }
    }).join();
    EXPECT_TRUE(raised);
}

TEST_F(StylesAndThreadsTest, WorkerBuiltItemsReadTheSnapshotWhileTheMainThreadReplacesStyles)
{
    auto big = AddStyle("Big");
    big->TextSize = 30;
    const auto snapshot = dStyles()->Snapshot();
    const QJsonObject band{{"Items", QJsonArray{Json(R"({"type":"text","uid":"T","style":"Big"})")}}};
    std::atomic<bool> done = false;
    std::atomic<int> wrong = 0;
    std::thread worker([&] {
        const ScopedStyleSnapshot installed(snapshot);
        for (int i = 0; i < 300; ++i) {
            const PrintBand read(band);
            if (static_cast<const PrintText&>(*read.ItemAtIndex(0)).TextSize != 30)
                ++wrong;
        }
        done = true;
    });
    for (int i = 0; !done; ++i) {
        auto replaced = std::make_shared<PrintStyle>();
        replaced->Name = "Big";
        // The size runs from 8 to 12 and never reaches the snapshot's 30, so a worker that read a
        // live style would be counted as wrong.
        replaced->TextSize = 8 + i % 5;
        dStyles()->SetValue("Big", replaced);
        dStyles()->Remove("Big");
        dStyles()->SetValue("Big", replaced);
    }
    worker.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(ScopedStyleSnapshot::Installed(), nullptr);
}

TEST_F(StylesAndThreadsTest, ATemplatesOwnStylesMakeASnapshotFirstNameWinning)
{
    const auto styles = TemplateStyleSnapshot(
        QJsonArray{Json(R"({"Name":"A","TextSize":"20"})"), Json(R"({"Name":"a","TextSize":"30"})"), 5, Json("{}")});
    // The names A and a count as the same, so the second is dropped, as are the number and the
    // object without a name. The rectangle below asks for a and ends up with the stored spelling
    // A.
    ASSERT_EQ(styles->Count(), 1);
    EXPECT_EQ(styles->Value("A")->TextSize, 20);
    const ScopedStyleSnapshot installed(styles);
    const PrintRect rect(Json(R"({"type":"rect","style":"a"})"));
    EXPECT_EQ(rect.DorizaStyle, "A");
}

} // namespace
