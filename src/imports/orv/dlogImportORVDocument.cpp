/*
 * Lets the user choose which sections of another show document to import, and passes the choice
 * back through a shared ImportSession. The constructor builds the fixed layout with the section
 * boxes disabled. Each ShowDialog call first sets the boxes from the session's mDocHas flags, so
 * these must be filled in beforehand, and then runs the dialog modally. OK copies the ticks into
 * the session's mImport flags, while Cancel leaves those flags as they were. The caller therefore
 * has to look at the returned bool before using them.
 */
#include "imports/orv/dlogImportORVDocument.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/modMessages.h"
#include "imports/orv/modORVImport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using modORVImport::ImportSession;

// The session is held by reference, not copied, so it must outlive the dialog.
dlogImportORVDocument::dlogImportORVDocument(ImportSession& session, QWidget* parent) : QDialog(parent), mSession(session)
{
    setObjectName(QStringLiteral("dlogImportORVDocument"));
    setWindowTitle(QStringLiteral("Document Import"));
    // A sheet over the window that opens it; over none it is modal to the
    // whole program.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    // The positions below are absolute and rely on this width: 20 left margin + 313 content + 20
    // right margin = 353.
    WindowFrame::Fixed(this, QSize(353, 432));

    // Builds one section box, owned by the dialog through its parent. It starts disabled because
    // what the document holds is only looked up in prepare().
    auto box = [this](const char* name, const char* caption, int left, int top, int width, const char* tip) {
        auto* b = new QCheckBox(QString::fromUtf8(caption), this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(left, top, width, 20);
        b->setToolTip(QString::fromUtf8(tip));
        b->setEnabled(false);
        return b;
    };
    auto label = [this](const char* name, const QString& text, int left, int top, int width, int height) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(left, top, width, height);
        return l;
    };
    lablTitle = label("lablTitle", QStringLiteral("Document Import"), 20, 20, 313, 20);
    lablTitle->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    ckbxRigData = box("ckbxRigData", "Rig Data", 20, 52, 313, "Only Rig Data channels and associated fixture profiles.");
    ckbxWheelLoads
        = box("ckbxWheelLoads", "Wheel Loads", 20, 84, 313, "Only fixture Wheel Loads, fixture profiles and gobos/colours.");
    // Shares its row with the merge box: 20 + 221 ends at 241, and a gap of 12 puts the next box
    // at 253.
    ckbxPresetDocumentation = box("ckbxPresetDocumentation", "Preset Documentation", 20, 116, 221,
                                  "Only Preset Documentation presets, photos, notes, custom sorts.");
    ckbxPresetDocumentationMerge = box("ckbxPresetDocumentationMerge", "Merge", 253, 116, 70,
                                       "Merge imported Preset Documentation data with existing Preset Documentation data.");
    ckbxCueListInfo = box("ckbxCueListInfo", "Cue List Info", 20, 148, 313,
                          "Only Cue List user created notes and photos. Note that the console cue list will not be imported.");
    ckbxConsoleData = box("ckbxConsoleData", "Console Data", 20, 180, 129, "Only all the console data.");
    // Created without text, since the console name depends on the document and is set on each
    // showing by prepare().
    lablConsoleDataInfo = label("lablConsoleDataInfo", QString(), 161, 180, 172, 20);
    lablConsoleDataInfo->setEnabled(false);
    // Grey in every state, the disabled one included.
    QPalette grey = lablConsoleDataInfo->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        grey.setColor(group, QPalette::WindowText, QColor(0x66, 0x66, 0x66));
    // palette() gave a copy, so the changed colours take effect only once it is set back on the
    // label.
    lablConsoleDataInfo->setPalette(grey);
    ckbxProductionInfo = box("ckbxProductionInfo", "Production Info", 20, 212, 313,
                             "Production information such as show title, logo, creative team etc.");
    ckbxConsoleFixtureProfiles = box("ckbxConsoleFixtureProfiles", "Patch Console Fixture Profiles", 20, 244, 313,
                                     "Console Fixture Profiles used to map the console patch to Rig Data fixtures.");
    ckbxReportTemplates = box("ckbxReportTemplates", "Document Report Templates", 20, 276, 313,
                              "Only Report templates saved in the show document.");
    ckbxPreferences = box("ckbxPreferences", "Document Preferences", 20, 308, 313, "Only the user document preferences.");
    lablNote = label("lablNote", QStringLiteral("Note that the imported data will replace existing data in the show document."),
                     20, 340, 313, 40);
    lablNote->setWordWrap(true);
    lablNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(161, 392, 80, 20);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(253, 392, 80, 20);
    connect(pushOK, &QPushButton::clicked, this, &dlogImportORVDocument::pushOK_Action);
    connect(pushCancel, &QPushButton::clicked, this, &dlogImportORVDocument::pushCancel_Action);
    DialogKeys::Set(this, pushOK, pushCancel);
    // The close box reaches reject(), which writes nothing.
    Event_Open();
}

