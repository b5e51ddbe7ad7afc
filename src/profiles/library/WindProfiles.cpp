/*
 * Shows the fixture profile library as a list filtered by manufacturer, with buttons to add, edit,
 * duplicate and delete. Buttons and the manufacturer popup send an action text to
 * UserActionDispatch, which calls the matching handler. Duplicating and deleting run as commands
 * through CommandHistory, while adding and editing go to the profile editor. The window registers
 * itself as the open IProfileLibraryView, so that commands can refresh the popup and list. The
 * menu bar is built from a MenuItem tree; state is changed in that tree first and then copied to
 * the Qt actions.
 */
#include "profiles/library/WindProfiles.h"

#include "commands/CommandHistory.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/EventGuard.h"
#include "platform/menus/MenuEnabling.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/menus/MenuItem.h"
#include "platform/prompts/Prompts.h"
#include "profiles/library/CmdDeleteProfile.h"
#include "profiles/library/CmdDuplicateProfile.h"
#include "profiles/library/GetDuplicateProfileNameDlog.h"
#include "profiles/library/ProfilePopups.h"
#include "profiles/library/ProfileWheelLoads.h"
#include "profiles/editor/windProfileEdit.h"
#include "records/profiles/ProfileCacheTools.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The window deletes itself on closing, and the QPointer then turns null, so the next
// ImplicitInstance builds a new one.
QPointer<WindProfiles>& instance()
{
    static QPointer<WindProfiles> window;
    return window;
}

// Read once by each window's constructor, so a source set later has no effect on a window already
// open.
std::function<std::shared_ptr<MenuItem>()>& menuBarSource()
{
    static std::function<std::shared_ptr<MenuItem>()> source;
    return source;
}

const QString kAllProfiles = QStringLiteral("SELECT * FROM FixtureProfiles");
const QString kManufacturerProfiles = QStringLiteral("SELECT * FROM FixtureProfiles WHERE Manufacturer = ? ORDER BY Name");

// Distances from the bottom edge in a body 523 high: the buttons start 42 above it and the list
// ends 54 above it. resizeEvent keeps both.
constexpr int kButtonTopFromBottom = 523 - 481;
constexpr int kListBottomGap = 523 - (55 + 414);

// Returns the control, so that creating, naming and placing it fit in one assignment. The position
// is relative to the control's parent.
template <class T>
T* place(T* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

} // namespace

WindProfiles* WindProfiles::ImplicitInstance()
{
    // The pointer is still null while the constructor runs, so nothing called from there may ask
    // for the implicit instance, or a second window would be built.
    if (!instance()) {
        instance() = new WindProfiles();
        WindowFrame::PlaceStaggered(instance());
        instance()->show();
    }
    return instance();
}

bool WindProfiles::IsOpen() { return !instance().isNull(); }

void WindProfiles::CloseIfOpen()
{
    if (instance())
        instance()->close();
}

void WindProfiles::SetMenuBarSource(std::function<std::shared_ptr<MenuItem>()> source) { menuBarSource() = std::move(source); }

