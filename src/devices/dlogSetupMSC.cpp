#include "devices/dlogSetupMSC.h"

#include "common/modMessages.h"
#include "common/preferences/modPreferences.h"
#include "devices/modMSC_EthernetGMA.h"
#include "devices/modMSC_MIDI.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/PlacedWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlogSetupMSC::dlogSetupMSC(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogSetupMSC"));
    setWindowTitle(QStringLiteral("Configure MIDI Show Control"));
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::NoBoxes, WindowFrame::Within::Parent);
    WindowFrame::Fixed(this, QSize(376, 216));

    PlacedLabel(this, "Label1", QStringLiteral("Configure MIDI Show Control"), Qt::AlignHCenter, QRect(20, 15, 336, 20));
    PlacedLabel(this, "Label5", QStringLiteral("MIDI Port :"), Qt::AlignRight, QRect(33, 46, 75, 20));
    popmMIDIPort = Placed(new QComboBox(this), "popmMIDIPort", QRect(120, 47, 236, 20));
    PlacedLabel(this, "Label2", QStringLiteral("Device ID :"), Qt::AlignRight, QRect(33, 79, 75, 20));
    textDeviceID = new QLineEdit(this);
    textDeviceID->setObjectName(QStringLiteral("textDeviceID"));
    textDeviceID->setGeometry(120, 78, 80, 22);
    PlacedLabel(this, "Label3", QStringLiteral("Group ID :"), Qt::AlignRight, QRect(33, 112, 75, 20));
    popmGroupID = Placed(new QComboBox(this), "popmGroupID", QRect(120, 112, 80, 20));
    popmGroupID->addItem(QStringLiteral("None"));
    for (int i = 1; i <= 15; ++i)
        popmGroupID->addItem(QString::number(i));
    PlacedLabel(this, "Label4", QStringLiteral("Command Format"), Qt::AlignRight, QRect(33, 144, 123, 20));
    popmCommandFormat = Placed(new QComboBox(this), "popmCommandFormat", QRect(168, 144, 188, 20));
    lablEtherPort = PlacedLabel(this, "lablEtherPort", QStringLiteral("Port :"), Qt::AlignRight, QRect(33, 175, 43, 20));
    textEtherPort = new QLineEdit(QString::number(modMSC_EthernetGMA::kDefaultPort), this);
    textEtherPort->setObjectName(QStringLiteral("textEtherPort"));
    textEtherPort->setGeometry(81, 174, 55, 22);
    EnableEthernetControls(false);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(184, 176, 80, 20);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(276, 176, 80, 20);

    setTabOrder(popmMIDIPort, textDeviceID);
    setTabOrder(textDeviceID, popmCommandFormat);
    setTabOrder(popmCommandFormat, pushCancel);
    setTabOrder(pushCancel, pushOK);
    setTabOrder(pushOK, popmGroupID);
    setTabOrder(popmGroupID, textEtherPort);

    connect(popmMIDIPort, &QComboBox::currentIndexChanged, this,
            [this] { EnableEthernetControls(popmMIDIPort->currentText() == kEthernetGrandMA()); });
    connect(pushOK, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogSetupMSC.pushOK_Action"), [this] { Action_Confirm(); }));
    connect(pushCancel, &QPushButton::clicked, this, &QDialog::reject);
    DialogKeys::Set(this, pushOK, pushCancel);
    Event_Open();
}

void dlogSetupMSC::Event_Open() { SwapButtonPositions(pushOK, pushCancel); }

void dlogSetupMSC::Fill()
{
    textDeviceID->setText(QString::number(modPreferences::pMSC_DeviceID));
    const int64_t group = modPreferences::pMSC_GroupID;
    // A group outside 112-126 (an edited preferences file) has no row.
    popmGroupID->setCurrentIndex(group >= 112 && group <= 126 ? int(group - 111) : 0);
    PopulateMIDIPortMenu();
    PopulateCommandFormatMenu();
}

void dlogSetupMSC::ShowDialog()
{
    Fill();
    exec();
}

void dlogSetupMSC::PopulateMIDIPortMenu()
{
    modMSC_MIDI::BuildPortPopupMenu(popmMIDIPort);
    const int selected = popmMIDIPort->currentIndex();
    popmMIDIPort->insertSeparator(popmMIDIPort->count());
    popmMIDIPort->addItem(kEthernetGrandMA());
    if (modPreferences::pMSC_MIDIPortName == kEthernetGrandMA())
        popmMIDIPort->setCurrentIndex(popmMIDIPort->count() - 1);
    else
        popmMIDIPort->setCurrentIndex(selected);
}

void dlogSetupMSC::PopulateCommandFormatMenu()
{
    popmCommandFormat->clear();
    popmCommandFormat->addItems({kCOMMAND_FORMAT_LIGHTING(), kCOMMAND_FORMAT_MOVING_LIGHTS(), kCOMMAND_FORMAT_ALL_CALL()});
    const int64_t format = modPreferences::pMSC_CommandFormat;
    popmCommandFormat->setCurrentIndex(format == 2 ? 1 : (format == 127 ? 2 : 0));
}

void dlogSetupMSC::EnableEthernetControls(bool show)
{
    lablEtherPort->setVisible(show);
    textEtherPort->setVisible(show);
}

void dlogSetupMSC::Action_Confirm()
{
    const int64_t id = fw::ValInt(textDeviceID->text());
    const bool idRefused = id < 0 || id > 111;
    if (idRefused)
        Prompts::instance().MsgBox(QStringLiteral("Device ID must be between 0 and 111."));
    else
        modPreferences::pMSC_DeviceID = id;

    const int group = popmGroupID->currentIndex();
    modPreferences::pMSC_GroupID = group <= 0 ? 0 : group + 111;

    const QString format = popmCommandFormat->currentText();
    if (format == kCOMMAND_FORMAT_LIGHTING())
        modPreferences::pMSC_CommandFormat = 1;
    else if (format == kCOMMAND_FORMAT_MOVING_LIGHTS())
        modPreferences::pMSC_CommandFormat = 2;
    else if (format == kCOMMAND_FORMAT_ALL_CALL())
        modPreferences::pMSC_CommandFormat = 127;

    if (idRefused)
        return;

    const QString port = popmMIDIPort->currentText();
    if (port != kEthernetGrandMA()) {
        modMSC_EthernetGMA::Close();
        modMSC_MIDI::OpenMidiPort(port);
        modPreferences::pMSC_MIDIPortName
            = port.compare(modMSC_MIDI::kMIDI_PORT_NONE(), Qt::CaseInsensitive) == 0 ? QString() : port;
    } else {
        modMSC_MIDI::Close();
        modMSC_EthernetGMA::Open(textEtherPort->text());
        modPreferences::pMSC_MIDIPortName = kEthernetGrandMA();
    }
    accept();
}
