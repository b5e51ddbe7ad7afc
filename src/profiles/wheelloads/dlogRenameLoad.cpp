/*
 * Asks for a load's new name and hands it back as the result of ShowRenameLoadDialog. That call
 * keeps the old name and the caller's store step in members, then runs the dialog modally. OK
 * tests the name, runs the store step and only then sets returnString, which is copied out as the
 * dialog finishes.
 */
#include "profiles/wheelloads/dlogRenameLoad.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/prompts/Prompts.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "profiles/wheelloads/cntWheelLoad.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<dlogRenameLoad>& Instance()
{
    static QPointer<dlogRenameLoad> instance;
    return instance;
}

// Without a current document or its view no name counts as taken.
bool isDuplicateName(const QString& name)
{
    IWheelLoadDocument* doc = IWheelLoadDocument::Current();
    cntWheelLoad* view = doc ? doc->viewWheelLoad() : nullptr;
    return view && view->IsDuplicateName(name);
}

} // namespace

dlogRenameLoad* dlogRenameLoad::ImplicitInstance()
{
    if (!Instance())
        Instance() = new dlogRenameLoad();
    return Instance();
}

dlogRenameLoad::dlogRenameLoad() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("dlogRenameLoad"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Rename Load"));
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(300, 126));

    textTitle = new QLabel(QStringLiteral("New Name for Load."), this);
    textTitle->setObjectName(QStringLiteral("textTitle"));
    textTitle->setGeometry(20, 20, 260, 20);
    textTitle->setAlignment(Qt::AlignCenter);
    editName = new QLineEdit(this);
    editName->setObjectName(QStringLiteral("editName"));
    editName->setGeometry(20, 52, 260, 22);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(108, 86, 80, 20);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(200, 86, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);
    setTabOrder(editName, pushOK);
    setTabOrder(pushOK, pushCancel);

    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
}

QString dlogRenameLoad::ShowRenameLoadDialog(QWidget* parent, const QString& currentName, StoreName store)
{
    // Emptied first, so a close that runs neither button's handler still answers with empty text.
    returnString.clear();
    originalName = currentName;
    storeName = std::move(store);
    editName->setText(currentName);
    editName->selectAll();
    if (parent)
        setParent(parent, windowFlags());
    editName->setFocus();
    // Closing destroys the dialog (Escape and the close box too), so the answer is taken first.
    QString result;
    // The signal comes while the dialog still exists, and the local it writes to outlives exec,
    // which deletes the dialog before returning.
    connect(this, &QDialog::finished, this, [this, &result] { result = returnString; });
    exec();
    return result;
}

void dlogRenameLoad::pushOK_Action()
{
    const QString name = editName->text();
    if (name.isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("Please provide a name."));
        return;
    }
    // The load being renamed still holds its old name and would be found as its own duplicate.
    // Opened with "Spot A", the dialog takes "Spot A" or "spot a" untested, but looks up "Spot B".
    if (name.compare(originalName, Qt::CaseInsensitive) != 0 && isDuplicateName(name)) {
        Prompts::instance().MsgBox(QStringLiteral("Wheel load name already exists.") + QChar('\n')
                                   + QStringLiteral("Please try another name."));
        return;
    }
    // A name the show refused to store leaves the dialog open with it, for OK
    // to store it once the show is free.
    if (storeName && !storeName(name))
        return;
    // Set before accept, because the finished handler copies it while accept runs.
    returnString = name;
    accept();
}

void dlogRenameLoad::pushCancel_Action()
{
    returnString.clear();
    reject();
}
