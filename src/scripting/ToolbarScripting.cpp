/*
 * Builds the script editor's row of buttons as QActions, with icons taken from a cache shared by
 * all instances. The order of the add calls fixes the index by which Item finds an action.
 */
#include "scripting/ToolbarScripting.h"

#include "platform/files/AppResources.h"

#include <QAction>
#include <QIcon>
#include <map>

namespace {

// The five pictures, loaded once and shared by every editor's toolbar.
const QIcon& icon(const char* imageSet)
{
    static std::map<QString, QIcon> icons;
    const QString name = QLatin1String(imageSet);
    auto it = icons.find(name);
    if (it == icons.end())
        it = icons.emplace(name, AppResources::Icon(name, true)).first;
    // The reference stays good after later insertions, since std::map does not move its elements.
    return it->second;
}

} // namespace

ToolbarScripting::ToolbarScripting(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("tbarScripting"));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setMovable(false);
    setIconSize(QSize(32, 32));
    auto button = [this](const char* name, const char* caption, const char* help, const char* picture) {
        QAction* a = addAction(icon(picture), QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(true);
        a->setToolTip(QString::fromLatin1(help));
        return a;
    };
    // Positions follow from this order: Open 0, Save 1, Save As 2, the separator 3, Run 4 and Stop
    // 5. An item inserted in between would shift those after it and make Count wrong.
    buttonOpen = button("buttonOpen", "Open", "Open script text file.", "Icon_ScriptingOpen");
    buttonSave = button("buttonSave", "Save", "Save script as text file.", "Icon_ScriptingSave");
    buttonSaveAs = button("buttonSaveAs", "Save As", "Save script as text file.", "Icon_ScriptingSaveAs");
    ToolItem4 = addSeparator();
    ToolItem4->setObjectName(QStringLiteral("ToolItem4"));
    ToolItem4->setText(QStringLiteral("Untitled"));
    buttonRun = button("buttonRun", "Run", "Run script.", "Icon_ScriptingRun");
    buttonStop = button("buttonStop", "Stop", "Stop script.", "Icon_ScriptingStop");
}

QAction* ToolbarScripting::Item(int index) const
{
    const QList<QAction*> items = actions();
    // The separator is an action too and takes up an index; -1 or 6 gives nullptr.
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}