// Called at the end of the constructor, as both buttons must exist and have their positions by
// then.
void dlogImportORVDocument::Event_Open() { SwapButtonPositions(pushOK, pushCancel); }

// Turns the session's console format number into the text beside the Console Data box. A number
// without a case, such as 5, gives an empty string, so the box stands there without a console
// name.
QString dlogImportORVDocument::ConsoleLabel(int64_t format)
{
    switch (format) {
    case 1: return QStringLiteral("(GrandMA 1)");
    case 2: return QStringLiteral("(Hog 2)");
    case 3: return QStringLiteral("(EOS)");
    case 4: return QStringLiteral("(GrandMA 2)");
    case 6: return QStringLiteral("(Vx76)");
    default: return QString();
    }
}

// Resets the dialog for the document now described by the session, so ticks from an earlier
// showing don't carry over.
void dlogImportORVDocument::prepare()
{
    // Pairs each section box with its availability flag; a new section needs an entry here and a
    // line in Action_ConfirmDialog. The merge box is handled separately because it has no flag of
    // its own.
    const std::pair<QCheckBox*, bool> sections[] = {
        {ckbxRigData, mSession.mDocHasRigData},
        {ckbxWheelLoads, mSession.mDocHasWheelLoads},
        {ckbxPresetDocumentation, mSession.mDocHasPresetDocumentation},
        {ckbxCueListInfo, mSession.mDocHasCueListInfo},
        {ckbxConsoleFixtureProfiles, mSession.mDocHasConsoleFixtureProfiles},
        {ckbxProductionInfo, mSession.mDocHasProductionInfo},
        {ckbxReportTemplates, mSession.mDocHasReportTemplates},
        {ckbxPreferences, mSession.mDocHasPreferences},
        {ckbxConsoleData, mSession.mDocHasConsoleData},
    };
    for (const auto& [box, available] : sections) {
        // Cleared even when the section is missing: a disabled box can't be ticked by the user, so
        // an absent section reads as false on OK.
        box->setChecked(false);
        box->setEnabled(available);
    }
    ckbxPresetDocumentationMerge->setChecked(false);
    // Depends on the document alone, not on the Preset Documentation tick, so the user can tick
    // Merge by itself; Action_ConfirmDialog deals with that case.
    ckbxPresetDocumentationMerge->setEnabled(mSession.mDocHasPresetDocumentation);
    lablConsoleDataInfo->setEnabled(mSession.mDocHasConsoleData);
    // Emptied when there is no console data, or the name from a previous document would stay
    // visible.
    lablConsoleDataInfo->setText(mSession.mDocHasConsoleData ? ConsoleLabel(mSession.mImportConsoleDataFormat) : QString());
}

bool dlogImportORVDocument::ShowDialog(QWidget* parent)
{
    // Reparenting hides a widget and, without the flags argument, would turn the dialog into a
    // plain child widget. It is therefore done only for a different parent, and the current window
    // flags are passed along.
    if (parent != parentWidget())
        setParent(parent, windowFlags());
    prepare();
    // Blocks until the dialog is closed; the button handlers run inside this call and have set
    // mDialogConfirmed by the time it returns.
    exec();
    return mDialogConfirmed;
}

void dlogImportORVDocument::pushOK_Action() { Action_ConfirmDialog(); }

void dlogImportORVDocument::pushCancel_Action() { Action_CancelDialog(); }

// Writes every import flag, the unticked ones as false, so nothing from an earlier choice remains.
// OK with no box ticked still counts as confirmed, with all flags false.
void dlogImportORVDocument::Action_ConfirmDialog()
{
    mSession.mImportRigData = ckbxRigData->isChecked();
    mSession.mImportWheelLoads = ckbxWheelLoads->isChecked();
    // The merge box counts only together with Preset Documentation.
    mSession.mImportPresetDocumentation = ckbxPresetDocumentation->isChecked();
    // With Merge ticked but Preset Documentation not, this gives true only for neither flag: both
    // end up false.
    mSession.mImportPresetDocumentationMerge = ckbxPresetDocumentation->isChecked() && ckbxPresetDocumentationMerge->isChecked();
    mSession.mImportCueListInfo = ckbxCueListInfo->isChecked();
    mSession.mImportConsoleFixtureProfiles = ckbxConsoleFixtureProfiles->isChecked();
    mSession.mImportProductionInfo = ckbxProductionInfo->isChecked();
    mSession.mImportReportTemplates = ckbxReportTemplates->isChecked();
    mSession.mImportPreferences = ckbxPreferences->isChecked();
    mSession.mImportConsoleData = ckbxConsoleData->isChecked();
    mDialogConfirmed = true;
    accept();
}

// Touches no import flag, so the session keeps the values it had before the dialog opened.
void dlogImportORVDocument::Action_CancelDialog()
{
    mDialogConfirmed = false;
    reject();
}
