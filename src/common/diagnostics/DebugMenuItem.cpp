/*
 * Connects Debug menu entries to functions registered by tag. SetAction fills a table shared by
 * all entries, and Event_Action looks up its own tag there when the entry is chosen, so actions
 * can be registered or replaced after the menu is built.
 */
#include "common/diagnostics/DebugMenuItem.h"

#include <QHash>
#include <QStringList>

namespace {

QHash<QString, std::function<void()>>& actions()
{
    static QHash<QString, std::function<void()>> a;
    return a;
}

} // namespace

const QStringList& DebugMenuItem::Tags()
{
    static const QStringList tags{QStringLiteral("System Information"),
                                  QStringLiteral("Cue List Command"),
                                  QStringLiteral("Preset Doc Command"),
                                  QStringLiteral("Lua Script"),
                                  QStringLiteral("Telnet Terminal"),
                                  QStringLiteral("Web Server"),
                                  QStringLiteral("Timecode"),
                                  QStringLiteral("Database"),
                                  QStringLiteral("Counting"),
                                  QStringLiteral("EOS"),
                                  QStringLiteral("Hog4"),
                                  QStringLiteral("Vx76 XML...")};
    return tags;
}

void DebugMenuItem::SetAction(const QString& tag, std::function<void()> action)
{
    // An empty function removes the tag's entry; a second function for the same tag replaces the
    // first.
    if (action)
        actions().insert(tag, std::move(action));
    else
        actions().remove(tag);
}

bool DebugMenuItem::Event_Action()
{
    const QString tag = Tag.toString();
    // An action registered under a tag outside Tags() is never run. The function is copied out of
    // the table, so it may change its own registration while running.
    if (Tags().contains(tag))
        if (const auto action = actions().value(tag))
            action();
    return false;
}