WindProfiles::WindProfiles() : QMainWindow(nullptr)
{
    setObjectName(QStringLiteral("WindProfiles"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Fixture Profiles"));
    WindowFrame::Apply(this, WindowFrame::Kind::Document, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);

    GroupBox1 = place(new QGroupBox(body), "GroupBox1", 20, 14, 360, 37);
    // Children of the group box are placed relative to it, hence the subtraction of its origin
    // (20, 14): the label at window position (29, 23) lands at (9, 9).
    lablManufacturer
        = place(new QLabel(QStringLiteral("Manufacturer :"), GroupBox1), "lablManufacturer", 29 - 20, 23 - 14, 100, 20);
    popmManufacturer = place(new QComboBox(GroupBox1), "popmManufacturer", 128 - 20, 22 - 14, 218, 20);
    listProfiles = place(new ListBoxAltRows(body), "listProfiles", 20, 55, 360, 414);
    listProfiles->AlternatingRowColors = true;
    listProfiles->UseSystemColors = true;
    listProfiles->EvenRowBackColor = QColor(255, 255, 255);
    listProfiles->OddRowBackColor = QColor(235, 235, 245);
    listProfiles->HasHeading(true);
    listProfiles->ColumnCount(3);
    listProfiles->ColumnWidths(QStringLiteral("150,90,120"));
    listProfiles->HasHorizontalScrollbar(false);
    listProfiles->HasBorder(true);
    listProfiles->ColumnsResizable(true);
    listProfiles->HeadingSorts(true);
    listProfiles->Heading(0, QStringLiteral("Model"));
    listProfiles->Heading(1, QStringLiteral("Manufacturer"));
    listProfiles->Heading(2, QStringLiteral("Type"));

    // Each action text is also the key UserActionDispatch compares with, so a text changed here
    // must be changed there too.
    const struct {
        QPushButton* WindProfiles::*member;
        const char *name, *caption, *action;
        int left;
    } buttons[] = {{&WindProfiles::bevlNew, "bevlNew", "New", "New Profile", 20},
                   {&WindProfiles::bevlEdit, "bevlEdit", "Edit", "Edit Profile", 112},
                   {&WindProfiles::bevlDuplicate, "bevlDuplicate", "Duplicate", "Duplicate Profile", 204},
                   {&WindProfiles::bevlDelete, "bevlDelete", "Delete", "Delete Profile", 296}};
    for (const auto& b : buttons) {
        auto* button = place(new QPushButton(QString::fromLatin1(b.caption), body), b.name, b.left, 481, 80, 22);
        this->*b.member = button;
        const QString action = QString::fromLatin1(b.action);
        connect(button, &QPushButton::clicked, this, [this, action] {
            EventGuard::Run(QStringLiteral("WindProfiles.") + action, [&] { UserActionDispatch(action); });
        });
    }
    setTabOrder(bevlDuplicate, bevlNew);
    setTabOrder(bevlNew, bevlDelete);
    setTabOrder(bevlDelete, bevlEdit);
    setTabOrder(bevlEdit, listProfiles);
    setTabOrder(listProfiles, popmManufacturer);
    // BuildManufacturerPopup blocks this signal while it refills the popup and lists the profiles
    // itself afterwards.
    connect(popmManufacturer, &QComboBox::currentIndexChanged, this, [this] {
        EventGuard::Run(QStringLiteral("WindProfiles.popmManufacturer_Change"),
                        [&] { UserActionDispatch(QStringLiteral("Change Manufacturer")); });
    });

    // Without a source, or when it gives null, the window has no menus and its height gets no
    // allowance for a menu bar.
    if (menuBarSource())
        mMenuBar = menuBarSource()();
    // The actions must exist before the refresh, which looks them up by name, and before the
    // window is sized, which uses the menu bar's height.
    buildMenuBar();
    refreshMenus();
    // The window is laid out for its size without the menu bar.
    WindowFrame::Resizable(this, QSize(400, 523 + menuBar()->sizeHint().height() * (mMenuBar ? 1 : 0)), QSize(400, 64));
    // No button is the default or the cancel button.
    DialogKeys::Set(this, nullptr, nullptr);
    // Comes after the controls are built, since a registered view can be asked to refresh them.
    IProfileLibraryView::Register(this);
    Event_Open();
}

// Runs while the child controls still exist, so no command can reach the view once they are being
// destroyed.
WindProfiles::~WindProfiles() { IProfileLibraryView::Unregister(this); }

void WindProfiles::Event_Open()
{
    // The popup is still empty here, so with no manufacturer given the first one is chosen.
    BuildManufacturerPopup(QString());
    for (QPushButton* b : {bevlDelete, bevlDuplicate, bevlEdit, bevlNew})
        b->setEnabled(true);
}

// At a body size of 400 by 523 this gives the constructor's layout: list 360 wide and 523 - 55 -
// 54 = 414 high, buttons at 481. The buttons follow the bottom edge but keep their horizontal
// places.
void WindProfiles::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const QWidget* body = centralWidget();
    const int w = body->width(), h = body->height();
    GroupBox1->setGeometry(20, 14, w - 40, 37);
    listProfiles->setGeometry(20, 55, w - 40, h - 55 - kListBottomGap);
    for (QPushButton* b : {bevlNew, bevlEdit, bevlDuplicate, bevlDelete})
        b->move(b->x(), h - kButtonTopFromBottom);
}

void WindProfiles::BuildManufacturerPopup(const QString& manufacturer)
{
    // The current choice has to be read before the refill clears the popup; a manufacturer passed
    // in replaces it.
    QString remembered = popmManufacturer->count() > 0 ? popmManufacturer->currentData().toString() : QString();
    if (!manufacturer.isEmpty())
        remembered = manufacturer;
    {
        // The list is filled once below, not once per change of the popup's row.
        const QSignalBlocker quiet(popmManufacturer);
        ProfilePopups::FillManufacturerPopup(popmManufacturer, remembered);
        // The first row is chosen only when there was nothing to remember. If the remembered
        // manufacturer is gone, for instance after its last profile was deleted, no row is chosen
        // and UpdateProfileList shows the profiles of all manufacturers.
        if (popmManufacturer->count() > 0 && remembered.isEmpty())
            popmManufacturer->setCurrentIndex(0);
    }
    UpdateProfileList();
}

void WindProfiles::UpdateProfileList()
{
    std::shared_ptr<RecordSet> rs;
    // The text is empty when no row is chosen, and also for a row whose stored manufacturer is
    // empty; both list the whole library.
    if (popmManufacturer->currentText().isEmpty()) {
        if (auto db = ProfileDBTools::ProfileDB())
            rs = db->SQLSelect(kAllProfiles);
    } else {
        rs = ProfileDBTools::SelectBound("WindProfiles.UpdateProfileList", kManufacturerProfiles,
                                         {popmManufacturer->currentData().toString()});
    }
    // A failed query leaves the rows already shown in place.
    if (!rs)
        return;
    PopulateListbox(rs.get());
    rs->Close();
}

void WindProfiles::PopulateListbox(RecordSet* rs)
{
    listProfiles->DeleteAllRows();
    if (!rs)
        return;
    // The cell order has to match the headings set in the constructor, and selectedNames relies on
    // column 0 being the profile name.
    for (; !rs->AfterLastRow(); rs->MoveNext())
        listProfiles->AddRow({rs->FieldText(QStringLiteral("Name")), rs->FieldText(QStringLiteral("Manufacturer")),
                              rs->FieldText(QStringLiteral("Type"))});
    listProfiles->Sort();
}

// The match is exact and case-sensitive; an unknown text does nothing.
void WindProfiles::UserActionDispatch(const QString& action)
{
    if (action == QLatin1String("New Profile"))
        Action_NewProfile();
    else if (action == QLatin1String("Edit Profile"))
        Action_EditProfile();
    else if (action == QLatin1String("Duplicate Profile"))
        Action_DuplicateProfile();
    else if (action == QLatin1String("Delete Profile"))
        Action_DeleteProfile();
    else if (action == QLatin1String("Change Manufacturer"))
        UpdateProfileList();
}

// Gives copies of the names, so the actions can loop over them while UpdateProfileList deletes the
// rows and with them the selection.
QStringList WindProfiles::selectedNames() const
{
    QStringList names;
    const int64_t count = listProfiles->ListCount();
    for (int64_t r = 0; r < count; ++r)
        if (listProfiles->Selected(r))
            names << listProfiles->Cell(r, 0);
    return names;
}

void WindProfiles::Action_NewProfile() { windProfileEdit::ImplicitInstance()->AddProfile(); }

void WindProfiles::Action_EditProfile()
{
    for (const QString& name : selectedNames()) {
        // A name the lookup no longer finds is passed over. Ownership of a found profile moves to
        // the editor.
        std::unique_ptr<CFixtureProfile> profile = ProfileCacheTools::GetProfileForName(name);
        if (profile)
            windProfileEdit::ImplicitInstance()->EditProfile(std::move(profile));
    }
}

void WindProfiles::Action_DuplicateProfile()
{
    for (const QString& name : selectedNames()) {
        std::shared_ptr<CFixtureProfile> profile = ProfileCacheTools::GetProfileForName(name);
        // No store step is passed, so the dialog has already closed when the name arrives and the
        // command runs after it. An empty answer, as Cancel gives, duplicates nothing.
        const QString newName = GetDuplicateProfileNameDlog::ImplicitInstance()->RunDialog();
        if (profile && !newName.isEmpty()) {
            QList<CWheelLoad> loads;
            // The loads are read under the original name, so this must come before the profile is
            // renamed below.
            for (const auto& load : ProfileWheelLoads::GetProfileWheelLoads(profile->Name))
                loads.append(*load);
            // Profile and loads are all made new before the command gets them, as the duplicate is
            // to stand beside the original with rows of its own.
            profile->MakeNew();
            profile->Name = newName;
            for (CWheelLoad& load : loads)
                load.MakeNew();
            CommandHistory::ExecuteCommand(std::make_shared<CmdDuplicateProfile>(profile, loads));
        }
        UpdateProfileList();
    }
    // Executing a command changes what can be undone, so the Undo and Redo items are brought up to
    // date.
    refreshMenus();
}

void WindProfiles::Action_DeleteProfile()
{
    for (const QString& name : selectedNames()) {
        std::shared_ptr<CFixtureProfile> profile = ProfileCacheTools::GetProfileForName(name);
        if (!profile)
            continue;
        Prompts::Dialog ask;
        ask.icon = Prompts::Icon::Caution;
        ask.message
            = QStringLiteral("Are you sure you want to Delete the profile") + QChar('\n') + profile->Name + QStringLiteral(" ?");
        ask.actionCaption = QStringLiteral("Delete");
        ask.cancelVisible = true;
        // Each selected profile is asked about separately; any answer but Delete skips that one
        // and goes on to the next.
        if (Prompts::instance().ShowDialog(ask) != Prompts::Button::Action)
            continue;
        // Read while the library still holds them, then handed to the command together with the
        // profile.
        QList<CWheelLoad> loads;
        for (const auto& load : ProfileWheelLoads::GetProfileWheelLoads(profile->Name))
            loads.append(*load);
        CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteProfile>(profile, loads));
        UpdateProfileList();
    }
    refreshMenus();
}

