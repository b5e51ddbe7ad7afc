#include "PresetDocWindowFixture.h"

#include "common/observers/IMessageSubject.h"
#include "devices/osc/CVirtualConsole.h"
#include "presets/swapout/cntSwapOut.h"

#include <QToolButton>
#include <ostream>

namespace {

// The swap-out page of the show window, chosen on the ribbon: channel 11 is
// in two presets, channel 12 in one; the entry of channel 11 in "A" has two
// photos of its own.
class PresetSwapOutRoads : public PresetDocWindowTest {
protected:
    void SetUp() override
    {
        PresetDocWindowTest::SetUp();
        const QString a = preset("Color", "1", "A", 1);
        const QString b = preset("Color", "2", "B", 2);
        withPhotos = channel(a, 11, 0);
        channel(b, 11, 0);
        channel(b, 12, 0);
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::green);
        auto e = std::make_shared<CPresetData_PresetInfo>(withPhotos, show(), CPresetData_PresetInfo::kTableName);
        e->Image1 = FwPicture::fromImage(picture);
        e->Image1Caption = QStringLiteral("front");
        e->Image2 = FwPicture::fromImage(picture);
        e->Image2Caption = QStringLiteral("back");
        e->Save();
        ASSERT_FALSE(e->Error());
        ASSERT_TRUE(clickRibbon(QStringLiteral("Fixture")));
        ASSERT_EQ(window->CurrentPage(), 3);
        // The list of numbers is made when the page starts; these entries came after.
        swap().InitView();
    }
    cntSwapOut& swap() { return *window->SwapOutView(); }
    template <class T>
    T* child(const char* name)
    {
        T* w = swap().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* number() { return child<QLineEdit>("editChanFix"); }
    // "name channel" of every listed entry.
    QStringList listed()
    {
        ListSheet* list = child<ListSheet>("listPresets");
        QStringList out;
        for (int64_t r = 0; r < list->Rows(); ++r)
            out << list->Cell(r, 2);
        return out;
    }
    QString label(const char* name) { return child<QLabel>(name)->text(); }
    QString withPhotos;
};

TEST_F(PresetSwapOutRoads, TypingAChannelAndReturnListsItsPresets)
{
    number()->setFocus();
    QTest::keyClicks(number(), "11");
    QTest::keyClick(number(), Qt::Key_Return);
    EXPECT_EQ(listed(), (QStringList{"A", "B"}));

    // Display takes the typed number without Return.
    number()->selectAll();
    QTest::keyClicks(number(), "12");
    QTest::mouseClick(child<QPushButton>("bevlDisplay"), Qt::LeftButton);
    EXPECT_EQ(listed(), QStringList{"B"});
}

TEST_F(PresetSwapOutRoads, TheArrowsStepThroughTheShowsChannels)
{
    QTest::keyClicks(number(), "11");
    QTest::keyClick(number(), Qt::Key_Return);
    QTest::mouseClick(child<QToolButton>("updnArrowsUp"), Qt::LeftButton);
    EXPECT_EQ(number()->text(), "12");
    EXPECT_EQ(listed(), QStringList{"B"});
    QTest::mouseClick(child<QToolButton>("updnArrowsUp"), Qt::LeftButton);
    EXPECT_EQ(number()->text(), "12") << "the last channel stays";
    QTest::mouseClick(child<QToolButton>("updnArrowsDown"), Qt::LeftButton);
    EXPECT_EQ(number()->text(), "11");
    EXPECT_EQ(listed(), (QStringList{"A", "B"}));
}

TEST_F(PresetSwapOutRoads, ThePhotoButtonsStepThroughTheSelectedEntrysPhotos)
{
    QTest::keyClicks(number(), "11");
    QTest::keyClick(number(), Qt::Key_Return);
    ListSheet* list = child<ListSheet>("listPresets");
    clickCell(*list, 0, 2);
    EXPECT_EQ(label("lablNotesPhotoNumber"), "1/2");
    EXPECT_EQ(label("lablNotesCaption"), "front");
    QTest::mouseClick(child<QPushButton>("bevlNext"), Qt::LeftButton);
    EXPECT_EQ(label("lablNotesPhotoNumber"), "2/2");
    EXPECT_EQ(label("lablNotesCaption"), "back");
    QTest::mouseClick(child<QPushButton>("bevlPrevious"), Qt::LeftButton);
    EXPECT_EQ(label("lablNotesPhotoNumber"), "1/2");
    EXPECT_EQ(label("lablNotesCaption"), "front");
}

struct ConsoleAtStart {
    const char* what;
    int64_t format; // 0: the show had no console when the view started
    bool follows;
    int64_t between = 0; // an import of a console without a virtual console before the grandMA2 one
};
void PrintTo(const ConsoleAtStart& c, std::ostream* os) { *os << c.what; }

class SwapOutConsoleRoads : public PresetSwapOutRoads, public ::testing::WithParamInterface<ConsoleAtStart> {};

// A view that started with the show's console follows the console an import
// makes anew for another console; a view that started without one stays
// without a console, whatever an import makes later.
TEST_P(SwapOutConsoleRoads, AConsoleMadeAnewByAnImportIsFollowedOnlyByAViewThatFollowedTheOldOne)
{
    if (GetParam().format != 0) {
        window->SetLoadedConsoleDataFormat(GetParam().format);
        window->CreateVirtualConsole();
        swap().InitView();
    }
    ASSERT_TRUE(clickRibbon(QStringLiteral("PresetDocFollowConsole")));
    if (GetParam().between != 0) {
        window->SetConsoleDataFormat(GetParam().between);
        ASSERT_FALSE(window->mVirtualConsole());
    }
    window->SetConsoleDataFormat(4);
    IMessageSubject* console = window->mVirtualConsole().get();
    ASSERT_TRUE(console);
    console->NotifyObservers(QStringLiteral("Console Select Channel List"), QStringLiteral("12,11"));
    EXPECT_EQ(number()->text(), GetParam().follows ? "12" : "");
    EXPECT_EQ(listed(), GetParam().follows ? QStringList{"B"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Console, SwapOutConsoleRoads,
                         ::testing::Values(ConsoleAtStart{"StartedWithoutAConsole", 0, false},
                                           ConsoleAtStart{"StartedWithAnEosConsole", 3, true},
                                           ConsoleAtStart{"StartedWithAnEosConsoleThroughGrandMA1", 3, true, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
