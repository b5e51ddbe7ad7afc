/*
 * Fills the designer toolbar through one helper that appends an item, sets its icon and names its
 * button. The base class starts without items, so the order of the calls is the order on the bar.
 */
#include "reports/tbMainORV.h"

#include "reports/kit/strings/mStrings.h"

#include <QAction>
#include <QToolButton>

tbMainORV::tbMainORV(QWidget* parent) : tbMain(parent, NoItems{})
{
    // Returns the action so that the constructor can keep it in the member of the same name.
    const auto item = [this](const char* name, Kind kind, const QString& caption, const char* picture) {
        const QString itemName = QString::fromLatin1(name);
        QAction* action = append(itemName, kind, caption);
        if (picture)
            action->setIcon(Picture(QString::fromLatin1(picture)));
        // Only these two kinds get a button name; separators and the flexible space are skipped.
        // widgetForAction can return null, hence the inner test.
        if (kind == Kind::PushButton || kind == Kind::DropDown)
            if (QWidget* button = widgetForAction(action))
                button->setObjectName(itemName);
        return action;
    };
    const QString untitled = QStringLiteral("Untitled");
    SaveReport = item("SaveReport", Kind::PushButton, mStrings::Save_Report(), "picSave.png");
    ToolItem2 = item("ToolItem2", Kind::Separator, untitled, nullptr);
    PageSetup = item("PageSetup", Kind::DropDown, mStrings::Page_Setup(), "picPage.png");
    Print = item("Print", Kind::PushButton, mStrings::Print(), "picPrint.png");
    ToolItem3 = item("ToolItem3", Kind::Separator, untitled, nullptr);
    Bands = item("Bands", Kind::PushButton, mStrings::Bands(), "picBand.png");
    Relations = item("Relations", Kind::PushButton, mStrings::Relations(), "picRelations.png");
    Styles = item("Styles", Kind::PushButton, mStrings::Styles(), "picStyles.png");
    ToolItem4 = item("ToolItem4", Kind::Separator, untitled, nullptr);
    // Takes up the spare width, which pushes Design, FilterData and Run to the far end.
    FlexSpaceDesign = item("FlexSpaceDesign", Kind::FlexibleSpace, QString(), nullptr);
    Design = item("Design", Kind::PushButton, mStrings::Design(), "picDesign.png");
    // A fixed text in every language.
    FilterData = item("FilterData", Kind::PushButton, QStringLiteral("Filter Data"), "picFilter.png");
    Run = item("Run", Kind::PushButton, mStrings::Run(), "picRun.png");
}
