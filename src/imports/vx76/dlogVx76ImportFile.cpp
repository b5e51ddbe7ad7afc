/*
 * Builds a fixed-size dialog of six check boxes and turns its buttons into named actions. Both the
 * buttons and outside callers go through UserActionDispatch, so a click and an action by name take
 * the same path. Confirming copies the boxes into the shared import options and sets the flag that
 * ShowDialog returns once exec() ends.
 */
#include "imports/vx76/dlogVx76ImportFile.h"

#include "common/modMessages.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

dlogVx76ImportFile::dlogVx76ImportFile(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogVx76ImportFile"));
    setWindowTitle(QStringLiteral("Import Vx76 XML File"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    // The layout is in fixed pixels: OK ends at 180 + 80 = 260, level with the group's right edge
    // at 20 + 240.
    WindowFrame::Fixed(this, QSize(280, 318));
    grpbImport = new QGroupBox(QStringLiteral("Import"), this);
    grpbImport->setObjectName(QStringLiteral("grpbImport"));
    grpbImport->setGeometry(20, 14, 240, 252);
    // The boxes sit at window positions; the group's origin is its own corner.
    auto box = [this](const char* name, const char* caption, int top) {
        auto* b = new QCheckBox(QString::fromLatin1(caption), grpbImport);
        b->setObjectName(QLatin1String(name));
        // Subtracting the group's corner (20, 14) turns window positions into group positions: the
        // Patch box at window (40, 50) lands at (20, 36) inside the group.
        b->setGeometry(40 - 20, top - 14, 192, 20);
        b->setChecked(true);
        return b;
    };
    ckbxImportPatch = box("ckbxImportPatch", "Patch", 50);
    ckbxImportGroups = box("ckbxImportGroups", "Groups", 82);
    ckbxImportPresets = box("ckbxImportPresets", "Presets", 114);
    ckbxImportColorPalettes = box("ckbxImportColorPalettes", "Color Palettes", 146);
    ckbxImportBeamPalettes = box("ckbxImportBeamPalettes", "Beam Palettes", 178);
    ckbxImportCueData = box("ckbxImportCueData", "Cue Data", 210);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(180, 278, 80, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(88, 278, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);
    connect(pushOK, &QPushButton::clicked, this, &dlogVx76ImportFile::pushOK_Action);
    connect(pushCancel, &QPushButton::clicked, this, &dlogVx76ImportFile::pushCancel_Action);
    // The close box reaches reject(): Cancel.
}

void dlogVx76ImportFile::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once, and a second swap would undo the first, so the opening
    // step runs on the first show only.
    if (!mOpened) {
        mOpened = true;
        Event_Open();
    }
}

void dlogVx76ImportFile::Event_Open() { SwapButtonPositions(pushOK, pushCancel); }

bool dlogVx76ImportFile::ShowDialog()
{
    // Cleared on each call, so an earlier OK cannot answer for this one; a close that skips
    // Action_ConfirmDialog leaves it false.
    mDialogConfirmed = false;
    exec();
    return mDialogConfirmed;
}

void dlogVx76ImportFile::UserActionDispatch(const QString& action, const QString&)
{
    if (fw::TextEquals(action, QStringLiteral("Confirm Dialog")))
        Action_ConfirmDialog();
    else if (fw::TextEquals(action, QStringLiteral("Cancel Dialog")))
        Action_CancelDialog();
}

void dlogVx76ImportFile::pushOK_Action() { UserActionDispatch(QStringLiteral("Confirm Dialog")); }

void dlogVx76ImportFile::pushCancel_Action() { UserActionDispatch(QStringLiteral("Cancel Dialog")); }

void dlogVx76ImportFile::Action_ConfirmDialog()
{
    // A reference to the one set of options the program shares, so these writes outlive the dialog
    // and are picked up by the next import that starts.
    Vx76DocumentImportOptions& options = modVx76DocumentImport::Options();
    options.ImportPatch = ckbxImportPatch->isChecked();
    options.ImportGroups = ckbxImportGroups->isChecked();
    options.ImportPresets = ckbxImportPresets->isChecked();
    options.ImportColorPalettes = ckbxImportColorPalettes->isChecked();
    options.ImportBeamPalettes = ckbxImportBeamPalettes->isChecked();
    options.ImportCueData = ckbxImportCueData->isChecked();
    mDialogConfirmed = true;
    accept();
}

void dlogVx76ImportFile::Action_CancelDialog() { reject(); }
