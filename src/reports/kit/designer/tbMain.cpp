/*
 * Builds the toolbar as a row of QActions, each carrying its name as objectName and its Kind as a
 * dynamic property. The public constructor first runs the protected one, which sets up an empty
 * bar and the tooltip filter, then appends the items in order and gives twelve of them icons. A
 * click on a button comes back through one lambda in append, which either opens the item's menu or
 * calls the Action callback. The owner supplies callbacks and menu later; until then a click does
 * nothing.
 */
#include "reports/kit/designer/tbMain.h"

#include "platform/files/AppResources.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/strings/mStrings.h"

#include <QAction>
#include <QEvent>
#include <QCursor>
#include <QSizePolicy>
#include <QToolButton>

namespace {

// Qt shows an action's caption as its tooltip when the tooltip is empty; the
// toolbar's buttons show none.
class NoToolTip : public QObject {
public:
    using QObject::QObject;
    // Returning true stops the tooltip event before the button can act on it; other events pass
    // through.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::ToolTip || QObject::eventFilter(watched, event);
    }
};

const char* const kKindProperty = "tbMainKind";
const QString kNoToolTip = QStringLiteral("tbMainNoToolTip");

} // namespace

QIcon tbMain::Picture(const QString& resourceName) { return AppResources::Icon(resourceName, false); }

// The filter has to exist before the first append, which looks it up by its object name. The
// toolbar is its parent and deletes it.
tbMain::tbMain(QWidget* parent, NoItems) : QToolBar(parent)
{
    setObjectName(QStringLiteral("tbMain1"));
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    (new NoToolTip(this))->setObjectName(kNoToolTip);
}

tbMain::tbMain(QWidget* parent) : tbMain(parent, NoItems{})
{
    Connect = append(QStringLiteral("Connect"), Kind::PushButton, mStrings::Connect());
    ToolItem5 = append(QStringLiteral("ToolItem5"), Kind::Separator, QStringLiteral("Untitled"));
    NewReport = append(QStringLiteral("NewReport"), Kind::PushButton, mStrings::New_Report());
    OpenReport = append(QStringLiteral("OpenReport"), Kind::PushButton, mStrings::Open_Report());
    SaveReport = append(QStringLiteral("SaveReport"), Kind::PushButton, mStrings::Save_Report());
    ToolItem2 = append(QStringLiteral("ToolItem2"), Kind::Separator, QStringLiteral("Untitled"));
    PageSetup = append(QStringLiteral("PageSetup"), Kind::DropDown, mStrings::Page_Setup());
    Print = append(QStringLiteral("Print"), Kind::PushButton, mStrings::Print());
    ToolItem3 = append(QStringLiteral("ToolItem3"), Kind::Separator, QStringLiteral("Untitled"));
    Bands = append(QStringLiteral("Bands"), Kind::PushButton, mStrings::Bands());
    Relations = append(QStringLiteral("Relations"), Kind::PushButton, mStrings::Relations());
    Styles = append(QStringLiteral("Styles"), Kind::PushButton, mStrings::Styles());
    ToolItem4 = append(QStringLiteral("ToolItem4"), Kind::Separator, QStringLiteral("Untitled"));
    // Takes up the spare width, which pushes Design, FilterData and Run to the far end of the bar.
    FlexSpaceDesign = append(QStringLiteral("FlexSpaceDesign"), Kind::FlexibleSpace, QString());
    Design = append(QStringLiteral("Design"), Kind::PushButton, mStrings::Design());
    // A fixed text in every language.
    FilterData = append(QStringLiteral("FilterData"), Kind::PushButton, QStringLiteral("Filter Data"));
    Run = append(QStringLiteral("Run"), Kind::PushButton, mStrings::Run());
    const std::pair<QAction*, const char*> pictures[]
        = {{Connect, "picDataConnect.png"}, {NewReport, "picNewReport.png"}, {OpenReport, "picOpenDocument.png"},
           {SaveReport, "picSave.png"},     {PageSetup, "picPage.png"},      {Print, "picPrint.png"},
           {Bands, "picBand.png"},          {Relations, "picRelations.png"}, {Styles, "picStyles.png"},
           {Design, "picDesign.png"},       {FilterData, "picFilter.png"},   {Run, "picRun.png"}};
    for (const auto& [item, picture] : pictures)
        item->setIcon(Picture(QString::fromLatin1(picture)));
}

// Creates the action in the way its kind needs, then names and tags it the same way for all kinds.
// Separators and the flexible space get no click connection.
QAction* tbMain::append(const QString& name, Kind kind, const QString& caption)
{
    QAction* item = nullptr;
    switch (kind) {
    case Kind::Separator:
        item = addSeparator();
        item->setText(caption);
        break;
    case Kind::FlexibleSpace: {
        auto* space = new QWidget(this);
        space->setObjectName(name);
        space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        item = addWidget(space);
        break;
    }
    default: {
        item = addAction(caption);
        connect(item, &QAction::triggered, this, [this, item] {
            // The kind is read at click time, because the property is set only further down, after
            // this connection is made. A drop-down never reaches Action, even while it has no
            // menu.
            if (KindOf(item) == Kind::DropDown)
                ShowDropDown(item);
            else if (Action)
                Action(item);
        });
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(item))) {
            if (kind == Kind::DropDown)
                button->setPopupMode(QToolButton::InstantPopup);
            button->installEventFilter(findChild<QObject*>(kNoToolTip, Qt::FindDirectChildrenOnly));
        }
        break;
    }
    }
    item->setObjectName(name);
    item->setProperty(kKindProperty, int(kind));
    item->setEnabled(true);
    item->setToolTip(QString());
    item->setStatusTip(QString());
    return item;
}

int tbMain::Count() const { return int(actions().size()); }

// Separators and the flexible space count as items: in the full toolbar index 1 is ToolItem5 and
// 16 is Run, while 17 or -1 throws.
QAction* tbMain::Item(int index) const
{
    const auto list = actions();
    if (index < 0 || index >= list.size())
        throw OutOfBoundsException(QStringLiteral("tbMain.Item: %1").arg(index));
    return list[index];
}

// An action without the property reads as 0, which is PushButton, the same answer as for null.
tbMain::Kind tbMain::KindOf(const QAction* item) { return item ? Kind(item->property(kKindProperty).toInt()) : Kind::PushButton; }

MenuItem::Ptr tbMain::DropDownMenu(const QAction* item) const { return item == PageSetup ? mPageSetupMenu : nullptr; }

// Only PageSetup can hold a menu; for another item the call changes nothing and reports no error.
void tbMain::SetDropDownMenu(QAction* item, MenuItem::Ptr menu)
{
    if (item == PageSetup)
        mPageSetupMenu = std::move(menu);
}

void tbMain::ShowDropDown(QAction* item)
{
    const MenuItem::Ptr menu = DropDownMenu(item);
    if (!menu)
        return;
    QWidget* button = widgetForAction(item);
    // The menu opens at the button's lower left corner: for a button 40 pixels high with its top
    // left at (100, 50) on the screen, that is (100, 90). An action without a widget here opens it
    // at the mouse pointer.
    const QPoint at = button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos();
    const MenuItem::Ptr chosen = menu->PopUp(at);
    // A null choice is not reported to the owner.
    if (chosen && DropDownMenuAction)
        DropDownMenuAction(item, chosen);
}
