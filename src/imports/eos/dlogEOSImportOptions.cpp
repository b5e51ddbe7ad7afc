/*
 * Asks one yes-or-no import option in a modal dialog and keeps the answer in a process-wide flag.
 * ShowDialog copies the flag into the check box and blocks in exec() until the dialog closes. The
 * OK slot copies the box back first, so a caller that gets true can read the new choice from the
 * flag.
 */
#include "imports/eos/dlogEOSImportOptions.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace EOS_CONSOLE {

std::atomic<bool>& ImportSubsAsCues()
{
    // Built on the first call and off until an OK turns it on.
    static std::atomic<bool> flag{false};
    return flag;
}

} // namespace EOS_CONSOLE

dlogEOSImportOptions::dlogEOSImportOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogEOSImportOptions"));
    setWindowTitle(QStringLiteral("EOS Import Options"));
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(318, 124));

    lablTitle = new QLabel(QStringLiteral("EOS Import Options"), this);
    lablTitle->setObjectName(QStringLiteral("lablTitle"));
    lablTitle->setAlignment(Qt::AlignCenter);
    lablTitle->setGeometry(20, 20, 278, 20);
    ckbxImportSubsAsCues = new QCheckBox(QStringLiteral("Import Submasters as Cues"), this);
    ckbxImportSubsAsCues->setObjectName(QStringLiteral("ckbxImportSubsAsCues"));
    ckbxImportSubsAsCues->setGeometry(20, 52, 200, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(126, 84, 80, 20);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    // The right edge, 218 + 80 = 298, leaves a margin of 20 in the width of 318, as on the left.
    pushOK->setGeometry(218, 84, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);
    connect(pushOK, &QPushButton::clicked, this, &dlogEOSImportOptions::pushOK_Action);
    connect(pushCancel, &QPushButton::clicked, this, &dlogEOSImportOptions::pushCancel_Action);
}

bool dlogEOSImportOptions::ShowDialog()
{
    ckbxImportSubsAsCues->setChecked(EOS_CONSOLE::ImportSubsAsCues().load());
    // Cleared for each showing, so an earlier OK does not count and a close that runs neither slot
    // answers false.
    mOKClicked = false;
    exec();
    return mOKClicked;
}

void dlogEOSImportOptions::pushOK_Action()
{
    mOKClicked = true;
    EOS_CONSOLE::ImportSubsAsCues().store(ckbxImportSubsAsCues->isChecked());
    accept();
}

void dlogEOSImportOptions::pushCancel_Action()
{
    mOKClicked = false;
    reject();
}
