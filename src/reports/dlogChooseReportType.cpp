/*
 * Runs a small modal picker whose popup shows captions while the matching report type keys travel
 * as item data. The constructor lays out the controls and has Event_Open fill the popup as its
 * last step. The button handlers write mSelectedReportType before they close the dialog, because
 * ShowDialog returns that text as soon as the modal run ends.
 */
#include "reports/dlogChooseReportType.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/modMessages.h"
#include "reports/kit/MenuTags.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

dlogChooseReportType::dlogChooseReportType(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogChooseReportType"));
    setWindowTitle(QStringLiteral("Choose Report Type"));
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(488, 124));

    lablDescription = new QLabel(QStringLiteral("Choose the type of data you would like to create a report template on."), this);
    lablDescription->setObjectName(QStringLiteral("lablDescription"));
    lablDescription->setGeometry(20, 20, 448, 20);
    lablDescription->setAlignment(Qt::AlignCenter);

    popmReportTypes = new QComboBox(this);
    popmReportTypes->setObjectName(QStringLiteral("popmReportTypes"));
    popmReportTypes->setGeometry(144, 52, 200, 20);

    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(388, 84, 80, 20);

    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(296, 84, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);

    setTabOrder(popmReportTypes, pushOK);
    setTabOrder(pushOK, pushCancel);
    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    // Comes last because it works on both buttons and the popup, which must exist by then.
    Event_Open();
}

void dlogChooseReportType::Event_Open()
{
    modMessages::SwapButtonPositions(pushOK, pushCancel);
    BuildPopupMenu();
}

void dlogChooseReportType::BuildPopupMenu()
{
    // Caption first, key second: a user who picks "Wheel Load" gets "wheel_load" back from
    // ShowDialog.
    static const char* const kRows[][2] = {{"Rig Data", "rig_data"},
                                           {"Positions", "positions"},
                                           {"Wheel Load", "wheel_load"},
                                           {"Cue List", "cue_list"},
                                           {"Preset Documentation", "preset_doc"},
                                           {"Channel Usage", "channel_usage"},
                                           {"Timecode", "timecode"}};
    popmReportTypes->clear();
    for (const auto& row : kRows)
        AddRowWithTag(popmReportTypes, QString::fromLatin1(row[0]), QString::fromLatin1(row[1]));
    // Qt selects the first row added to an empty combo box; without this reset, OK on an untouched
    // popup would answer "rig_data".
    popmReportTypes->setCurrentIndex(-1);
}

QString dlogChooseReportType::ShowDialog()
{
    // The result code is not needed, since the text alone tells a choice from a cancel.
    exec();
    return mSelectedReportType;
}

void dlogChooseReportType::pushOK_Action()
{
    const int index = popmReportTypes->currentIndex();
    // Index -1 means no row is chosen and gives the same empty answer as Cancel.
    mSelectedReportType = index < 0 ? QString() : popmReportTypes->itemData(index).toString();
    accept();
}

void dlogChooseReportType::pushCancel_Action()
{
    mSelectedReportType.clear();
    reject();
}
