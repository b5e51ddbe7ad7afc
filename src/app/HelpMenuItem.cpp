/*
 * Turns the menu item's tag into one action: the fixed web address, or a local path handed to the
 * desktop. Event_Action tests for the web tag first, because that word would fail the path test
 * below it.
 */
#include "app/HelpMenuItem.h"

#include "common/modAppGlobals.h"
#include "platform/files/FolderItem.h"
#include "platform/prompts/Prompts.h"
#include "platform/desktop/SystemLinks.h"

#include <QDir>
#include <QUrl>

QString HelpMenuItem::OnlineUserGuideAddress()
{
    return QStringLiteral("https://help.kelm.com/manuals/kelm/orv/14/en/topic/orvane");
}

bool HelpMenuItem::Event_Action()
{
    const QString tag = Tag.toString();
    if (tag == QLatin1String("web")) {
        SystemLinks::ShowURL(QUrl(OnlineUserGuideAddress()));
        return true;
    }
    // A relative tag such as "help/a.pdf" stops here with the message and false.
    if (tag.isEmpty() || !QDir::isAbsolutePath(tag) || tag.contains(QChar(0))) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to open help file"));
        return false;
    }
    const FolderItem entry(tag);
    if (!entry.Exists())
        return true;
    if (!SystemLinks::ShowURL(QUrl::fromLocalFile(entry.NativePath())))
        modAppGlobals::WriteDebugLog(
            QStringLiteral("HelpMenuItem failed Launch command error: ") + QString::number(int(FolderItem::AccessDenied)), true);
    return true;
}
