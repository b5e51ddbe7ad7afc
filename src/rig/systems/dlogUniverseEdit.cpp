/*
 * Asks for a universe ID and a system and stores them as a new record in the Universes table,
 * directly and not through a command. The constructor builds the controls and lets Event_Open fill
 * the system popup; DisplayDialog remembers the universes dialog and runs modally. pushDone_Action
 * checks the entries, saves, has that dialog update its list and only then accepts, while a failed
 * check or save leaves the dialog open.
 */
#include "rig/systems/dlogUniverseEdit.h"

#include "commands/IDocumentWindow.h"
#include "common/controls/KEPopupMenu.h"
#include "common/text/modDMXAddress.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/ShowDBTools.h"
#include "platform/prompts/Prompts.h"
#include "records/rig/CUniverse.h"
#include "rig/systems/dlogUniverses.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlogUniverseEdit::dlogUniverseEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogUniverseEdit"));
    setWindowTitle(QStringLiteral("Add Universe"));
    // A sheet of the universes dialog, with no close box.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(263, 184));

    // Labels and fields share the tops 20, 50, 80 and 110, so each label stands level with its
    // field; the label boxes end at x = 100 and the fields begin at 110.
    const struct {
        QLabel** label;
        const char *name, *text;
        int top;
    } labels[] = {{&StaticText1, "StaticText1", "Universe ID :", 20},
                  {&StaticText2, "StaticText2", "System :", 50},
                  {&StaticText3, "StaticText3", "Device :", 80},
                  {&StaticText4, "StaticText4", "Output :", 110}};
    for (const auto& l : labels) {
        *l.label = new QLabel(QString::fromLatin1(l.text), this);
        (*l.label)->setObjectName(QString::fromLatin1(l.name));
        (*l.label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*l.label)->setGeometry(10, l.top, 90, 22);
    }
    editName = new QLineEdit(this);
    editName->setObjectName(QStringLiteral("editName"));
    editName->setGeometry(110, 20, 133, 22);
    const struct {
        KEPopupMenu** popup;
        const char* name;
        int top;
    } popups[] = {{&popmSystem, "popmSystem", 50}, {&popmDevice, "popmDevice", 80}, {&popmOutput, "popmOutput", 110}};
    for (const auto& p : popups) {
        *p.popup = new KEPopupMenu(this);
        (*p.popup)->setObjectName(QString::fromLatin1(p.name));
        (*p.popup)->setGeometry(110, p.top, 133, 22);
    }
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(71, 144, 80, 20);
    pushDone = new QPushButton(QStringLiteral("Done"), this);
    pushDone->setObjectName(QStringLiteral("pushDone"));
    pushDone->setGeometry(163, 144, 80, 20);
    // Return stores nothing: Done is not the default button. Escape cancels.
    DialogKeys::Set(this, nullptr, pushCancel);
    connect(pushDone, &QPushButton::clicked, this, [this] { pushDone_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    // Qt places the second widget right after the first, so the calls build one chain and must
    // stay in this order: name, system, Cancel, Done, device, output.
    setTabOrder(editName, popmSystem);
    setTabOrder(popmSystem, pushCancel);
    setTabOrder(pushCancel, pushDone);
    setTabOrder(pushDone, popmDevice);
    setTabOrder(popmDevice, popmOutput);
    Event_Open();
}

void dlogUniverseEdit::Event_Open()
{
    SwapButtonPositions(pushDone, pushCancel);
    popmSystem->clear();
    // In the table's row order, as stored.
    if (auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Systems"))) {
        // Each item shows the name but carries the System_Number as its data, which is what
        // pushDone_Action stores in the universe.
        for (; !rs->AfterLastRow(); rs->MoveNext())
            popmSystem->addItem(rs->FieldText(QStringLiteral("System_Name")),
                                QVariant::fromValue<qlonglong>(rs->Field(QStringLiteral("System_Number"))->IntegerValue()));
        rs->Close();
    }
    // No system is preselected, so pushDone_Action can insist on a choice.
    popmSystem->SetListIndexNoEvent(-1);
}

void dlogUniverseEdit::DisplayDialog(dlogUniverses* parent)
{
    // Kept before exec(), which returns only when the dialog ends: pushDone_Action runs during
    // that call and needs the pointer.
    mParent = parent;
    exec();
}

void dlogUniverseEdit::pushDone_Action()
{
    const QString text = editName->text();
    const int64_t universe = modDMXAddress::UniverseFromText(text);
    // A 0 from UniverseFromText is taken as text that names no universe. An empty field passes
    // this check and stores whatever the function returned for it.
    if (!text.isEmpty() && universe == 0) {
        Prompts::instance().MsgBox(QStringLiteral("Invalid Universe specifier."));
        editName->setFocus();
        return;
    }
    if (popmSystem->currentIndex() < 0) {
        Prompts::instance().MsgBox(QStringLiteral("No System specified."));
        return;
    }
    CUniverse record(ShowDBTools::GetShowDB(), QStringLiteral("Universes"));
    record.UniverseID = universe;
    record.UniverseSystemID = popmSystem->currentData().toLongLong();
    record.Save();
    // A universe the show refused is told and leaves the dialog open with the
    // entries, for Done to store it once the show is free.
    if (record.Error()) {
        Prompts::instance().MsgBox(record.ErrorMessage());
        return;
    }
    // Reached only after a successful save; without a parent the universe is stored and no list is
    // updated.
    if (mParent)
        mParent->UpdateUniverseList();
    accept();
}

void dlogUniverseEdit::pushCancel_Action() { reject(); }
