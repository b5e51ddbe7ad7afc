/*
 * Keeps a number field and a clickable switch bank showing the same number. A typed digit passes
 * eventFilter and editValue_KeyDown, and editValue_TextChange hands the number to the bank. The
 * bank answers through its posted AddressChanged, whose handler writes the field when the numbers
 * differ; a mouse press comes back the same way. mEventWasKey tells typing from the window's own
 * writes, which would otherwise go round again. A changed switch count or convention goes to the
 * bank first, and the field's number is then shown on it again.
 */
#include "rig/dipswitch/windDIPSwitchCalculator.h"

#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "rig/dipswitch/DIPSwitchControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Controls of a group box are laid out in window coordinates; Qt places them in the box's.
QRect inBox(const QRect& window, const QGroupBox* box) { return window.translated(-box->x(), -box->y()); }

// The box must already have its geometry, since inBox reads its position: (228, 39) in a box at
// (218, 14) becomes (10, 25).
QCheckBox* checkBox(QGroupBox* box, const char* name, const QString& caption, const QRect& place)
{
    auto* c = new QCheckBox(caption, box);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(inBox(place, box));
    return c;
}

QLabel* label(QGroupBox* box, const char* name, const QString& caption, const QRect& place)
{
    auto* l = new QLabel(caption, box);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(inBox(place, box));
    return l;
}

QComboBox* popup(QGroupBox* box, const char* name, const QStringList& items, const QString& tip, const QRect& place)
{
    auto* p = new QComboBox(box);
    p->setObjectName(QLatin1String(name));
    p->addItems(items);
    // The list must hold "9"; without it the popup would stay on its first item.
    p->setCurrentText(QStringLiteral("9"));
    p->setToolTip(tip);
    p->setGeometry(inBox(place, box));
    return p;
}

} // namespace

