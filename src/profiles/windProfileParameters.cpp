/*
 * Modal dialog that names one DMX mode and waits to be closed. ShowModeEntry records the mode and
 * the profile's address, shows the mode in the label and runs the dialog; the profile itself is
 * not modified here.
 */
#include "profiles/windProfileParameters.h"

#include "common/modMessages.h"
#include "records/CFixtureProfile.h"

#include <QLabel>
#include <QPushButton>

windProfileParameters::windProfileParameters(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("windProfileParameters"));
    setWindowTitle(QStringLiteral("DMX Mode Parameters"));
    setFixedSize(360, 120);
    setModal(true);
    labelMode = new QLabel(this);
    labelMode->setObjectName(QStringLiteral("labelMode"));
    labelMode->setGeometry(20, 20, 320, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(170, 80, 80, 26);
    pushCancel->setAutoDefault(false);
    pushDone = new QPushButton(QStringLiteral("Done"), this);
    pushDone->setObjectName(QStringLiteral("pushDone"));
    pushDone->setGeometry(260, 80, 80, 26);
    pushDone->setAutoDefault(false);
    connect(pushDone, &QPushButton::clicked, this, &QDialog::accept);
    connect(pushCancel, &QPushButton::clicked, this, &QDialog::reject);
    modMessages::SwapButtonPositions(pushDone, pushCancel);
}

// The profile is kept as a pointer, not a copy, and stays set after the dialog closes, so
// Profile() may be used only while the caller's object lives. The result of exec is dropped: Done
// and Cancel look the same to the caller. The mode is not range-checked.
void windProfileParameters::ShowModeEntry(int64_t mode, CFixtureProfile& profile)
{
    mMode = mode;
    mProfile = &profile;
    labelMode->setText(QStringLiteral("DMX mode %1").arg(mode));
    exec();
}