// ---- menu bar ----

void WindProfiles::buildMenuBar()
{
    if (!mMenuBar)
        return;
    // Top-level menus are not entered in mMenuActions, so their text and visibility stay as set
    // here. Opening one refreshes the items first, which keeps Undo and Redo current.
    for (const MenuItem::Ptr& top : mMenuBar->Children()) {
        QMenu* menu = menuBar()->addMenu(top->Text);
        menu->setObjectName(top->Name);
        menu->menuAction()->setVisible(top->Visible);
        connect(menu, &QMenu::aboutToShow, this, [this] { refreshMenus(); });
        addMenuItems(menu, top);
    }
}

// Calls itself for submenus, so every level of the tree ends up in the one name map.
void WindProfiles::addMenuItems(QMenu* menu, const std::shared_ptr<MenuItem>& parent)
{
    for (const MenuItem::Ptr& item : parent->Children()) {
        QAction* action = nullptr;
        if (item->IsSeparator()) {
            action = menu->addSeparator();
        } else if (item->Count() > 0) {
            // A menu reads "&" as a shortcut mark, so literal text has its ampersands escaped
            // before it is shown.
            QMenu* sub = menu->addMenu(item->LiteralText ? MenuItem::LiteralAmpersands(item->Text) : item->Text);
            sub->setObjectName(item->Name);
            addMenuItems(sub, item);
            action = sub->menuAction();
        } else {
            action = menu->addAction(item->LiteralText ? MenuItem::LiteralAmpersands(item->Text) : item->Text);
            action->setShortcut(item->Shortcut);
            const QString name = item->Name;
            connect(action, &QAction::triggered, this, [this, name] {
                EventGuard::Run(QStringLiteral("WindProfiles.") + name, [&] {
                    // This window handles no item itself: the application's handlers act.
                    QPointer<WindProfiles> self(this);
                    // The handler may close and delete this window, so self is tested before it is
                    // used again.
                    MenuHandlerTable::Dispatch(nullptr, name);
                    if (self)
                        self->refreshMenus();
                });
            });
        }
        action->setObjectName(item->Name);
        action->setVisible(item->Visible);
        // Keys are lower case, which makes lookups ignore case. If two items share a name, the
        // later one replaces the earlier in the map.
        mMenuActions.insert(item->Name.toLower(), action);
    }
}