windDIPSwitchCalculator::windDIPSwitchCalculator(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("windDIPSwitchCalculator"));
    setWindowTitle(QStringLiteral("DIP Switch Calculator"));
    WindowFrame::Apply(this, WindowFrame::Kind::Document, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Fixed(this, QSize(587, 299));

    grpbDIPSwitch = new QGroupBox(QStringLiteral("DIP Switch Configuration"), this);
    grpbDIPSwitch->setObjectName(QStringLiteral("grpbDIPSwitch"));
    grpbDIPSwitch->setGeometry(218, 14, 349, 106);
    ckbxControlDIPAllOffIsOne
        = checkBox(grpbDIPSwitch, "ckbxControlDIPAllOffIsOne", QStringLiteral("All Off is 1"), QRect(228, 39, 106, 20));
    StaticText11 = label(grpbDIPSwitch, "StaticText11", QStringLiteral("Number of switches :"), QRect(346, 40, 137, 20));
    popmControlNumDIPSwitch
        = popup(grpbDIPSwitch, "popmControlNumDIPSwitch", {QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")},
                QStringLiteral("Number of switches on DIP switch."), QRect(486, 39, 67, 20));
    StaticText12 = label(grpbDIPSwitch, "StaticText12", QStringLiteral("Address switches :"), QRect(346, 65, 137, 20));
    popmControlNumDIPisAddress
        = popup(grpbDIPSwitch, "popmControlNumDIPisAddress",
                {QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")},
                QStringLiteral("Number of switches on DIP switch that are for setting the address or fixture number."),
                QRect(486, 64, 67, 20));
    ckbxOffIsOn = checkBox(grpbDIPSwitch, "ckbxOffIsOn", QStringLiteral("Off is On"), QRect(228, 63, 106, 20));
    ckbxShowValues = checkBox(grpbDIPSwitch, "ckbxShowValues", QStringLiteral("Show Values"), QRect(228, 87, 106, 20));

    DIPSwitchControl1 = new DIPSwitchControl(this);
    DIPSwitchControl1->setObjectName(QStringLiteral("DIPSwitchControl1"));
    DIPSwitchControl1->setGeometry(20, 132, 547, 147);
    DIPSwitchControl1->Interactive(true);

    GroupBox1 = new QGroupBox(QStringLiteral("Number"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(20, 14, 186, 106);
    editValue = new QLineEdit(GroupBox1);
    editValue->setObjectName(QStringLiteral("editValue"));
    editValue->setGeometry(inBox(QRect(73, 51, 80, 44), GroupBox1));
    // Three digits hold 512, the largest number the window writes, and limit typing to 999.
    editValue->setMaxLength(3);
    editValue->setAlignment(Qt::AlignCenter);
    QFont big = editValue->font();
    big.setPointSize(36);
    editValue->setFont(big);
    setFieldColour(false);
    editValue->installEventFilter(this);

    auto guarded = [](const char* where, auto work) { return EventGuard::Guarded(QString::fromLatin1(where), work); };
    // Connected after the popups are filled, so that their starting values do not run the handlers
    // during construction.
    connect(editValue, &QLineEdit::textChanged, this,
            guarded("windDIPSwitchCalculator.editValue_TextChange", [this] { editValue_TextChange(); }));
    // The control posted its first AddressChanged while being constructed, but delivery waits for
    // the event loop, so this connection still receives it.
    connect(DIPSwitchControl1, &DIPSwitchControl::AddressChanged, this,
            guarded("windDIPSwitchCalculator.DIPSwitchControl1_AddressChanged",
                    [this](qint64 address, bool overflow) { DIPSwitchControl1_AddressChanged(address, overflow); }));
    connect(popmControlNumDIPSwitch, &QComboBox::currentIndexChanged, this,
            guarded("windDIPSwitchCalculator.popmControlNumDIPSwitch_Change", [this] { popmControlNumDIPSwitch_Change(); }));
    connect(
        popmControlNumDIPisAddress, &QComboBox::currentIndexChanged, this,
        guarded("windDIPSwitchCalculator.popmControlNumDIPisAddress_Change", [this] { popmControlNumDIPisAddress_Change(); }));
    connect(ckbxControlDIPAllOffIsOne, &QCheckBox::toggled, this,
            guarded("windDIPSwitchCalculator.ckbxControlDIPAllOffIsOne_Action", [this] { ckbxControlDIPAllOffIsOne_Action(); }));
    connect(ckbxOffIsOn, &QCheckBox::toggled, this,
            guarded("windDIPSwitchCalculator.ckbxOffIsOn_Action", [this] { ckbxOffIsOn_Action(); }));
    connect(ckbxShowValues, &QCheckBox::toggled, this,
            guarded("windDIPSwitchCalculator.ckbxShowValues_Action", [this] { ckbxShowValues_Action(); }));
    Event_Open();
}

windDIPSwitchCalculator* windDIPSwitchCalculator::ImplicitInstance()
{
    // An open window is returned where it stands; once a closed one is deleted this is null, and a
    // new window is made and placed.
    static QPointer<windDIPSwitchCalculator> instance;
    if (!instance) {
        instance = new windDIPSwitchCalculator();
        WindowFrame::PlaceStaggered(instance);
    }
    return instance;
}

double windDIPSwitchCalculator::fieldNumber() const { return fw::Val(editValue->text()); }

void windDIPSwitchCalculator::setFieldColour(bool red)
{
    QPalette palette = editValue->palette();
    palette.setColor(QPalette::Text, red ? kRed : kBlack);
    // Base is fixed to white so that black and red text stay readable whatever the desktop's
    // colours.
    palette.setColor(QPalette::Base, Qt::white);
    editValue->setPalette(palette);
}

void windDIPSwitchCalculator::setField(const QString& text, bool red)
{
    // When the text changes, setText runs editValue_TextChange before it returns; the colour
    // follows so that the one asked for here stands.
    editValue->setText(text);
    setFieldColour(red);
}

void windDIPSwitchCalculator::configureFromPopups()
{
    DIPSwitchControl1->ConfigureDIPSwitchControl(fw::ValInt(popmControlNumDIPSwitch->currentText()),
                                                 fw::ValInt(popmControlNumDIPisAddress->currentText()));
}

void windDIPSwitchCalculator::Event_Open()
{
    configureFromPopups();
    DIPSwitchControl1->SetAllOffIsOne(ckbxControlDIPAllOffIsOne->isChecked());
    DIPSwitchControl1->SetOffIsOn(ckbxOffIsOn->isChecked());
}

bool windDIPSwitchCalculator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editValue || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Every key reaches the filter, Tab among them.
    QString character = key->text().left(1);
    // Named by key code, so that the test in editValue_KeyDown does not depend on the text the
    // event carries.
    if (key->key() == Qt::Key_Backspace)
        character = QChar(8);
    else if (key->key() == Qt::Key_Delete)
        character = QChar(127);
    return editValue_KeyDown(character);
}

bool windDIPSwitchCalculator::editValue_KeyDown(const QString& key)
{
    const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
    if ((code >= u'0' && code <= u'9') || code == 8 || code == 127) {
        // Set before the field handles the key, because textChanged is emitted while it does.
        // Returning false lets the key go on to the field.
        mEventWasKey = true;
        return false;
    }
    // Letters, signs, the decimal point, arrows, Tab and shortcuts such as the
    // paste key all stop here.
    return true;
}

void windDIPSwitchCalculator::editValue_TextChange()
{
    // Only a change that a let-through key caused reaches the bank; the
    // window's own writes and a paste without a key stay in the field.
    if (!mEventWasKey)
        return;
    // The bank's answer is posted, so it arrives after the lines below have run. With All Off is 1
    // unchecked, 600 turns red here; ten address switches then answer 512 with overflow, written
    // in red, while nine all go ON and answer 511, written in black.
    DIPSwitchControl1->DisplayAddress(int64_t(fieldNumber()));
    setFieldColour(fieldNumber() > 512);
    mEventWasKey = false;
}

void windDIPSwitchCalculator::DIPSwitchControl1_AddressChanged(int64_t address, bool overflow)
{
    setFieldColour(overflow);
    // Compared as numbers, so a field that already agrees keeps its text and caret; setText would
    // move the caret to the end.
    if (fieldNumber() != double(address))
        setField(QString::number(address), overflow);
}

void windDIPSwitchCalculator::popmControlNumDIPSwitch_Change()
{
    configureFromPopups();
    // New counts do not split the number again, so this call does. Both calls' posts merge into
    // one AddressChanged, which brings back what the bank can show.
    DIPSwitchControl1->DisplayAddress(int64_t(fieldNumber()));
}

void windDIPSwitchCalculator::ckbxControlDIPAllOffIsOne_Action()
{
    DIPSwitchControl1->SetAllOffIsOne(ckbxControlDIPAllOffIsOne->isChecked());
    DIPSwitchControl1->DisplayAddress(int64_t(fieldNumber()));
    // Read at once instead of waiting for AddressChanged. With nine address switches, 512 under
    // All Off is 1 has all nine ON; unchecking the box leaves them ON but worth 511, and the field
    // follows.
    const int64_t number = DIPSwitchControl1->GetSwitchAddress();
    if (number > 512)
        setField(QStringLiteral("512"), true);
    else
        setField(QString::number(number), false);
}

void windDIPSwitchCalculator::ckbxOffIsOn_Action()
{
    DIPSwitchControl1->SetOffIsOn(ckbxOffIsOn->isChecked());
    // SetOffIsOn asks for no repaint, so this call brings it; an ON knob moves from y 53 to y 98
    // or back.
    DIPSwitchControl1->DisplayAddress(int64_t(fieldNumber()));
}

void windDIPSwitchCalculator::ckbxShowValues_Action()
{
    // Both calls leave the switches alone and ask for a repaint, which also posts an
    // AddressChanged.
    if (ckbxShowValues->isChecked())
        DIPSwitchControl1->ShowDipValues();
    else
        DIPSwitchControl1->HideDIPValues();
}
