/*
 * Registers window factories and callbacks that capture the application by reference, so it must
 * outlive them.
 */
#include "app/AppScriptWindows.h"

#include "platform/desktop/DialogOwner.h"

#include "app/App.h"
#include "app/AppScriptDeviceLinks.h"
#include "app/AppWindows.h"
#include "mainwindow/windMain.h"
#include "scripting/CScript.h"
#include "scripting/ScriptDeviceCommands.h"
#include "scripting/dlogManageScripts.h"
#include "scripting/dlogScriptEditor.h"

namespace AppScriptWindows {

void Install(App& app)
{
    // Static because SetLinks receives its address, which has to stay valid after this function
    // returns. It is built once, so a later call with another application would still use the
    // first.
    static AppScriptDeviceLinks links(app);
    ScriptDeviceCommands::SetLinks(&links);

    AppWindows::SetFactory(QStringLiteral("dlogManageScripts"), [&app](const QVariantList&) {
        dlogManageScripts dialog(app.mScriptArray, DialogOwner::Shown(app.mDocument.data()));
        return QVariant(dialog.ShowDialog());
    });
    AppWindows::SetFactory(QStringLiteral("dlogScriptEditor"), [](const QVariantList&) {
        // Created without a parent and shown without waiting, so the factory returns while the
        // editor is open.
        auto* editor = new dlogScriptEditor();
        editor->show();
        return QVariant(true);
    });

    dlogScriptEditor::Host editorHost;
    editorHost.AppendScript = [&app](std::shared_ptr<CScript> script) {
        app.mScriptArray.append(std::move(script));
        // The index of the script just appended: with three scripts already listed, the size
        // becomes 4 and the answer is 3.
        return int64_t(app.mScriptArray.size() - 1);
    };
    editorHost.RunScriptByIndex = [&app](int64_t index, bool quiet) { app.RunScriptByIndex(index, quiet); };
    // Compares shared pointers, so it removes the entry for this very object, not one with equal
    // content.
    editorHost.RemoveScript = [&app](const std::shared_ptr<CScript>& script) { app.mScriptArray.removeOne(script); };
    dlogScriptEditor::SetHost(std::move(editorHost));
}

} // namespace AppScriptWindows
