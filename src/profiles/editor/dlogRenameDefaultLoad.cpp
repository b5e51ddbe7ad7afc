/*
 * Asks for a load name and stays open until the name is acceptable or the user gives up.
 * pushOK_Action checks the text and closes the dialog by accept just when it passes; the ways out
 * without a name go through reject, which is overridden here. Both leave their outcome in
 * mReturnName, which ShowRenameDialog returns once exec is over, so an empty result means no name
 * was given.
 */
#include "profiles/editor/dlogRenameDefaultLoad.h"

#include "common/modMessages.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "profiles/editor/windDefaultWheelLoad.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Equality without regard to letter case: "NONE" and "none" both match "None".
bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

dlogRenameDefaultLoad::dlogRenameDefaultLoad(windDefaultWheelLoad* loadList) : QDialog(loadList), mLoadList(loadList)
{
    setObjectName(QStringLiteral("dlogRenameDefaultLoad"));
    setWindowTitle(QStringLiteral("Rename Load"));
    // A sheet of the default load list.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(300, 126));

    textTitle = new QLabel(QStringLiteral("Enter name for copied load."), this);
    textTitle->setObjectName(QStringLiteral("textTitle"));
    textTitle->setGeometry(20, 20, 260, 20);
    textTitle->setAlignment(Qt::AlignCenter);
    editName = new QLineEdit(this);
    editName->setObjectName(QStringLiteral("editName"));
    editName->setGeometry(20, 52, 260, 22);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(200, 86, 80, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(108, 86, 80, 20);
    setTabOrder(editName, pushOK);
    setTabOrder(pushOK, pushCancel);

    connect(pushOK, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogRenameDefaultLoad.pushOK_Action"), [this] { pushOK_Action(); }));
    connect(pushCancel, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogRenameDefaultLoad.pushCancel_Action"), [this] { reject(); }));
    DialogKeys::Set(this, pushOK, pushCancel);
    Event_Open();
}

dlogRenameDefaultLoad::~dlogRenameDefaultLoad() = default;

void dlogRenameDefaultLoad::Event_Open() { modMessages::SwapButtonPositions(pushOK, pushCancel); }

QString dlogRenameDefaultLoad::ShowRenameDialog()
{
    // Focus goes to the field before the modal loop starts, so the user can type at once.
    editName->setFocus();
    exec();
    return mReturnName;
}

void dlogRenameDefaultLoad::pushOK_Action()
{
    const QString name = editName->text();
    if (name.isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("Please provide a name."));
        // Returning without accept keeps the dialog open with the field as it is.
        return;
    }
    // The popups' own items are taken too: a load of that name would read
    // back as no default load, or open the load list.
    const bool taken = sameText(name, QStringLiteral("None")) || sameText(name, QStringLiteral("Edit..."))
                       || (mLoadList && mLoadList->IsDuplicateName(name));
    // With the load list gone the two reserved words are still refused, but there are no loads to
    // compare with.
    if (taken) {
        Prompts::instance().MsgBox(QStringLiteral("Gobo load name already exists.") + fw::EndOfLine()
                                   + QStringLiteral("Please try another name."));
        return;
    }
    mReturnName = name;
    accept();
}

// QDialog sends Escape and the close box here, and the Cancel button calls it too, so this one
// place empties the result.
void dlogRenameDefaultLoad::reject()
{
    mReturnName.clear();
    QDialog::reject();
}
