#include "platform/widgets/IDrawnCaptions.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

enum class Kind { Push, Check, Radio, Label, WrappedLabel };

struct FitCase {
    const char* name;
    Kind kind;
    const char* caption;
    QSize size;
    bool fits;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

QWidget* makeControl(Kind kind, const QString& caption, QWidget* parent)
{
    switch (kind) {
    case Kind::Push: return new QPushButton(caption, parent);
    case Kind::Check: return new QCheckBox(caption, parent);
    case Kind::Radio: return new QRadioButton(caption, parent);
    case Kind::Label: return new QLabel(caption, parent);
    case Kind::WrappedLabel: {
        auto* l = new QLabel(caption, parent);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    }
    return nullptr;
}

class CaptionFitCaseTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(CaptionFitCaseTest, AFixedControlFitsWhenItsRoomHoldsTheCaption)
{
    const FitCase& c = GetParam();
    QWidget window;
    window.setObjectName("window");
    QWidget* control = makeControl(c.kind, QString::fromLatin1(c.caption), &window);
    control->setObjectName("control");
    control->setGeometry(QRect(QPoint(10, 10), c.size));
    const QStringList misfits = CaptionFit::Misfits(&window);
    if (c.fits) {
        EXPECT_TRUE(misfits.isEmpty()) << misfits.join('\n').toStdString();
    } else {
        ASSERT_EQ(misfits.size(), 1);
        EXPECT_TRUE(misfits[0].startsWith(QStringLiteral("window/control \"%1\" needs ").arg(c.caption)))
            << misfits[0].toStdString();
    }
}

// Liberation Sans at 9 points: "I Do Not Accept" is 83 pixels wide, a line 14 high.
INSTANTIATE_TEST_SUITE_P(
    Controls, CaptionFitCaseTest,
    ::testing::Values(FitCase{"ButtonWideEnough", Kind::Push, "I Do Not Accept", {120, 20}, true},
                      FitCase{"ButtonTooNarrow", Kind::Push, "I Do Not Accept", {80, 20}, false},
                      FitCase{"ButtonMnemonicNotCounted", Kind::Push, "&&&Save", {48, 20}, true},
                      FitCase{"CheckBoxLosesTheIndicatorsRoom", Kind::Check, "I Do Not Accept", {90, 20}, false},
                      FitCase{"CheckBoxWideEnough", Kind::Check, "I Do Not Accept", {120, 20}, true},
                      FitCase{"RadioButtonTooNarrow", Kind::Radio, "I Do Not Accept", {90, 20}, false},
                      FitCase{"LabelWideEnough", Kind::Label, "Recent :", {74, 20}, true},
                      FitCase{"LabelTooNarrow", Kind::Label, "Camera Status : Disconnected", {120, 20}, false},
                      FitCase{"LabelTooLow", Kind::Label, "Recent :", {74, 9}, false},
                      FitCase{"WrappedLabelOnThreeLines", Kind::WrappedLabel, "one two three four five six", {80, 52}, true},
                      FitCase{"WrappedLabelTooLow", Kind::WrappedLabel, "one two three four five six", {80, 20}, false},
                      FitCase{"WrappedLabelWordTooLong", Kind::WrappedLabel, "Incomprehensibilities", {60, 52}, false}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(CaptionFitTest, ControlsPlacedByALayoutEmptyCaptionsAndPicturesAreNotChecked)
{
    QWidget window;
    auto* laidOut = new QWidget(&window);
    laidOut->setGeometry(0, 0, 40, 40);
    auto* layout = new QVBoxLayout(laidOut);
    auto* inner = new QVBoxLayout;
    layout->addLayout(inner);
    auto* managed = new QPushButton("A caption far too long for the box");
    inner->addWidget(managed);
    managed->setFixedSize(20, 20);
    (new QPushButton(&window))->setGeometry(0, 50, 4, 4);
    auto* picture = new QLabel(&window);
    picture->setPixmap(QPixmap(8, 8));
    picture->setGeometry(0, 60, 4, 4);
    EXPECT_TRUE(CaptionsFit(&window));
}

class PaintedCaptions : public QWidget, public IDrawnCaptions {
public:
    std::vector<DrawnCaption> DrawnCaptions() const override
    {
        const int wrap = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
        return {{"button Fits", "Update From Patch", QRect(2, 62, 86, 38), wrap, font()},
                {"button Cut", "Set First Used Cue", QRect(100, 62, 76, 20), wrap, font()},
                {"part 3", "Console", QRect(200, 0, 20, 24), int(Qt::AlignLeft | Qt::AlignVCenter), font()}};
    }
};

TEST(CaptionFitTest, CaptionsAWidgetPaintsItselfAreCheckedInTheirRoom)
{
    QWidget window;
    window.setObjectName("window");
    auto* painted = new PaintedCaptions;
    painted->setParent(&window);
    painted->setObjectName("ribbon");
    const QStringList misfits = CaptionFit::Misfits(&window);
    ASSERT_EQ(misfits.size(), 2) << misfits.join('\n').toStdString();
    EXPECT_EQ(misfits[0].toStdString(), "window/ribbon button Cut \"Set First Used Cue\" needs 76 x 28, has 76 x 20");
    EXPECT_TRUE(misfits[1].startsWith("window/ribbon part 3 \"Console\" needs ")) << misfits[1].toStdString();
    EXPECT_FALSE(CaptionsFit(&window));
}

} // namespace
