/*
 * Carries out the action a menu item's tag names, through callbacks kept in one process-wide host;
 * a callback that is not set is skipped. The triggers entry is a toggle: each click rewrites its
 * text, tag and check mark, so the next click takes the opposite branch.
 */
#include "scripting/ScriptMenuItem.h"

namespace {

ScriptMenuItem::Host& host()
{
    static ScriptMenuItem::Host h;
    return h;
}

} // namespace

void ScriptMenuItem::SetHost(Host h) { host() = std::move(h); }

void ScriptMenuItem::Event_EnableMenu() { Enabled = host().DocumentOpen && host().DocumentOpen(); }

bool ScriptMenuItem::Event_Action()
{
    const QString tag = Tag.toString();
    const Host& h = host();
    // The index is read back from the tag only when it names a script that
    // is in the list now.
    for (int i = 0; h.ScriptCount && i < h.ScriptCount(); ++i) {
        // Only the exact text matches: with three scripts "Script:2" runs index 2, while
        // "Script:3" and "Script:02" run nothing.
        if (tag == QStringLiteral("Script:") + QString::number(i)) {
            if (h.RunScriptByIndex)
                h.RunScriptByIndex(int(tag.section(QLatin1Char(':'), 1, 1).toDouble()), false);
            break;
        }
    }
    if (tag == QLatin1String("ScriptEditor")) {
        if (h.OpenWindow)
            h.OpenWindow(QStringLiteral("dlogScriptEditor"));
    } else if (tag == QLatin1String("ManageScripts")) {
        // The order of the conditions matters: the window opens first, and the menu is rebuilt
        // only when its answer converts to true.
        if (h.OpenWindow && h.OpenWindow(QStringLiteral("dlogManageScripts")).toBool() && h.BuildScriptsMenu)
            h.BuildScriptsMenu();
    } else if (tag == QLatin1String("ReloadScripts")) {
        if (h.ReloadScripts)
            h.ReloadScripts();
    } else if (tag == QLatin1String("ScriptTriggersEnabled")) {
        if (h.SetScriptTriggersEnabled)
            h.SetScriptTriggersEnabled(false);
        Text = QStringLiteral("Script Triggers Disabled");
        Tag = QStringLiteral("ScriptTriggersDisabled");
        Checked = false;
    } else if (tag == QLatin1String("ScriptTriggersDisabled")) {
        if (h.SetScriptTriggersEnabled)
            h.SetScriptTriggersEnabled(true);
        Text = QStringLiteral("Script Triggers Enabled");
        Tag = QStringLiteral("ScriptTriggersEnabled");
        Checked = true;
    }
    return true;
}
