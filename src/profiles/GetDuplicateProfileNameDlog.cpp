/*
 * Asks for the name of a duplicated profile and refuses one that the library already has.
 * ImplicitInstance hands out one shared dialog, RunDialog shows it and returns the name, and the
 * two button actions set mResult before they close it. The dialog is destroyed by closing, so a
 * pointer to it must not be used after RunDialog.
 */
#include "profiles/GetDuplicateProfileNameDlog.h"

#include "common/modMessages.h"
#include "db/ProfileDBTools.h"
#include "platform/Prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<GetDuplicateProfileNameDlog>& Instance()
{
    // A QPointer turns null when the dialog is destroyed, which is how ImplicitInstance knows to
    // build a new one.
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
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(340, 120);
    auto* label = new QLabel(QStringLiteral("Enter name for duplicate profile."), this);
    label->setObjectName(QStringLiteral("StaticText1"));
    label->setGeometry(20, 14, 300, 20);
    editName = new QLineEdit(this);
    editName->setObjectName(QStringLiteral("editName"));
    editName->setGeometry(20, 42, 300, 22);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("pushOK"));
    ok->setGeometry(240, 80, 80, 24);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("pushCancel"));
    cancel->setGeometry(150, 80, 80, 24);
    // Without this, Cancel would become the default button when it has the focus, and Enter would
    // cancel.
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(cancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
}

QString GetDuplicateProfileNameDlog::RunDialog()
{
    // Closing destroys the dialog, so the answer is taken out first.
    QString result;
    connect(this, &QDialog::finished, this, [this, &result] { result = mResult; });
    exec();
    return result;
}

// A name already taken leaves the dialog open with the text as typed, so the user can change it.
void GetDuplicateProfileNameDlog::pushOK_Action()
{
    const QString name = editName->text();
    if (ProfileDBTools::IsProfileNameInLibrary(name)) {
        Prompts::instance().MsgBox(QStringLiteral("Profile name already exists.") + QChar('\n')
                                   + QStringLiteral("Please try another name"));
        return;
    }
    // Must come before accept, which emits finished at once and so makes RunDialog copy mResult.
    mResult = name;
    accept();
}

void GetDuplicateProfileNameDlog::pushCancel_Action()
{
    mResult.clear();
    reject();
}
