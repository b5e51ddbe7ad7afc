#include "scripting/ToolbarScripting.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <map>

namespace {

// The five pictures, made once and shared by every editor's toolbar.
const QIcon& icon(QStyle::StandardPixmap which)
{
    static std::map<QStyle::StandardPixmap, QIcon> icons;
    auto it = icons.find(which);
    if (it == icons.end())
        it = icons.emplace(which, QApplication::style()->standardIcon(which)).first;
    return it->second;
}

} // namespace

ToolbarScripting::ToolbarScripting(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("tbarScripting"));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setMovable(false);
    auto button = [this](const char* name, const char* caption, const char* help, QStyle::StandardPixmap picture) {
        QAction* a = addAction(icon(picture), QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(true);
        a->setToolTip(QString::fromLatin1(help));
        return a;
    };
    buttonOpen = button("buttonOpen", "Open", "Open script text file.", QStyle::SP_DialogOpenButton);
    buttonSave = button("buttonSave", "Save", "Save script as text file.", QStyle::SP_DialogSaveButton);
    buttonSaveAs = button("buttonSaveAs", "Save As", "Save script as text file.", QStyle::SP_DriveFDIcon);
    ToolItem4 = addSeparator();
    ToolItem4->setObjectName(QStringLiteral("ToolItem4"));
    ToolItem4->setText(QStringLiteral("Untitled"));
    buttonRun = button("buttonRun", "Run", "Run script.", QStyle::SP_MediaPlay);
    buttonStop = button("buttonStop", "Stop", "Stop script.", QStyle::SP_MediaStop);
}

QAction* ToolbarScripting::Item(int index) const
{
    const QList<QAction*> items = actions();
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}
