/*
 * Lets a user create or change one fixture profile in a modal window, and stores the result
 * through the command history. CreateControls builds the pages once per window; then
 * PrepareAddProfile makes a blank record, or PrepareEditProfile reads an existing one into the
 * controls. The options, the wheel loads and the nine wheel layouts are staged in members, because
 * child dialogs work on them while the window is open. Buttons send action texts to
 * UserActionDispatch, and its OK branch runs SaveProfile, which copies controls and staged members
 * into the record and hands it to a command. Loading depends on order: setting a check box runs
 * its handler, which may enable or fill other controls, so boxes are set before the fields they
 * govern.
 */
#include "profiles/editor/windProfileEdit.h"

#include "common/controls/PopupItems.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "commands/CommandHistory.h"
#include "common/modMessages.h"
#include "db/ProfileDBTools.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/ExclusiveButtons.h"
#include "profiles/library/CmdAddProfile.h"
#include "profiles/library/CmdEditProfile.h"
#include "profiles/library/LibraryTimeStamp.h"
#include "profiles/library/ProfileWheelLoads.h"
#include "profiles/editor/dlogCopyProfileOptions.h"
#include "profiles/editor/dlogWheelLayout.h"
#include "profiles/editor/windDefaultWheelLoad.h"
#include "profiles/editor/windMenuOption.h"
#include "profiles/editor/windProfileParameters.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

// The window ImplicitInstance hands out. A QPointer turns null by itself once the window is
// destroyed, but deleteLater postpones that, so the closing and failure paths also clear it by
// hand; otherwise a caller could be given a window already waiting for deletion.
QPointer<windProfileEdit> windProfileEdit::sOpen;

namespace {

// Every handler is an entry point from the event loop: a failure goes to the
// program's unhandled-exception handling, never out through Qt.
template <class F>
auto guarded(const char* handler, F work)
{
    // The callable is moved into the wrapper because a signal connection keeps it long after this
    // function has returned. The reported name is built here, so "pushDone_Action" becomes
    // "windProfileEdit.pushDone_Action".
    return EventGuard::Guarded(QStringLiteral("windProfileEdit.") + QString::fromLatin1(handler), std::move(work));
}

// The immediate counterpart of guarded: it takes the work and carries it out now, for list box
// hooks that are assigned rather than connected. The callers' lambdas capture by reference, so the
// work must be finished before the call returns.
template <class F>
void run(const char* handler, F work)
{
    EventGuard::Run(QStringLiteral("windProfileEdit.") + QString::fromLatin1(handler), work);
}

// The number of channels in one DMX512 universe. EntryIsValid and Action_EditControlModeParameters
// both test against it, and the message in the latter spells 512 out as text, so a change has to
// be made there too.
constexpr int kMaxDMXChannels = 512;
// Kept as one text, as the size boxes have always been filled from it.
const char* const kWheelSizeList = "D Size (49.5mm),E Size (37.5mm),Highend 36.3mm,Highend 44.25mm,Martin 27.5mm,"
                                   "Martin 22.5mm,M Size (66mm),V Size (25.5mm),VL6/VL2000 Paddle,VL6/VL2000 Rotating,"
                                   "VL1000 Square,VL3000 Colour (2.039\"),VL3500FX (2.0\"),VL3500 Wash Colour";

// Indexed by kind - 1. The words are more than captions: loadWheel and saveWheel put them in front
// of record field names, as in "Gobo_HasWheel1", and the wheel pages build object names from them,
// so rewording one breaks the field lookup.
const char* const kKindNames[] = {"Gobo", "Colour", "Effect"};
// Each bay's fields, in the order of its combo boxes.
const char* const kBayFields[]
    = {"Bay_Type", "Bay_DefaultItem", "Bay_OptionalItemA", "Bay_OptionalItemB", "Bay_OptionalItemC", "Bay_OptionalItemD"};
// Stamped into every profile this editor saves.
const char* const kCreatorApplication = "ORV v1.2";

// A popup menu's selected row; empty when none is selected.
QString selectedRowText(const QComboBox* popupMenu)
{
    const int row = popupMenu->currentIndex();
    return row < 0 ? QString() : popupMenu->itemText(row);
}

// Member `index` of a family of the record; a name the record lacks is a fault of
// this file, never a field silently left unsaved.
void setField(CFixtureProfile& profile, const QString& family, int index, const QVariant& value)
{
    // The index counts from 1, like the record's field names: family "Control_DMXModeName" with
    // index 3 gives "Control_DMXModeName3".
    const QString name = family + QString::number(index);
    if (!profile.SetFieldValue(name, value))
        throw OutOfBoundsException(QStringLiteral("windProfileEdit.SaveProfile - no field ") + name);
}

// For families written as literals. saveWheel puts its family names together from a prefix at run
// time and uses the QString form above.
void setField(CFixtureProfile& profile, const char* family, int index, const QVariant& value)
{
    setField(profile, QString::fromLatin1(family), index, value);
}

// Shortest text that reads back to the same double, with the user's decimal
// separator, as the save reads it: 12.5 (12,5 under a comma locale), 40, 0.
QString weightText(double value)
{
    // QString::number ignores the user's locale and writes a point, so the separator is swapped
    // afterwards. Without the swap a comma-locale user would see a text that the save reads by
    // different rules.
    return QString::number(value, 'g', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Puts together a control's object name: "chbx", "Gobo", "HasWh" and 2 give "chbxGoboHasWh2".
QString nameOf(const char* prefix, const char* kind, const char* middle, int wheel)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(kind) + QString::fromLatin1(middle) + QString::number(wheel);
}

// Returns the widget with its own type, so that creating, naming and assigning it fit in one
// expression.
template <class T>
T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    return named(new QLabel(text, parent), QString::fromLatin1(name));
}

// QWidget::font returns a constant reference, so the change is made on a copy and set back on the
// label.
QLabel* italicLabel(QWidget* parent, const char* name, const QString& text)
{
    QLabel* l = label(parent, name, text);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    return l;
}

// With the default empty tip the box shows no tooltip.
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& text, const QString& tip = {})
{
    auto* c = named(new QCheckBox(text, parent), name);
    c->setToolTip(tip);
    return c;
}

QLineEdit* textField(QWidget* parent, const char* name) { return named(new QLineEdit(parent), QString::fromLatin1(name)); }

// A popup menu: a fixed list, one row selected.
QComboBox* popup(QWidget* parent, const QString& name, const QStringList& items, int selected)
{
    auto* p = named(new QComboBox(parent), name);
    p->addItems(items);
    // Runs before the pages connect their handlers, so choosing the initial row triggers none of
    // them.
    p->setCurrentIndex(selected);
    return p;
}

// A combo box: free text with a list to choose from.
QComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(true);
    // Return in an editable box would otherwise add the typed text to the list; NoInsert keeps the
    // choices fixed while the text itself stays in the box.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    return c;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QString& tip = {})
{
    auto* b = named(new QPushButton(text, parent), name);
    b->setToolTip(tip);
    return b;
}

// Builds the numbered lists of the Control and Optical pages, which share one shape: a number
// first, one or two text columns, and a check box last. The callers pass one width for each
// heading, such as "20,170,50,*" with four headings. The last column becomes a check box later,
// when the Open hook runs markList_Open.
ListBoxAltRows* markList(QWidget* parent, const char* name, const QStringList& headings, const QString& widths)
{
    auto* list = named(new ListBoxAltRows(parent), QString::fromLatin1(name));
    list->AlternatingRowColors = true;
    list->UseSystemColors = true;
    list->EvenRowBackColor = QColor(255, 255, 255);
    list->OddRowBackColor = QColor(235, 235, 245);
    list->ColumnCount(headings.size());
    list->ColumnWidths(widths);
    // The column count is set above, before any heading is written, so that each heading index in
    // the loop below has its column.
    list->HasHeading(true);
    for (int i = 0; i < headings.size(); ++i)
        list->Heading(i, headings[i]);
    list->SelectionType(0);
    list->HasVerticalScrollbar(true);
    list->HasHorizontalScrollbar(false);
    list->HasBorder(true);
    list->ColumnsResizable(false);
    return list;
}

// The check-box column of a list of the Control and Optical pages.
int64_t markColumn(const ListBoxAltRows* list) { return list->ColumnCount() - 1; }

// Column 0 stays fixed because the mode list's number is read back: EntryIsValid and
// Action_EditControlModeParameters take the mode number from that cell. In the four-column mode
// list this admits columns 1 and 2, in the three-column lens lists column 1 alone.
bool isEditableColumn(const ListBoxAltRows* list, int64_t column)
{
    // The lens lists have one text column, the mode and lamp lists two.
    return column >= 1 && column < markColumn(list);
}

} // namespace

// The steps depend on each other: Event_Open swaps the two buttons and fills the size boxes, so
// CreateControls must have made them. No profile is loaded here; that is left to PrepareAddProfile
// or PrepareEditProfile.
windProfileEdit::windProfileEdit(QWidget* parent) : QDialog(parent)
{
    Layout();
    CreateControls();
    // Neither Done nor Cancel answers to a key: Return and Escape press nothing.
    DialogKeys::Set(this, nullptr, nullptr);
    Event_Open();
}

windProfileEdit::~windProfileEdit() = default;

// Gives out the current window, or builds one if there is none. The window has no parent to delete
// it, so its life ends through the finished signal: closing it by any route that goes through
// done() releases it.
windProfileEdit* windProfileEdit::ImplicitInstance()
{
    if (!sOpen) {
        auto* w = new windProfileEdit();
        // A closed editor is done with: the next use builds a fresh one with the initial state.
        connect(w, &QDialog::finished, w, [w] {
            // PrepareEditProfile may already have dropped this window and a newer one may have
            // taken its place; the comparison keeps an old window's closing from clearing the
            // newer pointer.
            if (sOpen == w)
                sOpen = nullptr;
            // Deletion is postponed because finished is emitted from inside the window's own code,
            // which is still on the stack at this point.
            w->deleteLater();
        });
        sOpen = w;
    }
    return sOpen;
}

