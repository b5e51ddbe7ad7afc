#include "commands/CommandBase.h"

#include "platform/text/FwText.h"

#include <QDateTime>

#include <pwd.h>
#include <unistd.h>

namespace {
// The local time to the second. Turning the clock into local time reads the
// time zone each time; an import makes thousands of commands within one
// second, so the text of the last second is kept for the next command.
QString nowText()
{
    thread_local qint64 lastSecond = -1;
    thread_local QString lastText;
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (second != lastSecond) {
        lastText = QDateTime::fromSecsSinceEpoch(second).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        lastSecond = second;
    }
    return lastText;
}
} // namespace

QString CommandBase::CurrentUserName()
{
    const QByteArray env = qgetenv("USER");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    // The account of the process does not change, and its lookup reads the
    // user database each time: every command of a big import asks.
    static const QString account = [] {
        const passwd* pw = getpwuid(getuid());
        return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
    }();
    return account;
}

CommandBase::CommandBase(const QString& actionText)
{
    mCommandActionString = actionText;
    mUser = CurrentUserName();
    mTimeStamp = nowText();
}

QString CommandBase::Debug_GetDebugString() const
{
    return QStringLiteral("DEBUG - ") + mTimeStamp + QStringLiteral(" Command: ") + mCommandActionString
           + QStringLiteral(" User : ") + mUser;
}

void CommandBase::ErrorMsg(const QString& message)
{
    mErrorString += message + fw::EndOfLine();
    mErrorOccurred = true;
}

void CommandBase::ClearErrorState()
{
    mErrorString.clear();
    mErrorOccurred = false;
}
