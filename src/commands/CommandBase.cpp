#include "commands/CommandBase.h"

#include <QDateTime>

#include <pwd.h>
#include <unistd.h>

namespace {
// Error texts end with the Windows line end the stored logs and dialogs expect.
const QString kEndOfLine = QStringLiteral("\r\n");
} // namespace

QString CommandBase::CurrentUserName()
{
    const QByteArray env = qgetenv("USER");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    if (const passwd* pw = getpwuid(getuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return QString();
}

CommandBase::CommandBase(const QString& actionText)
{
    const QDateTime now = QDateTime::currentDateTime();
    mCommandActionString = actionText;
    mUser = CurrentUserName();
    mTimeStamp = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString CommandBase::Debug_GetDebugString() const
{
    return QStringLiteral("DEBUG - ") + mTimeStamp + QStringLiteral(" Command: ") + mCommandActionString
           + QStringLiteral(" User : ") + mUser;
}

void CommandBase::ErrorMsg(const QString& message)
{
    mErrorString += message + kEndOfLine;
    mErrorOccurred = true;
}

void CommandBase::ClearErrorState()
{
    mErrorString.clear();
    mErrorOccurred = false;
}