// Sets up the window frame. It shares its name with Layout(kind, wheel), which returns the staged
// data of one wheel and has nothing to do with the window's appearance.
void windProfileEdit::Layout()
{
    setObjectName(QStringLiteral("windProfileEdit"));
    setWindowTitle(QStringLiteral("Edit Profile"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    // The size is fixed because the outer controls have absolute places that count on it: the tab
    // panel runs from x = 10 to 721 in a width of 731. Changing one means changing the other.
    WindowFrame::Fixed(this, QSize(731, 573));
}

// Builds every control in its initial state, before any profile is known. Handlers are connected
// here and in the page builders, so whatever a load sets later goes through the same handlers as a
// user's click.
void windProfileEdit::CreateControls()
{
    StaticText1 = label(this, "StaticText1", QStringLiteral("Name :"));
    StaticText1->setGeometry(10, 12, 100, 20);
    editName = textField(this, "editName");
    editName->setGeometry(115, 10, 300, 22);
    textProfileDebug = label(this, "textProfileDebug", QString());
    textProfileDebug->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textProfileDebug->setGeometry(425, 12, 295, 20);
    StaticText2 = label(this, "StaticText2", QStringLiteral("Manufacturer :"));
    StaticText2->setGeometry(10, 40, 100, 20);
    editManufacturer = textField(this, "editManufacturer");
    editManufacturer->setGeometry(115, 38, 300, 22);
    StaticText3 = label(this, "StaticText3", QStringLiteral("Type :"));
    StaticText3->setGeometry(10, 68, 100, 20);
    popmType = popup(this, QStringLiteral("popmType"),
                     {QStringLiteral("Conventional"), QStringLiteral("Moving Rezov ( Head )"),
                      QStringLiteral("Moving Rezov ( Mirror )"), QStringLiteral("Accessory ( Colour )"),
                      QStringLiteral("Accessory ( Beam )"), QStringLiteral("Accessory"), QStringLiteral("LED"),
                      QStringLiteral("Media Server"), QStringLiteral("Strobe")},
                     0);
    popmType->setGeometry(115, 66, 220, 22);

    TabPanel1 = named(new QTabWidget(this), QStringLiteral("TabPanel1"));
    TabPanel1->setGeometry(10, 98, 711, 428);
    // The order of the tabs is relied on elsewhere by number: EntryIsValid jumps to 2 (Control)
    // and to 5, 6 and 7 (Gobos, Colours, Effects), and TabPanel1_Change tests for 5. Inserting a
    // page earlier shifts all of these. The builders return widgets without a parent, and addTab
    // takes ownership of them.
    TabPanel1->addTab(createPhysicalPage(), QStringLiteral("Physical"));
    TabPanel1->addTab(createElectricalPage(), QStringLiteral("Electrical"));
    TabPanel1->addTab(createControlPage(), QStringLiteral("Control"));
    TabPanel1->addTab(createOpticalPage(), QStringLiteral("Optical"));
    TabPanel1->addTab(createOptionsPage(), QStringLiteral("Options"));
    TabPanel1->addTab(createWheelPage(kGobo), QStringLiteral("Gobos"));
    TabPanel1->addTab(createWheelPage(kColour), QStringLiteral("Colours"));
    TabPanel1->addTab(createWheelPage(kEffect), QStringLiteral("Effects"));
    TabPanel1->addTab(createBaysPage(), QStringLiteral("Bays/Slots"));
    // Set before the handler is connected, so TabPanel1_Change is not called while the window is
    // still being built.
    TabPanel1->setCurrentIndex(0);
    connect(TabPanel1, &QTabWidget::currentChanged, this,
            guarded("TabPanel1_Change", [this](int page) { TabPanel1_Change(page); }));

    // In the layout Done is the right one; Event_Open moves it to the left.
    pushCancel = button(this, QStringLiteral("pushCancel"), QStringLiteral("Cancel"));
    pushCancel->setGeometry(541, 536, 80, 26);
    pushDone = button(this, QStringLiteral("pushDone"), QStringLiteral("Done"));
    pushDone->setGeometry(631, 536, 80, 26);
    // Both buttons pass an action text to UserActionDispatch, so Cancel and the close box end in
    // the same branch.
    connect(pushDone, &QPushButton::clicked, this, guarded("pushDone_Action", [this] { pushDone_Action(); }));
    connect(pushCancel, &QPushButton::clicked, this, guarded("pushCancel_Action", [this] { pushCancel_Action(); }));

    // The framework opens a control before its window; the lists set up their check-box column then.
    for (ListBoxAltRows* list : {listControlModes, listOpticalFrontLens, listOpticalInternalLens, listOpticalLamps, listOptions})
        list->EnsureOpen();
}

// Builds the options page without a layout for its outer controls: eventFilter and
// placeOptionsPage position them once the page has a size. Only the inside of the DIP switch box
// is laid out by Qt.
QWidget* windProfileEdit::createOptionsPage()
{
    auto* page = named(new QWidget, QStringLiteral("pageOptions"));
    // Kept because eventFilter recognises the page by this pointer and placeOptionsPage measures
    // its position from it.
    mPageOptions = page;
    bevlOptionAdd = button(page, QStringLiteral("bevlOptionAdd"), QStringLiteral("Add"));
    bevlOptionEdit = button(page, QStringLiteral("bevlOptionEdit"), QStringLiteral("Edit"));
    bevlOptionDelete = button(page, QStringLiteral("bevlOptionDelete"), QStringLiteral("Delete"));
    listOptions = named(new ListBoxAltRows(page), QStringLiteral("listOptions"));
    listOptions->AlternatingRowColors = true;
    listOptions->UseSystemColors = true;
    listOptions->EvenRowBackColor = QColor(255, 255, 255);
    listOptions->OddRowBackColor = QColor(235, 235, 245);
    listOptions->ColumnCount(2);
    listOptions->ColumnWidths(QStringLiteral("460,80"));
    listOptions->HasHeading(true);
    listOptions->SelectionType(0);
    listOptions->HasHorizontalScrollbar(false);
    listOptions->HasBorder(true);
    listOptions->ColumnsResizable(false);
    listOptions->GridLinesVertical(FwListBox::GridThinDotted);
    // Rows are dragged into a new order; headings never sort, so row i is always option i.
    listOptions->AllowRowReorder(true);
    GroupBox17 = named(new QGroupBox(QStringLiteral("Option DIP Switches"), page), QStringLiteral("GroupBox17"));
    auto* dip = new QHBoxLayout(GroupBox17);
    dip->addWidget(label(GroupBox17, "StaticText91", QStringLiteral("Number of Switches :")));
    editOptionNumDIPSwitches = textField(GroupBox17, "editOptionNumDIPSwitches");
    editOptionNumDIPSwitches->setMaximumWidth(60);
    dip->addWidget(editOptionNumDIPSwitches);
    bevlCopyFromProfile = button(page, QStringLiteral("bevlCopyFromProfile"), QStringLiteral("Copy From Profile"));
    // The page's place inside the tab panel is known only once the panel lays
    // itself out, so the controls are placed whenever the page gets its size.
    page->installEventFilter(this);

    // The text must match one of the names UserActionDispatch tests. An unmatched text does
    // nothing there and raises no error, so a misspelling would show up as a dead button.
    connect(bevlOptionAdd, &QPushButton::clicked, this,
            guarded("bevlOptionAdd_Action", [this] { UserActionDispatch(QStringLiteral("Add Option")); }));
    connect(bevlOptionEdit, &QPushButton::clicked, this,
            guarded("bevlOptionEdit_Action", [this] { UserActionDispatch(QStringLiteral("Edit Option")); }));
    connect(bevlOptionDelete, &QPushButton::clicked, this,
            guarded("bevlOptionDelete_Action", [this] { UserActionDispatch(QStringLiteral("Delete Option")); }));
    connect(bevlCopyFromProfile, &QPushButton::clicked, this,
            guarded("bevlCopyFromProfile_Action", [this] { UserActionDispatch(QStringLiteral("Copy Options From Profile")); }));
    // Must be assigned before CreateControls calls EnsureOpen on the list at its end, as that is
    // when the headings are written. The second column shows "DIP Switch" or "Menu", filled by
    // UpdateOptionsList.
    listOptions->Open = [](ListBoxAltRows* l) {
        l->Heading(0, QStringLiteral("Option"));
        l->Heading(1, QStringLiteral("Type"));
    };
    // The hook's last argument is not needed: the row being moved is taken from the list's
    // selection. The returned value tells the list whether to leave the row where it was.
    listOptions->DragReorderRows
        = [this](ListBoxAltRows*, int64_t newPosition, int64_t) { return listOptions_DragReorderRows(newPosition); };
    return page;
}

// The Options page's controls stand at fixed places given in window coordinates.
void windProfileEdit::placeOptionsPage()
{
    // Where the page's top left corner lies within the window. Subtracting it turns window
    // coordinates into page coordinates: if the corner were at (12, 125), the list placed at (136,
    // 151) would get (124, 26) on the page.
    const QPoint origin = mPageOptions->mapTo(this, QPoint(0, 0));
    const struct {
        QWidget* control;
        QRect place;
    } places[] = {
        {listOptions, {136, 151, 540, 282}},   {bevlOptionAdd, {52, 241, 60, 22}},         {bevlOptionEdit, {52, 275, 60, 22}},
        {bevlOptionDelete, {52, 309, 60, 22}}, {bevlCopyFromProfile, {535, 445, 141, 22}}, {GroupBox17, {136, 439, 250, 66}},
    };
    // Moves the controls and leaves the page's own size alone, so calling this from the page's
    // resize event does not set off another one.
    for (const auto& p : places)
        p.control->setGeometry(p.place.translated(-origin));
}

// Show is watched as well as Resize because the page's offset in the window can be settled after
// its size. The event is passed on to the base class in either case, so the page still handles it
// normally.
bool windProfileEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mPageOptions && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeOptionsPage();
    return QDialog::eventFilter(watched, event);
}

// Builds one box per bay with a check box and six combo boxes: the bay type in row 0, then the
// default item and four optional ones. The rows stand in the order of kBayFields, which is how
// loading and saving match them to record fields.
QWidget* windProfileEdit::createBaysPage()
{
    auto* page = named(new QWidget, QStringLiteral("pageBaysSlots"));
    auto* grid = new QGridLayout(page);
    const QStringList types{QStringLiteral("Front Bay"),  QStringLiteral("Rear Bay"),  QStringLiteral("Top Bay"),
                            QStringLiteral("Bottom Bay"), QStringLiteral("Gate Slot"), QStringLiteral("Front Slot"),
                            QStringLiteral("Rear Slot")};
    const QStringList modules{QString(),
                              QStringLiteral("Shutter module"),
                              QStringLiteral("Iris module"),
                              QStringLiteral("Fixed gobo module"),
                              QStringLiteral("Rotating gobo module"),
                              QStringLiteral("Blank module")};
    static const char* const kLabelNames[kBayRows]
        = {"textBayType", "textBayDef", "textBayOptA", "textBayOptB", "textBayOptC", "textBayOptD"};
    static const char* const kComboNames[kBayRows]
        = {"cmboBayType", "cmboBayDefault", "cmboBayOptionalA", "cmboBayOptionalB", "cmboBayOptionalC", "cmboBayOptionalD"};
    for (int b = 0; b < kBays; ++b) {
        const int bay = b + 1;
        // The two bays become GroupBox14 and GroupBox15; the frost box further down continues with
        // GroupBox16.
        auto* box = named(new QGroupBox(QStringLiteral("Bay/Slot %1").arg(bay), page), QStringLiteral("GroupBox%1").arg(14 + b));
        auto* inner = new QGridLayout(box);
        chbxHasBay[b] = checkBox(box, QStringLiteral("chbxHasBay%1").arg(bay), QStringLiteral("Has Bay/Slot %1").arg(bay));
        inner->addWidget(chbxHasBay[b], 0, 0, 1, 2);
        for (int r = 0; r < kBayRows; ++r) {
            const QString caption = r == 0   ? QStringLiteral("Bay/Slot Type :")
                                    : r == 1 ? QStringLiteral("Default Item :")
                                             : QStringLiteral("Optional Item :");
            QLabel* l = named(new QLabel(caption, box), QString::fromLatin1(kLabelNames[r]) + QString::number(bay));
            // Row 0 offers the kinds of bay, the others the modules that can sit in one. These are
            // suggestions, as the boxes also accept typed text.
            QStringList items = r > 0 ? modules : types;
            // Bay 2 gets a blank first row and therefore starts without a type, while bay 1 starts
            // on "Front Bay".
            if (r == 0 && bay == 2)
                items.prepend(QString());
            QComboBox* c = comboBox(box, QString::fromLatin1(kComboNames[r]) + QString::number(bay), items);
            c->setCurrentIndex(0);
            // Matches the unticked box above; chbxHasBay_Action enables the row when the box is
            // ticked.
            l->setEnabled(false);
            c->setEnabled(false);
            textBay[b][r] = l;
            cmboBay[b][r] = c;
            inner->addWidget(l, r + 1, 0);
            inner->addWidget(c, r + 1, 1);
        }
        inner->setColumnStretch(1, 1);
        grid->addWidget(box, 0, b);
        // toggled is emitted for a change made by code as well as by a click, so loadBaysAndFrost
        // gets the six rows enabled just by calling setChecked. With clicked, a loaded bay would
        // stay greyed out.
        connect(chbxHasBay[b], &QCheckBox::toggled, this, guarded("chbxHasBay_Action", [this, bay] { chbxHasBay_Action(bay); }));
    }
    auto* frost = named(new QGroupBox(page), QStringLiteral("GroupBox16"));
    auto* row = new QHBoxLayout(frost);
    chbxHasFrost = checkBox(frost, QStringLiteral("chbxHasFrost"), QStringLiteral("Internal Media Frame/Frost"));
    textFrostFitted = label(frost, "textFrostFitted", QStringLiteral("Fitted with :"));
    cmboFrostFilter
        = comboBox(frost, QStringLiteral("cmboFrostFilter"),
                   {QString(), QStringLiteral("R119 Rezov Hamburg Frost"), QStringLiteral("R132 Quarter Hamburg Frost")});
    cmboFrostFilter->setCurrentIndex(0);
    // The frost controls follow their box in the same way as the bays, through
    // chbxHasFrost_Action.
    textFrostFitted->setEnabled(false);
    cmboFrostFilter->setEnabled(false);
    row->addWidget(chbxHasFrost);
    row->addWidget(textFrostFitted);
    row->addWidget(cmboFrostFilter, 1);
    grid->addWidget(frost, 1, 0, 1, 2);
    grid->setRowStretch(2, 1);
    connect(chbxHasFrost, &QCheckBox::toggled, this, guarded("chbxHasFrost_Action", [this] { chbxHasFrost_Action(); }));
    return page;
}

// No handler is connected on this page, so kilograms and pounds are two separate entries; each
// goes to its own record field.
QWidget* windProfileEdit::createPhysicalPage()
{
    auto* page = named(new QWidget, QStringLiteral("pagePhysical"));
    auto* grid = new QGridLayout(page);
    grid->addWidget(label(page, "StaticText4", QStringLiteral("Weight :")), 0, 0);
    editWeightMetric = textField(page, "editWeightMetric");
    grid->addWidget(editWeightMetric, 0, 1);
    grid->addWidget(label(page, "StaticText5", QStringLiteral("kg")), 0, 2);
    editWeightImperial = textField(page, "editWeightImperial");
    grid->addWidget(editWeightImperial, 0, 3);
    grid->addWidget(label(page, "StaticText6", QStringLiteral("lbs")), 0, 4);
    grid->addWidget(italicLabel(page, "StaticText87", QStringLiteral("Total weight including local ballast.")), 0, 5);
    grid->setColumnStretch(6, 1);
    grid->setRowStretch(1, 1);
    return page;
}

// Builds the power fields and supply choices. The repeater box is the one control here with a
// handler; the other boxes are plain flags that saveGeneralFields stores.
QWidget* windProfileEdit::createElectricalPage()
{
    auto* page = named(new QWidget, QStringLiteral("pageElectrical"));
    auto* grid = new QGridLayout(page);
    grid->addWidget(label(page, "StaticText7", QStringLiteral("Fixture Power Consumption :")), 0, 0);
    editFixturePower = textField(page, "editFixturePower");
    grid->addWidget(editFixturePower, 0, 1);
    grid->addWidget(label(page, "StaticText11", QStringLiteral("watts")), 0, 2);
    grid->addWidget(italicLabel(page, "StaticText88", QStringLiteral("( Including local ballast )")), 0, 3);
    grid->addWidget(label(page, "StaticText8", QStringLiteral("Lamp Power Consumption :")), 1, 0);
    editLampPower = textField(page, "editLampPower");
    grid->addWidget(editLampPower, 1, 1);
    grid->addWidget(label(page, "StaticText12", QStringLiteral("watts")), 1, 2);
    grid->addWidget(italicLabel(page, "StaticText13", QStringLiteral("( External lamp supply )")), 1, 3);
    chbxUseRepeaterPSU
        = checkBox(page, QStringLiteral("chbxUseRepeaterPSU"), QStringLiteral("Powered through Repeater/PSU"),
                   QStringLiteral("Fixture uses a repeater or PSU for logic and motor power. i.e. VL5 or Scroller."));
    grid->addWidget(chbxUseRepeaterPSU, 2, 0, 1, 2);
    cmboRepeaterPSU
        = comboBox(page, QStringLiteral("cmboRepeaterPSU"),
                   {QStringLiteral("Other"), QStringLiteral("PRG Series 300 Rpeater"), QStringLiteral("ColorRam II PSU")});
    cmboRepeaterPSU->setCurrentIndex(0);
    // A supply is often one of no listed kind: what is typed stays as typed.
    cmboRepeaterPSU->setCompleter(nullptr);
    grid->addWidget(cmboRepeaterPSU, 2, 2, 1, 2);
    chbxRemoteBallastDimmer
        = checkBox(page, QStringLiteral("chbxRemoteBallastDimmer"), QStringLiteral("Lamp power from a remote ballast/dimmer"),
                   QStringLiteral("Lamp power is supplied by a remote ballast/dimmer. i.e. APS Module rack for the VL6C."));
    grid->addWidget(chbxRemoteBallastDimmer, 3, 0, 1, 4);
    chbxDeriveLampPower
        = checkBox(page, QStringLiteral("chbxDeriveLampPower"), QStringLiteral("Lamp Power is derived from Lamp choice."),
                   QStringLiteral("Lamp power is taken from the lamp chosen."));
    grid->addWidget(chbxDeriveLampPower, 4, 0, 1, 4);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(5, 1);
    // Ticking swaps which entry is open to the user: the fixture's own power or the choice of
    // supply.
    connect(chbxUseRepeaterPSU, &QCheckBox::toggled, this,
            guarded("chbxUseRepeaterPSU_Action", [this] { chbxUseRepeaterPSU_Action(); }));
    return page;
}

// Builds the DMX mode list, the address selection with its DIP switch box, and three rows for
// external units. Rows of the mode list are added later, by numberListRows for a new profile or
// loadControlPage for an existing one.
QWidget* windProfileEdit::createControlPage()
{
    auto* page = named(new QWidget, QStringLiteral("pageControl"));
    auto* grid = new QGridLayout(page);

    GroupBox1 = named(new QGroupBox(QStringLiteral("DMX Mode"), page), QStringLiteral("GroupBox1"));
    auto* modes = new QVBoxLayout(GroupBox1);
    listControlModes = markList(GroupBox1, "listControlModes",
                                {QStringLiteral("#"), QStringLiteral("Name"), QStringLiteral("Chans"), QStringLiteral("Default")},
                                QStringLiteral("20,170,50,*"));
    modes->addWidget(listControlModes);
    bevlControl_EditParameters = button(GroupBox1, QStringLiteral("bevlControl_EditParameters"),
                                        QStringLiteral("Edit Parameters"), QStringLiteral("Edit parameters for selected mode."));
    modes->addWidget(bevlControl_EditParameters, 0, Qt::AlignLeft);
    grid->addWidget(GroupBox1, 0, 0, 1, 3);

    auto* right = new QVBoxLayout;
    right->addWidget(label(page, "StaticText26", QStringLiteral("Address Selection :")));
    popmAddressType = popup(page, QStringLiteral("popmAddressType"),
                            {QStringLiteral("Menu"), QStringLiteral("Thumbwheel"), QStringLiteral("DIP Switch"),
                             QStringLiteral("Repeater"), QStringLiteral("Other")},
                            0);
    right->addWidget(popmAddressType);
    grpbDIPSwitch = named(new QGroupBox(QStringLiteral("DIP Switch"), page), QStringLiteral("grpbDIPSwitch"));
    // The address popup starts on "Menu", so the DIP switch box starts disabled;
    // popmAddressType_Change enables it when "DIP Switch" is chosen.
    grpbDIPSwitch->setEnabled(false);
    auto* dip = new QGridLayout(grpbDIPSwitch);
    ckbxControlDIPAllOffIsOne
        = checkBox(grpbDIPSwitch, QStringLiteral("ckbxControlDIPAllOffIsOne"), QStringLiteral("All off is 1"),
                   QStringLiteral("If all the DIP switchs are off then the start address is 1."));
    ckbxControlIsFixtureNum
        = checkBox(grpbDIPSwitch, QStringLiteral("ckbxControlIsFixtureNum"), QStringLiteral("Is Fixture Number"),
                   QStringLiteral("The number on the DIP switch is not a DMX address, but a fixture number."));
    ckbxControlDIPOffIsON = checkBox(grpbDIPSwitch, QStringLiteral("ckbxControlDIPOffIsON"), QStringLiteral("Off is On"),
                                     QStringLiteral("DIP switch in off position is treated as on and vice versa."));
    dip->addWidget(ckbxControlDIPAllOffIsOne, 0, 0, 1, 2);
    dip->addWidget(ckbxControlIsFixtureNum, 1, 0, 1, 2);
    dip->addWidget(ckbxControlDIPOffIsON, 2, 0, 1, 2);
    dip->addWidget(label(grpbDIPSwitch, "StaticText89", QStringLiteral("Number of switches :")), 3, 0);
    // Starts on row 1, "9". loadControlPage falls back to the same row when a stored number is not
    // in the list, so inserting a choice at the top would change both defaults.
    popmControlNumDIPSwitch
        = popup(grpbDIPSwitch, QStringLiteral("popmControlNumDIPSwitch"),
                {QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")}, 1);
    popmControlNumDIPSwitch->setToolTip(QStringLiteral("Number of switches on DIP switch."));
    dip->addWidget(popmControlNumDIPSwitch, 3, 1);
    dip->addWidget(label(grpbDIPSwitch, "StaticText90", QStringLiteral("Address switches :")), 4, 0);
    // Starts on row 3, "9", which is also the fallback row in loadControlPage.
    popmControlNumDIPisAddress = popup(grpbDIPSwitch, QStringLiteral("popmControlNumDIPisAddress"),
                                       {QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")}, 3);
    popmControlNumDIPisAddress->setToolTip(
        QStringLiteral("Number of switches on DIP switch that are for setting the address or fixture number."));
    dip->addWidget(popmControlNumDIPisAddress, 4, 1);
    right->addWidget(grpbDIPSwitch);
    right->addStretch(1);
    // The right-hand column spans four grid rows, beside the mode list in row 0 and the external
    // units in rows 1 to 3.
    grid->addLayout(right, 0, 3, 4, 1);

    // Builds one external unit's row and stores the new controls in the members passed by
    // reference, so the three units differ only in names and captions.
    auto externalRow = [&](int row, const char* boxName, const QString& caption, const char* fieldName, const char* labelName,
                           QCheckBox*& box, QLineEdit*& field, QLabel*& channels) {
        box = checkBox(page, QString::fromLatin1(boxName), caption);
        field = textField(page, fieldName);
        // Up to two characters are accepted, and neither is required, so the field can be left
        // blank. externalChannels_Action trims the text before testing it for that reason.
        field->setInputMask(QStringLiteral("##"));
        field->setEnabled(false);
        field->setMaximumWidth(50);
        channels = label(page, labelName, QStringLiteral("Channels"));
        channels->setEnabled(false);
        grid->addWidget(box, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(channels, row, 2);
        // Local copies of the pointers, so that the connected handler carries plain values and
        // does not depend on the lambda's reference parameters.
        QCheckBox* b = box;
        QLineEdit* f = field;
        QLabel* l = channels;
        connect(box, &QCheckBox::toggled, this, guarded("ckbxExt_Action", [this, b, f, l] { externalChannels_Action(b, f, l); }));
    };
    externalRow(1, "ckbxExtDimmer", QStringLiteral("Has External Dimmer"), "editExternDimmerChans", "textExternDimmerChans",
                ckbxExtDimmer, editExternDimmerChans, textExternDimmerChans);
    externalRow(2, "ckbxExtColour", QStringLiteral("Has External Colour Control"), "editExternColourChans",
                "textExternColourChans", ckbxExtColour, editExternColourChans, textExternColourChans);
    externalRow(3, "ckbxExtBeam", QStringLiteral("Has External Beam Control"), "editExternBeamChans", "textExternBeamChans",
                ckbxExtBeam, editExternBeamChans, textExternBeamChans);
    grid->setColumnStretch(2, 1);

    connect(bevlControl_EditParameters, &QPushButton::clicked, this, guarded("bevlControl_EditParameters_Action", [this] {
                UserActionDispatch(QStringLiteral("Edit Control Mode Parameters"));
            }));
    connect(popmAddressType, &QComboBox::currentIndexChanged, this,
            guarded("popmAddressType_Change", [this] { popmAddressType_Change(); }));
    // The hooks are set while the page is built, ahead of the EnsureOpen calls that run the Open
    // hook; set later, the list would open without its check-box column.
    listControlModes->Open = [this](ListBoxAltRows* l) { markList_Open(l); };
    listControlModes->CellClick
        = [this](ListBoxAltRows* l, int64_t r, int64_t c, int64_t, int64_t) { return markList_CellClick(l, r, c); };
    listControlModes->DoubleClick
        = [this](ListBoxAltRows* l) { run("listControlModes_DoubleClick", [&] { markList_DoubleClick(l); }); };
    return page;
}

// Builds the two lens lists, the lamp list and the lamp source box. The three lists share their
// hooks with the mode list, so the rules for marking and editing are the same in all four.
QWidget* windProfileEdit::createOpticalPage()
{
    auto* page = named(new QWidget, QStringLiteral("pageOptical"));
    auto* grid = new QGridLayout(page);
    // Makes one framed list and returns it, so that the caller can keep it in its member. The
    // column number both places the frame and selects the wider minimum for lamps, which have a
    // "Watts" column more.
    auto group = [&](const char* boxName, const QString& caption, const char* listName, const QStringList& headings,
                     const QString& widths, int column) {
        auto* box = named(new QGroupBox(caption, page), QString::fromLatin1(boxName));
        auto* inner = new QVBoxLayout(box);
        ListBoxAltRows* list = markList(box, listName, headings, widths);
        inner->addWidget(list);
        // Room for every column with its check box in view.
        list->setMinimumWidth(column == 2 ? 240 : 180);
        grid->addWidget(box, 0, column);
        // These hooks outlive the builder, so they capture the window alone. The references
        // captured by the group lambda are to locals that are gone once the page is built.
        list->Open = [this](ListBoxAltRows* l) { markList_Open(l); };
        list->CellClick
            = [this](ListBoxAltRows* l, int64_t r, int64_t c, int64_t, int64_t) { return markList_CellClick(l, r, c); };
        list->DoubleClick = [this](ListBoxAltRows* l) { run("list_DoubleClick", [&] { markList_DoubleClick(l); }); };
        return list;
    };
    const QStringList lensHeadings{QStringLiteral("#"), QStringLiteral("Name"), QStringLiteral("Std")};
    listOpticalFrontLens
        = group("GroupBox2", QStringLiteral("Front Lens"), "listOpticalFrontLens", lensHeadings, QStringLiteral("20,110,*"), 0);
    listOpticalInternalLens = group("GroupBox3", QStringLiteral("Internal Lens"), "listOpticalInternalLens", lensHeadings,
                                    QStringLiteral("20,110,*"), 1);
    listOpticalLamps = group("GroupBox4", QStringLiteral("Lamp"), "listOpticalLamps",
                             {QStringLiteral("#"), QStringLiteral("Name"), QStringLiteral("Watts"), QStringLiteral("Std")},
                             QStringLiteral("20,110,48,*"), 2);
    grid->addWidget(label(page, "StaticText63", QStringLiteral("Lamp Source :")), 1, 0, Qt::AlignRight);
    cmboLampSource = comboBox(page, QStringLiteral("cmboLampSource"),
                              {QStringLiteral("Arc"), QStringLiteral("Tungsten"), QStringLiteral("LED")});
    cmboLampSource->setCurrentIndex(0);
    cmboLampSource->setCompleter(nullptr);
    grid->addWidget(cmboLampSource, 1, 1);
    return page;
}

// Builds one of the three wheel pages. The frames share a check box, positions, size and layout
// button; gobo wheels add a bay item and a fixed or rotating choice, colour wheels a scroller box,
// effect wheels an animation box. A kind counts from 1, the control arrays from 0.
QWidget* windProfileEdit::createWheelPage(int kind)
{
    // Object names by [kind - 1][wheel - 1]. The numbers do not follow one rule, as the colour and
    // effect rows run downwards, so they are looked up here and not computed.
    static const char* const kFrames[3][3] = {{"GroupBox5", "GroupBox6", "GroupBox7"},
                                              {"GroupBox10", "GroupBox9", "GroupBox8"},
                                              {"GroupBox13", "GroupBox12", "GroupBox11"}};
    static const char* const kPositionLabels[3][3] = {{"StaticText67", "StaticText70", "StaticText71"},
                                                      {"StaticText78", "StaticText75", "StaticText74"},
                                                      {"lablEffectPositions1", "lablEffectPositions2", "lablEffectPositions3"}};
    static const char* const kSizeLabels[3][3] = {{"StaticText68", "StaticText69", "StaticText72"},
                                                  {"StaticText77", "StaticText76", "StaticText73"},
                                                  {"StaticText85", "StaticText83", "StaticText81"}};
    // Row of this kind in the name tables and control arrays, for example 1 for colour, which is
    // kind 2.
    const int k = kind - 1;
    const char* kindName = kKindNames[k];
    auto* page = named(new QWidget, QString::fromLatin1("page%1s").arg(QString::fromLatin1(kindName)));
    auto* column = new QVBoxLayout(page);

    for (int w = 0; w < kWheelsPerKind; ++w) {
        const int wheel = w + 1;
        auto* frame = named(new QGroupBox(page), QString::fromLatin1(kFrames[k][w]));
        auto* grid = new QGridLayout(frame);
        QCheckBox* has = checkBox(frame, nameOf("chbx", kindName, "HasWh", wheel), QStringLiteral("Wheel %1").arg(wheel));
        chbxHasWheel[k][w] = has;
        grid->addWidget(has, 0, 0, 1, 2);

        auto* positions = named(new QLineEdit(frame), nameOf("edit", kindName, "PositionsWh", wheel));
        // A new wheel is unticked, so its controls start disabled; hasWheel_Action enables them
        // together when the box is ticked.
        positions->setEnabled(false);
        editPositions[k][w] = positions;
        auto* sizes = named(new QComboBox(frame), nameOf("cmbo", kindName, "SizeWh", wheel));
        sizes->setEditable(true);
        sizes->setInsertPolicy(QComboBox::NoInsert);
        sizes->setEnabled(false);
        // Two effect size boxes never completed typed text.
        if (kind == kEffect && wheel > 1)
            sizes->setCompleter(nullptr);
        cmboSize[k][w] = sizes;
        QPushButton* layoutButton = button(frame, nameOf("bevl", kindName, "LayoutWh", wheel), QStringLiteral("Layout"),
                                           QStringLiteral("Layout wheel."));
        layoutButton->setEnabled(false);
        bevlLayout[k][w] = layoutButton;
        grid->addWidget(label(frame, kPositionLabels[k][w], QStringLiteral("Positions ( Inc. Open ) :")), 1, 0);
        grid->addWidget(positions, 1, 1);
        grid->addWidget(label(frame, kSizeLabels[k][w], QStringLiteral("Size :")), 1, 2);
        grid->addWidget(sizes, 1, 3);
        grid->addWidget(layoutButton, 1, 4);

        if (kind == kGobo) {
            QCheckBox* bay = checkBox(frame, QStringLiteral("chbxGobo%1IsBayItem").arg(wheel),
                                      QStringLiteral("Is Bay/Slot optional item -"));
            bay->setEnabled(false);
            chbxGoboIsBayItem[w] = bay;
            auto* bayItem = named(new QComboBox(frame), QStringLiteral("popmGobo%1BayItem").arg(wheel));
            // Not among the controls hasWheel_Action switches: the popup follows the bay item box
            // beside it, through chbxGoboIsBayItem_Action.
            bayItem->setEnabled(false);
            popmGoboBayItem[w] = bayItem;
            // Each pair is its own group, in its own box.
            auto* pairBox = named(new QWidget(frame), QStringLiteral("GoboNamePairWh%1").arg(wheel));
            auto* pair = new QVBoxLayout(pairBox);
            pair->setContentsMargins(0, 0, 0, 0);
            QFont radioFont = font();
            radioFont.setPointSize(11);
            auto* fixed
                = named(new QRadioButton(QStringLiteral("Fixed"), pairBox), QStringLiteral("radoGoboFixedWh%1").arg(wheel));
            auto* rotating
                = named(new QRadioButton(QStringLiteral("Rotating"), pairBox), QStringLiteral("radoGoboRotatingWh%1").arg(wheel));
            for (QRadioButton* r : {fixed, rotating}) {
                r->setFont(radioFont);
                r->setEnabled(false);
                pair->addWidget(r);
            }
            // The initial state of a wheel in a new profile: ticked and otherwise untouched, it is
            // saved with the type "Rotating".
            rotating->setChecked(true);
            radoGoboFixed[w] = fixed;
            radoGoboRotating[w] = rotating;
            grid->addWidget(bay, 0, 2, 1, 2);
            grid->addWidget(bayItem, 0, 4, 1, 2);
            grid->addWidget(pairBox, 0, 6, 2, 1);
            connect(bay, &QCheckBox::toggled, this,
                    guarded("chbxGoboIsBayItem_Action", [this, wheel] { chbxGoboIsBayItem_Action(wheel); }));
        } else if (kind == kColour) {
            QCheckBox* scroller
                = checkBox(frame, QStringLiteral("chbxColourIsScroller%1").arg(wheel), QStringLiteral("Is a scroller"));
            scroller->setEnabled(false);
            chbxColourIsScroller[w] = scroller;
            grid->addWidget(scroller, 0, 2, 1, 2);
        } else {
            QCheckBox* animation
                = checkBox(frame, QStringLiteral("chbxEffectIsAnimation%1").arg(wheel), QStringLiteral("Is an Animation Wheel"));
            animation->setEnabled(false);
            chbxEffectIsAnimation[w] = animation;
            grid->addWidget(animation, 0, 2, 1, 2);
            connect(animation, &QCheckBox::toggled, this,
                    guarded("chbxEffectIsAnimation_Action", [this, wheel] { chbxEffectIsAnimation_Action(wheel); }));
        }
        grid->setColumnStretch(5, 1);
        column->addWidget(frame);
        // Kind and wheel are captured by value, so the nine frames share one handler and each
        // still knows which wheel it stands for.
        connect(has, &QCheckBox::toggled, this,
                guarded("chbxHasWh_Action", [this, kind, wheel] { hasWheel_Action(kind, wheel); }));
        connect(layoutButton, &QPushButton::clicked, this,
                guarded("bevlLayoutWh_Action", [this, kind, wheel] { bevlLayout_Action(kind, wheel); }));
    }

    auto* bottom = new QHBoxLayout;
    static const char* const kLoadLabels[3] = {"StaticText65", "StaticText66", "StaticText79"};
    bottom->addWidget(label(page, kLoadLabels[k], QStringLiteral("Default %1 Load :").arg(QString::fromLatin1(kindName))));
    auto* load = named(new QComboBox(page), QStringLiteral("popm%1Load").arg(QString::fromLatin1(kindName)));
    load->setMinimumWidth(200);
    bottom->addWidget(load);
    bottom->addStretch(1);
    // Connected while the popup is still empty. BuildWheelLoadPopup blocks signals as it adds
    // rows, which keeps loadPopup_Change from reacting to a half-built list.
    connect(load, &QComboBox::currentIndexChanged, this, guarded("popmLoad_Change", [this, kind] { loadPopup_Change(kind); }));
    if (kind == kGobo)
        popmGoboLoad = load;
    else if (kind == kColour)
        popmColourLoad = load;
    else
        popmEffectLoad = load;
    // Two pages show this box, but the record has a single field for it, Wheel_NumberFromZero.
    // numFromZero_Action keeps the two boxes equal.
    if (kind != kEffect) {
        QCheckBox* fromZero = checkBox(page, QStringLiteral("chbx%1NumFromZero").arg(QString::fromLatin1(kindName)),
                                       QStringLiteral("Positions number from zero"));
        bottom->addWidget(fromZero);
        (kind == kGobo ? chbxGoboNumFromZero : chbxColourNumFromZero) = fromZero;
        connect(fromZero, &QCheckBox::toggled, this,
                guarded("chbxNumFromZero_Action", [this, fromZero] { numFromZero_Action(fromZero); }));
    }
    column->addLayout(bottom);
    return page;
}

// The list is cut at each comma, so a size name cannot contain one.
QStringList windProfileEdit::WheelSizes() { return QString::fromUtf8(kWheelSizeList).split(QLatin1Char(',')); }

// Finishes a new window before any profile is put into it: it arranges the buttons and gives the
// nine size boxes the same choices.
void windProfileEdit::Event_Open()
{
    modMessages::SwapButtonPositions(pushDone, pushCancel);
    // Item by item across the nine boxes, gobo wheels first.
    for (const QString& size : WheelSizes())
        for (const auto& kind : cmboSize)
            for (QComboBox* box : kind)
                box->addItem(size);
    // Adding to an empty combo box selects its first row. Clearing the selection afterwards leaves
    // the size blank, so a wheel does not claim a size nobody has chosen.
    for (const auto& kind : cmboSize)
        for (QComboBox* box : kind)
            box->setCurrentIndex(-1);
}

// Borrows the constant version so that the range check and the index arithmetic exist once.
// Casting the constness away is valid because this overload is called on an object that is not
// constant.
windProfileEdit::WheelLayout& windProfileEdit::Layout(int kind, int wheel)
{
    return const_cast<WheelLayout&>(static_cast<const windProfileEdit*>(this)->Layout(kind, wheel));
}

const windProfileEdit::WheelLayout& windProfileEdit::Layout(int kind, int wheel) const
{
    // Kind and wheel both count from 1: kind 2 with wheel 3 reads element [1][2]. A 0 or a number
    // past the end throws here; without the check, subtracting 1 from 0 would index far outside
    // the array.
    if (kind < 1 || kind > kWheelKinds || wheel < 1 || wheel > kWheelsPerKind)
        throw OutOfBoundsException(QStringLiteral("windProfileEdit.Layout: wheel %1 of kind %2").arg(wheel).arg(kind));
    return mWheelLayouts[size_t(kind - 1)][size_t(wheel - 1)];
}

// Readies a new window for a profile that does not exist yet. The controls keep the state they
// were built with; what is added is an empty record, the load popups and the numbered list rows.
// isProfileEdit decides later which command SaveProfile makes.
void windProfileEdit::PrepareAddProfile()
{
    isProfileEdit = false;
    pushDone->setText(QStringLiteral("Add"));
    mFixtureProfile = std::make_unique<CFixtureProfile>(ProfileDBTools::ProfileDB(), QStringLiteral("FixtureProfiles"));
    // With no wheel loads yet, the popups hold just "None" and "Edit...".
    BuildWheelLoadPopup();
    for (QComboBox* popupMenu : {popmGoboLoad, popmColourLoad, popmEffectLoad}) {
        const int none = PopupItems::GetPopupItem(popupMenu, QStringLiteral("None"));
        if (none >= 0)
            popupMenu->setCurrentIndex(none);
    }
    numberListRows();
}

// For a new profile only. An existing one gets its numbered rows from loadControlPage and
// loadOpticalPage, so calling this as well would give the lists two sets of rows, and saving reads
// the first set.
void windProfileEdit::numberListRows()
{
    // Appended to the empty lists of a window built for this one opening.
    for (ListBoxAltRows* list : {listControlModes, listOpticalFrontLens, listOpticalInternalLens, listOpticalLamps}) {
        for (int n = 1; n <= kListRows; ++n)
            list->AddRow({QString::number(n)});
    }
}

// Takes ownership of the record and fills the window without showing it; EditProfile does the
// showing. A null record is refused before any control is touched, so the window is still usable
// after that exception.
void windProfileEdit::PrepareEditProfile(std::unique_ptr<CFixtureProfile> profile)
{
    if (!profile)
        throw NilObjectException(QStringLiteral("windProfileEdit.EditProfile"));
    // A half-filled window must never be reused: it would save one profile's
    // entries into another. A failed load closes and destroys it before the
    // failure goes on, so the next opening builds a fresh one.
    try {
        loadProfile(std::move(profile));
    } catch (...) {
        // Cleared at once because the deletion below waits for the event loop: an opening that
        // came in between would otherwise be handed the half-filled window.
        if (sOpen == this)
            sOpen = nullptr;
        hide();
        // Scheduled rather than immediate, as this method is still running on the object and has
        // yet to rethrow.
        deleteLater();
        throw;
    }
}

// Copies the record into the controls in an order later steps rely on: wheels come before bays,
// because the bay step looks at the bay item boxes the wheel step has set, and the name comes
// before the options list, which is not filled while the name is empty.
void windProfileEdit::loadProfile(std::unique_ptr<CFixtureProfile> profile)
{
    hide();
    mFixtureProfile = std::move(profile);
    isProfileEdit = true;
    // The loads are looked up by the profile's name and copied into the staging array, so changing
    // them in the window leaves the fetched objects as they were until a command stores the
    // result.
    mWheelLoadArray.clear();
    for (const auto& load : ProfileWheelLoads::GetProfileWheelLoads(mFixtureProfile->Name))
        mWheelLoadArray.append(*load);
    const CFixtureProfile& p = *mFixtureProfile;
    editName->setText(p.Name);
    // Remembered so that EntryIsValid can tell a profile that keeps its name from one that takes a
    // name already in the library.
    mOldProfileName = p.Name;
    editManufacturer->setText(p.Manufacturer);
    // A negative result means the stored type has no row in the popup. The window then shows the
    // first row and says so, and that row is what a save will store.
    const int type = PopupItems::GetPopupItem(popmType, p.Type);
    if (type < 0) {
        popmType->setCurrentIndex(0);
        Prompts::instance().MsgBox(QStringLiteral("Profile Type contains an invalid entry. Reset to 'Conventional'."));
    } else {
        popmType->setCurrentIndex(type);
    }
    editWeightMetric->setText(weightText(p.Physical_Weight_Metric));
    editWeightImperial->setText(weightText(p.Physical_Weight_Imperial));
    editFixturePower->setText(QString::number(p.Electrical_FixturePower));
    editLampPower->setText(QString::number(p.Electrical_LampPower));
    // Runs chbxUseRepeaterPSU_Action if the state changes, which opens the supply box and closes
    // the fixture power field. The text set two lines further down is accepted either way, since a
    // disabled box can still be filled by code.
    chbxUseRepeaterPSU->setChecked(p.Electrical_UseRepeaterPSU);
    chbxRemoteBallastDimmer->setChecked(p.Electrical_UseRemoteBallastDimmer);
    cmboRepeaterPSU->setEditText(p.Electrical_RepeaterPSUType);
    chbxDeriveLampPower->setChecked(p.Electrical_DeriveLampPowerFromLampChoice);
    loadControlPage();
    loadOpticalPage();
    loadWheels();
    loadBaysAndFrost();
    // The options travel as one text in the record; they are split into the array first, because
    // the list on the next line is drawn from the array.
    BuildProfileOptionsArray();
    UpdateOptionsList();
    pushDone->setText(QStringLiteral("Update"));
}

// Fills the mode list and the address controls from the record. Stored values that no popup offers
// are replaced on screen by a default row, with a message for each, and loading carries on.
void windProfileEdit::loadControlPage()
{
    const CFixtureProfile& p = *mFixtureProfile;
    // Appended to the empty list of a window built for this one opening.
    for (int n = 1; n <= kListRows; ++n) {
        // Reads a numbered field of the record: "Control_DMXModeName" in round 2 gives
        // "Control_DMXModeName2".
        auto field = [&](const char* name) { return p.GetFieldValue(QString::fromLatin1(name) + QString::number(n)); };
        listControlModes->AddRow({QString::number(n), field("Control_DMXModeName").toString(),
                                  QString::number(field("Control_DMXModeChans").toLongLong())});
        // Column 3 is the list's check-box column. The mark is set on the row just appended, hence
        // LastIndex.
        listControlModes->CellCheck(listControlModes->LastIndex(), 3, field("Control_DMXModeDefault").toBool());
    }
    // Puts the stored values of one external unit next to its controls, so that the three units go
    // through the same steps below.
    struct External {
        QCheckBox* box;
        bool has;
        QLineEdit* field;
        int64_t count;
        QLabel* label;
    };
    for (const External& unit : {External{ckbxExtDimmer, p.Control_HasExternalDimmer, editExternDimmerChans,
                                          p.Control_NumExternalDimmerChans, textExternDimmerChans},
                                 External{ckbxExtColour, p.Control_HasExternalColour, editExternColourChans,
                                          p.Control_NumExternalColourChans, textExternColourChans},
                                 External{ckbxExtBeam, p.Control_HasExternalBeam, editExternBeamChans,
                                          p.Control_NumExternalBeamChans, textExternBeamChans}}) {
        // If this ticks the box, externalChannels_Action runs before the next line. An unticked
        // unit changes nothing: no signal is raised, and its field stays empty and disabled.
        unit.box->setChecked(unit.has);
        // The box's handler puts "1" into an empty field; the stored count wins.
        if (unit.box->isChecked()) {
            unit.field->setText(QString::number(unit.count));
            unit.field->setEnabled(true);
            unit.label->setEnabled(true);
        }
    }
    ckbxControlDIPAllOffIsOne->setChecked(p.Control_DIP_AllOffIsOne);
    ckbxControlIsFixtureNum->setChecked(p.Control_DIP_IsFixtureNumber);
    ckbxControlDIPOffIsON->setChecked(p.Control_DIP_OFFIsON);

    // Each reset changes the popup only: the record keeps its value until a save.
    const int switches = PopupItems::GetPopupItem(popmControlNumDIPSwitch, QString::number(p.Control_DIP_NumberOfSwitches));
    // For example, a stored 9 is found on row 1, while a stored 7 has no row and leads to the
    // default and the message.
    if (switches >= 0) {
        popmControlNumDIPSwitch->setCurrentIndex(switches);
    } else {
        popmControlNumDIPSwitch->setCurrentIndex(1);
        Prompts::Dialog dialog;
        dialog.icon = Prompts::Icon::Caution;
        dialog.message = QStringLiteral("Number of DIP Switches entry contains an invalid entry.");
        dialog.explanation = QStringLiteral("Reset to '") + popmControlNumDIPSwitch->itemText(1) + QStringLiteral("'.");
        dialog.parent = this;
        Prompts::instance().ShowDialog(dialog);
    }
    const int addressSwitches
        = PopupItems::GetPopupItem(popmControlNumDIPisAddress, QString::number(p.Control_DIP_NumberOfAddressSwitches));
    if (addressSwitches >= 0) {
        popmControlNumDIPisAddress->setCurrentIndex(addressSwitches);
    } else {
        // Row 3 is "9", the same choice a new window starts with.
        popmControlNumDIPisAddress->setCurrentIndex(3);
        Prompts::instance().MsgBox(QStringLiteral("Number of Address Switches entry contains an invalid entry. Reset to '")
                                   + popmControlNumDIPisAddress->itemText(3) + QStringLiteral("'."));
    }
    const int address = PopupItems::GetPopupItem(popmAddressType, p.Control_AddressSelectionType);
    if (address >= 0) {
        // Choosing another row than the current one runs popmAddressType_Change, which opens or
        // closes the DIP switch box to match.
        popmAddressType->setCurrentIndex(address);
    } else {
        popmAddressType->setCurrentIndex(0);
        Prompts::instance().MsgBox(QStringLiteral("Address entry contains an invalid entry. Reset to 'Menu'."));
    }
    if (popmAddressType->currentText() == QLatin1String("DIP Switch"))
        grpbDIPSwitch->setEnabled(true);
}

// Fills the two lens lists and the lamp list from their numbered slots. Empty slots get a row as
// well, which is what lets saveOpticalFields use the row position as the slot number.
void windProfileEdit::loadOpticalPage()
{
    const CFixtureProfile& p = *mFixtureProfile;
    // Row n - 1 is slot n; saving takes the rows back by position. The rows are
    // appended to the empty lists of a window built for this one opening.
    auto fill = [&p](ListBoxAltRows* list, const char* name, const char* watts, const char* mark, int64_t markColumn) {
        for (int n = 1; n <= kListRows; ++n) {
            const QString slot = QString::number(n);
            QStringList cells{slot, p.GetFieldValue(QString::fromLatin1(name) + slot).toString()};
            // Lens lists pass no watts field, so their mark stands in column 2. The extra cell of
            // the lamp list pushes its mark to column 3, which is why the caller passes the column
            // along.
            if (watts)
                cells << QString::number(p.GetFieldValue(QString::fromLatin1(watts) + slot).toLongLong());
            list->AddRow(cells);
            list->CellCheck(list->LastIndex(), markColumn, p.GetFieldValue(QString::fromLatin1(mark) + slot).toBool());
        }
    };
    fill(listOpticalFrontLens, "Optical_FrontLensName", nullptr, "Optical_FrontLensDefault", 2);
    fill(listOpticalInternalLens, "Optical_InternalLensName", nullptr, "Optical_InternalLensDefault", 2);
    fill(listOpticalLamps, "Optical_LampName", "Optical_LampWatts", "Optical_LampDefault", 3);
    // setEditText shows a source that is not in the list just as it was stored; choosing by row
    // would lose it.
    cmboLampSource->setEditText(p.Optical_LampType);
}

// Restores one wheel, both its controls and its staged layout. The order inside matters, since
// ticking boxes runs handlers that write into fields; the stored texts are set after them.
void windProfileEdit::loadWheel(int kind, int wheel)
{
    const size_t k = size_t(kind - 1);
    const size_t w = size_t(wheel - 1);
    // Together with the lambda below, gives names such as "Gobo_SizeWheel2" for the size of the
    // second gobo wheel.
    const QString prefix = QString::fromLatin1(kKindNames[k]) + QLatin1Char('_');
    const QString n = QString::number(wheel);
    auto field = [&](const char* name) { return mFixtureProfile->GetFieldValue(prefix + QString::fromLatin1(name) + n); };
    // Ticking the box runs hasWheel_Action, which enables the wheel's controls before they are
    // filled.
    chbxHasWheel[k][w]->setChecked(field("HasWheel").toBool());
    // An unflagged wheel keeps the state of a new window, whatever else is stored for it.
    if (!chbxHasWheel[k][w]->isChecked())
        return;
    if (kind == kEffect) {
        const bool animation = field("IsAnimationWheel").toBool();
        // Ticking runs chbxEffectIsAnimation_Action, which writes "1" into the positions field and
        // disables both it and the layout button. The stored count must therefore be set after
        // this line.
        chbxEffectIsAnimation[w]->setChecked(animation);
        editPositions[k][w]->setEnabled(!animation);
    } else {
        editPositions[k][w]->setEnabled(true);
    }
    cmboSize[k][w]->setEnabled(true);
    editPositions[k][w]->setText(QString::number(field("PositionsWheel").toLongLong()));
    cmboSize[k][w]->setEditText(field("SizeWheel").toString());
    if (kind == kGobo) {
        const QString type = field("Name").toString();
        if (type.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0) {
            radoGoboFixed[w]->setChecked(true);
        } else if (type.compare(QLatin1String("Rotating"), Qt::CaseInsensitive) == 0) {
            radoGoboRotating[w]->setChecked(true);
        } else {
            // A stored type that is neither word is shown as no choice. Exclusive radio buttons do
            // not let the checked one be simply unticked, hence the helper; saveWheel stores an
            // empty type for this state.
            ExclusiveButtons::TurnOff({radoGoboFixed[w], radoGoboRotating[w]});
        }
    } else if (kind == kColour) {
        chbxColourIsScroller[w]->setChecked(field("IsScroller").toBool());
    }
    // The layout has no controls on the page. It is staged here by reference, and saveWheel reads
    // it back from the same place.
    WheelLayout& l = Layout(kind, wheel);
    l.Clockwise = field("ClockwiseWheel").toBool();
    l.WheelToSide = field("WheelIsSideways").toBool();
    l.OpenPosition = field("OpenPosition").toLongLong();
    l.CentreToPosition = field("CentreToPositionPixels").toLongLong();
    l.PositionOffsets = field("PositionOffsetAngles").toString();
    // The picture is made from the stored bytes, and saveWheel writes bytes() back, so an image
    // nobody changed goes through without being encoded again.
    l.Picture = FwPicture::fromBytes(field("WheelImage").toByteArray());
    l.PositionMaskPicture = FwPicture::fromBytes(field("PositionMask").toByteArray());
    l.ViewNote = field("ViewNote").toString();
    if (kind == kGobo)
        chbxGoboIsBayItem[w]->setChecked(field("IsBayItem").toBool());
    l.OpenPositionNumber = field("OpenPositionNumber").toLongLong();
}

// Loads the wheels and the default load popups. The load name is one record field shown in three
// popups, which all have the same rows in the same order.
void windProfileEdit::loadWheels()
{
    const QString load = mFixtureProfile->Wheel_DefaultLoad;
    for (int wheel = 1; wheel <= kWheelsPerKind; ++wheel)
        loadWheel(kGobo, wheel);
    // The popups must have their rows before the lookups below, and the rows come from
    // mWheelLoadArray, which loadProfile has filled by now.
    BuildWheelLoadPopup();
    // No equal row, an empty name included, leaves the popup on no row rather than on "None".
    popmGoboLoad->setCurrentIndex(PopupItems::GetPopupItem(popmGoboLoad, load));
    for (int wheel = 1; wheel <= kWheelsPerKind; ++wheel)
        loadWheel(kColour, wheel);
    // When the name was found, the gobo popup's handler has already moved this popup to that row
    // and nothing changes. When it was not, that handler did nothing, and it is this line that
    // clears the row.
    popmColourLoad->setCurrentIndex(PopupItems::GetPopupItem(popmColourLoad, load));
    for (int wheel = 1; wheel <= kWheelsPerKind; ++wheel)
        loadWheel(kEffect, wheel);
    popmEffectLoad->setCurrentIndex(PopupItems::GetPopupItem(popmEffectLoad, load));
}

// Fills the bay boxes, then the bay item popups of the gobo wheels, which offer what the bay boxes
// contain. loadWheels must have run before, as the bay item ticks are read from its check boxes.
void windProfileEdit::loadBaysAndFrost()
{
    const CFixtureProfile& p = *mFixtureProfile;
    // Both boxes show the same record field, so they are set to the same value; the handler that
    // links them finds nothing left to change.
    chbxGoboNumFromZero->setChecked(p.Wheel_NumberFromZero);
    chbxColourNumFromZero->setChecked(p.Wheel_NumberFromZero);
    chbxHasFrost->setChecked(p.Frost_HasFrost);
    cmboFrostFilter->setEditText(p.Frost_FittedWith);
    for (int bay = 1; bay <= kBays; ++bay) {
        const QString n = QString::number(bay);
        const size_t b = size_t(bay - 1);
        // If this ticks the box, chbxHasBay_Action enables the six rows that are filled below.
        chbxHasBay[b]->setChecked(p.GetFieldValue(QStringLiteral("Bay_HasBay") + n).toBool());
        // A bay the profile lacks keeps its controls as a new window has them.
        if (!chbxHasBay[b]->isChecked())
            continue;
        for (size_t row = 0; row < size_t(kBayRows); ++row)
            cmboBay[b][row]->setEditText(p.GetFieldValue(QString::fromLatin1(kBayFields[row]) + n).toString());
    }
    // The popups are built from the bay boxes as just filled, which drops any selection.
    BuildBayPopup();
    for (size_t w = 0; w < size_t(kWheelsPerKind); ++w) {
        if (!chbxGoboIsBayItem[w]->isChecked())
            continue;
        // The stored item is looked for among the bays' current entries. If neither bay lists it,
        // the popup stays on no row.
        const int row = PopupItems::GetPopupItem(
            popmGoboBayItem[w], p.GetFieldValue(QStringLiteral("Gobo_BayItem") + QString::number(w + 1)).toString());
        if (row >= 0)
            popmGoboBayItem[w]->setCurrentIndex(row);
    }
    editOptionNumDIPSwitches->setText(p.Options_NumberOfDIPSwitches);
}

// Loads first and shows afterwards, so a failed load leaves by exception before a window appears.
// exec returns once done() has been called, whether the profile was saved or dropped.
void windProfileEdit::EditProfile(std::unique_ptr<CFixtureProfile> profile)
{
    PrepareEditProfile(std::move(profile));
    DialogOwner::StandOver(this);
    exec();
}

// Turns the record's option text into the array that the options page works on. Without a record
// the text is empty. SaveProfileOptionArray is the way back.
void windProfileEdit::BuildProfileOptionsArray()
{
    mOptionArray = CProfileOption::ParseOptionsText(mFixtureProfile ? mFixtureProfile->Options_ProfileOptions : QString());
}

// Writes the array over the record's option text. Until this runs, options added, edited, deleted
// or reordered exist in the array alone, so Cancel drops them.
void windProfileEdit::SaveProfileOptionArray()
{
    if (mFixtureProfile)
        mFixtureProfile->Options_ProfileOptions = CProfileOption::BuildOptionsText(mOptionArray);
}

// The same sequence as EditProfile, but with a blank record made by PrepareAddProfile.
void windProfileEdit::AddProfile()
{
    PrepareAddProfile();
    DialogOwner::StandOver(this);
    exec();
}

// Checks wheel positions, then DMX channel counts, then the name, and stops at the first entry
// that fails, after a message. For a wheel or a mode it also opens the page concerned. Nothing is
// written to the record here, so the user can correct the entry and press Done again.
bool windProfileEdit::EntryIsValid()
{
    // The largest number of positions for a gobo, colour and effect wheel, in that order.
    static constexpr int kPositionLimits[kWheelKinds] = {20, 32, 20};
    // Tab numbers for the same three kinds; they must follow the order in which CreateControls
    // adds the pages.
    static constexpr int kWheelTabs[kWheelKinds] = {5, 6, 7};
    for (int kind = 0; kind < kWheelKinds; ++kind)
        for (int wheel = 0; wheel < kWheelsPerKind; ++wheel) {
            // Unticked wheels too: their positions are still stored.
            QLineEdit* field = editPositions[size_t(kind)][size_t(wheel)];
            const int limit = kPositionLimits[kind];
            // The limit itself is allowed: 20 passes for a gobo wheel and 21 does not, while a
            // colour wheel goes up to 32.
            if (fw::Val(field->text()) > double(limit)) {
                Prompts::instance().MsgBox(QStringLiteral("%1 wheel %2 has more than %3 positions.")
                                               .arg(QString::fromLatin1(kKindNames[kind]))
                                               .arg(wheel + 1)
                                               .arg(limit));
                // The page is brought to the front before the field gets the focus, because a
                // control on a hidden page cannot show it.
                TabPanel1->setCurrentIndex(kWheelTabs[kind]);
                field->setFocus();
                field->selectAll();
                return false;
            }
        }
    for (int64_t row = 0; row < listControlModes->ListCount(); ++row) {
        const int64_t channels = fw::ValInt(listControlModes->Cell(row, 2));
        if (channels > kMaxDMXChannels) {
            const int64_t mode = fw::ValInt(listControlModes->Cell(row, 0));
            // Selects the offending row, so that it is marked when the Control page opens. The
            // message takes the mode's number from the first cell, as the user sees it.
            listControlModes->ListIndex(row);
            Prompts::instance().MsgBox(QStringLiteral("DMX mode %1 has more than %2 channels.").arg(mode).arg(kMaxDMXChannels));
            TabPanel1->setCurrentIndex(2);
            return false;
        }
    }
    const QString name = editName->text();
    // An unchanged name, or one changed only in upper and lower case, skips the library test,
    // which would otherwise find the very profile being edited. An empty name on a new profile
    // also gets through here, and SaveProfile then asks for one.
    if (name.compare(mOldProfileName, Qt::CaseInsensitive) == 0)
        return true;
    if (ProfileDBTools::IsProfileNameInLibrary(name)) {
        Prompts::instance().MsgBox(QStringLiteral("Profile name is already used.") + fw::EndOfLine()
                                   + QStringLiteral("Please choose another name."));
        editName->setFocus();
        editName->selectAll();
        return false;
    }
    return true;
}

// Checks the entries, gathers them into the record and hands the record and the wheel loads to a
// command. The checks come first, so a refused entry leaves the record as it was. True means the
// command was carried out, and on that alone UserActionDispatch closes the window.
bool windProfileEdit::SaveProfile()
{
    if (!EntryIsValid() || !mFixtureProfile)
        return false;
    // Not trimmed: a name of blanks is a name.
    if (editName->text().isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("You must provide a name for the profile."));
        editName->setFocus();
        return false;
    }
    saveGeneralFields();
    saveOpticalFields();
    saveWheelFields();
    saveBaysAndFrost();
    mFixtureProfile->Options_NumberOfDIPSwitches = editOptionNumDIPSwitches->text();
    SaveProfileOptionArray();
    // Brings the position counts in the wheel loads up to date before the command takes the array;
    // later, the command would store the old counts.
    UpdateWheelLoads();
    mFixtureProfile->TimeStamp = LibraryTimeStamp::Now();
    // The mode set by the Prepare methods decides whether the library gains a profile or has one
    // changed.
    CommandPtr command;
    if (isProfileEdit)
        command = std::make_shared<CmdEditProfile>(mFixtureProfile, mWheelLoadArray);
    else
        command = std::make_shared<CmdAddProfile>(mFixtureProfile, mWheelLoadArray);
    // A store the library refused is shown in the command error dialog; the
    // command takes the whole step back and the history records nothing, so
    // the window stays open with the entries, for Done to store them once the
    // library takes them: closed, it would drop the whole edit with no step
    // left to bring it back.
    return CommandHistory::ExecuteCommand(command);
}

// Writes the heading, Physical, Electrical and Control entries into the record. Fields that are
// disabled on screen are still read, except for the external channel counts, which depend on their
// boxes.
void windProfileEdit::saveGeneralFields()
{
    CFixtureProfile& p = *mFixtureProfile;
    p.Name = editName->text();
    p.Manufacturer = editManufacturer->text();
    p.Type = selectedRowText(popmType);
    p.Creator_Application = QString::fromLatin1(kCreatorApplication);
    // Read with the user's decimal separator, which is how weightText wrote it when the profile
    // was loaded.
    p.Physical_Weight_Metric = fw::CDbl(editWeightMetric->text());
    p.Physical_Weight_Imperial = fw::CDbl(editWeightImperial->text());
    p.Electrical_FixturePower = fw::CDblInt(editFixturePower->text());
    p.Electrical_LampPower = fw::CDblInt(editLampPower->text());
    p.Electrical_UseRepeaterPSU = chbxUseRepeaterPSU->isChecked();
    p.Electrical_UseRemoteBallastDimmer = chbxRemoteBallastDimmer->isChecked();
    p.Electrical_RepeaterPSUType = cmboRepeaterPSU->currentText();
    p.Electrical_DeriveLampPowerFromLampChoice = chbxDeriveLampPower->isChecked();
    // Row n - 1 is mode n, whatever its "#" cell shows.
    for (int n = 1; n <= kListRows; ++n) {
        const int64_t row = n - 1;
        const int64_t channels = fw::ValInt(listControlModes->Cell(row, 2));
        setField(p, "Control_DMXModeName", n, listControlModes->Cell(row, 1));
        // The cast picks one QVariant constructor: int64_t is long on some platforms, for which
        // QVariant has no exact match and the call would be ambiguous.
        setField(p, "Control_DMXModeChans", n, qlonglong(channels));
        setField(p, "Control_DMXModeDefault", n, listControlModes->CellCheck(row, 3));
        // A mode without channels has no parameters; any other count keeps the list the parameter editor made.
        if (channels == 0)
            setField(p, "Control_DMXModeParameterList", n, QString());
    }
    p.Control_DIP_AllOffIsOne = ckbxControlDIPAllOffIsOne->isChecked();
    p.Control_DIP_IsFixtureNumber = ckbxControlIsFixtureNum->isChecked();
    p.Control_DIP_NumberOfSwitches = fw::ValInt(selectedRowText(popmControlNumDIPSwitch));
    p.Control_DIP_NumberOfAddressSwitches = fw::ValInt(selectedRowText(popmControlNumDIPisAddress));
    p.Control_DIP_OFFIsON = ckbxControlDIPOffIsON->isChecked();
    // An unticked unit is stored with 0 channels; a ticked one with the number in its field. The
    // results go straight into the record through the reference parameters.
    auto external = [](const QCheckBox* box, const QLineEdit* field, bool& has, int64_t& count) {
        has = box->isChecked();
        count = has ? fw::ValInt(field->text()) : 0;
    };
    external(ckbxExtDimmer, editExternDimmerChans, p.Control_HasExternalDimmer, p.Control_NumExternalDimmerChans);
    external(ckbxExtColour, editExternColourChans, p.Control_HasExternalColour, p.Control_NumExternalColourChans);
    external(ckbxExtBeam, editExternBeamChans, p.Control_HasExternalBeam, p.Control_NumExternalBeamChans);
    p.Control_AddressSelectionType = selectedRowText(popmAddressType);
}

// Writes the lens and lamp lists back by position. In the lens lists column 1 is the name and
// column 2 the mark; in the lamp list the watts stand in column 2 and the mark in column 3.
void windProfileEdit::saveOpticalFields()
{
    CFixtureProfile& p = *mFixtureProfile;
    // Every slot is written, so an emptied row clears its slot; nothing is compacted.
    for (int n = 1; n <= kListRows; ++n) {
        setField(p, "Optical_FrontLensName", n, listOpticalFrontLens->Cell(n - 1, 1));
        setField(p, "Optical_FrontLensDefault", n, listOpticalFrontLens->CellCheck(n - 1, 2));
    }
    for (int n = 1; n <= kListRows; ++n) {
        setField(p, "Optical_InternalLensName", n, listOpticalInternalLens->Cell(n - 1, 1));
        setField(p, "Optical_InternalLensDefault", n, listOpticalInternalLens->CellCheck(n - 1, 2));
    }
    for (int n = 1; n <= kListRows; ++n) {
        setField(p, "Optical_LampName", n, listOpticalLamps->Cell(n - 1, 1));
        setField(p, "Optical_LampWatts", n, qlonglong(fw::ValInt(listOpticalLamps->Cell(n - 1, 2))));
        setField(p, "Optical_LampDefault", n, listOpticalLamps->CellCheck(n - 1, 3));
    }
    p.Optical_LampType = cmboLampSource->currentText();
}

// Stores one wheel from its controls and its staged layout, as the counterpart of loadWheel. Field
// names must exist for the kind in hand, because setField throws on an unknown one; that is why
// scroller, animation and bay fields are written only inside their own kind's test.
void windProfileEdit::saveWheel(int kind, int wheel)
{
    CFixtureProfile& p = *mFixtureProfile;
    const size_t k = size_t(kind - 1);
    const size_t w = size_t(wheel - 1);
    const QString prefix = QString::fromLatin1(kKindNames[k]) + QLatin1Char('_');
    auto set = [&](const char* name, const QVariant& value) { setField(p, prefix + QString::fromLatin1(name), wheel, value); };
    const bool has = chbxHasWheel[k][w]->isChecked();
    set("HasWheel", has);
    // The fields below are cleared one by one since the record may hold values from an earlier
    // save; skipping them would leave data behind for a wheel that is switched off.
    if (!has) {
        // A wheel the fixture lacks keeps nothing of what its controls and layout still hold.
        set("PositionsWheel", qlonglong(0));
        set("SizeWheel", QString());
        if (kind == kColour)
            set("IsScroller", false);
        if (kind == kEffect)
            set("IsAnimationWheel", false);
        set("ClockwiseWheel", false);
        set("WheelIsSideways", false);
        set("OpenPosition", qlonglong(0));
        set("CentreToPositionPixels", qlonglong(0));
        set("PositionOffsetAngles", QString());
        set("ViewNote", QString());
        if (kind == kGobo) {
            set("IsBayItem", false);
            set("BayItem", QString());
            set("Name", QString());
        }
        set("OpenPositionNumber", qlonglong(0));
        set("WheelImage", QByteArray());
        set("PositionMask", QByteArray());
        return;
    }
    // The layout comes from the staging member, not from the page, which shows none of it.
    const WheelLayout& l = Layout(kind, wheel);
    set("PositionsWheel", qlonglong(fw::ValInt(editPositions[k][w]->text())));
    set("SizeWheel", cmboSize[k][w]->currentText());
    if (kind == kColour)
        set("IsScroller", chbxColourIsScroller[w]->isChecked());
    if (kind == kEffect)
        set("IsAnimationWheel", chbxEffectIsAnimation[w]->isChecked());
    set("ClockwiseWheel", l.Clockwise);
    set("WheelIsSideways", l.WheelToSide);
    set("OpenPosition", qlonglong(l.OpenPosition));
    set("CentreToPositionPixels", qlonglong(l.CentreToPosition));
    set("PositionOffsetAngles", l.PositionOffsets);
    set("ViewNote", l.ViewNote);
    if (kind == kGobo) {
        const bool bayItem = chbxGoboIsBayItem[w]->isChecked();
        set("IsBayItem", bayItem);
        // Unticked, the bay item keeps what the record held.
        if (bayItem)
            set("BayItem", selectedRowText(popmGoboBayItem[w]));
        // Stays empty when neither button is checked, so a type that loadWheel could not recognise
        // is stored as empty.
        QString type;
        if (radoGoboFixed[w]->isChecked())
            type = QStringLiteral("Fixed");
        else if (radoGoboRotating[w]->isChecked())
            type = QStringLiteral("Rotating");
        set("Name", type);
    }
    set("OpenPositionNumber", qlonglong(l.OpenPositionNumber));
    // The bytes as they were loaded or chosen, so an untouched picture is stored unchanged.
    set("WheelImage", l.Picture.bytes());
    set("PositionMask", l.PositionMaskPicture.bytes());
}

// Stores the nine wheels and the fields they share. The three popups are normally on the same row,
// since loadPopup_Change links them, but where they differ the order of the assignments settles
// which one counts.
void windProfileEdit::saveWheelFields()
{
    CFixtureProfile& p = *mFixtureProfile;
    // "Edit..." opens the load list and is never a load; no row is no load at all.
    auto defaultLoad = [](const QComboBox* popupMenu) {
        // A popup with no selected row gives an empty name, which is different from the "None"
        // that replaces "Edit...".
        const QString text = selectedRowText(popupMenu);
        return text.compare(QLatin1String("Edit..."), Qt::CaseInsensitive) == 0 ? QStringLiteral("None") : text;
    };
    for (int wheel = 1; wheel <= kWheelsPerKind; ++wheel)
        saveWheel(kGobo, wheel);
    p.Wheel_DefaultLoad = defaultLoad(popmGoboLoad);
    for (int wheel = 1; wheel <= kWheelsPerKind; ++wheel)
        saveWheel(kColour, wheel);
    p.Wheel_DefaultLoad = defaultLoad(popmColourLoad);
    for (int wheel = 1; wheel <= kWheelsPerKind; ++wheel)
        saveWheel(kEffect, wheel);
    // No control shows them: every save clears them.
    p.Effect_HasAnimationWheel = false;
    p.Effect_AnimationSize.clear();
    // The effect popup's choice is the one that stays.
    p.Wheel_DefaultLoad = defaultLoad(popmEffectLoad);
    // The two boxes mirror each other, so either one being ticked means that numbering starts from
    // zero.
    p.Wheel_NumberFromZero = chbxGoboNumFromZero->isChecked() || chbxColourNumFromZero->isChecked();
}

// Writes the frost and bay entries. An unticked frost still stores its filter, while an unticked
// bay stores just the fact that it is absent.
void windProfileEdit::saveBaysAndFrost()
{
    CFixtureProfile& p = *mFixtureProfile;
    p.Frost_HasFrost = chbxHasFrost->isChecked();
    // Stored ticked or not: the filter stays known while the frost is off.
    p.Frost_FittedWith = cmboFrostFilter->currentText();
    for (int bay = 1; bay <= kBays; ++bay) {
        const size_t b = size_t(bay - 1);
        const bool has = chbxHasBay[b]->isChecked();
        setField(p, "Bay_HasBay", bay, has);
        // A bay the fixture lacks keeps the texts the record held.
        if (!has)
            continue;
        // Box row and field name share an index: row 1 of bay 2 goes to "Bay_DefaultItem2".
        for (size_t row = 0; row < size_t(kBayRows); ++row)
            setField(p, kBayFields[row], bay, cmboBay[b][row]->currentText());
    }
}

// Copies the position counts on the wheel pages into every staged load, so that the loads agree
// with the wheels being saved. With gobo wheel 2 ticked and set to 7, each load gets 7 in
// GoboLoad_Wh2_NumPositions.
void windProfileEdit::UpdateWheelLoads()
{
    // Gives 0 for an unticked wheel, although its field may still show a number, and 0 in place of
    // a negative entry.
    auto count = [this](int k, int w) -> int64_t {
        if (!chbxHasWheel[size_t(k)][size_t(w)]->isChecked())
            return 0;
        return std::max<int64_t>(0, fw::ValInt(editPositions[size_t(k)][size_t(w)]->text()));
    };
    for (CWheelLoad& load : mWheelLoadArray) {
        // The load has nine separate members where the controls have arrays. Pointers in the same
        // [kind][wheel] order let the loop below treat them as a table, so the order of the rows
        // here must stay gobo, colour, effect.
        int64_t* counts[kWheelKinds][kWheelsPerKind]
            = {{&load.GoboLoad_Wh1_NumPositions, &load.GoboLoad_Wh2_NumPositions, &load.GoboLoad_Wh3_NumPositions},
               {&load.ColourLoad_Wh1_NumPositions, &load.ColourLoad_Wh2_NumPositions, &load.ColourLoad_Wh3_NumPositions},
               {&load.EffectLoad_Wh1_NumPositions, &load.EffectLoad_Wh2_NumPositions, &load.EffectLoad_Wh3_NumPositions}};
        for (int k = 0; k < kWheelKinds; ++k)
            for (int w = 0; w < kWheelsPerKind; ++w)
                *counts[k][w] = count(k, w);
    }
}

// Redraws the options list from the array, in the array's order. selectedOption and the drag
// handler both take row i for option i, so the list must be rebuilt after a change in the number
// of options.
void windProfileEdit::UpdateOptionsList()
{
    // A profile not yet named keeps the rows it has, although the array may have changed.
    if (editName->text().isEmpty())
        return;
    listOptions->DeleteAllRows();
    for (const CProfileOption& option : mOptionArray)
        listOptions->AddRow(
            {option.Option_Name, option.Option_IsDIPSwitch ? QStringLiteral("DIP Switch") : QStringLiteral("Menu")});
}

// Translates the selected row into an array index, or -1. The row is checked against the array as
// well, because the list can hold more rows than the array while the profile has no name and the
// redraw is skipped.
int windProfileEdit::selectedOption() const
{
    const int64_t row = listOptions->ListIndex();
    return row >= 0 && row < mOptionArray.size() ? int(row) : -1;
}

// Called while the row is still in its old place, so the selection tells which option is being
// dragged. True cancels the move in the list, false lets it go ahead; the array has to be changed
// exactly when false is returned, or rows and options would no longer match.
bool windProfileEdit::listOptions_DragReorderRows(int64_t newPosition)
{
    const int from = selectedOption();
    if (from < 0 || newPosition < 0 || newPosition >= mOptionArray.size())
        return true; // nothing to move: the list keeps the array's order
    // The option ends up at the new index and those between close the gap: moving 0 to 2 turns A,
    // B, C into B, C, A.
    mOptionArray.move(from, int(newPosition));
    return false;
}

// Enables or disables a bay's six rows with its box. The texts stay in the boxes, so ticking it
// again brings the earlier entries back into use.
void windProfileEdit::chbxHasBay_Action(int bay)
{
    const size_t b = size_t(bay - 1);
    const bool on = chbxHasBay[b]->isChecked();
    for (int r = 0; r < kBayRows; ++r) {
        textBay[b][size_t(r)]->setEnabled(on);
        cmboBay[b][size_t(r)]->setEnabled(on);
    }
}

// Changes whether the filter can be edited, not its text, which is saved in either state.
void windProfileEdit::chbxHasFrost_Action()
{
    textFrostFitted->setEnabled(chbxHasFrost->isChecked());
    cmboFrostFilter->setEnabled(chbxHasFrost->isChecked());
}

// Gives the three popups identical rows: "None" at 0, the loads from 1 in array order, then
// "Edit..." last. With two loads, "Edit..." is row 3. loadPopup_Change copies bare row numbers
// between the popups and relies on them matching.
void windProfileEdit::BuildWheelLoadPopup()
{
    for (QComboBox* popupMenu : {popmGoboLoad, popmColourLoad, popmEffectLoad}) {
        // Quiet while half-built: the caller selects a row afterwards.
        const QSignalBlocker quiet(popupMenu);
        popupMenu->clear();
        popupMenu->addItem(QStringLiteral("None"));
        for (const CWheelLoad& load : mWheelLoadArray)
            popupMenu->addItem(load.WheelLoad_Name);
        popupMenu->addItem(QStringLiteral("Edit..."));
    }
}

// Offers the gobo wheels the items named in the two bays. Bay 1's entries are listed first, then
// those of bay 2 that bay 1 does not have: "Iris module" and "Blank module" followed by "iris
// module" and "Shutter module" give Iris, Blank, Shutter. The texts are read whether or not the
// bay is ticked.
void windProfileEdit::BuildBayPopup()
{
    QStringList items;
    QStringList bay1;
    // Starts at 1 because row 0 is the type of the bay, not an item in it.
    for (int r = 1; r < kBayRows; ++r) {
        const QString text = cmboBay[0][size_t(r)]->currentText();
        bay1 << text;
        if (!text.isEmpty())
            items << text;
    }
    // The comparison is with bay 1 only, so an item entered twice within bay 2 appears twice.
    for (int r = 1; r < kBayRows; ++r) {
        const QString text = cmboBay[1][size_t(r)]->currentText();
        if (!text.isEmpty() && !bay1.contains(text, Qt::CaseInsensitive))
            items << text;
    }
    for (QComboBox* popupMenu : popmGoboBayItem) {
        popupMenu->clear();
        popupMenu->addItems(items);
        // Adding the items has selected the first one; clearing that keeps a wheel from being
        // given an item by accident. Callers that want the earlier choice back must restore it
        // themselves, as TabPanel1_Change does.
        popupMenu->setCurrentIndex(-1);
    }
}

// Replaces this profile's options with those picked in the dialog. An empty result leaves the
// present options alone.
void windProfileEdit::Action_CopyOptionsFromProfile()
{
    dlogCopyProfileOptions dialog(this);
    const QString text = dialog.ShowDialog();
    if (text.isEmpty())
        return;
    // The copied options take the place of the old ones; they are not added to them.
    mOptionArray.clear();
    // The dialog returns one option per line, separated by carriage returns (character 13). Empty
    // pieces, such as the one after a closing separator, are skipped so that they do not turn into
    // blank options.
    if (mFixtureProfile)
        for (const QString& line : text.split(QChar(13)))
            if (!line.isEmpty()) {
                CProfileOption option;
                option.Deserialise(line);
                mOptionArray.append(option);
            }
    UpdateOptionsList();
}

// Opens the option editor on the selected option. With no valid selection nothing happens.
void windProfileEdit::Action_EditOption()
{
    const int index = selectedOption();
    if (index < 0)
        return;
    windMenuOption editor(this);
    // The dialog receives a reference to the array's own element and writes to it on Done, so the
    // array must not grow, shrink or be replaced while the dialog is open; the reference could
    // then point at freed memory.
    editor.EditOption(mOptionArray[index]);
}

// The dialog is given this window because it appends the new option to the window's array itself;
// Cancel in it leaves the array as it was.
void windProfileEdit::Action_AddOption()
{
    windMenuOption editor(this);
    editor.AddOption();
}

// Removes the selected option after a confirmation. The change is made in the staged array, and
// the record follows when the profile is saved.
void windProfileEdit::Action_DeleteOption()
{
    const int index = selectedOption();
    if (index < 0)
        return;
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = QStringLiteral("Are you sure you want to Delete the Option") + fw::EndOfLine() + mOptionArray[index].Option_Name
                + QStringLiteral(" ?");
    d.explanation = QStringLiteral("You will not be unable to undo this action. ");
    d.actionCaption = QStringLiteral("Delete");
    d.cancelVisible = true;
    d.alternateVisible = false;
    d.parent = this;
    if (Prompts::instance().ShowDialog(d) != Prompts::Button::Action)
        return;
    // The dialog ran its own event loop: check the index again before using it.
    if (index >= mOptionArray.size())
        return;
    mOptionArray.removeAt(index);
    UpdateOptionsList();
}

// The single entry point for the window's named actions, reached from the buttons and the close
// box. Names are compared without regard to case, and a name that matches nothing is ignored.
void windProfileEdit::UserActionDispatch(const QString& action)
{
    auto is = [&action](const char* text) { return action.compare(QLatin1String(text), Qt::CaseInsensitive) == 0; };
    // The window closes only after a successful save. done() emits finished, on which a window
    // made by ImplicitInstance lets itself be deleted.
    if (is("User Clicked OK")) {
        if (SaveProfile())
            done(QDialog::Accepted);
    } else if (is("User Clicked Cancel")) {
        done(QDialog::Rejected);
    } else if (is("Edit Control Mode Parameters")) {
        Action_EditControlModeParameters();
    } else if (is("Edit Option")) {
        Action_EditOption();
    } else if (is("Add Option")) {
        Action_AddOption();
    } else if (is("Delete Option")) {
        Action_DeleteOption();
    } else if (is("Copy Options From Profile")) {
        Action_CopyOptionsFromProfile();
    }
}

// Turns a click on the close box into the Cancel action, so that both ways out pass through
// done(). The event is ignored first because done() does the hiding; accepting it too would close
// the window a second time.
void windProfileEdit::closeEvent(QCloseEvent* event)
{
    // The close box is Cancel. done() hides first, so a close it causes finds the window hidden.
    if (isVisible()) {
        event->ignore();
        UserActionDispatch(QStringLiteral("User Clicked Cancel"));
        return;
    }
    QDialog::closeEvent(event);
}

// Refreshes the bay item popups whenever the Gobos page (tab 5) comes up, since the bay entries
// they list may have been changed on the Bays/Slots page in the meantime.
void windProfileEdit::TabPanel1_Change(int page)
{
    if (page != 5)
        return;
    // BuildBayPopup drops the selections, so each wheel's text is kept across it. Texts are used
    // and not row numbers, as a row may stand for another item after the rebuild.
    std::array<QString, kWheelsPerKind> remembered;
    for (size_t w = 0; w < remembered.size(); ++w)
        remembered[w] = popmGoboBayItem[w]->currentText();
    BuildBayPopup();
    for (size_t w = 0; w < remembered.size(); ++w) {
        if (remembered[w].isEmpty())
            continue;
        // An item that no longer appears in either bay is not found, and the wheel's popup is left
        // on no row.
        QComboBox* popupMenu = popmGoboBayItem[w];
        const int row = PopupItems::GetPopupItem(popupMenu, remembered[w]);
        if (row >= 0)
            popupMenu->setCurrentIndex(row);
    }
}

void windProfileEdit::pushDone_Action() { UserActionDispatch(QStringLiteral("User Clicked OK")); }
void windProfileEdit::pushCancel_Action() { UserActionDispatch(QStringLiteral("User Clicked Cancel")); }

// A fixture fed through a repeater or PSU has its own power field closed and the supply choice
// opened. The number in the closed field stays, and saveGeneralFields still stores it.
void windProfileEdit::chbxUseRepeaterPSU_Action()
{
    const bool on = chbxUseRepeaterPSU->isChecked();
    editFixturePower->setEnabled(!on);
    cmboRepeaterPSU->setEnabled(on);
}

// Opens the DIP switch settings only for that way of addressing. Their values are kept when the
// box is closed.
void windProfileEdit::popmAddressType_Change()
{
    grpbDIPSwitch->setEnabled(popmAddressType->currentText().compare(QLatin1String("DIP Switch"), Qt::CaseInsensitive) == 0);
}

// Shared by the three external units. Ticking a box with a blank field proposes 1 channel;
// unticking empties the field, so a number typed earlier is gone when the box is ticked again.
void windProfileEdit::externalChannels_Action(QCheckBox* box, QLineEdit* field, QLabel* channels)
{
    const bool on = box->isChecked();
    field->setEnabled(on);
    channels->setEnabled(on);
    // The input mask keeps blanks in an "empty" field; what counts is the text typed.
    if (on && field->text().trimmed().isEmpty())
        field->setText(QStringLiteral("1"));
    else if (!on)
        field->clear();
}

// Runs from the list's Open hook. By then markList has set the column count, on which the position
// of the check-box column depends.
void windProfileEdit::markList_Open(ListBoxAltRows* list) { list->ColumnType(markColumn(list), FwListBox::TypeCheckbox); }

// Keeps at most one row marked. It clears the marks of the other rows and leaves the clicked row
// to the list, which is told to carry on by the returned false. With row 2 marked, a click on row
// 4 leaves only 4 marked, while a click on row 2 itself leaves none.
bool windProfileEdit::markList_CellClick(ListBoxAltRows* list, int64_t row, int64_t column)
{
    const int64_t mark = markColumn(list);
    if (column != mark)
        return false;
    // One marked row per list: the list toggles the clicked row itself afterwards.
    for (int64_t i = 0; i < list->ListCount(); ++i)
        if (i != row && list->CellCheck(i, mark))
            list->CellCheck(i, mark, false);
    return false;
}

// Starts editing the text cell under the mouse. A double click below the last row, on the number
// or on the check box edits nothing.
void windProfileEdit::markList_DoubleClick(ListBoxAltRows* list)
{
    const int64_t row = list->RowFromXY(list->MouseX(), list->MouseY());
    const int64_t column = list->ColumnFromXY(list->MouseX(), list->MouseY());
    if (row >= 0 && isEditableColumn(list, column))
        list->EditCell(row, column);
}

// Opens the parameter editor for the selected DMX mode. That editor works on the record, so the
// names and channel counts on screen are copied there first; otherwise it would see the values
// from before the user's changes. The copy is made even when no mode is selected.
void windProfileEdit::Action_EditControlModeParameters()
{
    if (!mFixtureProfile)
        throw NilObjectException(QStringLiteral("windProfileEdit.Action_EditControlModeParameters"));
    // Bounded by the number of modes the record has fields for, in case the list should hold more
    // rows.
    const int64_t rows = std::min<int64_t>(listControlModes->ListCount(), CFixtureProfile::kModes);
    for (int64_t r = 0; r < rows; ++r) {
        const QString n = QString::number(r + 1);
        mFixtureProfile->SetFieldValue(QStringLiteral("Control_DMXModeName") + n, listControlModes->Cell(r, 1));
        mFixtureProfile->SetFieldValue(QStringLiteral("Control_DMXModeChans") + n,
                                       qlonglong(fw::ValInt(listControlModes->Cell(r, 2))));
    }
    const int64_t selected = listControlModes->ListIndex();
    if (selected < 0)
        return;
    // The mode number is taken from the row's first cell, so the first row stands for mode 1.
    const int64_t mode = fw::ValInt(listControlModes->Cell(selected, 0));
    const int64_t channels = fw::ValInt(listControlModes->Cell(selected, 2));
    // Without channels there is nothing to assign parameters to; saveGeneralFields likewise clears
    // the parameter list of a mode with 0 channels.
    if (channels <= 0)
        return;
    if (channels > kMaxDMXChannels) {
        Prompts::instance().MsgBox(QStringLiteral("Number of DMX channels exceeds the maximum of 512."));
        return;
    }
    windProfileParameters parameters(this);
    parameters.ShowModeEntry(mode, *mFixtureProfile);
}

// Enables or disables what belongs to one wheel. The entries themselves stay, so a box unticked by
// mistake can be ticked again without loss; if it is still unticked at the save, saveWheel stores
// the cleared values.
void windProfileEdit::hasWheel_Action(int kind, int wheel)
{
    const size_t k = size_t(kind - 1), w = size_t(wheel - 1);
    const bool on = chbxHasWheel[k][w]->isChecked();
    QList<QWidget*> controls{editPositions[k][w], cmboSize[k][w], bevlLayout[k][w]};
    // The bay item popup is left out on purpose of this list, as it depends on the bay item box
    // and not directly on the wheel.
    if (kind == kGobo)
        controls << chbxGoboIsBayItem[w] << radoGoboFixed[w] << radoGoboRotating[w];
    else if (kind == kColour)
        controls << chbxColourIsScroller[w];
    else
        controls << chbxEffectIsAnimation[w];
    for (QWidget* c : controls)
        c->setEnabled(on);
}

// Lets an item be chosen only while the wheel is marked as a bay item; the selected row is kept
// when it is not.
void windProfileEdit::chbxGoboIsBayItem_Action(int wheel)
{
    const size_t w = size_t(wheel - 1);
    popmGoboBayItem[w]->setEnabled(chbxGoboIsBayItem[w]->isChecked());
}

// An animation wheel counts as having one position, so the field is set to 1 and closed together
// with the layout button. Unticking opens both again but leaves the 1 in place. loadWheel puts the
// stored count in after this has run.
void windProfileEdit::chbxEffectIsAnimation_Action(int wheel)
{
    const size_t k = size_t(kEffect - 1), w = size_t(wheel - 1);
    const bool on = chbxEffectIsAnimation[w]->isChecked();
    if (on)
        editPositions[k][w]->setText(QStringLiteral("1"));
    editPositions[k][w]->setEnabled(!on);
    bevlLayout[k][w]->setEnabled(!on);
}

// Kind and wheel count from 1 here, as they do in Layout(kind, wheel). The layout is staged in
// this window and reaches the record when the profile is saved.
void windProfileEdit::bevlLayout_Action(int kind, int wheel)
{
    dlogWheelLayout dialog(this);
    dialog.EditWheel(kind, wheel);
}

// Handles a choice in one of the three default load popups. A real load or "None" is copied to the
// other two; "Edit..." opens the list of loads instead. A cleared popup is ignored, which lets
// loadWheels set a popup to no row without side effects.
void windProfileEdit::loadPopup_Change(int kind)
{
    QComboBox* popups[] = {popmGoboLoad, popmColourLoad, popmEffectLoad};
    QComboBox* changed = popups[kind - 1];
    const int row = changed->currentIndex();
    if (row < 0)
        return;
    if (changed->currentText().compare(QLatin1String("Edit..."), Qt::CaseInsensitive) != 0) {
        // Each popup sets the other two; a popup already on the row raises nothing.
        static const int kOthers[3][2] = {{2, 1}, {2, 0}, {0, 1}};
        // The indices on the right are positions in popups. Choosing row 2 for gobos sets effects
        // to 2, whose own handler sets colours to 2; the remaining calls find every popup already
        // on row 2, raise no signal, and the chain ends. The count test skips a popup that has no
        // such row.
        for (int other : kOthers[kind - 1])
            if (popups[other]->count() > row)
                popups[other]->setCurrentIndex(row);
        return;
    }
    // The loads need a named profile. Without a name the popup goes back to "None", and that
    // change runs this handler again, through the branch above, so the other two popups follow.
    if (editName->text().isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("You must name the fixture profile first."));
        const int none = PopupItems::GetPopupItem(changed, QStringLiteral("None"));
        if (none >= 0)
            changed->setCurrentIndex(none);
        return;
    }
    windDefaultWheelLoad loads(this);
    // The dialog gets the staged array itself, so its changes are kept in this window and stored
    // with the profile. The kind tells it which of the three popups it was opened from.
    loads.EditWheelLoads(kind, mWheelLoadArray);
}

// Copies the state of the changed box to the one on the other page. The second box raises the same
// handler, but by then both are equal and setChecked emits nothing, so the two do not call each
// other endlessly.
void windProfileEdit::numFromZero_Action(QCheckBox* changed)
{
    QCheckBox* other = changed == chbxGoboNumFromZero ? chbxColourNumFromZero : chbxGoboNumFromZero;
    other->setChecked(changed->isChecked());
}
