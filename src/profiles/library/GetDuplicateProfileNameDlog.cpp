#include "profiles/library/GetDuplicateProfileNameDlog.h"

#include "common/modMessages.h"
#include "db/ProfileDBTools.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/prompts/Prompts.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<GetDuplicateProfileNameDlog>& Instance()
{
    static QPointer<GetDuplicateProfileNameDlog> instance;
    return instance;
}

} // namespace

GetDuplicateProfileNameDlog* GetDuplicateProfileNameDlog::ImplicitInstance()
{
    if (!Instance())
        Instance() = new GetDuplicateProfileNameDlog();
    return Instance();
}

GetDuplicateProfileNameDlog::GetDuplicateProfileNameDlog() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("GetDuplicateProfileNameDlog"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A title bar without buttons: the dialog ends by OK, Cancel or Escape only.
    WindowFrame::Apply(this, WindowFrame::Kind::Modal, WindowFrame::NoBoxes);
    setWindowTitle(QStringLiteral("Untitled"));
    WindowFrame::Fixed(this, QSize(272, 120));
    auto* label = new QLabel(QStringLiteral("Enter name for duplicate profile."), this);
    label->setObjectName(QStringLiteral("StaticText1"));
    label->setGeometry(31, 14, 211, 20);
    editNewName = new QLineEdit(this);
    editNewName->setObjectName(QStringLiteral("editNewName"));
    editNewName->setGeometry(20, 46, 232, 22);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("pushOK"));
    ok->setGeometry(162, 80, 80, 20);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("pushCancel"));
    cancel->setGeometry(70, 80, 80, 20);
    setTabOrder(editNewName, ok);
    setTabOrder(ok, cancel);
    // Laid out with OK right of Cancel; the running dialog shows it left.
    modMessages::SwapButtonPositions(ok, cancel);
    connect(ok, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(cancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    DialogKeys::Set(this, ok, cancel);
}

QString GetDuplicateProfileNameDlog::RunDialog(StoreName store)
{
    mStore = std::move(store);
    // Closing destroys the dialog, so the answer is taken out first.
    QString result;
    connect(this, &QDialog::finished, this, [this, &result] { result = mResult; });
    DialogOwner::StandOver(this);
    exec();
    return result;
}

void GetDuplicateProfileNameDlog::pushOK_Action()
{
    const QString name = editNewName->text();
    if (ProfileDBTools::IsProfileNameInLibrary(name)) {
        Prompts::instance().MsgBox(QStringLiteral("Profile name already exists.") + QChar('\n')
                                   + QStringLiteral("Please try another name"));
        return;
    }
    // A duplicate the library refused leaves the dialog open with the name,
    // for OK to store it once the library is free.
    if (mStore && !mStore(name))
        return;
    mResult = name;
    accept();
}

void GetDuplicateProfileNameDlog::pushCancel_Action()
{
    mResult.clear();
    reject();
}
