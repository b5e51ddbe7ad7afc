/*
 * Turns identifiers such as "Script 3" into button items and passes a press on by its index alone.
 * The script list is fetched anew for each identifier, so an item reflects the list at the moment
 * it was made.
 */
#include "scripting/ORVTouchBar.h"

#include "common/modAppGlobals.h"
#include "platform/text/FwText.h"
#include "scripting/CScript.h"

ORVTouchBar::ORVTouchBar(std::function<QList<std::shared_ptr<CScript>>()> scripts, std::function<void(int64_t)> runByIndex)
    : mScripts(std::move(scripts)), mRunByIndex(std::move(runByIndex))
{}

int64_t ORVTouchBar::IdentifierIndex(const QString& identifier)
{
    // Two blanks in a row leave the second piece empty, so a number after them is not read.
    return fw::ValInt(identifier.split(QLatin1Char(' ')).value(1));
}

const ORVTouchBar::Item* ORVTouchBar::makeItemForIdentifier(const QString& identifier)
{
    modAppGlobals::WriteDebugLog(QStringLiteral("ORVTouchBar.makeItemForIdentifier: ") + identifier, true);
    if (!identifier.contains(QLatin1String("Script"), Qt::CaseInsensitive))
        return nullptr;
    const int64_t index = IdentifierIndex(identifier);
    const QList<std::shared_ptr<CScript>> scripts = mScripts ? mScripts() : QList<std::shared_ptr<CScript>>();
    if (index < 0 || index >= scripts.size())
        return nullptr;
    const std::shared_ptr<CScript>& script = scripts.at(index);
    if (!script || script->TriggerType != CScript::TriggerTouchBar)
        return nullptr;
    // A deque's push_back moves no existing element, which the returned pointer relies on. A
    // repeated identifier adds another item.
    Items.push_back({identifier, QStringLiteral("Script Item"), script->TriggerValueString, index});
    return &Items.back();
}

void ORVTouchBar::ButtonAction(int64_t scriptIndex)
{
    if (scriptIndex >= 0 && mRunByIndex)
        mRunByIndex(scriptIndex);
}