// Null when no item has that name.
QAction* WindProfiles::MenuAction(const QString& itemName) const { return mMenuActions.value(itemName.toLower()); }

// Changes only the MenuItem tree; the visible actions follow when syncMenuActions copies the state
// over.
void WindProfiles::Event_EnableMenuItems()
{
    if (!mMenuBar)
        return;
    if (MenuItem::Ptr undo = mMenuBar->FindItem(QStringLiteral("EditUndo"))) {
        undo->Enabled = CommandHistory::CanUndo();
        undo->Text = undo->Enabled ? CommandHistory::UndoMenuText() : QStringLiteral("Can't Undo");
    }
    if (MenuItem::Ptr redo = mMenuBar->FindItem(QStringLiteral("EditRedo"))) {
        redo->Enabled = CommandHistory::CanRedo();
        redo->Text = redo->Enabled ? CommandHistory::RedoMenuText() : QStringLiteral("Can't Redo");
    }
}

void WindProfiles::refreshMenus()
{
    // The tree has to be updated before the sync, or the actions would show the previous state.
    MenuEnabling::Refresh(mMenuBar, QStringLiteral("WindProfiles.Event_EnableMenuItems"), [this] { Event_EnableMenuItems(); });
    syncMenuActions();
}

void WindProfiles::syncMenuActions()
{
    MenuEnabling::ForEachItem(mMenuBar, [this](const MenuItem::Ptr& item) {
        QAction* action = mMenuActions.value(item->Name.toLower());
        // Submenus and separators keep what addMenuItems gave them; only plain items are updated.
        if (!action || action->menu() || item->IsSeparator())
            return;
        action->setEnabled(item->Enabled);
        // The text is copied each time because Undo and Redo change theirs with the history, and
        // literal text needs escaping again.
        action->setText(item->LiteralText ? MenuItem::LiteralAmpersands(item->Text) : item->Text);
    });
}
