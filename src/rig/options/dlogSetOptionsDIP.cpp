/*
 * Keeps a fixture's options and a bank of DIP switches in step, with the option array as the one
 * state both sides work from. DisplayOptionData turns the current choices into switch positions,
 * and UpdateFromDIPSwitch turns switch positions back into choices. A click arrives through
 * dipControl_MouseUp and UserActionDispatch, changes the array and asks for a repaint, which draws
 * the texts from the array again. Each of these paths asks BankSwitch which switch an option
 * belongs to, so they agree on which options take part.
 */
#include "rig/options/dlogSetOptionsDIP.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/text/modGeometry.h"
#include "common/modMessages.h"
#include "db/RecordSet.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/graphics/QPainterGraphics.h"
#include "records/profiles/CFixtureProfile.h"
#include "rig/dipswitch/DIPSwitchControl.h"
#include "rig/options/FixtureOptionState.h"

#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <functional>

namespace {

const QColor kChangedColour(255, 0, 255);
const QColor kDefaultColour(0, 0, 0);
constexpr double kTextPitch = 51;
constexpr double kTextBaseY = 174;

// The transparent canvas the option texts are drawn on.
class DIPTextCanvas : public QWidget {
public:
    explicit DIPTextCanvas(QWidget* parent) : QWidget(parent)
    {
        // Mouse events pass through the canvas to whatever lies beneath it, and it can't take the
        // keyboard focus from the controls.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    std::function<void(FwGraphics&)> Paint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A paint event can come before a painter has been assigned, and calling an empty
        // std::function would throw.
        if (!Paint)
            return;
        QPainter painter(this);
        QPainterGraphics g(painter, font());
        EventGuard::Run(QStringLiteral("dlogSetOptionsDIP.canvDIPText_Paint"), [&] { Paint(g); });
    }
};

// The lowest choice whose text is the word (letter case aside), 0 for none.
int64_t choiceNamed(const CProfileOption& option, const QString& word)
{
    // Choices are numbered from 1, which leaves 0 free to mean that nothing matched.
    for (int64_t n = 1; n <= CProfileOption::kChoiceCount; ++n)
        if (fw::TextEquals(option.GetChoiceString(n), word))
            return n;
    return 0;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    // Push buttons in a dialog are auto-default unless told otherwise, and Return would then press
    // whichever one has the focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace

dlogSetOptionsDIP::dlogSetOptionsDIP(QWidget* parent) : FixtureOptionsDialog(parent)
{
    setObjectName(QStringLiteral("dlogSetOptionsDIP"));
    setWindowTitle(QStringLiteral("Configure Fixture Options"));
    // A sheet over the window that opens it.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(790, 400));

    pushDone = button(this, "pushDone", QStringLiteral("Done"), QRect(690, 360, 80, 20));
    pushCancel = button(this, "pushCancel", QStringLiteral("Cancel"), QRect(598, 360, 80, 20));
    DialogKeys::Set(this, pushDone, pushCancel);
    bevlDefaults = button(this, "bevlDefaults", QStringLiteral("Reset to Defaults"), QRect(20, 360, 127, 22));
    dipControl = new DIPSwitchControl(this);
    dipControl->setObjectName(QStringLiteral("dipControl"));
    dipControl->setGeometry(122, 202, 547, 146);
    dipControl->Interactive(true);
    auto* canvas = new DIPTextCanvas(this);
    canvas->setObjectName(QStringLiteral("canvDIPText"));
    // Same left edge (122) and width (547) as the switch control, so a text column stays above its
    // switch; move or resize the two together.
    canvas->setGeometry(122, 14, 547, 176);
    canvas->Paint = [this](FwGraphics& g) { canvDIPText_Paint(g); };
    canvDIPText = canvas;

    // Binds a member function and its label into one slot, so each handler runs through EventGuard
    // under its own name.
    auto guarded = [this](const char* where, void (dlogSetOptionsDIP::*action)()) {
        return EventGuard::Guarded(QString::fromLatin1(where), [this, action] { (this->*action)(); });
    };
    connect(pushDone, &QPushButton::clicked, this,
            guarded("dlogSetOptionsDIP.pushDone_Action", &dlogSetOptionsDIP::pushDone_Action));
    connect(pushCancel, &QPushButton::clicked, this,
            guarded("dlogSetOptionsDIP.pushCancel_Action", &dlogSetOptionsDIP::pushCancel_Action));
    connect(bevlDefaults, &QPushButton::clicked, this,
            guarded("dlogSetOptionsDIP.bevlDefaults_Action", &dlogSetOptionsDIP::bevlDefaults_Action));
    connect(dipControl, &DIPSwitchControl::MouseUp, this,
            guarded("dlogSetOptionsDIP.dipControl_MouseUp", &dlogSetOptionsDIP::dipControl_MouseUp));
    // Comes last because it works on the two buttons created above.
    Event_Open();
}

void dlogSetOptionsDIP::Event_Open() { SwapButtonPositions(pushDone, pushCancel); }

void dlogSetOptionsDIP::ShowFixtureDIPOptionsDialog(QWidget* parent, const CFixtureProfile* profile, RecordSet* fixtures)
{
    ShowFor(parent, profile, fixtures);
}

void dlogSetOptionsDIP::BuildOptionArray()
{
    // The count is read again each time the options are built. Without a profile it is 0, and
    // BankSwitch then puts no option on the bank.
    FixtureOptionsDialog::BuildOptionArray();
    mNumDIPSwitches = mProfileObject ? fw::ValInt(mProfileObject->Options_NumberOfDIPSwitches) : 0;
}

// Typed values stay: only the choices go back.
void dlogSetOptionsDIP::ResetToDefaults() { ResetOptionsToDefaults(true); }

int64_t dlogSetOptionsDIP::BankSwitch(const CProfileOption& option) const
{
    if (!option.Option_IsDIPSwitch || option.Option_DIPIsInAddressDIP)
        return 0;
    // One reading for labels, display and clicks: "03" is switch 3.
    const int64_t n = fw::ValInt(option.Option_DIPSwitchNumber);
    // The smaller of the profile's count and the control's own limit. This also bounds the shift
    // in DisplayOptionData. With a count of 8, switch number 9 gives 0.
    const int64_t last = std::min<int64_t>(mNumDIPSwitches, DIPSwitchBank::kMaxSwitches);
    return n >= 1 && n <= last ? n : 0;
}

void dlogSetOptionsDIP::DisplayOptionData()
{
    // The bank gets its size before it is given a value to show.
    dipControl->ConfigureDIPSwitchControl(mNumDIPSwitches, mNumDIPSwitches);
    dipControl->SetAllOffIsOne(false);
    // One bit per switch, bit n - 1 for switch n: switches 1 and 3 on give 1 + 4 = 5. Options that
    // share a switch are combined, so one "ON" is enough to show it on. A current choice with any
    // other text leaves the bit clear.
    int64_t value = 0;
    for (const CProfileOption& option : mOptionArray) {
        const int64_t n = BankSwitch(option);
        if (n > 0 && fw::TextEquals(option.GetCurrentChoiceString(), QStringLiteral("ON")))
            value |= int64_t(1) << (n - 1);
    }
    dipControl->DisplayAddress(value);
    canvDIPText->update();
}

void dlogSetOptionsDIP::UpdateFromDIPSwitch()
{
    // Reads the whole bank, not just the switch that was clicked, because the handler isn't told
    // which one changed.
    for (CProfileOption& option : mOptionArray) {
        const int64_t n = BankSwitch(option);
        if (n == 0)
            continue;
        const int64_t choice = choiceNamed(option, dipControl->GetSwitchState(n) ? QStringLiteral("ON") : QStringLiteral("OFF"));
        // An option with no choice of the wanted name keeps the choice it has; storing 0 would
        // leave it without a valid one.
        if (choice > 0)
            option.mNonDB_CurrentChoice = choice;
    }
    canvDIPText->update();
}

void dlogSetOptionsDIP::canvDIPText_Paint(FwGraphics& g)
{
    // Nothing drawn is remembered between paints, so a changed choice needs only an update() of
    // the canvas to show.
    for (const CProfileOption& option : mOptionArray) {
        const int64_t n = BankSwitch(option);
        if (n > 0)
            DrawTextForSwitchNum(g, n, option.Option_Name, option.GetCurrentChoiceDescriptionString(),
                                 option.mNonDB_CurrentChoice != option.mNonDB_ProfileDefaultChoice);
    }
}

void dlogSetOptionsDIP::DrawTextForSwitchNum(FwGraphics& g, int64_t switchNumber, const QString& optionName,
                                             const QString& description, bool isChanged)
{
    const double turn = modGeometry::DegreesToRadians(270); // reads from bottom to top
    // Switch 1 starts at 0 and each further switch 51 to the right. Switch 3 gets 102, which puts
    // its name at 148 and its description beside it at 160.
    const double column = kTextPitch * double(switchNumber - 1);
    // Set once for both strings, so name and description share the colour.
    g.ForeColor(isChanged ? kChangedColour : kDefaultColour);
    g.TextFont(QStringLiteral("System"));
    g.TextSize(12);
    g.Bold(true);
    g.DrawRotatedString(optionName, column + 46, kTextBaseY, turn);
    g.TextSize(10);
    g.Bold(false);
    g.DrawRotatedString(description, column + 58, kTextBaseY, turn);
}

void dlogSetOptionsDIP::UserActionDispatch(const QString& action)
{
    // Only the switch change is handled here; the other actions go on to the base dialog.
    if (action == QLatin1String("DIP Changed"))
        UpdateFromDIPSwitch();
    else
        FixtureOptionsDialog::UserActionDispatch(action);
}

void dlogSetOptionsDIP::dipControl_MouseUp() { UserActionDispatch(QStringLiteral("DIP Changed")); }
