/*
 * Runs the view that shows a show's presets, the channels of the selected preset, its information
 * fields and its photos. Most widget events become named actions that UserActionDispatch looks up
 * in a table, so buttons, keys and console messages take the same path. Edits and orderings are
 * built as undoable commands and run through CommandHistory. The shown preset's record, its
 * channel records, the photo slots and the filter and sort settings are shared across the methods,
 * so whoever replaces one of them must also bring the widgets that show it up to date.
 */
#include "presets/documentation/cntPresetDocumentation.h"

#include "commands/CDocumentPreferences.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/observers/IMessageSubject.h"
#include "common/controls/KECheckBox.h"
#include "common/modAppGlobals.h"
#include "common/controls/KEComboBox.h"
#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "common/preferences/modPreferences.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBQuery.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/desktop/AppCursor.h"
#include "platform/desktop/FocusEvents.h"
#include "platform/desktop/FwKey.h"
#include "platform/runtime/EventGuard.h"
#include "platform/files/AppResources.h"
#include "platform/graphics/Appearance.h"
#include "platform/graphics/FwColor.h"
#include "platform/text/FwText.h"
#include "common/modMessages.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/BackdropCanvas.h"
#include "platform/widgets/TextViewPlace.h"
#include "platform/widgets/WindowSplitter.h"
#include "presets/commands/CmdDeleteUserPresetOrder.h"
#include "presets/commands/CmdEditPresetInfo.h"
#include "presets/commands/CmdGrpEditPresetInfo.h"
#include "presets/commands/CmdGrpEditPresetOrder.h"
#include "presets/documentation/IPresetPhotoServices.h"
#include "presets/documentation/PresetDocAdding.h"
#include "presets/documentation/PresetDocEdits.h"
#include "presets/documentation/PresetDocListQuery.h"
#include "presets/documentation/PresetDocViewSupport.h"
#include "presets/documentation/PresetFocus.h"
#include "presets/documentation/PresetOrdering.h"
#include "presets/documentation/cntPresetDocumentationHost.h"
#include "presets/documentation/dlogAddChannels.h"
#include "presets/documentation/dlogAddPreset.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "records/presets/CPresetOrder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScopeGuard>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

using fw::Val;
using fw::ValInt;

namespace {

// Width divided by height of the photo canvas, which FitPhotoCanvas keeps whatever shape the frame
// around it takes.
constexpr double kPhotoRatio = 1.33263158;
// These seven fill indexes 0 to 6 of the sort popup, and the test currentIndex() > 6 for a user
// order relies on that count. SortPresetList maps the same texts to actions, so a new entry needs
// changes in all of these places.
const QStringList kSorts
    = {QStringLiteral("Preset Type"), QStringLiteral("Preset ID"), QStringLiteral("Focus Cue"), QStringLiteral("Set"),
       QStringLiteral("Focussed"),    QStringLiteral("Priority"),  QStringLiteral("Custom")};
// filterTypeChanged looks the chosen text up in its own table with an exact comparison, so an
// entry renamed here alone would build no choices.
const QStringList kFilters
    = {QStringLiteral("None"),      QStringLiteral("Preset Type"), QStringLiteral("Preset ID"), QStringLiteral("Preset Name"),
       QStringLiteral("Focus Cue"), QStringLiteral("Set"),         QStringLiteral("Focussed"),  QStringLiteral("Priority")};
// The eight visible columns are followed by four groups of four cells, one group for each photo
// place: 8 + 4 * 4 = 24. Group k starts at cell 8 + 4 * k with the picture bytes in the cell's
// tag, then caption, annotation and reference number as texts.
constexpr int kChannelCells = 24;
// Both the label of the menu item and the text by which ContextualMenuAction recognises it.
const QString kShowInCueList = QStringLiteral("Show in Cue List");

// A copy of the selected rows (the selection object itself is a temporary).
std::vector<std::shared_ptr<ListRow>> selectedRows(ListSheet* list) { return list->GetListSelection()->SelectedRows; }

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

using PresetDocViewSupport::DrawingLock;
using PresetDocViewSupport::relabelled;

// Holds back the channel selection handling for a scope; releasing runs it once.
class ChannelSelectionHold {
public:
    explicit ChannelSelectionHold(cntPresetDocumentation& view) : mView(view) { mView.InhibitChannelSelectionChangeEvent(true); }
    // Releasing runs the selection handler, which may throw, so the destructor is allowed to.
    // While another exception is already unwinding the handler is not run, because a second one
    // leaving a destructor would end the program.
    ~ChannelSelectionHold() noexcept(false)
    {
        if (std::uncaught_exceptions() == 0)
            mView.InhibitChannelSelectionChangeEvent(false);
    }
    ChannelSelectionHold(const ChannelSelectionHold&) = delete;
    ChannelSelectionHold& operator=(const ChannelSelectionHold&) = delete;

private:
    cntPresetDocumentation& mView;
};

using PresetDocViewSupport::WaitCursor;

// A choice list that fails to fill is reported under the builder's name and
// the filter change goes on with the choices added so far.
template <typename F>
void reportedAsNonFatal(const QString& name, F&& work)
{
    const QString where = QStringLiteral("cntPresetDocumentation.") + name;
    try {
        work();
    } catch (OrvException& e) {
        e.setMessage(where);
        ShowNonFatalError(e, QString());
    } catch (const std::exception&) {
        ShowNonFatalError(OrvException(where), QString());
    }
}

// The filter list holds what the query answers, in its order; without a show it is left empty.
void fillWithDistinct(QComboBox* combo, const std::shared_ptr<SQLiteDatabase>& show, const QString& sql)
{
    combo->clear();
    if (show && !show->SelectEach(sql, {}, [&](const SQLiteRow& r) {
            combo->addItem(r.Text(0));
            return true;
        }))
        ShowDBQuery::LogSelectError(*show, sql);
}

CDocumentPreferencesPtr preferences()
{
    // Null when no document is current. The helpers below then fall back to fixed names, white and
    // the normal priority direction, so the lists can still be built.
    IDocumentWindow* doc = IDocumentWindow::Current();
    return doc ? doc->mDocumentPreferences() : nullptr;
}

QString priorityName(int64_t priority)
{
    if (auto prefs = preferences())
        return prefs->GetPriorityName(priority);
    return priority == 0 ? QStringLiteral("Unassigned") : QStringLiteral("Undefined");
}

QColor priorityColour(int64_t priority)
{
    if (auto prefs = preferences())
        return prefs->GetPriorityColour(priority).ToQColor();
    return QColor(255, 255, 255);
}

bool priorityReverse()
{
    // Read anew for each ordering, so a changed preference takes effect at the next sort.
    auto prefs = preferences();
    return prefs && prefs->PresetDoc_PriorityReverse;
}

std::shared_ptr<ListStyle> fontStyle(ListSheet* list, const QColor& colour, bool strike = false)
{
    auto style = list->CreateStyle();
    style->HasFontColor = true;
    style->FontColor = colour;
    style->FontStrikeThrough = strike;
    return style;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

template <typename T>
T* named(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

// ---------------------------------------------------------------------------
// Creation and life cycle

cntPresetDocumentation::cntPresetDocumentation(QWidget* parent) : QWidget(parent), mHost(new IPresetDocumentationHost)
{
    setObjectName(QStringLiteral("cntPresetDocumentation"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kDesignWidth, kDesignHeight);
    // Anchoring works with size differences, so the first resize needs the design size to measure
    // from. Without it the first difference would be the whole new size.
    mLaidOutSize = QSize(kDesignWidth, kDesignHeight);
    // The order counts. The splitters and handlers need the widgets, and filling the popups before
    // the signals are connected keeps the first entries from running a sort or filter. Event_Open
    // comes last because it moves the splitters, whose callbacks are set in openSplitters.
    createControls();
    openSplitters();
    wireHandlers();
    wirePhotoHandlers();
    EventGuard::Run(QStringLiteral("cntPresetDocumentation.Open"), [this] { Event_Open(); });
}

cntPresetDocumentation::~cntPresetDocumentation() = default;

// The view owns its host. A null pointer is replaced by a plain IPresetDocumentationHost, so the
// many mHost calls need no test.
void cntPresetDocumentation::SetHost(IPresetDocumentationHost* host) { mHost.reset(host ? host : new IPresetDocumentationHost); }

IPresetDocumentationHost& cntPresetDocumentation::Host() const { return *mHost; }

// Asked for on each call and not kept, so the view follows a change of show. The result is null
// when there is no show, which users of it have to test.
std::shared_ptr<SQLiteDatabase> cntPresetDocumentation::db() const { return ShowDBTools::GetShowDB(); }

void cntPresetDocumentation::anchor(QWidget* w, const char* anchors)
{
    const QString a = QString::fromLatin1(anchors);
    QWidget* parent = w->parentWidget();
    // Widgets are grouped by parent, because a child's edges follow its direct parent and not the
    // view.
    mAnchored[parent].push_back({w, a.contains('L'), a.contains('T'), a.contains('R'), a.contains('B')});
    // A group box does not pass its resizes to the view's resizeEvent, so it is watched through
    // the event filter. Its size is noted at the first anchored child, which means the box must
    // have been placed by then.
    if (parent != this && !mAnchorSizes.contains(parent)) {
        mAnchorSizes.insert(parent, parent->size());
        parent->installEventFilter(this);
    }
}

void cntPresetDocumentation::applyAnchors(QWidget* parent, int dw, int dh)
{
    if (dw == 0 && dh == 0)
        return;
    for (const Anchored& a : mAnchored.value(parent)) {
        if (!a.widget)
            continue;
        // The difference is added to where the widget stands now, so places changed by a splitter
        // survive a resize. For a parent 30 pixels wider, a widget anchored left and right grows
        // by 30, one anchored right alone moves by 30, and one anchored left stays. Height works
        // the same way.
        QRect g = a.widget->geometry();
        if (a.right && a.left)
            g.setWidth(g.width() + dw);
        else if (a.right)
            g.translate(dw, 0);
        if (a.bottom && a.top)
            g.setHeight(g.height() + dh);
        else if (a.bottom)
            g.translate(0, dh);
        a.widget->setGeometry(g);
    }
}

void cntPresetDocumentation::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Measured from the size laid out last: a resize made while the view was
    // hidden reaches it later as one event without its old size.
    const QSize now = event->size();
    applyAnchors(this, now.width() - mLaidOutSize.width(), now.height() - mLaidOutSize.height());
    mLaidOutSize = now;
}

bool cntPresetDocumentation::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Resize && w && mAnchorSizes.contains(w)) {
        const QSize old = mAnchorSizes.value(w);
        // The noted size is brought up to date with each resize, so the next difference starts
        // from here and no step is counted twice.
        mAnchorSizes[w] = w->size();
        applyAnchors(w, w->width() - old.width(), w->height() - old.height());
    }
    ListSheet* list = nullptr;
    // Events may come from the sheet or from its viewport. Both are traced back to the list, but
    // below the focus handling takes the sheet's events alone while context menus are taken from
    // either.
    if (mListPresets && (watched == mListPresets || watched == mListPresets->viewport()))
        list = mListPresets;
    else if (mListChannels && (watched == mListChannels || watched == mListChannels->viewport()))
        list = mListChannels;
    // A menu opening (the Edit menu, a context or cell menu) takes the keys
    // for a while without the list losing its focus: its Select All must still
    // find the list focused.
    if (list && watched == list && !FocusEvents::IsPopup(*event)) {
        // An event speaks for its own list, so the other list's flag is handed back unchanged.
        // When focus goes from one list to the other, the FocusOut and the FocusIn together leave
        // exactly the new one marked.
        if (event->type() == QEvent::FocusIn)
            SetListFocus(list == mListPresets ? true : mListPresetsHasFocus,
                         list == mListChannels ? true : mListChannelsHasFocus);
        else if (event->type() == QEvent::FocusOut)
            SetListFocus(list == mListPresets ? false : mListPresetsHasFocus,
                         list == mListChannels ? false : mListChannelsHasFocus);
    }
    if (list && event->type() == QEvent::ContextMenu) {
        auto* ce = static_cast<QContextMenuEvent*>(event);
        QPoint at = ce->pos();
        // The viewport's coordinates start inside the list's frame and heading, while
        // ConstructContextualMenu looks up row and column in list coordinates.
        if (watched == list->viewport())
            at = list->viewport()->mapTo(list, at);
        QMenu menu;
        // Stays false if building the menu fails inside the guard, and then no menu is shown.
        bool handled = false;
        EventGuard::Run(QStringLiteral("cntPresetDocumentation.ConstructContextualMenu"),
                        [&] { handled = ConstructContextualMenu(list, menu, at.x(), at.y()); });
        if (handled && !menu.isEmpty())
            if (QAction* chosen = menu.exec(ce->globalPos()))
                EventGuard::Run(QStringLiteral("cntPresetDocumentation.ContextualMenuAction"),
                                [&] { ContextualMenuAction(chosen->text(), chosen->data()); });
        // The event is used up even when no menu came up, so no other handler puts a menu of its
        // own there.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void cntPresetDocumentation::SetListFocus(bool presets, bool channels)
{
    // Action_SelectAll and Action_DeselectAll read these flags to decide which list they work on.
    mListPresetsHasFocus = presets;
    mListChannelsHasFocus = channels;
}

void cntPresetDocumentation::createControls()
{
    // Geometry is the design's, given in view coordinates; a child of a group
    // box is placed relative to it.
    auto place = [this](QWidget* w, int left, int top, int width, int height) {
        // Adds up the offsets of the parents between the widget and the view. The preset name at
        // 33, 38 lies in a group box placed at 20, 14, so it gets 13, 24 inside it. A parent must
        // therefore be placed before its children.
        QPoint origin(0, 0);
        for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
            origin += p->pos();
        w->setGeometry(left - origin.x(), top - origin.y(), width, height);
    };
    auto button = [&](QWidget* parent, const char* name, const QString& caption, const QString& tip, int l, int t, int w, int h) {
        auto* b = named(new QPushButton(caption, parent), name);
        b->setToolTip(tip);
        // An auto-default button would answer the Enter key when the view sits in a dialog.
        b->setAutoDefault(false);
        place(b, l, t, w, h);
        return b;
    };

    mTextPhotoDescription = makeLabel(this, "textPhotoDescription", QStringLiteral("No Cue Selected."));
    place(mTextPhotoDescription, 521, 333, 133, 20);
    mBevlPhotoEdit = button(this, "bevlPhotoEdit", QStringLiteral("Edit"), QStringLiteral("Edit Photo"), 521, 357, 60, 22);
    mBevlPhotoPrev = button(this, "bevlPhotoPrev", QStringLiteral("<"), QStringLiteral("Previous Photo"), 481, 357, 40, 22);
    mBevlPhotoZoom = button(this, "bevlPhotoZoom", QStringLiteral("Zoom"), QStringLiteral("Zoom Photo"), 581, 357, 60, 22);
    mBevlPhotoNext = button(this, "bevlPhotoNext", QStringLiteral(">"), QStringLiteral("Next Photo"), 641, 357, 40, 22);
    mBevlPhotoAdd = button(this, "bevlPhotoAdd", QStringLiteral("+"), QStringLiteral("Add Photo"), 691, 357, 22, 22);
    mBevlPhotoRemove = button(this, "bevlPhotoRemove", QStringLiteral("-"), QStringLiteral("Remove Photo"), 712, 357, 22, 22);
    mTextPhotoNumber = makeLabel(this, "textPhotoNumber", QStringLiteral("0/0"));
    place(mTextPhotoNumber, 484, 333, 35, 20);
    mBevlTakePhoto = button(this, "bevlTakePhoto", QString(), QStringLiteral("Take Photo"), 691, 333, 43, 22);
    // A click on the camera button leaves the keyboard focus where it was, so a field being typed
    // into is not left by it.
    mBevlTakePhoto->setFocusPolicy(Qt::NoFocus);
    mBevlTakePhoto->setIcon(AppResources::Icon(QStringLiteral("Icon_Camera"), true));
    mGboxPreset = named(new QGroupBox(QStringLiteral("Preset"), this), "gboxPreset");
    place(mGboxPreset, 20, 14, 372, 50);
    mTextPresetName = makeLabel(mGboxPreset, "textPresetName", QStringLiteral("-"));
    place(mTextPresetName, 33, 38, 351, 20);
    mGboxChannel = named(new QGroupBox(QStringLiteral("Channel"), this), "gboxChannel");
    place(mGboxChannel, 829, 14, 355, 50);
    mTextChannel = makeLabel(mGboxChannel, "textChannel", QStringLiteral("-"));
    place(mTextChannel, 842, 38, 332, 20);
    for (QLabel* title : {mTextPresetName, mTextChannel}) {
        QFont f = title->font();
        f.setBold(true);
        // The design's size 16 counts pixels; in points it would not fit the 20-pixel label.
        f.setPixelSize(16);
        title->setFont(f);
    }
    mImgePhoto = named(new QGroupBox(this), "imgePhoto");
    place(mImgePhoto, 404, 14, 413, 307);
    mPhotoCanvas = named(new PhotoDisplayCanvas(mImgePhoto), "photoCanvas");
    mPhotoCanvas->setFocusPolicy(Qt::NoFocus);
    place(mPhotoCanvas, 409, 19, 403, 297);
    mPwhlPhotoProgress = named(new QWidget(mPhotoCanvas), "pwhlPhotoProgress");
    place(mPwhlPhotoProgress, 594, 151, 32, 32);
    // Stays hidden except while DisplayPresetInfo loads and shows a preset.
    mPwhlPhotoProgress->hide();
    mTextPhotoType = makeLabel(this, "textPhotoType", QStringLiteral("-"));
    place(mTextPhotoType, 409, 334, 47, 20);
    {
        QFont f = mTextPhotoType->font();
        f.setPointSizeF(10);
        mTextPhotoType->setFont(f);
    }
    mBevlCopyPhoto
        = button(this, "bevlCopyPhoto", QStringLiteral("Copy"), QStringLiteral("Copy Image Options."), 409, 356, 60, 22);
    mGboxPresetInfo = named(new QGroupBox(QStringLiteral("Preset"), this), "gboxPresetInfo");
    place(mGboxPresetInfo, 409, 413, 403, 238);
    mStaticText5 = makeLabel(mGboxPresetInfo, "StaticText5", QStringLiteral("Set"));
    place(mStaticText5, 421, 437, 100, 20);
    mStaticText6 = makeLabel(mGboxPresetInfo, "StaticText6", QStringLiteral("Focus Cue"));
    place(mStaticText6, 629, 437, 100, 20);
    mCmboSet = named(new KEComboBox(mGboxPresetInfo), "cmboSet");
    place(mCmboSet, 421, 461, 196, 20);
    mCmboFocusCue = named(new QComboBox(mGboxPresetInfo), "cmboFocusCue");
    mCmboFocusCue->setEditable(true);
    // An editable combo box completes typed text from its items by default; without the completer
    // a cue stays as it was typed.
    mCmboFocusCue->setCompleter(nullptr);
    place(mCmboFocusCue, 629, 461, 171, 20);
    mStaticText7 = makeLabel(mGboxPresetInfo, "StaticText7", QStringLiteral("Notes"));
    place(mStaticText7, 421, 493, 100, 20);
    mCkbxUnused = named(new KECheckBox(mGboxPresetInfo), "ckbxUnused");
    mCkbxUnused->setText(QStringLiteral("Ignore"));
    place(mCkbxUnused, 729, 493, 74, 20);
    mEditNotes = named(new QPlainTextEdit(mGboxPresetInfo), "editNotes");
    // Tab goes on to the next control and puts no tab character into the notes.
    mEditNotes->setTabChangesFocus(true);
    mEditNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        // The selection is hidden while the notes have no focus: it is drawn in the
        // field's own colours then.
        QPalette p = mEditNotes->palette();
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Inactive, QPalette::Text));
        mEditNotes->setPalette(p);
    }
    place(mEditNotes, 421, 518, 379, 120);
    mRadoPhotoPreset = named(new QRadioButton(QStringLiteral("Preset"), this), "radoPhotoPreset");
    place(mRadoPhotoPreset, 741, 333, 76, 20);
    mRadoPhotoChannel = named(new QRadioButton(QStringLiteral("Channel"), this), "radoPhotoChannel");
    place(mRadoPhotoChannel, 741, 357, 76, 20);
    mSpltHorizontal1 = named(new WindowSplitter(WindowSplitter::Bar::Upright, this), "spltHorizontal1");
    place(mSpltHorizontal1, 392, 0, 14, 657);
    mCanvLock = named(new BackdropCanvas(this), "canvLock");
    mCanvLock->setFocusPolicy(Qt::NoFocus);
    place(mCanvLock, 741, 385, 16, 16);
    showLockIcon();
    mGrpbSortFilter = named(new QGroupBox(this), "grpbSortFilter");
    place(mGrpbSortFilter, 20, 546, 372, 105);
    mLabel1 = makeLabel(mGrpbSortFilter, "Label1", QStringLiteral("Sort by :"));
    mLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(mLabel1, 25, 560, 54, 20);
    mPopmPresetSort = named(new KEPopupMenu(mGrpbSortFilter), "popmPresetSort");
    mPopmPresetSort->addItems(kSorts);
    place(mPopmPresetSort, 80, 559, 117, 20);
    mBevlPresetResort = button(mGrpbSortFilter, "bevlPresetResort", QStringLiteral("Re-Sort"), QString(), 209, 557, 70, 22);
    mLabel2 = makeLabel(mGrpbSortFilter, "Label2", QStringLiteral("Filter :"));
    mLabel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(mLabel2, 25, 591, 54, 20);
    mPopmPresetFilter = named(new QComboBox(mGrpbSortFilter), "popmPresetFilter");
    mPopmPresetFilter->addItems(kFilters);
    place(mPopmPresetFilter, 80, 590, 117, 20);
    mCmboPresetFilter = named(new QComboBox(mGrpbSortFilter), "cmboPresetFilter");
    mCmboPresetFilter->setEditable(true);
    // Filter texts that are typed and confirmed with Enter are not added to the choices, which the
    // BuildFilter methods supply.
    mCmboPresetFilter->setInsertPolicy(QComboBox::NoInsert);
    place(mCmboPresetFilter, 209, 590, 111, 20);
    mBevlAddUserOrder
        = button(mGrpbSortFilter, "bevlAddUserOrder", QStringLiteral("+"), QStringLiteral("Save Sort."), 332, 557, 24, 22);
    mBevlRemoveUserOrder
        = button(mGrpbSortFilter, "bevlRemoveUserOrder", QStringLiteral("-"), QStringLiteral("Delete Sort."), 355, 557, 24, 22);
    mPopmFilterMatch = named(new QComboBox(mGrpbSortFilter), "popmFilterMatch");
    // The index is the match value handed to the list query and stored with user orders, so these
    // two must keep their places: "=" is 0 and "~" is 1.
    mPopmFilterMatch->addItems({QStringLiteral("="), QStringLiteral("~")});
    place(mPopmFilterMatch, 332, 590, 45, 20);
    mCkbxHideIgnored = named(new QCheckBox(QStringLiteral("Hide Ignored"), mGrpbSortFilter), "ckbxHideIgnored");
    place(mCkbxHideIgnored, 80, 623, 292, 20);
    mLablDisplayedPresetCount = makeLabel(this, "lablDisplayedPresetCount", QStringLiteral("-"));
    place(mLablDisplayedPresetCount, 20, 486, 372, 20);
    mSpltVertical = named(new WindowSplitter(WindowSplitter::Bar::Lying, this), "spltVertical");
    place(mSpltVertical, 409, 321, 401, 14);
    mSpltHorizontal2 = named(new WindowSplitter(WindowSplitter::Bar::Upright, this), "spltHorizontal2");
    place(mSpltHorizontal2, 816, 0, 14, 657);
    // The view's bars are tab stops in their places of the focus order.
    for (WindowSplitter* bar : {mSpltHorizontal1, mSpltVertical, mSpltHorizontal2})
        bar->setFocusPolicy(Qt::TabFocus);
    mTextReferenceState = makeLabel(this, "textReferenceState", QStringLiteral("-"));
    mTextReferenceState->setAlignment(Qt::AlignCenter);
    place(mTextReferenceState, 658, 333, 20, 20);
    // Both sheets get the same look and behaviour here; what differs, such as the number of
    // columns and the place, follows after the loop.
    for (ListSheet** list : {&mListPresets, &mListChannels}) {
        *list = new ListSheet(this);
        ListSheet* l = *list;
        l->HasHeading(true);
        l->HasBorder(true);
        l->ColumnsResizable(true);
        l->GridLinesHorizontal(FwListBox::GridNone);
        l->GridLinesVertical(FwListBox::GridNone);
        l->HasHorizontalScrollbar(true);
        l->HasVerticalScrollbar(true);
        l->RowHeight(16);
        l->TextSize(10);
        // Actions work on whole rows: the handlers of cell edits ignore the row they are given and
        // change what is selected.
        l->AllowCellSelection = false;
        l->SelectionType(1);
        // Several presets selected take what is typed into the panes, which
        // must then not go on showing one of them.
        l->SelectAllTellsView = true;
        l->UseDataSource(false);
        l->SystemBackgroundColors = true;
        l->HasBackColor = false;
        l->OddBackColor = QColor(0xDE, 0xE0, 0xF4);
        l->EvenBackColor = QColor(0xFF, 0xFF, 0xFF);
        l->OutOfBoundsColor = QColor(0xB4, 0xB4, 0xB4);
        l->SelectionColor = QColor(0xEB, 0xB5, 0x62);
        l->BorderColor = QColor(0xBF, 0xBF, 0xBF);
    }
    mListPresets->setObjectName(QStringLiteral("listPresets"));
    mListPresets->Cols(6);
    place(mListPresets, 20, 76, 372, 398);
    mListChannels->setObjectName(QStringLiteral("listChannels"));
    mListChannels->Cols(8);
    place(mListChannels, 829, 76, 355, 575);
    mLablFocussedPresetCount = makeLabel(this, "lablFocussedPresetCount", QStringLiteral("-"));
    place(mLablFocussedPresetCount, 20, 518, 372, 20);
    mHighlightColorPicker = new QObject(this);
    mHighlightColorPicker->setObjectName(QStringLiteral("HighlightColorPicker"));

    // No preset is shown yet, so the controls that act on one start disabled. Showing a preset
    // enables the information fields, InitView the button that saves a sort, and a filter type
    // that supports matching the match popup.
    for (QWidget* w :
         {static_cast<QWidget*>(mBevlPhotoEdit), static_cast<QWidget*>(mBevlPhotoPrev), static_cast<QWidget*>(mBevlPhotoZoom),
          static_cast<QWidget*>(mBevlPhotoNext), static_cast<QWidget*>(mBevlPhotoAdd), static_cast<QWidget*>(mBevlPhotoRemove),
          static_cast<QWidget*>(mBevlTakePhoto), static_cast<QWidget*>(mBevlCopyPhoto), static_cast<QWidget*>(mCmboSet),
          static_cast<QWidget*>(mCmboFocusCue), static_cast<QWidget*>(mCkbxUnused), static_cast<QWidget*>(mEditNotes),
          static_cast<QWidget*>(mRadoPhotoPreset), static_cast<QWidget*>(mRadoPhotoChannel), static_cast<QWidget*>(mCanvLock),
          static_cast<QWidget*>(mBevlAddUserOrder), static_cast<QWidget*>(mBevlRemoveUserOrder),
          static_cast<QWidget*>(mPopmFilterMatch)})
        w->setEnabled(false);

    // Anchors of Table 1; those of the left and top edge alone need nothing.
    anchor(mTextPresetName, "LTR");
    // Widgets inside a group box are anchored to that box and resized when it is, not when the
    // view is. The channel label thus follows the channel box, which in turn follows the view.
    anchor(mGboxChannel, "LTR");
    anchor(mTextChannel, "LTR");
    anchor(mGboxPresetInfo, "LTB");
    anchor(mEditNotes, "LTB");
    anchor(mGrpbSortFilter, "LB");
    anchor(mCmboPresetFilter, "LTR");
    anchor(mBevlAddUserOrder, "TR");
    anchor(mBevlRemoveUserOrder, "TR");
    anchor(mPopmFilterMatch, "TR");
    anchor(mLablDisplayedPresetCount, "LB");
    anchor(mListPresets, "LTB");
    anchor(mListChannels, "LTRB");
    anchor(mLablFocussedPresetCount, "LB");
}

void cntPresetDocumentation::openSplitters()
{
    // spltHorizontal1: the left pane grows, the middle pane moves, the channel list gives way.
    for (QWidget* w :
         {static_cast<QWidget*>(mGboxPreset), static_cast<QWidget*>(mListPresets), static_cast<QWidget*>(mGrpbSortFilter),
          static_cast<QWidget*>(mLablDisplayedPresetCount), static_cast<QWidget*>(mLablFocussedPresetCount)})
        mSpltHorizontal1->AddControl(w, true);
    // The middle pane travels with this bar at its own width, so dragging trades width between the
    // preset list and the channel list.
    for (QWidget* w :
         {static_cast<QWidget*>(mBevlCopyPhoto), static_cast<QWidget*>(mBevlPhotoAdd), static_cast<QWidget*>(mBevlPhotoEdit),
          static_cast<QWidget*>(mBevlPhotoNext), static_cast<QWidget*>(mBevlPhotoPrev), static_cast<QWidget*>(mBevlPhotoRemove),
          static_cast<QWidget*>(mBevlPhotoZoom), static_cast<QWidget*>(mBevlTakePhoto), static_cast<QWidget*>(mGboxPresetInfo),
          static_cast<QWidget*>(mImgePhoto), static_cast<QWidget*>(mRadoPhotoChannel), static_cast<QWidget*>(mRadoPhotoPreset)})
        mSpltHorizontal1->AddControlNoResize(w, false);
    mSpltHorizontal1->AddControl(mListChannels, false);
    mSpltHorizontal1->AddControl(mGboxChannel, false);
    // The other two bars are moved along as well; otherwise they would no longer lie on the edges
    // of the middle pane.
    for (QWidget* w :
         {static_cast<QWidget*>(mTextPhotoDescription), static_cast<QWidget*>(mTextPhotoNumber),
          static_cast<QWidget*>(mTextPhotoType), static_cast<QWidget*>(mTextReferenceState), static_cast<QWidget*>(mCanvLock),
          static_cast<QWidget*>(mSpltVertical), static_cast<QWidget*>(mSpltHorizontal2)})
        mSpltHorizontal1->AddControlNoResize(w, false);
    // Limits for dragging: 600 pixels stay after the bar, room for the middle pane and the channel
    // list, and 340 before it.
    mSpltHorizontal1->MinAfterArea(600);
    mSpltHorizontal1->MinBeforeArea(340);

    // spltVertical: the photo frame above, the photo controls and information below.
    mSpltVertical->AddControl(mImgePhoto, true);
    for (QWidget* w :
         {static_cast<QWidget*>(mTextPhotoDescription), static_cast<QWidget*>(mTextPhotoNumber),
          static_cast<QWidget*>(mTextPhotoType), static_cast<QWidget*>(mTextReferenceState),
          static_cast<QWidget*>(mBevlCopyPhoto), static_cast<QWidget*>(mBevlPhotoAdd), static_cast<QWidget*>(mBevlPhotoEdit),
          static_cast<QWidget*>(mBevlPhotoNext), static_cast<QWidget*>(mBevlPhotoPrev), static_cast<QWidget*>(mBevlPhotoRemove),
          static_cast<QWidget*>(mBevlPhotoZoom), static_cast<QWidget*>(mBevlTakePhoto), static_cast<QWidget*>(mRadoPhotoChannel),
          static_cast<QWidget*>(mRadoPhotoPreset), static_cast<QWidget*>(mCanvLock)})
        mSpltVertical->AddControlNoResize(w, false);
    mSpltVertical->AddControl(mGboxPresetInfo, false);
    mSpltVertical->MinAfterArea(200);
    mSpltVertical->MinBeforeArea(321);

    // spltHorizontal2: the photo frame widens, the channel list gives way.
    mSpltHorizontal2->AddControl(mImgePhoto, true);
    // The lying bar runs under the photo frame, so it is widened together with it.
    mSpltHorizontal2->AddControl(mSpltVertical, true);
    mSpltHorizontal2->AddControl(mListChannels, false);
    mSpltHorizontal2->AddControl(mGboxChannel, false);
    mSpltHorizontal2->MinAfterArea(200);
    mSpltHorizontal2->MinBeforeArea(714);

    // A new canvas size follows from a new frame size, and the photo is shown again at that size.
    // The first bar needs none of this, since it moves the frame without resizing it.
    auto refit = [this](WindowSplitter*, int, int) {
        FitPhotoCanvas();
        // Before a preset is shown there is no photo to show again.
        if (mCurrentPresetObject)
            RefreshPhotoDisplay();
    };
    mSpltVertical->SplitterMoved = refit;
    mSpltHorizontal2->SplitterMoved = refit;
}

void cntPresetDocumentation::wireHandlers()
{
    // Wraps a handler for use as a slot: it runs inside EventGuard::Run under the given name. The
    // work is moved into the returned closure because the connection lives on after this function
    // has ended.
    auto guarded = [](const char* where, std::function<void()> work) {
        return [where, work = std::move(work)] { EventGuard::Run(QString::fromLatin1(where), work); };
    };
    // The lists report through callbacks, and the handling goes through the action table like
    // other input. For channels that is where a held-back selection is dropped.
    mListPresets->SelectionChanged
        = [this](ListSheet*) { UserActionDispatch(QStringLiteral("Presets List Selection Changed"), {}); };
    mListChannels->SelectionChanged
        = [this](ListSheet*) { UserActionDispatch(QStringLiteral("Channel List Selection Changed"), {}); };
    mListPresets->CellMenuChanged = [this](ListSheet* list, int64_t row, int64_t, QAction* item) {
        if (!item)
            return false;
        // The UUID is taken before the action runs, because the action may rebuild the list and
        // put another preset in this row.
        const QString uuid = list->RowTag(row).toString();
        UserActionDispatch(QStringLiteral("Set Preset Priority Value"), item->data().toString());
        list->Refresh(false);
        // The list is told false when it may write the picked text itself, and true when the row
        // has been rewritten from the stored entry and must be left so.
        return !showsPickedPriority(row, uuid, item->data().toString());
    };
    mListPresets->CellTextChanged = [this](ListSheet*, int64_t, int64_t column, const QString& text) {
        // Indexed by column, so the names must stand in the order of the headings Type, ID, Name,
        // Cue and Set. Column 5, the priority, is changed through its menu and not as text.
        static const char* const actions[] = {"Set Preset Type Text", "Set Preset ID Text", "Set Preset Name Text",
                                              "Set Preset Focus Cue Text", "Set Preset Set Text"};
        if (column >= 0 && column < 5)
            UserActionDispatch(QString::fromLatin1(actions[column]), text);
    };
    // The row is ignored because the action changes the selected channels; columns 3 and 4 are the
    // two that Event_Open makes editable.
    mListChannels->CellTextChanged = [this](ListSheet*, int64_t, int64_t column, const QString& text) {
        if (column == 3)
            UserActionDispatch(QStringLiteral("Save Channel Notes"), text);
        else if (column == 4)
            UserActionDispatch(QStringLiteral("Save Channel Focus Cue"), text);
    };
    mListChannels->CellCheckboxChanged = [this](ListSheet*, int64_t, int64_t column, bool ticked) {
        // Actions take text parameters, so the tick travels as a word.
        const QString flag = ticked ? QStringLiteral("True") : QStringLiteral("False");
        if (column == 5)
            UserActionDispatch(QStringLiteral("Set Channel Focused Flag"), flag);
        else if (column == 6)
            UserActionDispatch(QStringLiteral("Set Channel Auto Flag"), flag);
    };
    for (ListSheet* list : {mListPresets, mListChannels}) {
        // Focus changes are read from the sheet, while a right click usually arrives at the
        // viewport, so both need the filter.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    connect(mPopmPresetSort, &KEPopupMenu::UserChanged, this,
            guarded("cntPresetDocumentation.popmPresetSort_UserChanged", [this] { sortPopupChanged(); }));
    connect(mBevlPresetResort, &QPushButton::clicked, this,
            guarded("cntPresetDocumentation.bevlPresetResort_Action", [this] { SortPresetList(); }));
    connect(mPopmPresetFilter, &QComboBox::currentIndexChanged, this,
            guarded("cntPresetDocumentation.popmPresetFilter_Change", [this] { filterTypeChanged(); }));
    connect(mCmboPresetFilter, &QComboBox::activated, this,
            guarded("cntPresetDocumentation.cmboPresetFilter_Change", [this] { filterComboRowChosen(); }));
    // Typing and filling the choices both change the edit text, so this signal is also what makes
    // the list follow a new filter type.
    connect(mCmboPresetFilter, &QComboBox::editTextChanged, this,
            guarded("cntPresetDocumentation.cmboPresetFilter_TextChanged", [this] { filterTextChanged(); }));
    connect(mBevlAddUserOrder, &QPushButton::clicked, this, guarded("cntPresetDocumentation.bevlAddUserOrder_Action", [this] {
                UserActionDispatch(QStringLiteral("Add User Sort"), {});
            }));
    connect(mBevlRemoveUserOrder, &QPushButton::clicked, this,
            guarded("cntPresetDocumentation.bevlRemoveUserOrder_Action",
                    [this] { UserActionDispatch(QStringLiteral("Remove User Sort"), {}); }));
    connect(mPopmFilterMatch, &QComboBox::currentIndexChanged, this,
            guarded("cntPresetDocumentation.popmFilterMatch_Change", [this] { filterMatchChanged(); }));
    connect(mCkbxHideIgnored, &QCheckBox::toggled, this,
            guarded("cntPresetDocumentation.ckbxHideIgnored_Action", [this] { hideIgnoredChanged(); }));

    // The photo buttons send their actions; the photo pane's own part carries them out.
    const std::pair<QPushButton*, const char*> photoButtons[] = {
        {mBevlPhotoEdit, "Edit Photo"}, {mBevlPhotoPrev, "Previous Photo"},        {mBevlPhotoNext, "Next Photo"},
        {mBevlTakePhoto, "Take Photo"}, {mBevlCopyPhoto, "Preset Doc Copy Image"},
    };
    for (const auto& [b, action] : photoButtons) {
        const QString a = QString::fromLatin1(action);
        connect(b, &QPushButton::clicked, this,
                guarded("cntPresetDocumentation.photo_Action", [this, a] { UserActionDispatch(a, {}); }));
    }
    connect(mBevlPhotoZoom, &QPushButton::clicked, this, guarded("cntPresetDocumentation.bevlPhotoZoom_Action", [this] {
                // The Alt key is read at the moment of the click and selects a separate action, so
                // both ways of zooming can also be asked for by name.
                UserActionDispatch(mHost->IsAltKeyDown() ? QStringLiteral("Alt Zoom Photo") : QStringLiteral("Zoom Photo"), {});
            }));
    connect(mBevlPhotoRemove, &QPushButton::clicked, this, guarded("cntPresetDocumentation.bevlPhotoRemove_Action", [this] {
                // The photo mode decides whose photo goes: the preset's or that of the selected
                // channel.
                UserActionDispatch(mRadoPhotoPreset->isChecked() ? QStringLiteral("Remove Preset Photo")
                                                                 : QStringLiteral("Remove Channel Photo"),
                                   {});
            }));
    connect(mCkbxUnused, &KECheckBox::UserAction, this, guarded("cntPresetDocumentation.ckbxUnused_UserAction", [this] {
                UserActionDispatch(QStringLiteral("Set Preset Unused Flag"), {});
            }));
    wireInfoHandlers();
}

void cntPresetDocumentation::Event_Open()
{
    relabelled(QStringLiteral("Open"), [this] {
        const QStringList presetHeads = {"Type", "ID", "Name", "Cue", "Set", "Priority"};
        // The list sets single widths only inside an existing widths text.
        mListPresets->ColumnWidths(QStringLiteral("60,30,130,30,60,60"));
        for (int c = 0; c < 6; ++c) {
            mListPresets->Heading(c, presetHeads[c]);
            if (c < 5)
                mListPresets->ColumnType(c, FwListBox::TypeEditable);
        }
        const QStringList channelHeads = {"Channel", "Fixture", "Type", "Notes", "Focus Cue", "Focused", "Auto", "Image"};
        mListChannels->ColumnWidths(QStringLiteral("45,45,60,160,60,45,45,45"));
        for (int c = 0; c < 8; ++c)
            mListChannels->Heading(c, channelHeads[c]);
        mListChannels->ColumnType(5, FwListBox::TypeCheckbox);
        mListChannels->ColumnType(6, FwListBox::TypeCheckbox);
        mListChannels->ColumnType(3, FwListBox::TypeEditable);
        mListChannels->ColumnType(4, FwListBox::TypeEditable);
        // Stored widths replace the defaults set above, and so have to come after them; an empty
        // setting keeps the defaults.
        if (!modPreferences::pPresetDocWinPresetsColWidths.isEmpty())
            mListPresets->ColumnWidths(modPreferences::pPresetDocWinPresetsColWidths);
        if (!modPreferences::pPresetDocWinChannelsColWidths.isEmpty())
            mListChannels->ColumnWidths(modPreferences::pPresetDocWinChannelsColWidths);
        // Zero means no stored place. A place with less than 50 pixels of the view below it is
        // replaced by 409: in a view 657 pixels high the limit is 607, so 620 becomes 409 while
        // 600 is used as it is.
        if (modPreferences::pPresetDocspltVertical > 0)
            restoreSplitter(mSpltVertical, height() - 50 < modPreferences::pPresetDocspltVertical
                                               ? 409
                                               : int(modPreferences::pPresetDocspltVertical));
        if (modPreferences::pPresetDocspltHorizontal1 > 0)
            restoreSplitter(mSpltHorizontal1, int(modPreferences::pPresetDocspltHorizontal1));
        if (modPreferences::pPresetDocspltHorizontal2 > 0)
            restoreSplitter(mSpltHorizontal2, int(modPreferences::pPresetDocspltHorizontal2));
        mPhotoCanvas->setAcceptDrops(true);
        mOpened = true;
    });
}

void cntPresetDocumentation::restoreSplitter(WindowSplitter* splitter, int stored)
{
    // A stored place is applied as stored, also outside the drag limits; the
    // photo canvas is fitted to the panes it leaves.
    const int travel = stored - splitter->Position();
    splitter->Position(stored);
    // The first bar has no callback, and calling an empty std::function would throw.
    if (splitter->SplitterMoved)
        splitter->SplitterMoved(splitter, splitter->Position(), travel);
}

void cntPresetDocumentation::FitPhotoCanvas()
{
    const int w = mImgePhoto->width();
    const int h = mImgePhoto->height();
    // Without height the division is avoided and the canvas becomes 0 by 0. A frame of 413 by 307
    // has ratio 1.345, wider than the canvas, so the height rules: int(307 * 1.33263158) = 409 by
    // 307. A frame of 400 by 400 is too narrow, so the width rules and the height becomes 300.
    const double ratio = h == 0 ? (w == 0 ? 0.0 : kPhotoRatio + 1) : double(w) / double(h);
    if (ratio > kPhotoRatio)
        mPhotoCanvas->resize(int(double(h) * kPhotoRatio), h);
    else
        mPhotoCanvas->resize(w, int(double(w) / kPhotoRatio));
}

int cntPresetDocumentation::spltHorizontal1Position() const { return mSpltHorizontal1->Position(); }

void cntPresetDocumentation::SetSplitterPosition(int position) { restoreSplitter(mSpltHorizontal1, position); }

void cntPresetDocumentation::InitView()
{
    relabelled(QStringLiteral("InitView"), [this] {
        for (const char* id : {"AddPresets", "DeletePresets", "AddChannels", "DeleteChannels", "SetFirstUsedCue"})
            mHost->SetRibbonButtonEnabled(QString::fromLatin1(id), true);
        mBevlAddUserOrder->setEnabled(true);
        // Event_Open already put the bar there from the constructor, at the design size; this sets
        // it again after whatever resizing came in between.
        if (modPreferences::pPresetDocspltHorizontal1 > 0)
            restoreSplitter(mSpltHorizontal1, int(modPreferences::pPresetDocspltHorizontal1));
        if (auto prefs = preferences())
            mPhotoCanvas->SetHighlightColour(prefs->HighlightColour);
        mHost->SetRibbonButtonIcon(QStringLiteral("HighlightColour"), CreateHighlightColourIcon(HighlightColour()));
        // Selects "Custom" without an event, so opening the view does not renumber the presets.
        BuildSortPopupMenu(QStringLiteral("Custom"));
        UpdatePresetList();
        // Without a console there is nothing to observe. The flag notes that this view has
        // registered, which ConsoleReplaced needs to know.
        if (IMessageSubject* console = mHost->VirtualConsole()) {
            console->RegisterObserver(this);
            mOnConsole = true;
        }
    });
}

void cntPresetDocumentation::ConsoleReplaced(IMessageSubject* console)
{
    // A new console knows none of the old one's observers. Only a view that had registered before
    // signs up again, so one that has not been through InitView stays out.
    if (mOnConsole && console)
        console->RegisterObserver(this);
}

void cntPresetDocumentation::Event_Activate()
{
    relabelled(QStringLiteral("Activate"), [this] {
        // Photo controls depend on a shown preset; without one they stay as DisplayNoPreset left
        // them.
        if (mCurrentPresetObject)
            SetPhotoControlState();
    });
}

bool cntPresetDocumentation::event(QEvent* event)
{
    // The window passes its activation down to the views it holds as
    // WindowActivate; the activation change reaches the window alone.
    if (event->type() == QEvent::WindowActivate)
        EventGuard::Run(QStringLiteral("cntPresetDocumentation.Activate"), [this] { Event_Activate(); });
    return QWidget::event(event);
}

bool cntPresetDocumentation::Event_KeyDown(const QString& key)
{
    // Set after the action has run, so it stays false when the action throws inside the guard.
    bool handled = false;
    EventGuard::Run(QStringLiteral("cntPresetDocumentation.KeyDown"), [&] {
        relabelled(QStringLiteral("KeyDown"), [&] {
            if (key == QLatin1String("z") || key == QLatin1String("Z")) {
                // The key counts as handled even when zooming is disabled, and is then not passed
                // on to the parent widget.
                if (mBevlPhotoZoom->isEnabled())
                    UserActionDispatch(QStringLiteral("Zoom Photo"), {});
                handled = true;
            } else if (key == QLatin1String(" ")) {
                UserActionDispatch(QStringLiteral("Take Photo"), {});
                handled = true;
            }
        });
    });
    // A key whose action failed is reported as not handled.
    return handled;
}

void cntPresetDocumentation::keyPressEvent(QKeyEvent* event)
{
    if (!Event_KeyDown(FwKey::Text(*event)))
        QWidget::keyPressEvent(event);
}

void cntPresetDocumentation::Event_Close()
{
    relabelled(QStringLiteral("Close"), [this] {
        // A field being edited gets its lost-focus handling first.
        if (QWidget* focus = focusWidget())
            focus->clearFocus();
        commitPendingEdits();
        // These settings are read back by Event_Open. They are written after the pending edits,
        // once the field that was being typed into has been dealt with.
        modPreferences::pPresetDocWinPresetsColWidths = mListPresets->ColumnWidths();
        modPreferences::pPresetDocWinChannelsColWidths = mListChannels->ColumnWidths();
        modPreferences::pPresetDocspltVertical = mSpltVertical->Position();
        modPreferences::pPresetDocspltHorizontal1 = mSpltHorizontal1->Position();
        modPreferences::pPresetDocspltHorizontal2 = mSpltHorizontal2->Position();
    });
}

// ---------------------------------------------------------------------------
// Dispatch

void cntPresetDocumentation::UserActionDispatch(const QString& action, const QString& parameter)
{
    using Handler = std::function<void(cntPresetDocumentation&, const QString&)>;
    // Makes a table entry for one field, so the field is fixed in the entry and the parameter
    // carries the new value. The view comes as an argument and is not captured.
    auto presetField = [](PresetDocEdits::Field field) {
        return Handler([field](cntPresetDocumentation& v, const QString& p) { v.Action_SavePresetField(field, p); });
    };
    auto channelField = [](PresetDocEdits::ChannelField field) {
        return Handler([field](cntPresetDocumentation& v, const QString& p) { v.Action_SaveChannelField(field, p); });
    };
    auto none = [](cntPresetDocumentation&, const QString&) {};
    auto channelFixture = [](const QString& p, int64_t& channel, int64_t& fixture) {
        // "12/3" gives channel 12 and fixture 3, "12" gives channel 12 and fixture 0, and of
        // "12/3/9" the part after the second slash is dropped. A 0 means not asked for.
        const int slash = p.indexOf(QLatin1Char('/'));
        channel = ValInt(slash < 0 ? p : p.left(slash));
        fixture = slash < 0 ? 0 : ValInt(p.mid(slash + 1).section(QLatin1Char('/'), 0, 0));
    };
    // Built at the first dispatch and shared by all views afterwards. For that reason the entries
    // take the view as an argument; capturing this would tie the table to the first view that
    // dispatched something.
    static const std::map<QString, Handler> table = [&] {
        std::map<QString, Handler> t;
        t["Add Presets"] = [](cntPresetDocumentation& v, const QString&) {
            // The host may name a parent for the dialog; otherwise the view's window is used.
            // open() returns at once, so the action is finished while the dialog is still up.
            if (dlogAddPreset* d
                = dlogAddPreset::ImplicitInstance(v.Host().DialogParent() ? v.Host().DialogParent() : v.window()))
                d->open();
        };
        t["Add Channels"] = [](cntPresetDocumentation& v, const QString&) {
            // Channels are added to selected presets, so without a selection the dialog does not
            // open.
            if (v.mListPresets->GetListSelection()->RowCount() < 1)
                return;
            if (dlogAddChannels* d
                = dlogAddChannels::ImplicitInstance(v.Host().DialogParent() ? v.Host().DialogParent() : v.window()))
                d->open();
        };
        t["Set First Used Cue"] = none;
        t["ReconcileWithConsoleData"] = [](cntPresetDocumentation& v, const QString&) { v.Action_ReconcileWithConsoleData(); };
        // The window stores a field still being typed through commitPendingEdits itself.
        t["Commit Edits"] = none;
        t["Delete Presets"] = [](cntPresetDocumentation& v, const QString&) { v.DeleteSelectedPreset(); };
        t["Delete Channels"] = [](cntPresetDocumentation& v, const QString&) { v.DeleteSelectedChannel(); };
        t["Split Preset"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SplitPreset(); };
        t["Repair Presets"] = [](cntPresetDocumentation& v, const QString&) { v.RepairPresets(); };
        t["Set First Used Cue Selected Channels"]
            = [](cntPresetDocumentation& v, const QString&) { v.Action_EditChannelFocusCueFirstUsed(); };
        t["Set First Used Cue Selected Presets Channels"]
            = [](cntPresetDocumentation& v, const QString&) { v.Action_EditSelectedPresetsChannelsFirstCueUsed(); };
        t["Set First Used Cue All Presets Channels"]
            = [](cntPresetDocumentation& v, const QString&) { v.Action_EditAllPresetsChannelFocusCueFirstUsed(); };
        t["Set First Used Cue All Presets Only"]
            = [](cntPresetDocumentation& v, const QString&) { v.Action_EditAllPresetsFocusCueFirstUsed(); };
        t["Save Preset Notes Text"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SavePresetNotes(); };
        t["Set Preset Unused Flag"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SavePresetUnusedFlag(); };
        // Two names share one handler: the list's own edits use the first, and the second reaches
        // the same field.
        t["Save Channel Notes"] = t["Set Channel Note"] = channelField(PresetDocEdits::ChannelField::Notes);
        t["Save Channel Focus Cue"] = t["Set Channel Focus Cue"] = channelField(PresetDocEdits::ChannelField::FocusCue);
        t["Set Channel Auto Flag"] = channelField(PresetDocEdits::ChannelField::AutoFlag);
        // This one asks first because it clears the flags of the whole show; clearing the selected
        // presets below goes ahead without a question.
        t["Clear Focussed"] = [](cntPresetDocumentation& v, const QString&) {
            Prompts::Dialog d;
            d.icon = Prompts::Icon::Caution;
            d.message = QStringLiteral("Are you sure you want to set all Presets as not focussed.");
            d.actionCaption = QStringLiteral("Clear");
            d.cancelVisible = true;
            if (Prompts::instance().ShowDialog(d) == Prompts::Button::Action)
                v.Action_ClearAllFocusedFlags();
        };
        t["Clear Focussed Selected Preset"]
            = [](cntPresetDocumentation& v, const QString&) { v.Action_ClearPresetFocusedFlags(); };
        t["Set Channel Focused Flag"] = channelField(PresetDocEdits::ChannelField::FocusedFlag);
        t["Set Preset Set Text"] = presetField(PresetDocEdits::Field::Set);
        t["Set Preset Focus Cue Text"] = presetField(PresetDocEdits::Field::FocusCue);
        t["Set Preset Type Text"] = presetField(PresetDocEdits::Field::Type);
        t["Set Preset ID Text"] = presetField(PresetDocEdits::Field::ID);
        t["Set Preset Name Text"] = presetField(PresetDocEdits::Field::Name);
        t["Set Preset Priority Value"] = presetField(PresetDocEdits::Field::Priority);
        t["Presets List Selection Changed"]
            = [](cntPresetDocumentation& v, const QString&) { v.Action_PresetListSelectionChange(); };
        // The flag is tested here and not in the handler itself, so
        // InhibitChannelSelectionChangeEvent can call the handler directly once the hold ends.
        t["Channel List Selection Changed"] = [](cntPresetDocumentation& v, const QString&) {
            if (!v.mInhibitChannelSelection)
                v.Action_ChannelListSelectionChange();
        };
        // The photo pane's actions run in its own file.
        for (const char* a : {"Enable Highlight", "Disable Highlight", "Enable Show Selected Only", "Disable Show Selected Only"})
            t[QString::fromLatin1(a)]
                = [a](cntPresetDocumentation& v, const QString& p) { v.photoAction(QString::fromLatin1(a), p); };
        // A cancelled dialog gives no colour, and the present one stays.
        t["Set Highlight Colour"] = [](cntPresetDocumentation& v, const QString&) {
            if (auto c = Prompts::instance().SelectColor(QStringLiteral("Select a Highlight colour"), v.HighlightColour(), true))
                v.HighlightColorPicker_ColorSelected(*c);
        };
        // Takes the colour over from the preferences after they were changed elsewhere, unlike
        // UpdateHighlightColour, which writes the colour into them.
        t["Update Highlight Colour"] = [](cntPresetDocumentation& v, const QString&) {
            if (auto prefs = preferences())
                v.mPhotoCanvas->SetHighlightColour(prefs->HighlightColour);
            v.UpdateZoomPhotoWindow();
        };
        // The entries keep the pointer a, which is enough because it points to a string literal
        // that lasts as long as the program.
        for (const char* a : {"Take Photo",
                              "Take Channel Photo",
                              "Take Preset Photo",
                              "Edit Photo",
                              "Next Photo",
                              "Previous Photo",
                              "Zoom Photo",
                              "Alt Zoom Photo",
                              "Toggle Photo Lock",
                              "Photo Mode Lock",
                              "Photo Mode Unlock",
                              "Set Preset Photo Mode",
                              "Set Channel Photo Mode",
                              "Display Preset Photo",
                              "Display First Preset Photo",
                              "Display Last Preset Photo",
                              "Display Channel Photo",
                              "Display First Channel Photo",
                              "Display Last Channel Photo",
                              "Remove Preset Photo",
                              "Remove Channel Photo",
                              "Remove Multiple Channel Photos",
                              "Remove Displayed Preset Photo",
                              "Remove Displayed Channel Photo",
                              "Preset Doc Copy Image",
                              "Copy Channel Image To Preset",
                              "Copy Cue Image To Preset",
                              "Copy Fixture Image To Preset",
                              "Copy Preset Image To Preset"})
            t[QString::fromLatin1(a)]
                = [a](cntPresetDocumentation& v, const QString& p) { v.photoAction(QString::fromLatin1(a), p); };
        t["Order By Set"] = [](cntPresetDocumentation& v, const QString&) { v.Action_OrderBySet(); };
        t["Order By Preset ID"] = [](cntPresetDocumentation& v, const QString&) { v.Action_OrderByPresetID(); };
        t["Order By Preset Type"] = [](cntPresetDocumentation& v, const QString&) { v.Action_OrderByPresetType(); };
        t["Order By Focus Cue"] = [](cntPresetDocumentation& v, const QString&) { v.Action_OrderByFocusCue(); };
        t["Order By Focussed"] = [](cntPresetDocumentation& v, const QString&) { v.Action_OrderByFocussed(); };
        t["Order By Priority"] = [](cntPresetDocumentation& v, const QString&) { v.Action_OrderByPriority(); };
        t["Order Manually"] = [](cntPresetDocumentation& v, const QString&) { v.Action_EditOrderManually(); };
        t["Order By User Sort"] = [](cntPresetDocumentation& v, const QString&) { v.Action_OrderByUserSort(); };
        t["Add User Sort"] = [](cntPresetDocumentation& v, const QString&) { v.Action_AddUserSort(); };
        t["Remove User Sort"] = [](cntPresetDocumentation& v, const QString&) { v.Action_RemoveUserSort(); };
        // The sort and filter actions below take the popup's wording as their parameter, compared
        // without regard to letter case.
        t["Sort By"] = [](cntPresetDocumentation& v, const QString& p) { v.Action_SortBy(p); };
        t["Filter By"] = [](cntPresetDocumentation& v, const QString& p) { v.Action_FilterBy(p); };
        t["Filter Text"] = [](cntPresetDocumentation& v, const QString& p) { v.Action_SetPresetFilter(p); };
        t["Re-Sort"] = [](cntPresetDocumentation& v, const QString&) { v.SortPresetList(); };
        t["Select All"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SelectAll(); };
        t["Deselect All"] = [](cntPresetDocumentation& v, const QString&) { v.Action_DeselectAll(); };
        t["Select First Preset"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SelectFirstPreset(); };
        t["Select Next Preset"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SelectNextPreset(); };
        t["Select Last Preset"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SelectLastPreset(); };
        t["Select Previous Preset"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SelectPreviousPreset(); };
        t["Select All Presets"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SelectAllPresets(); };
        t["Deselect All Presets"] = [](cntPresetDocumentation& v, const QString&) { v.Action_DeselectAllPresets(); };
        t["Select Preset"] = [](cntPresetDocumentation& v, const QString& p) { v.Action_SelectPreset(p); };
        t["Select First Channel"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SelectFirstChannel(); };
        t["Select Next Channel"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SelectNextChannel(); };
        t["Select Last Channel"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SelectLastChannel(); };
        t["Select Previous Channel"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SelectPreviousChannel(); };
        t["Select All Channels"] = [](cntPresetDocumentation& v, const QString&) { v.Action_SelectAllChannels(); };
        t["Deselect All Channels"] = [](cntPresetDocumentation& v, const QString&) { v.Action_DeselectAllChannels(); };
        // One number is given and the other passed as 0, which Action_SelectChannelFixture reads
        // as any.
        t["Select Channel"] = [](cntPresetDocumentation& v, const QString& p) { v.Action_SelectChannelFixture(ValInt(p), 0); };
        t["Select Fixture"] = [](cntPresetDocumentation& v, const QString& p) { v.Action_SelectChannelFixture(0, ValInt(p)); };
        // The parser is captured by value: it is a local of the first dispatch and would be gone
        // by the time this entry runs.
        t["Select Channel/Fixture"] = [channelFixture](cntPresetDocumentation& v, const QString& p) {
            int64_t c = 0, f = 0;
            channelFixture(p, c, f);
            v.Action_SelectChannelFixture(c, f);
        };
        t["Console Select Channel List"] = [](cntPresetDocumentation& v, const QString& p) { v.Action_SelectChannelList(p); };
        // Switches console messages on and off; NotificationReceived drops them while this is
        // false.
        t["Enable Follow Console"] = [](cntPresetDocumentation& v, const QString&) { v.mFollowConsole = true; };
        t["Disable Follow Console"] = [](cntPresetDocumentation& v, const QString&) { v.mFollowConsole = false; };
        return t;
    }();

    // Names are compared exactly, letter case included, and an unknown one is passed over in
    // silence.
    const auto it = table.find(action);
    if (it == table.end())
        return;
    // A failure is given the action and its parameter, which the handler that failed cannot know.
    // A plain throw passes the same exception on; other standard exceptions are turned into an
    // OrvException with that text.
    try {
        it->second(*this, parameter);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntPresetDocumentation.UserActionDispatch inActionString= ") + action
                     + QStringLiteral(" inParameter= ") + parameter);
        throw;
    } catch (const std::exception&) {
        throw OrvException(QStringLiteral("cntPresetDocumentation.UserActionDispatch inActionString= ") + action
                           + QStringLiteral(" inParameter= ") + parameter);
    }
}

void cntPresetDocumentation::NotificationReceived(const QString& key, const QVariant& value)
{
    if (!mFollowConsole)
        return;
    // Console keys are compared without regard to letter case, unlike action names. A preset
    // message is passed on as "Select Preset", so it behaves like the action of that name.
    if (same(key, QStringLiteral("Console Select Channel List")))
        UserActionDispatch(QStringLiteral("Console Select Channel List"), value.toString());
    else if (same(key, QStringLiteral("Console Select Preset")))
        UserActionDispatch(QStringLiteral("Select Preset"), value.toString());
}

bool cntPresetDocumentation::ConstructContextualMenu(ListSheet* sender, QMenu& base, int64_t x, int64_t y)
{
    // The focus cue stands in column 3 of the preset list and column 4 of the channel list, and
    // the menu exists for that column alone.
    const int64_t menuColumn = sender == mListPresets ? 3 : 4;
    const int64_t column = sender->ColumnFromXY(x, y);
    const int64_t row = sender->RowFromXY(x, y);
    if (column != menuColumn)
        return false;
    const QString text = sender->Cell(row, column);
    // An empty cue adds no item; the answer is still true, and the caller shows nothing because
    // the menu is empty. The cue travels as the item's data, since the label is the same for each
    // cue.
    if (!text.isEmpty()) {
        QAction* item = base.addAction(kShowInCueList);
        item->setData(text);
    }
    return true;
}

bool cntPresetDocumentation::ContextualMenuAction(const QString& text, const QVariant& tag)
{
    if (text != kShowInCueList)
        return false;
    // The tag is the cue text that was in the cell when the menu was built.
    Action_ShowCuePhoto(tag.toString());
    return true;
}

// ---------------------------------------------------------------------------
// The preset list

int64_t cntPresetDocumentation::GetFocusState(const QString& presetUUID) const
{
    return relabelled(QStringLiteral("GetFocusState"), [&] { return int64_t(PresetFocus::GetFocusState(db(), presetUUID)); });
}

QString cntPresetDocumentation::presetFilterFocussed(int64_t state, const QString& name) const
{
    return relabelled(name, [&] {
        // Each preset costs a query of its own in GetFocusState, which can take a while in a large
        // show.
        const WaitCursor wait;
        QStringList kept;
        if (auto rs
            = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0"))) {
            for (; !rs->AfterLastRow(); rs->MoveNext()) {
                // RecordSet counts its fields from 1, so this is the UUID, the single column
                // selected; SQLiteRow elsewhere in this code counts from 0.
                const QString uuid = rs->IdxField(1)->StringValue();
                // The result is SQL text and not a bound value, so the quote is doubled. Two
                // matches a and b give ('a','b'); without a match the text is empty.
                if (GetFocusState(uuid) == state)
                    kept << QLatin1Char('\'') + QString(uuid).replace(QLatin1Char('\''), QStringLiteral("''"))
                                + QLatin1Char('\'');
            }
            rs->Close();
        }
        return kept.isEmpty() ? QString() : QLatin1Char('(') + kept.join(QLatin1Char(',')) + QLatin1Char(')');
    });
}

QString cntPresetDocumentation::PresetFilterFocussed_Full() const
{
    return presetFilterFocussed(2, QStringLiteral("PresetFilterFocussed_Full"));
}

QString cntPresetDocumentation::PresetFilterFocussed_Partial() const
{
    return presetFilterFocussed(1, QStringLiteral("PresetFilterFocussed_Partial"));
}

QString cntPresetDocumentation::PresetFilterFocussed_None() const
{
    return presetFilterFocussed(0, QStringLiteral("PresetFilterFocussed_None"));
}

// One picture each for the whole run: rows tell a focus mark by comparing it with these.
std::shared_ptr<QImage> cntPresetDocumentation::GreenTick()
{
    static const auto image = std::make_shared<QImage>(AppResources::Picture(QStringLiteral("Icon_Green_Tick"), true));
    return image;
}

std::shared_ptr<QImage> cntPresetDocumentation::GreyTick()
{
    static const auto image = std::make_shared<QImage>(AppResources::Picture(QStringLiteral("Icon_Grey_Tick"), true));
    return image;
}

void cntPresetDocumentation::applyPriorityCell(int64_t row, int64_t priority)
{
    ListRow* r = mListPresets->Row(row);
    if (!r)
        return;
    // Zero and below mean no priority: the cell loses its own style, yet the name is still
    // written, "Unassigned" for 0 when no document supplies names.
    if (priority <= 0) {
        r->CellStyle(5, nullptr);
    } else {
        // Always a style of the cell's own: list building shares one style
        // between a row's cells and between rows, which must keep their look.
        auto style = mListPresets->CreateStyle();
        style->BackColor = priorityColour(priority);
        style->HasBackColor = true;
        r->CellStyle(5, style);
    }
    r->CellText(5, priorityName(priority));
}

void cntPresetDocumentation::UpdatePresetList()
{
    relabelled(QStringLiteral("UpdatePresetList"), [this] {
        // The filter is taken from the members and not from the widgets, so the setters must
        // update those before they call this.
        PresetDocListQuery::Filter filter;
        filter.type = mCurrentPresetFilterType;
        filter.value = mCurrentPresetFilter;
        filter.match = mCurrentPresetFilterMatch;
        filter.hideIgnored = mCurrentPresetHideIgnored;
        // Whether a preset is fully, partly or not focused is no column of its row, so the
        // matching UUIDs are worked out first and handed to the query as a list. A word that names
        // none of the three leaves the list empty.
        if (same(mCurrentPresetFilterType, QStringLiteral("Focussed")))
            switch (PresetDocListQuery::FocusWordState(mCurrentPresetFilter)) {
            case 2: filter.focusList = PresetFilterFocussed_Full(); break;
            case 1: filter.focusList = PresetFilterFocussed_Partial(); break;
            case 0: filter.focusList = PresetFilterFocussed_None(); break;
            default: break;
            }
        const PresetDocListQuery::Query query = PresetDocListQuery::Build(filter);
        const std::shared_ptr<SQLiteDatabase> show = db();

        // Rows are collected here first. The select is finished before the sheet is touched and
        // before further queries run for the focus states.
        struct Entry {
            QString uuid, type, id, name, cue, set;
            int64_t priority = 0;
            bool unused = false;
            int64_t reconciliation = 0;
        };
        std::vector<Entry> entries;
        int64_t channels = 0;
        if (query.valid && show) {
            const bool listed = show->SelectEach(
                query.presetSql, [&](SQLiteBinder& b) { PresetDocListQuery::BindAll(query, b); },
                [&](const SQLiteRow& row) {
                    entries.push_back({row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Text(5),
                                       row.Integer(6), row.Integer(7) != 0, row.Integer(8)});
                    return true;
                });
            // A query with nothing bound is the plain kind the show's select helper logs when it
            // fails; a bound one fails without a word. Either way the list shows nothing of it.
            const bool logged = query.binds.empty();
            if (!listed) {
                if (logged)
                    ShowDBQuery::LogSelectError(*show, query.presetSql);
                entries.clear();
            }
            // The channel count uses the same filter and the same bound values as the preset
            // query, and is left at 0 when no preset was listed.
            if (!entries.empty()
                && !show->SelectEach(
                    query.channelSql, [&](SQLiteBinder& b) { PresetDocListQuery::BindAll(query, b); },
                    [&](const SQLiteRow& row) {
                        channels = row.Integer(0);
                        return false;
                    })
                && logged)
                ShowDBQuery::LogSelectError(*show, query.channelSql);
        }

        {
            // Drawing is held until the end of this block, so the list is painted once when it is
            // full and not row by row.
            DrawingLock lock(mListPresets);
            mListPresets->DeleteAllRows();
            // Counted up again while the rows are built; SetListPresetFocusState later adjusts
            // this number by one at a time.
            mFocussedCountValue = 0;
            if (!entries.empty()) {
                // A filter in force tints the rows; the rows are drawn from the sheet style.
                const bool filtered = !same(mCurrentPresetFilterType, QStringLiteral("None"));
                if (const std::shared_ptr<ListStyle>& sheet = mListPresets->SheetStyle) {
                    mListPresets->SystemBackgroundColors = !filtered;
                    if (!filtered) {
                        sheet->EvenBackColor = mListPresets->SystemDefaultEvenBackColor;
                        sheet->OddBackColor = mListPresets->SystemDefaultOddBackColor;
                    } else if (Appearance::IsDarkMode()) {
                        sheet->EvenBackColor = QColor(111, 44, 34);
                        sheet->OddBackColor = QColor(143, 76, 67);
                    } else {
                        sheet->EvenBackColor = QColor(255, 240, 240);
                        sheet->OddBackColor = QColor(255, 224, 224);
                    }
                    sheet->HasBackColor = false;
                }
                // These three styles are shared by many rows. Changing one through a cell would
                // recolour the others, so a cell that needs its own look gets a new style.
                auto unusedStyle = fontStyle(mListPresets, QColor(127, 127, 127));
                auto addedStyle = fontStyle(mListPresets, QColor(0, 100, 0));
                auto deletedStyle = fontStyle(mListPresets, QColor(255, 0, 0), true);
                // One menu serves all rows. Its items carry the level number as data, because the
                // names come from the preferences and cannot be turned back into a level reliably.
                auto menu = std::make_shared<QMenu>();
                for (int level = 1; level <= 6; ++level) {
                    QString name = priorityName(level);
                    if (name.isEmpty())
                        name = QStringLiteral("Level %1").arg(level);
                    menu->addAction(name)->setData(QString::number(level));
                }
                // One grouped query gives the states for the whole list, where GetFocusState would
                // need a query for each row.
                const QHash<QString, int> states = PresetFocus::FocusStates(show);
                for (const Entry& e : entries) {
                    auto row = std::make_shared<ListRow>(mListPresets);
                    row->MakeCells(6);
                    row->RowTag = e.uuid;
                    const QString texts[] = {e.type, e.id, e.name, e.cue, e.set, priorityName(e.priority)};
                    for (int c = 0; c < 6; ++c)
                        row->CellText(c, texts[c]);
                    row->CellMenu(5, menu);
                    // The first match wins: an ignored preset is grey even when a reconciliation
                    // also marked it as added or deleted.
                    std::shared_ptr<ListStyle> style = e.unused                ? unusedStyle
                                                       : e.reconciliation == 1 ? addedStyle
                                                       : e.reconciliation == 2 ? deletedStyle
                                                                               : nullptr;
                    for (int c = 0; c < 5; ++c)
                        row->CellStyle(c, style);
                    // A priority brings its own background, so the shared row style is used in
                    // this column only when there is none.
                    if (e.priority > 0) {
                        auto p = mListPresets->CreateStyle();
                        p->BackColor = priorityColour(e.priority);
                        p->HasBackColor = true;
                        row->CellStyle(5, p);
                    } else {
                        row->CellStyle(5, style);
                    }
                    const int state = states.value(e.uuid, 0);
                    if (state == 2) {
                        row->CellIcon(2, GreenTick());
                        // Only a full state is counted; a partly focused preset gets the grey tick
                        // but does not add to the number shown.
                        ++mFocussedCountValue;
                    } else if (state == 1) {
                        row->CellIcon(2, GreyTick());
                    }
                    mListPresets->AppendRow(row);
                }
            }
        }
        if (!entries.empty()) {
            mLablDisplayedPresetCount->setText(
                QStringLiteral("%1 Presets displayed (%2 Channel focuses).").arg(qsizetype(entries.size())).arg(channels));
            DisplayFocussedCount(QString());
        } else {
            mLablDisplayedPresetCount->setText(QStringLiteral("No Presets to display."));
            DisplayFocussedCount(QStringLiteral("-"));
        }
        // The rows are new and none of them is selected, so the panes are emptied to match. It
        // comes last, after the labels, and first stores what was still being typed.
        DisplayNoPreset();
    });
}

void cntPresetDocumentation::DisplayFocussedCount(const QString& text)
{
    // An empty text asks for the count; a given text replaces it, as "-" does for an empty list.
    mLablFocussedPresetCount->setText(text.isEmpty() ? QStringLiteral("%1 Presets focussed").arg(mFocussedCountValue) : text);
}

void cntPresetDocumentation::RefreshListPresetFocusState()
{
    relabelled(QStringLiteral("RefreshListPresetFocusState"), [this] {
        const int64_t count = mListPresets->Rows();
        if (count <= 0)
            return;
        // The rows are all gone through again, so the count starts from zero and cannot drift from
        // the ticks shown.
        mFocussedCountValue = 0;
        const QHash<QString, int> states = PresetFocus::FocusStates(db());
        for (int64_t i = 0; i < mListPresets->Rows(); ++i) {
            ListRow* row = mListPresets->Row(i);
            if (!row)
                continue;
            const int state = states.value(row->RowTag.toString(), 0);
            // An icon is set in each case, null included, so a tick that no longer applies
            // disappears.
            row->CellIcon(2, state == 2 ? GreenTick() : state == 1 ? GreyTick() : nullptr);
            if (state == 2)
                ++mFocussedCountValue;
        }
        mListPresets->Refresh(false);
        DisplayFocussedCount(QString());
    });
}

void cntPresetDocumentation::SetListPresetFocusState(const QString& uuid)
{
    relabelled(QStringLiteral("SetListPresetFocusState"), [&] {
        if (mListPresets->Rows() <= 0)
            return;
        const int64_t index = rowOfTag(mListPresets, uuid);
        if (ListRow* row = index >= 0 ? mListPresets->Row(index) : nullptr) {
            const int64_t state = GetFocusState(uuid);
            // The old state is read from the picture, before it is replaced. With 7 presets
            // focused, one going from full to partial makes it 6; one that was full and still is
            // leaves it at 7.
            const bool wasGreen = row->CellIcon(2) == GreenTick();
            if (state == 2) {
                if (!wasGreen)
                    ++mFocussedCountValue;
                row->CellIcon(2, GreenTick());
            } else {
                if (wasGreen)
                    --mFocussedCountValue;
                row->CellIcon(2, state == 1 ? GreyTick() : nullptr);
            }
        }
        mListPresets->Refresh(false);
        DisplayFocussedCount(QString());
    });
}

int64_t cntPresetDocumentation::rowOfTag(ListSheet* list, const QString& uuid) const
{
    const int64_t count = list->Rows();
    // Searches from the top and compares the UUID exactly. The answer is -1 when no row has it,
    // for example because the filter hides that preset.
    for (int64_t i = 0; i < count; ++i) {
        ListRow* row = list->Row(i);
        if (row && row->RowTag.toString() == uuid)
            return i;
    }
    return -1;
}

void cntPresetDocumentation::SetListPresetRow(const CPresetData_PresetInfo& entry)
{
    relabelled(QStringLiteral("SetListPresetRow"), [&] {
        const int64_t index = rowOfTag(mListPresets, entry.UUID);
        ListRow* row = index >= 0 ? mListPresets->Row(index) : nullptr;
        // A preset hidden by the filter has no row, and there is then nothing to update.
        if (!row)
            return;
        const QString texts[] = {entry.PresetType, entry.PresetID, entry.PresetName, entry.Cue, entry.Scenery};
        for (int c = 0; c < 5; ++c)
            row->CellText(c, texts[c]);
        applyPriorityCell(index, entry.Priority);
        // When the changed preset is the one shown, its title is made of the same values and has
        // to change with the row.
        if (mCurrentPresetObject && mCurrentPresetObject->UUID == entry.UUID)
            showPresetTitle(entry.PresetType, entry.PresetID, entry.PresetName);
        mListPresets->InvalidateRow(index);
    });
}

bool cntPresetDocumentation::showsPickedPriority(int64_t row, const QString& uuid, const QString& picked)
{
    // The list writes the picked item's text into the cell after this answers.
    // A pick the show did not take (refused, or rolled back with its step)
    // would then stand in the cell as if stored, until the list is rebuilt:
    // the row shows the stored entry instead.
    const std::shared_ptr<SQLiteDatabase> show = db();
    if (uuid.isEmpty() || !show)
        return true;
    // Read from the show and not from the row, since what was stored is the question here.
    const CPresetData_PresetInfo stored(uuid, show, CPresetData_PresetInfo::kTableName);
    // An entry that cannot be read gives nothing to put into the row, so the list goes on as it
    // would by itself.
    if (stored.Error() || stored.IsNew())
        return true;
    // The row number is checked as well: the action may have rebuilt the list, and the picked text
    // would then land in another preset's cell.
    if (rowOfTag(mListPresets, uuid) == row && stored.Priority == PresetDocEdits::PriorityValue(picked))
        return true;
    SetListPresetRow(stored);
    return false;
}

void cntPresetDocumentation::SetListPresetUnusedFlag(const QString& uuid, bool unused)
{
    relabelled(QStringLiteral("SetListPresetUnusedFlag"), [&] {
        auto style = fontStyle(mListPresets, QColor(127, 127, 127));
        const int64_t index = rowOfTag(mListPresets, uuid);
        if (index < 0)
            return;
        // Columns 0 to 4 carry the grey; the priority column keeps its background colour.
        for (int64_t c = 0; c < 5; ++c)
            mListPresets->CellStyle(index, c, unused ? style : nullptr);
        mListPresets->InvalidateRow(index);
    });
}

void cntPresetDocumentation::RefreshPresetList_PriorityColumn()
{
    relabelled(QStringLiteral("RefreshPresetList_PriorityColumn"), [this] {
        const std::shared_ptr<SQLiteDatabase> show = db();
        for (int64_t i = 0; i < mListPresets->Rows(); ++i) {
            ListRow* row = mListPresets->Row(i);
            if (!row)
                continue;
            // Stays 0 when there is no show or the entry is gone, and the cell then shows no
            // priority colour.
            int64_t priority = 0;
            if (show)
                show->SelectEach(
                    QStringLiteral("SELECT Priority FROM PresetData_PresetInfo WHERE UUID = ?"),
                    [&](SQLiteBinder& b) { b.Text(0, row->RowTag.toString()); },
                    [&](const SQLiteRow& r) {
                        priority = r.Integer(0);
                        return false;
                    });
            applyPriorityCell(i, priority);
        }
        mListPresets->Refresh(false);
        // The choices of this filter are priority names too, so they are built again from the same
        // names.
        if (same(mCurrentPresetFilterType, QStringLiteral("Priority")))
            BuildFilter_Priority();
    });
}

void cntPresetDocumentation::RefreshListPresets() { mListPresets->Refresh(false); }

void cntPresetDocumentation::SetListPresetsLockDrawing(bool lock) { mListPresets->LockDrawing(lock); }

// ---------------------------------------------------------------------------
// Filters and sorts

void cntPresetDocumentation::BuildFilter_None() { mCmboPresetFilter->clear(); }

void cntPresetDocumentation::BuildFilter_PresetType()
{
    reportedAsNonFatal(QStringLiteral("BuildFilter_PresetType"), [this] {
        fillWithDistinct(mCmboPresetFilter, db(), QStringLiteral("SELECT DISTINCT PresetType FROM PresetData_PresetInfo"));
    });
}

void cntPresetDocumentation::BuildFilter_PresetName()
{
    reportedAsNonFatal(QStringLiteral("BuildFilter_PresetName"), [this] {
        fillWithDistinct(mCmboPresetFilter, db(), QStringLiteral("SELECT DISTINCT PresetName FROM PresetData_PresetInfo"));
    });
}

void cntPresetDocumentation::BuildFilter_Set()
{
    reportedAsNonFatal(QStringLiteral("BuildFilter_Set"), [this] {
        mCmboPresetFilter->clear();
        mCmboPresetFilter->addItems(mHost->BuildSetList());
    });
}

void cntPresetDocumentation::BuildFilter_Focussed()
{
    reportedAsNonFatal(QStringLiteral("BuildFilter_Focussed"), [this] {
        mCmboPresetFilter->clear();
        mCmboPresetFilter->addItems({QStringLiteral("Done"), QStringLiteral("Partial"), QStringLiteral("Not")});
    });
}

void cntPresetDocumentation::BuildFilter_Priority()
{
    reportedAsNonFatal(QStringLiteral("BuildFilter_Priority"), [this] {
        mCmboPresetFilter->clear();
        for (int level = 1; level <= 6; ++level) {
            QString name = priorityName(level);
            if (name.isEmpty())
                name = QStringLiteral("Level %1").arg(level);
            // The level goes in as an int. SetPresetFilter finds a stored priority again with
            // findData, which compares this value, and filterComboRowChosen takes the filter from
            // it.
            mCmboPresetFilter->addItem(name, level);
        }
    });
}

void cntPresetDocumentation::filterTypeChanged()
{
    // The old pair is noted before the new type is taken over; afterwards the type in force would
    // be lost.
    mPreviousPresetFilterType = mCurrentPresetFilterType;
    mPreviousPresetFilter = mCurrentPresetFilter;
    mCurrentPresetFilterType = mPopmPresetFilter->currentText();
    struct Row {
        const char* type;
        void (cntPresetDocumentation::*builder)();
        bool usesMatch;
    };
    // Pairs each filter type with the method that fills its choices and says whether the "=" and
    // "~" choice applies to it. The texts must equal those of kFilters.
    static const Row rows[] = {
        {"None", &cntPresetDocumentation::BuildFilter_None, false},
        {"Preset Type", &cntPresetDocumentation::BuildFilter_PresetType, true},
        {"Preset ID", &cntPresetDocumentation::BuildFilter_None, false},
        {"Preset Name", &cntPresetDocumentation::BuildFilter_PresetName, true},
        {"Focus Cue", &cntPresetDocumentation::BuildFilter_None, false},
        {"Set", &cntPresetDocumentation::BuildFilter_Set, true},
        {"Focussed", &cntPresetDocumentation::BuildFilter_Focussed, false},
        {"Priority", &cntPresetDocumentation::BuildFilter_Priority, false},
    };
    for (const Row& r : rows) {
        if (mCurrentPresetFilterType != QLatin1String(r.type))
            continue;
        // Emptied so that a text of the old type is not applied to the new one. Each change of the
        // text runs filterTextChanged, and the preset list is rebuilt from there.
        mCmboPresetFilter->setEditText(QString());
        (this->*r.builder)();
        // Building the rows may have changed the text the combo shows.
        if (!mCmboPresetFilter->currentText().isEmpty())
            mCmboPresetFilter->setEditText(QString());
        const bool none = mCurrentPresetFilterType == QLatin1String("None");
        // A type with matching takes the noted match choice back. One without it notes the current
        // choice, sets the popup to "=" and disables it; "None" disables the popup and leaves its
        // index alone.
        if (r.usesMatch) {
            mPopmFilterMatch->setCurrentIndex(int(mPreviousPresetFilterMatch));
            mPopmFilterMatch->setEnabled(true);
        } else if (!none) {
            mPreviousPresetFilterMatch = mPopmFilterMatch->currentIndex();
            mPopmFilterMatch->setCurrentIndex(0);
            mPopmFilterMatch->setEnabled(false);
        } else {
            mPopmFilterMatch->setEnabled(false);
        }
        // With a type chosen the next thing wanted is its value, so typing can start at once.
        if (!none)
            mCmboPresetFilter->setFocus();
        return;
    }
}

void cntPresetDocumentation::filterComboRowChosen()
{
    mPreviousPresetFilter = mCurrentPresetFilter;
    // For a priority the filter is the level number in the item's data, not the name displayed;
    // the other types filter by the text itself.
    if (mPopmPresetFilter->currentText() == QLatin1String("Priority")) {
        if (mCmboPresetFilter->currentIndex() >= 0)
            mCurrentPresetFilter = mCmboPresetFilter->currentData().toString();
    } else {
        mCurrentPresetFilter = mCmboPresetFilter->currentText();
    }
    UpdatePresetList();
}

void cntPresetDocumentation::filterTextChanged()
{
    const QString text = mCmboPresetFilter->currentText();
    // Text filters follow each keystroke.
    if (mPopmPresetFilter->currentText() != QLatin1String("Priority")) {
        mCurrentPresetFilter = text;
        UpdatePresetList();
        return;
    }
    // A typed priority name is turned into its level number. A text that is neither a known name
    // nor empty leaves the filter as it was, so half-typed names do not change it.
    bool named = false;
    if (auto prefs = preferences())
        for (int level = 1; level <= 6 && !named; ++level)
            if (prefs->GetPriorityName(level) == text) {
                mCurrentPresetFilter = QString::number(level);
                named = true;
            }
    // An empty text that names no priority filters on nothing, never on the
    // priority chosen before it was cleared.
    if (!named && text.isEmpty())
        mCurrentPresetFilter.clear();
    UpdatePresetList();
}

void cntPresetDocumentation::filterMatchChanged()
{
    mCurrentPresetFilterMatch = mPopmFilterMatch->currentIndex();
    UpdatePresetList();
}

void cntPresetDocumentation::hideIgnoredChanged()
{
    mCurrentPresetHideIgnored = mCkbxHideIgnored->isChecked();
    UpdatePresetList();
}

void cntPresetDocumentation::SetPresetFilter(const QString& filterType, const QString& filter, int64_t match)
{
    if (filterType.isEmpty())
        return;
    for (int i = 0; i < mPopmPresetFilter->count(); ++i) {
        // The type has to come first, because changing it refills the choices and empties the
        // text. The filter text and the match choice are set on top of that.
        if (!same(mPopmPresetFilter->itemText(i), filterType))
            continue;
        // Setting the index that is already current sends no signal, so the handler is then called
        // directly. The same holds for the text below.
        if (mPopmPresetFilter->currentIndex() != i)
            mPopmPresetFilter->setCurrentIndex(i);
        else
            filterTypeChanged();
        if (mCmboPresetFilter->currentText() != filter)
            mCmboPresetFilter->setEditText(filter);
        else
            filterTextChanged();
        // A stored priority filter comes back as the choice its number tags.
        if (filterType == QLatin1String("Priority")) {
            // The stored filter is a number such as "3", which is no priority name; as text it
            // would select nothing. The choice that carries this level is selected, and the number
            // is then set again as the filter.
            const int row = mCmboPresetFilter->findData(int(ValInt(filter)));
            if (row >= 0) {
                mCmboPresetFilter->setCurrentIndex(row);
                mCurrentPresetFilter = filter;
                UpdatePresetList();
            }
        }
        // A stored match outside the popup's two entries is ignored and the present one kept.
        if (match >= 0 && match < mPopmFilterMatch->count())
            mPopmFilterMatch->setCurrentIndex(int(match));
    }
}

void cntPresetDocumentation::Action_FilterBy(const QString& text)
{
    if (mPopmPresetFilter->count() == 0 || text.isEmpty())
        return;
    for (int i = 0; i < mPopmPresetFilter->count(); ++i)
        if (same(mPopmPresetFilter->itemText(i), text)) {
            // Runs the type handler exactly as a choice in the popup would, also when that type is
            // already chosen.
            if (mPopmPresetFilter->currentIndex() != i)
                mPopmPresetFilter->setCurrentIndex(i);
            else
                filterTypeChanged();
            mCurrentPresetFilterType = text;
            return;
        }
}

void cntPresetDocumentation::Action_SetPresetFilter(const QString& text)
{
    // Asking again for the text already shown sends no signal, so the list is rebuilt by a direct
    // call.
    if (mCmboPresetFilter->currentText() != text)
        mCmboPresetFilter->setEditText(text);
    else
        filterTextChanged();
}

void cntPresetDocumentation::BuildSortPopupMenu(const QString& sortName)
{
    // Noted before the popup is emptied, so that with an empty argument the present choice can be
    // found again by name.
    const QString noted = mPopmPresetSort->currentText();
    {
        // Emptying and filling move the popup's index; without the blocker each of those steps
        // could count as a choice and start a sort.
        const QSignalBlocker quiet(mPopmPresetSort);
        mPopmPresetSort->clear();
        mPopmPresetSort->addItems(kSorts);
        QStringList names;
        const QString sql = QStringLiteral("SELECT Name FROM PresetOrder");
        if (auto show = db(); show && !show->SelectEach(sql, {}, [&](const SQLiteRow& r) {
                names << r.Text(0);
                return true;
            }))
            ShowDBQuery::LogSelectError(*show, sql);
        if (!names.isEmpty()) {
            // With user orders the separator takes index 7 and the orders start at 8. Without any,
            // no separator is added.
            mPopmPresetSort->insertSeparator(mPopmPresetSort->count());
            mPopmPresetSort->addItems(names);
        }
        // If the wanted name is not found, the popup shows no choice and mCurrentPresetSort keeps
        // its value.
        mPopmPresetSort->setCurrentIndex(-1);
    }
    const QString wanted = sortName.isEmpty() ? noted : sortName;
    // The separator has no text and is skipped. The built-in sorts come first, so they win over a
    // user order of the same name.
    for (int i = 0; i < mPopmPresetSort->count(); ++i)
        if (!mPopmPresetSort->itemText(i).isEmpty() && same(mPopmPresetSort->itemText(i), wanted)) {
            mPopmPresetSort->SetListIndexNoEvent(i);
            mCurrentPresetSort = mPopmPresetSort->itemText(i);
            break;
        }
    // Built-in sorts cannot be deleted, and they fill the indexes up to 6.
    mBevlRemoveUserOrder->setEnabled(mPopmPresetSort->currentIndex() > 6);
}

void cntPresetDocumentation::sortPopupChanged()
{
    // The ordering the choice runs gives these back when the show refuses it.
    mSortsBeforeChoice = {mPreviousPresetSort, mCurrentPresetSort};
    // Runs on each way out, also when the sort throws, so a later ordering does not go back to
    // sorts noted for this choice.
    const auto done = qScopeGuard([this] { mSortsBeforeChoice.reset(); });
    // The order of these two lines matters: the present sort becomes the previous one before the
    // popup's text replaces it.
    mPreviousPresetSort = mCurrentPresetSort;
    mCurrentPresetSort = mPopmPresetSort->currentText();
    SortPresetList();
}

void cntPresetDocumentation::SortPresetList()
{
    mBevlRemoveUserOrder->setEnabled(mPopmPresetSort->currentIndex() > 6);
    static const std::pair<const char*, const char*> actions[] = {
        {"Preset Type", "Order By Preset Type"},
        {"Preset ID", "Order By Preset ID"},
        {"Focus Cue", "Order By Focus Cue"},
        {"Set", "Order By Set"},
        {"Focussed", "Order By Focussed"},
        {"Priority", "Order By Priority"},
        {"Custom", "Order Manually"},
    };
    // A name that is not in the table is taken for a user order, which is then looked up in the
    // show by that name.
    QString action = QStringLiteral("Order By User Sort");
    for (const auto& [sort, a] : actions)
        if (same(mCurrentPresetSort, QString::fromLatin1(sort))) {
            action = QString::fromLatin1(a);
            break;
        }
    UserActionDispatch(action, {});
}

void cntPresetDocumentation::Action_SortBy(const QString& text)
{
    if (mPopmPresetSort->count() == 0 || text.isEmpty())
        return;
    for (int i = 0; i < mPopmPresetSort->count(); ++i)
        if (!mPopmPresetSort->itemText(i).isEmpty() && same(mPopmPresetSort->itemText(i), text)) {
            // Choosing the sort that is already current still sorts again, because the presets may
            // have changed since.
            if (mPopmPresetSort->currentIndex() != i)
                mPopmPresetSort->setCurrentIndex(i);
            else
                sortPopupChanged();
            // An ordering the show refused has put the sort in force back.
            if (mPopmPresetSort->currentIndex() == i)
                mCurrentPresetSort = mPopmPresetSort->itemText(i);
            return;
        }
}

// ---------------------------------------------------------------------------
// Orderings

void cntPresetDocumentation::runOrdering(int kind)
{
    const auto k = PresetOrdering::Kind(kind);
    // A wait cursor for the focus sort alone, which has to read the focus states of all presets.
    // The pointer allows it to exist only in that case and to end with the function.
    const std::unique_ptr<WaitCursor> wait = k == PresetOrdering::Kind::Focussed ? std::make_unique<WaitCursor>() : nullptr;
    // No group comes back when no preset loads, and nothing is run then.
    if (auto group = PresetOrdering::Build(db(), k, priorityReverse(), {mPreviousPresetSort, mCurrentPresetSort}))
        executeOrdering(group);
}

void cntPresetDocumentation::executeOrdering(const std::shared_ptr<CmdGrpEditPresetOrder>& group)
{
    // The sorts in force before the choice (or the Re-Sort) that made the group.
    const PresetOrdering::Sorts before
        = mSortsBeforeChoice.value_or(PresetOrdering::Sorts{mPreviousPresetSort, mCurrentPresetSort});
    // A refused ordering leaves the show in the order it had: the popup and
    // the sorts go back with it, so the next ordering's undo names a sort
    // that was applied.
    CommandHistory::ExecuteCommand(group, [this, before] {
        BuildSortPopupMenu(before.current);
        // BuildSortPopupMenu sets this too, but only if it finds the name; a sort that is no
        // longer in the popup is put back here.
        mCurrentPresetSort = before.current;
        mPreviousPresetSort = before.previous;
    });
}

void cntPresetDocumentation::Action_OrderBySet()
{
    relabelled(QStringLiteral("Action_OrderBySet"), [this] { runOrdering(int(PresetOrdering::Kind::Set)); });
}

void cntPresetDocumentation::Action_OrderByPresetID()
{
    relabelled(QStringLiteral("Action_OrderByPresetID"), [this] { runOrdering(int(PresetOrdering::Kind::PresetID)); });
}

void cntPresetDocumentation::Action_OrderByPresetType()
{
    relabelled(QStringLiteral("Action_OrderByPresetType"), [this] { runOrdering(int(PresetOrdering::Kind::PresetType)); });
}

void cntPresetDocumentation::Action_OrderByFocusCue()
{
    relabelled(QStringLiteral("Action_OrderByFocusCue"), [this] { runOrdering(int(PresetOrdering::Kind::FocusCue)); });
}

void cntPresetDocumentation::Action_OrderByFocussed()
{
    relabelled(QStringLiteral("Action_OrderByFocussed"), [this] { runOrdering(int(PresetOrdering::Kind::Focussed)); });
}

void cntPresetDocumentation::Action_OrderByPriority()
{
    relabelled(QStringLiteral("Action_OrderByPriority"), [this] { runOrdering(int(PresetOrdering::Kind::Priority)); });
}

void cntPresetDocumentation::Action_OrderByUserSort()
{
    relabelled(QStringLiteral("Action_OrderByUserSort"), [this] {
        // The user order is searched by the name of the current sort. If it is gone, the presets
        // keep their order.
        const auto order = PresetOrdering::Find(mCurrentPresetSort);
        if (!order)
            return;
        // The filter in force is handed over as the one to return to on undo, because a user order
        // brings its own filter along.
        if (auto group
            = PresetOrdering::BuildUserSort(db(), *order, priorityReverse(), {mPreviousPresetSort, mCurrentPresetSort},
                                            {mCurrentPresetFilterType, mCurrentPresetFilter, mCurrentPresetFilterMatch}))
            executeOrdering(group);
    });
}

void cntPresetDocumentation::Action_EditOrderManually() { mHost->ShowManualSortDialog(mCurrentPresetSort); }

void cntPresetDocumentation::Action_AddUserSort()
{
    const QString name = mHost->ShowAddUserSortDialog(mCurrentPresetSort, mCurrentPresetFilterType, mCurrentPresetFilter,
                                                      mCurrentPresetFilterMatch);
    // An empty name means the dialog saved nothing. Otherwise the new order is selected in the
    // popup without running it.
    if (!name.isEmpty())
        BuildSortPopupMenu(name);
}

void cntPresetDocumentation::Action_RemoveUserSort()
{
    // The order the question names, whatever the view sorts by once it is answered.
    const QString asked = mCurrentPresetSort;
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = QStringLiteral("Are you sure you want to delete the user order : ") + asked + QStringLiteral(" ?");
    d.actionCaption = QStringLiteral("Delete");
    d.cancelVisible = true;
    if (Prompts::instance().ShowDialog(d) != Prompts::Button::Action)
        return;
    // Looked up after the answer, so an order that went away while the question was open is not
    // deleted a second time.
    if (auto order = PresetOrdering::Find(asked))
        CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteUserPresetOrder>(order));
}

int64_t cntPresetDocumentation::GetNewPresetOrderNumber(const std::shared_ptr<SQLiteDatabase>& db)
{
    return relabelled(QStringLiteral("GetNewPresetOrderNumber"), [&] { return PresetDocAdding::GetNewPresetOrderNumber(db); });
}

// ---------------------------------------------------------------------------
// Selection

std::vector<PresetListRowValues> cntPresetDocumentation::SelectedPresetRows() const
{
    std::vector<PresetListRowValues> out;
    // The values are copied out of the cells, so they stay valid when the list is rebuilt while
    // the caller still works with them.
    for (const auto& row : selectedRows(mListPresets))
        out.push_back(
            {row->CellText(0), row->CellText(1), row->CellText(2), row->CellText(3), row->CellText(4), row->RowTag.toString()});
    return out;
}

void cntPresetDocumentation::showPresetTitle(const QString& type, const QString& id, const QString& name)
{
    // Type "Color", ID "5" and name "Blue" give "Color(5)  - Blue".
    mTextPresetName->setText(type + QLatin1Char('(') + id + QStringLiteral(")  - ") + name);
}

void cntPresetDocumentation::setPresetEditorsEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(mEditNotes), static_cast<QWidget*>(mCmboSet), static_cast<QWidget*>(mCmboFocusCue),
                       static_cast<QWidget*>(mCkbxUnused)})
        w->setEnabled(enabled);
}

void cntPresetDocumentation::DisplayNoPreset()
{
    relabelled(QStringLiteral("DisplayNoPreset"), [this] {
        // Has to come before anything is cleared: the typed text is still in its field and the
        // preset it belongs to is still set.
        storeTypedInfo();
        {
            // Clearing the fields would otherwise look like typing, and empty values could be
            // taken for an edit.
            const QSignalBlocker a(mEditNotes), b(mCmboSet), c(mCmboFocusCue);
            mEditNotes->clear();
            mCmboSet->setEditText(QString());
            mCmboFocusCue->setEditText(QString());
        }
        mPresetPhotos.Clear();
        showNoPhotoKeepingReferenceMark(false);
        mTextPresetName->setText(QStringLiteral("-"));
        mTextChannel->setText(QStringLiteral("-"));
        setPresetEditorsEnabled(false);
        for (QWidget* w :
             {static_cast<QWidget*>(mBevlPhotoPrev), static_cast<QWidget*>(mBevlPhotoZoom), static_cast<QWidget*>(mBevlPhotoNext),
              static_cast<QWidget*>(mBevlPhotoEdit), static_cast<QWidget*>(mBevlTakePhoto), static_cast<QWidget*>(mBevlPhotoAdd),
              static_cast<QWidget*>(mBevlPhotoRemove), static_cast<QWidget*>(mBevlCopyPhoto),
              static_cast<QWidget*>(mRadoPhotoPreset), static_cast<QWidget*>(mRadoPhotoChannel)})
            w->setEnabled(false);
        mListChannels->DeleteAllRows();
        // Other methods take a null record as "no preset shown", so from here on they do nothing
        // or use the list's selection.
        mCurrentPresetObject.reset();
    });
}

void cntPresetDocumentation::DisplayPresetInfo(const QString& presetType, const QString& presetID, const QString& uuid)
{
    relabelled(QStringLiteral("DisplayPresetInfo"), [&] {
        // The typed text belongs to the preset shown until now, so it is stored before the record
        // is replaced.
        storeTypedInfo();
        mPwhlPhotoProgress->setVisible(true);
        // The entry already shown keeps its record, its Set list and its photos.
        const bool same = mCurrentPresetObject && !uuid.isEmpty() && fw::TextEquals(mCurrentPresetObject->UUID, uuid);
        if (!same) {
            // The record, type and ID change together, and the Set choices are built for the new
            // preset before its Set text is filled in below.
            mCurrentPresetObject = std::make_shared<CPresetData_PresetInfo>(uuid, db(), CPresetData_PresetInfo::kTableName);
            mCurrentPresetType = presetType;
            mCurrentPresetID = presetID;
            BuildSceneryCombo();
        }
        // An empty UUID means that no entry was loaded. The fields are then emptied and stay as
        // enabled or disabled as they were.
        if (!mCurrentPresetObject->GetUUID().isEmpty()) {
            {
                // Filling the fields is not an edit, so their signals are blocked; the combo and
                // the tick box below have setters without an event for the same purpose.
                const QSignalBlocker a(mEditNotes), c(mCmboFocusCue);
                if (same)
                    TextViewPlace::SetPlainText(mEditNotes, mCurrentPresetObject->Notes);
                else
                    mEditNotes->setPlainText(mCurrentPresetObject->Notes);
                mCmboFocusCue->setEditText(mCurrentPresetObject->Cue);
            }
            mCmboSet->SetTextNoEvent(mCurrentPresetObject->Scenery);
            mCkbxUnused->SetValueNoEvent(mCurrentPresetObject->PresetUnused);
            mCurrentPresetName = mCurrentPresetObject->PresetName;
            setPresetEditorsEnabled(true);
            // Shown again, the entry keeps the photo slots it has.
            if (!same)
                mPresetPhotos.LoadFrom(*mCurrentPresetObject);
            mRadoPhotoPreset->setEnabled(true);
            // A newly chosen preset starts with its own photos. The channel choice is disabled
            // because no channel is selected at this point; selecting one enables it.
            mRadoPhotoPreset->setChecked(true);
            mRadoPhotoChannel->setEnabled(false);
            EnablePhotoLock(true);
            DisplayPresetPhoto(1);
        } else {
            const QSignalBlocker a(mEditNotes), b(mCmboSet), c(mCmboFocusCue);
            mEditNotes->clear();
            mCmboSet->setEditText(QString());
            mCmboFocusCue->setEditText(QString());
            mPresetPhotos.Clear();
            showNoPhoto(false);
        }
        mPwhlPhotoProgress->setVisible(false);
    });
}

void cntPresetDocumentation::DisplaySelectedPreset()
{
    relabelled(QStringLiteral("DisplaySelectedPreset"), [this] {
        auto selection = mListPresets->GetListSelection();
        if (selection->RowCount() == 0) {
            DisplayNoPreset();
            return;
        }
        // Several presets are dealt with by Action_PresetListSelectionChange, which also sets the
        // title for that case.
        if (selection->RowCount() > 1)
            return;
        auto row = selection->GetFirstSelectedRow();
        const QString type = row->CellText(0), id = row->CellText(1), name = row->CellText(2);
        const QString uuid = row->RowTag.toString();
        // The preset comes before its channels, because filling the channel list ends by updating
        // the image column for the preset shown. The channel label and the highlights are reset
        // last.
        DisplayPresetInfo(type, id, uuid);
        DisplayChannelsForPreset(uuid);
        showPresetTitle(type, id, name);
        mTextChannel->setText(QStringLiteral("-"));
        UpdateHighlightSelection(-1, false);
    });
}

void cntPresetDocumentation::Action_PresetListSelectionChange()
{
    relabelled(QStringLiteral("Action_PresetListSelectionChange"), [this] {
        auto selection = mListPresets->GetListSelection();
        if (selection->RowCount() == 1) {
            DisplaySelectedPreset();
            UpdateZoomPhotoWindow();
        } else if (selection->RowCount() > 1) {
            // This writes "-" into the title, so the wording for several presets has to be set
            // afterwards.
            DisplayNoPreset();
            mTextPresetName->setText(QStringLiteral("Multiple Presets Selected"));
            UpdateZoomPhotoWindow();
        } else {
            mTextPresetName->setText(QStringLiteral("-"));
        }
        // The script trigger comes after the display work, so a script that reacts to it finds the
        // new preset shown.
        mHost->ScriptTrigger_PresetDoc_Preset();
    });
}

void cntPresetDocumentation::DisplayChannelsForCurrentlySelectedPreset()
{
    relabelled(QStringLiteral("DisplayChannelsForCurrentlySelectedPreset"), [this] {
        auto selection = mListPresets->GetListSelection();
        if (selection->RowCount() != 1)
            return;
        // Read before the refill, which removes the rows and the selection with them.
        const bool channelSelected = mListChannels->GetListSelection()->RowCount() > 0;
        DisplayChannelsForPreset(selection->GetFirstSelectedRow()->RowTag.toString());
        // The refill selects no channel, so the channel label, photos and
        // highlights follow as for a deselection instead of naming a row that
        // may be gone.
        if (channelSelected)
            UserActionDispatch(QStringLiteral("Channel List Selection Changed"), {});
    });
}

void cntPresetDocumentation::RefreshPresetInfo_CurrentPreset()
{
    relabelled(QStringLiteral("RefreshPresetInfo_CurrentPreset"), [this] {
        if (!mCurrentPresetObject || mCurrentPresetObject->UUID.isEmpty())
            return;
        // Reloaded in place: the copy and zoom windows hold this object. The
        // information panel keeps what it shows, so an edit being typed there
        // survives a photo command.
        mCurrentPresetObject->Load();
        mPresetPhotos.LoadFrom(*mCurrentPresetObject);
        // The photo shown is kept by its place: its ordinal is worked out again after the reload,
        // as photos before it may have come or gone. At least 1 is asked for. In channel mode the
        // photo area is left alone.
        if (mRadoPhotoPreset->isChecked())
            DisplayPresetPhoto(std::max(1, mPresetPhotos.OrdinalOfPosition(mCurrentPhoto)));
        UpdateImageColumn();
    });
}

void cntPresetDocumentation::RefreshChannelInfo_CurrentPreset()
{
    relabelled(QStringLiteral("RefreshChannelInfo_CurrentPreset"), [this] {
        if (!mCurrentPresetObject)
            return;
        // Both refreshes end with the image column, whose marks depend on the preset's photos as
        // well as on the channels.
        RefreshChannelInfo(mCurrentPresetObject->UUID, 0);
        UpdateImageColumn();
    });
}

bool cntPresetDocumentation::reloadDisplayedPreset(const QString& uuid)
{
    // Answers whether the changed preset is the one shown. If so the record is read again, so it
    // holds the stored values; if not, the caller leaves the fields alone, which belong to another
    // preset.
    if (!mCurrentPresetObject || mCurrentPresetObject->UUID.isEmpty() || mCurrentPresetObject->UUID != uuid)
        return false;
    mCurrentPresetObject = std::make_shared<CPresetData_PresetInfo>(uuid, db(), CPresetData_PresetInfo::kTableName);
    return true;
}

void cntPresetDocumentation::RefreshPresetSetText(const QString& uuid, const QString& text)
{
    if (!reloadDisplayedPreset(uuid))
        return;
    mCmboSet->SetTextNoEvent(text);
}

void cntPresetDocumentation::RefreshPresetNotesText(const QString& uuid, const QString& text)
{
    if (!reloadDisplayedPreset(uuid))
        return;
    // The text comes from the show, so writing it into the field must not count as typing.
    const QSignalBlocker block(mEditNotes);
    TextViewPlace::SetPlainText(mEditNotes, text);
}

void cntPresetDocumentation::RefreshPresetUnusedFlag(const QString& uuid, bool unused)
{
    if (!reloadDisplayedPreset(uuid))
        return;
    const QSignalBlocker block(mCkbxUnused);
    mCkbxUnused->setChecked(unused);
}

void cntPresetDocumentation::RefreshPresetFocusCueText(const QString& uuid, const QString& text)
{
    if (!reloadDisplayedPreset(uuid))
        return;
    const QSignalBlocker block(mCmboFocusCue);
    mCmboFocusCue->setEditText(text);
}

void cntPresetDocumentation::DisplayChannelsForPreset(const QString& presetUUID)
{
    relabelled(QStringLiteral("DisplayChannelsForPreset"), [&] {
        // Emptied first, so without a show or without channels no records of the preset shown
        // before remain.
        mCurrentChannelObjects.clear();
        const std::shared_ptr<SQLiteDatabase> show = db();
        struct Photos {
            bool has[4] = {false, false, false, false};
        };
        std::vector<Photos> photos;
        // The rows are collected before any record is loaded, so no further query runs while this
        // select is still open. Asking for the lengths tells which photo places hold data without
        // fetching the pictures.
        std::vector<std::pair<QString, Photos>> listedRows;
        if (show)
            show->SelectEach(
                QStringLiteral("SELECT UUID, length(Image1) > 0, length(Image2) > 0, length(Image3) > 0, "
                               "length(Image4) > 0 FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 AND "
                               "PresetUUID = ? ORDER BY ChannelNumber"),
                [&](SQLiteBinder& b) { b.Text(0, presetUUID); },
                [&](const SQLiteRow& row) {
                    Photos p;
                    for (int k = 0; k < 4; ++k)
                        p.has[k] = row.Integer(k + 1) != 0;
                    listedRows.emplace_back(row.Text(0), p);
                    return true;
                });
        for (const auto& [uuid, p] : listedRows) {
            auto entry = std::make_shared<CPresetData_PresetInfo>(uuid, show, CPresetData_PresetInfo::kTableName);
            // An entry that does not load (a row without a UUID) is listed too,
            // with the empty fields and no photos of the record it then is.
            photos.push_back(entry->UUID.isEmpty() ? Photos{} : p);
            mCurrentChannelObjects.push_back(std::move(entry));
        }
        DrawingLock lock(mListChannels);
        mListChannels->DeleteAllRows();
        // Emptied before the early return below, so a preset without channels also ends with an
        // empty channel text.
        mPresetChannelListText.clear();
        if (mCurrentChannelObjects.empty())
            return;
        auto grey = fontStyle(mListChannels, QColor(127, 127, 127));
        auto green = fontStyle(mListChannels, QColor(0, 100, 0));
        auto red = fontStyle(mListChannels, QColor(255, 0, 0), true);
        QStringList items;
        for (size_t i = 0; i < mCurrentChannelObjects.size(); ++i) {
            const CPresetData_PresetInfo& e = *mCurrentChannelObjects[i];
            auto row = std::make_shared<ListRow>(mListChannels);
            row->MakeCells(kChannelCells);
            row->RowTag = e.UUID;
            const int64_t state = e.Reconcilliation_ChannelState;
            const std::shared_ptr<ListStyle> style = state == 1 ? green : state == 2 ? red : state == 3 ? grey : nullptr;
            // Columns 5 and 6 hold the tick boxes and are left without a text style.
            for (int c : {0, 1, 2, 3, 4, 7})
                row->CellStyle(c, style);
            // Numbers of 0 or less are shown as an empty cell, which reads as 0 again when the
            // selection methods parse it.
            row->CellText(0, e.ChannelNumber > 0 ? QString::number(e.ChannelNumber) : QString());
            row->CellText(1, e.FixtureNumber > 0 ? QString::number(e.FixtureNumber) : QString());
            row->CellText(2, e.FixtureType);
            row->CellText(3, e.Notes);
            // A cue that is not set for this channel in particular is left out of the cell, so the
            // column shows the exceptions.
            row->CellText(4, e.CueIsChannelSpecific ? e.Cue : QString());
            row->CellText(5, QStringLiteral(" "));
            row->CellText(6, QStringLiteral(" "));
            row->CellCheckState(5, e.IsFocused ? FwListBox::Checked : FwListBox::Unchecked);
            row->CellCheckState(6, e.AutoPhotograph ? FwListBox::Checked : FwListBox::Unchecked);
            // The highest filled place is shown, not the number of photos: with places 1 and 3
            // filled the cell reads "CHAN(3)".
            int highest = 0;
            for (int k = 4; k >= 1; --k)
                if (photos[i].has[k - 1]) {
                    highest = k;
                    break;
                }
            // The preset photos that mark this channel belong to the photo pane's part.
            row->CellText(7, highest > 0 ? QStringLiteral("CHAN(%1)").arg(highest) : QString());
            const QString captions[] = {e.Image1Caption, e.Image2Caption, e.Image3Caption, e.Image4Caption};
            const QString vectors[] = {e.Image1VectorData, e.Image2VectorData, e.Image3VectorData, e.Image4VectorData};
            const int64_t references[] = {e.Image1UseReference, e.Image2UseReference, e.Image3UseReference, e.Image4UseReference};
            for (int k = 0; k < 4; ++k) {
                if (!photos[i].has[k])
                    continue;
                // The picture bytes are read when the channel is selected, into the cell's tag.
                row->CellText(9 + 4 * k, captions[k]);
                row->CellText(10 + 4 * k, vectors[k]);
                // A number is never an empty text, so this cell also marks that the place has a
                // photo. fillChannelPhotos relies on that to know which pictures to read.
                row->CellText(11 + 4 * k, QString::number(references[k]));
            }
            mListChannels->AppendRow(row);
            // Channel 12 with fixture 3 gives "12/3"; fixture 0, or a fixture number equal to the
            // channel's, gives just "12".
            QString item = QString::number(e.ChannelNumber);
            const QString fixture = QString::number(e.FixtureNumber);
            if (fixture != item && e.FixtureNumber != 0)
                item += QLatin1Char('/') + fixture;
            items << item;
        }
        mPresetChannelListText = items.join(QLatin1Char(','));
        UpdateImageColumn();
    });
}

int cntPresetDocumentation::fillChannelPhotos(ListRow& row, int64_t rowIndex)
{
    // Row i shows entry i; the entries are searched only when the rows were reordered.
    const QString uuid = row.RowTag.toString();
    std::shared_ptr<CPresetData_PresetInfo> entry;
    if (rowIndex >= 0 && size_t(rowIndex) < mCurrentChannelObjects.size()
        && mCurrentChannelObjects[size_t(rowIndex)]->UUID == uuid)
        entry = mCurrentChannelObjects[size_t(rowIndex)];
    for (size_t i = 0; !entry && i < mCurrentChannelObjects.size(); ++i)
        if (mCurrentChannelObjects[i]->UUID == uuid)
            entry = mCurrentChannelObjects[i];
    int counted = 0;
    for (int k = 0; k < 4; ++k) {
        const int cell = 8 + 4 * k;
        // A picture is read when its place is marked as filled and its tag is still empty, so
        // selecting the channel again does not read it a second time.
        if (!row.CellText(cell + 3).isEmpty() && !row.CellTag(cell).isValid() && entry)
            row.CellTag(cell, entry->ReadImage(k + 1).bytes());
        // Bytes that no longer decode still fill their place and are kept by every save.
        const QByteArray bytes = row.CellTag(cell).toByteArray();
        PhotoSlot& slot = mChannelPhotos.Slot(k + 1);
        if (!bytes.isEmpty()) {
            slot.picture = FwPicture::fromBytes(bytes);
            slot.caption = row.CellText(cell + 1);
            slot.vector = row.CellText(cell + 2);
            slot.refId = ValInt(row.CellText(cell + 3));
            ++counted;
        } else {
            slot.Clear();
        }
    }
    return counted;
}

void cntPresetDocumentation::loadChannelPhotos(ListRow& row, int64_t rowIndex)
{
    // Starts at the first photo if the channel has one; 0 means that there is none to show.
    mCurrentChannelPhoto = fillChannelPhotos(row, rowIndex) > 0 ? 1 : 0;
}

void cntPresetDocumentation::Action_ChannelListSelectionChange()
{
    // Read once at the start, so the whole handling follows the key as it was when the selection
    // changed.
    const bool alt = mHost->IsAltKeyDown();
    // The photo area's content when the lock or the Alt key decides it; false
    // when neither does and the caller chooses.
    auto lockedOrAlt = [&](bool zoom) {
        // A locked view in preset mode stays on the preset photo whatever channel is chosen. The
        // lock in channel mode, or the Alt key, shows the channel's photos instead.
        if (mPhotoLock && mRadoPhotoPreset->isChecked()) {
            DisplayPresetPhoto(mCurrentPhoto);
            if (zoom)
                UpdateZoomPhotoWindow();
            return true;
        }
        if (mPhotoLock || alt) {
            SetPhotoModeToChannel();
            return true;
        }
        return false;
    };
    auto selection = mListChannels->GetListSelection();
    const int64_t n = selection->RowCount();
    if (n == 1) {
        auto row = selection->GetFirstSelectedRow();
        // Has to come before the photo area is drawn, which takes the channel's photos from the
        // slots filled here.
        loadChannelPhotos(*row, row->RowIndex);
        // The first preset photo marking the channel, unless it has photos of its own.
        const QString mark = row->CellText(7);
        // A mark that starts with "2" leads to preset photo 2. A mark such as "CHAN(1)" stands for
        // the channel's own photos, so no preset photo is asked for.
        const int64_t presetPhoto = !mark.isEmpty() && !mark.contains(QLatin1String("CHAN")) ? ValInt(mark.left(1)) : 0;
        if (!lockedOrAlt(true)) {
            DisplayChannelPhoto(mCurrentChannelPhoto, presetPhoto);
            UpdateZoomPhotoWindow();
        }
        mTextChannel->setText(row->CellText(0) + QStringLiteral(" (") + row->CellText(1) + QStringLiteral(") - ")
                              + row->CellText(2));
        UpdateHighlightSelection(ValInt(row->CellText(0)), false);
        // The information fields belong to the preset and are locked while a single channel is
        // selected.
        setPresetEditorsEnabled(false);
        mRadoPhotoChannel->setEnabled(true);
    } else if (n > 1) {
        // Adding works as a switch, so channels still highlighted from before would be turned off;
        // the list has to be empty first.
        ClearHighlightSelection();
        for (const auto& row : selection->SelectedRows)
            UpdateHighlightSelection(ValInt(row->CellText(0)), true);
        mTextChannel->setText(QStringLiteral("Multiple Channels."));
        // With several channels no single one can supply the photos, so the panel goes back to the
        // preset unless the lock or the Alt key has decided.
        if (!lockedOrAlt(false))
            mRadoPhotoPreset->setChecked(true);
    } else {
        mTextChannel->setText(QStringLiteral("-"));
        // The pictures go; captions, annotations and reference settings stay.
        mChannelPhotos.ClearPictures();
        if (!lockedOrAlt(false))
            DisplayChannelPhoto(0, 0);
        UpdateHighlightSelection(-1, false);
    }
    mHost->ScriptTrigger_PresetDoc_Channel();
    // Comes last, since the buttons depend on the photos loaded and the mode chosen above.
    SetPhotoControlState();
}

void cntPresetDocumentation::UpdateHighlightSelection(int64_t channel, bool add)
{
    // A negative number clears the list, while 0 counts as a channel. Without add the channel
    // replaces the list; with add it is switched: 5 added to 1, 5 leaves 1, and 7 added to 1, 5
    // gives 1, 5, 7.
    if (channel < 0) {
        mHighlightedChannels.clear();
    } else if (!add) {
        mHighlightedChannels = {channel};
    } else if (!mHighlightedChannels.removeOne(channel)) {
        mHighlightedChannels << channel;
    }
    mPhotoServices->SetCanvasHighlight(mHighlightedChannels);
}

void cntPresetDocumentation::InhibitChannelSelectionChangeEvent(bool inhibit)
{
    const bool was = mInhibitChannelSelection;
    mInhibitChannelSelection = inhibit;
    // The handler runs only when a hold really ends. Releasing without a hold does nothing.
    if (was && !inhibit)
        Action_ChannelListSelectionChange();
}

void cntPresetDocumentation::SelectPreset(const QString& uuid)
{
    relabelled(QStringLiteral("SelectPreset"), [&] {
        const int64_t index = rowOfTag(mListPresets, uuid);
        if (index >= 0)
            mListPresets->SelectRow(index);
    });
}

// The focused list's own Select All, whose selection handler runs: the
// editors show the multiple state and no field writes into every preset
// while one is shown.
void cntPresetDocumentation::Action_SelectAll()
{
    if (mListChannelsHasFocus) {
        if (mListChannels->Rows() > 0)
            mListChannels->EditSelectAll_Action();
    } else if (mListPresetsHasFocus && mListPresets->Rows() > 0) {
        mListPresets->EditSelectAll_Action();
    }
}

void cntPresetDocumentation::Action_DeselectAll()
{
    if (mListChannelsHasFocus) {
        if (mListChannels->Rows() > 0)
            mListChannels->EditDeselectAll_Action();
    } else if (mListPresetsHasFocus && mListPresets->Rows() > 0) {
        mListPresets->EditDeselectAll_Action();
    }
}

void cntPresetDocumentation::moveSelection(ListSheet* list, bool next)
{
    const int64_t count = list->Rows();
    auto selection = list->GetListSelection();
    // From a selection of rows 3 to 5, next goes to 6 and previous to 2. A target outside the list
    // leaves the selection as it is.
    const int64_t target = next ? selection->LastSelectedRow() + 1 : selection->FirstSelectedRow() - 1;
    if (target < 0 || target >= count)
        return;
    // Cleared first so that the target becomes the whole selection.
    list->SelectNone();
    list->SelectRow(target);
    // Scrolls to one row above the target, so the row before it stays in sight; row 0 has none.
    list->ScrollPosition(target > 0 ? target - 1 : 0);
}

void cntPresetDocumentation::Action_SelectFirstPreset()
{
    relabelled(QStringLiteral("Action_SelectFirstPreset"), [this] { mListPresets->SelectFirstRow(); });
}

void cntPresetDocumentation::Action_SelectLastPreset()
{
    relabelled(QStringLiteral("Action_SelectLastPreset"), [this] { mListPresets->SelectLastRow(); });
}

void cntPresetDocumentation::Action_SelectNextPreset()
{
    relabelled(QStringLiteral("Action_SelectNextPreset"), [this] { moveSelection(mListPresets, true); });
}

void cntPresetDocumentation::Action_SelectPreviousPreset()
{
    relabelled(QStringLiteral("Action_SelectPreviousPreset"), [this] { moveSelection(mListPresets, false); });
}

void cntPresetDocumentation::Action_SelectAllPresets()
{
    if (mListPresets->Rows() > 0)
        mListPresets->SelectAll();
}

void cntPresetDocumentation::Action_DeselectAllPresets()
{
    if (mListPresets->Rows() > 0)
        mListPresets->SelectNone();
}

void cntPresetDocumentation::Action_SelectFirstChannel()
{
    relabelled(QStringLiteral("Action_SelectFirstChannel"), [this] {
        {
            // The inner block ends the hold, and with it the selection handling, before the zoom
            // window is told. The zoom window thus acts on a channel that is already shown.
            ChannelSelectionHold hold(*this);
            mListChannels->SelectFirstRow();
        }
        mPhotoServices->PresetPhotoZoomAction(QStringLiteral("Select First Channel"), QString());
    });
}

void cntPresetDocumentation::Action_SelectLastChannel()
{
    relabelled(QStringLiteral("Action_SelectLastChannel"), [this] {
        {
            ChannelSelectionHold hold(*this);
            mListChannels->SelectLastRow();
        }
        mPhotoServices->PresetPhotoZoomAction(QStringLiteral("Select Last Channel"), QString());
    });
}

void cntPresetDocumentation::Action_SelectNextChannel()
{
    relabelled(QStringLiteral("Action_SelectNextChannel"), [this] {
        {
            // moveSelection clears and then selects, which are two selection changes; the hold
            // makes one handler run of them.
            ChannelSelectionHold hold(*this);
            moveSelection(mListChannels, true);
        }
        mPhotoServices->PresetPhotoZoomAction(QStringLiteral("Select Next Channel"), QString());
    });
}

void cntPresetDocumentation::Action_SelectPreviousChannel()
{
    relabelled(QStringLiteral("Action_SelectPreviousChannel"), [this] {
        {
            ChannelSelectionHold hold(*this);
            moveSelection(mListChannels, false);
        }
        mPhotoServices->PresetPhotoZoomAction(QStringLiteral("Select Previous Channel"), QString());
    });
}

void cntPresetDocumentation::Action_SelectAllChannels()
{
    if (mListChannels->Rows() > 0)
        mListChannels->SelectAll();
}

void cntPresetDocumentation::Action_DeselectAllChannels()
{
    if (mListChannels->Rows() > 0)
        mListChannels->SelectNone();
}

void cntPresetDocumentation::SelectPresetByTypeAndID(const QString& presetType, const QString& presetID)
{
    relabelled(QStringLiteral("SelectPresetByTypeAndID"), [&] {
        int64_t found = -1;
        const int64_t count = mListPresets->Rows();
        // Stops at the first row that matches. Type and ID are both compared without regard to
        // letter case.
        for (int64_t i = 0; i < count && found < 0; ++i)
            if (same(mListPresets->Cell(i, 0), presetType) && same(mListPresets->Cell(i, 1), presetID))
                found = i;
        mListPresets->SelectNone();
        if (found < 0)
            DisplayNoPreset();
        else
            mListPresets->SelectRow(found);
    });
}

void cntPresetDocumentation::Action_SelectPreset(const QString& reference)
{
    relabelled(QStringLiteral("Action_SelectPreset"), [&] {
        QString type, id;
        // "Color, 5" asks for type "color" and ID "5"; a text without a comma is the ID alone and
        // fits a preset of whatever type.
        if (reference.contains(QLatin1Char(','))) {
            const QStringList pieces = reference.split(QLatin1Char(','));
            if (pieces.size() == 2) {
                type = pieces[0].trimmed().toLower();
                id = pieces[1].trimmed();
            }
        } else {
            id = reference.trimmed();
        }
        int64_t found = -1;
        for (int64_t i = 0; i < mListPresets->Rows(); ++i) {
            const QString rowType = mListPresets->Cell(i, 0).trimmed().toLower();
            const QString rowID = mListPresets->Cell(i, 1).trimmed();
            // The search runs on after a match, so among several rows with the same ID the last
            // one is taken.
            if ((type.isEmpty() || rowType == type) && same(rowID, id))
                found = i;
        }
        if (found < 0) {
            mListPresets->SelectNone();
            DisplayNoPreset();
            return;
        }
        // A preset that is already selected is left alone, so repeated console messages do not
        // load it again and a selection of several rows is kept.
        for (const auto& row : selectedRows(mListPresets))
            if (row->RowIndex == found)
                return;
        mListPresets->SelectRow(found);
    });
}

void cntPresetDocumentation::Action_SelectChannelFixture(int64_t channel, int64_t fixture)
{
    relabelled(QStringLiteral("Action_SelectChannelFixture"), [&] {
        {
            ChannelSelectionHold hold(*this);
            int64_t found = -1;
            for (int64_t i = 0; i < mListChannels->Rows(); ++i) {
                const int64_t c = ValInt(mListChannels->Cell(i, 0));
                const int64_t f = ValInt(mListChannels->Cell(i, 1));
                // With both numbers given, both must match; with one given, that one decides. With
                // neither, no row matches and the selection ends up empty. If several rows match,
                // the last is taken.
                const bool match = channel > 0 && fixture > 0 ? (c == channel && f == fixture)
                                   : channel > 0              ? c == channel
                                   : fixture > 0              ? f == fixture
                                                              : false;
                if (match)
                    found = i;
            }
            // Cleared inside the hold even when nothing was found, so an unknown channel shows as
            // no selection.
            mListChannels->SelectNone();
            if (found >= 0) {
                mListChannels->SelectRow(found);
                mListChannels->ScrollPosition(found > 0 ? found - 1 : 0);
            }
        }
        mPhotoServices->PresetPhotoZoomAction(QStringLiteral("Select Channel/Fixture"),
                                              QString::number(channel) + QLatin1Char('/') + QString::number(fixture));
    });
}

void cntPresetDocumentation::Action_SelectChannelList(const QString& list)
{
    // Also covers the early return: the selection handler runs when the hold goes out of scope,
    // once for the whole list.
    ChannelSelectionHold hold(*this);
    if (list.isEmpty()) {
        Action_DeselectAllChannels();
        return;
    }
    std::vector<double> wanted;
    // An empty item reads as 0, the channel of the rows that show no channel number.
    for (const QString& item : list.split(QLatin1Char(',')))
        wanted.push_back(Val(item));
    std::vector<int64_t> rows;
    for (int64_t i = 0; i < mListChannels->Rows(); ++i) {
        // Compared as numbers, so "05" finds channel 5, while 5.5 matches no row because channels
        // are whole numbers.
        const double c = double(ValInt(mListChannels->Cell(i, 0)));
        if (std::find(wanted.begin(), wanted.end(), c) != wanted.end())
            rows.push_back(i);
    }
    // When no listed channel is in this preset, the selection stays as it was.
    if (!rows.empty())
        mListChannels->SelectRows(rows);
}

int64_t cntPresetDocumentation::GetNumberOfSelectedChannels() const
{
    return relabelled(QStringLiteral("GetNumberOfSelectedChannels"),
                      [this] { return mListChannels->GetListSelection()->RowCount(); });
}

int64_t cntPresetDocumentation::GetNumberOfSelectedPresets() const
{
    return relabelled(QStringLiteral("GetNumberOfSelectedPresets"),
                      [this] { return std::max<int64_t>(0, mListPresets->GetListSelection()->RowCount()); });
}

bool cntPresetDocumentation::AreMultiplePresetsSelected() const { return mListPresets->GetListSelection()->RowCount() > 1; }

bool cntPresetDocumentation::AreMultipleChannelsSelected() const { return mListChannels->GetListSelection()->RowCount() > 1; }

bool cntPresetDocumentation::AreAnyPresetsSelected() const { return mListPresets->GetListSelection()->RowCount() > 0; }

bool cntPresetDocumentation::AreAnyChannelsSelected() const { return mListChannels->GetListSelection()->RowCount() > 0; }

bool cntPresetDocumentation::IsFirstPresetSelected() const
{
    return relabelled(QStringLiteral("IsFirstPresetSelected"),
                      [this] { return mListPresets->GetListSelection()->FirstSelectedRow() == 0; });
}

bool cntPresetDocumentation::IsLastPresetSelected() const
{
    return relabelled(QStringLiteral("IsLastPresetSelected"),
                      [this] { return mListPresets->GetListSelection()->LastSelectedRow() == mListPresets->Rows() - 1; });
}

bool cntPresetDocumentation::IsFirstChannelSelected() const
{
    return relabelled(QStringLiteral("IsFirstChannelSelected"),
                      [this] { return mListChannels->GetListSelection()->FirstSelectedRow() == 0; });
}

bool cntPresetDocumentation::IsLastChannelSelected() const
{
    return relabelled(QStringLiteral("IsLastChannelSelected"),
                      [this] { return mListChannels->GetListSelection()->LastSelectedRow() == mListChannels->Rows() - 1; });
}

std::vector<std::shared_ptr<CPresetData_PresetInfo>> cntPresetDocumentation::GetPresetListPresetObjects(bool selectedOnly) const
{
    return relabelled(QStringLiteral("GetPresetListPresetObjects"), [&] {
        std::vector<std::shared_ptr<CPresetData_PresetInfo>> out;
        // The UUIDs are gathered before the records are loaded, so the rows are not needed any
        // more during the loading.
        QStringList uuids;
        if (selectedOnly)
            for (const auto& row : selectedRows(mListPresets))
                uuids << row->RowTag.toString();
        else
            for (int64_t i = 0; i < mListPresets->Rows(); ++i)
                if (ListRow* row = mListPresets->Row(i))
                    uuids << row->RowTag.toString();
        for (const QString& uuid : uuids) {
            auto record = std::make_shared<CPresetData_PresetInfo>(uuid, db(), CPresetData_PresetInfo::kTableName);
            // Ignored presets are left out, except those a reconciliation has marked, which are
            // still handed over.
            if (!record->PresetUnused || record->Reconcilliation_PresetState != 0)
                out.push_back(std::move(record));
        }
        return out;
    });
}

std::vector<std::shared_ptr<CPresetData_PresetInfo>> cntPresetDocumentation::GetSelectedPresetObjects() const
{
    return relabelled(QStringLiteral("GetSelectedPresetObjects"), [&] {
        std::vector<std::shared_ptr<CPresetData_PresetInfo>> out;
        // Unlike GetPresetListPresetObjects this keeps ignored presets too: one record for each
        // selected row, read fresh from the show.
        for (const auto& row : selectedRows(mListPresets)) {
            out.push_back(
                std::make_shared<CPresetData_PresetInfo>(row->RowTag.toString(), db(), CPresetData_PresetInfo::kTableName));
        }
        return out;
    });
}

// ---------------------------------------------------------------------------
// Focus flags

namespace {

// Sets IsFocused on each entry that differs, as one undoable group.
void setFocused(const std::vector<std::shared_ptr<CPresetData_PresetInfo>>& entries, bool focused, const QString& name)
{
    auto group = std::make_shared<CmdGrpEditPresetInfo>(name);
    group->SetRefreshFocussedFlags(true);
    for (const auto& entry : entries) {
        if (entry->IsFocused == focused)
            continue;
        // The change is made on a copy, so the entry that was passed in keeps its stored value.
        // Clone hands over a bare pointer, which the shared pointer takes charge of.
        auto changed = std::static_pointer_cast<CPresetData_PresetInfo>(std::shared_ptr<KE_ActiveRecord_Base>(entry->Clone()));
        changed->IsFocused = focused;
        group->AppendCommand(std::make_shared<CmdEditPresetInfo>(changed));
    }
    // Without a difference there is no command, and no empty step goes into the undo history.
    if (group->CommandCount() > 0)
        CommandHistory::ExecuteCommand(group);
}

std::vector<std::shared_ptr<CPresetData_PresetInfo>> channelEntries(const std::shared_ptr<SQLiteDatabase>& db,
                                                                    const QString& where, const QStringList& binds)
{
    std::vector<std::shared_ptr<CPresetData_PresetInfo>> out;
    if (!db)
        return out;
    // Collected first and loaded after the select has ended. The condition comes from this code as
    // fixed text; values go in through binds, one for each question mark and in the same order.
    QStringList uuids;
    const QString sql = QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 AND ") + where;
    const bool read = db->SelectEach(
        sql,
        [&](SQLiteBinder& b) {
            for (int i = 0; i < binds.size(); ++i)
                b.Text(i, binds[i]);
        },
        [&](const SQLiteRow& r) {
            uuids << r.Text(0);
            return true;
        });
    if (!read)
        ShowDBQuery::LogSelectError(*db, sql);
    for (const QString& uuid : uuids) {
        auto e = std::make_shared<CPresetData_PresetInfo>(uuid, db, CPresetData_PresetInfo::kTableName);
        // An entry that has gone since the query has no UUID and is left out.
        if (!e->UUID.isEmpty())
            out.push_back(std::move(e));
    }
    return out;
}

} // namespace

void cntPresetDocumentation::Action_ClearAllFocusedFlags()
{
    // Asks for the flagged entries alone, so the group holds just the channels that change.
    setFocused(channelEntries(db(), QStringLiteral("IsFocused <> 0"), {}), false, QStringLiteral("Clear all Focussed Flags"));
}

void cntPresetDocumentation::Action_ClearPresetFocusedFlags()
{
    const std::vector<PresetListRowValues> rows = SelectedPresetRows();
    QStringList presets;
    if (rows.size() == 1) {
        // One row: the preset the pane shows, none when it shows none.
        if (!mCurrentPresetObject)
            return;
        presets << mCurrentPresetObject->UUID;
    } else {
        // With several rows the pane shows no preset, so the presets are taken from the rows. Each
        // one's channels are then added to a single list, which makes one undo step of the whole
        // action.
        for (const PresetListRowValues& row : rows)
            if (!row.PresetUUID.isEmpty())
                presets << row.PresetUUID;
    }
    std::vector<std::shared_ptr<CPresetData_PresetInfo>> entries;
    for (const QString& preset : presets)
        for (auto& e : channelEntries(db(), QStringLiteral("IsFocused <> 0 AND PresetUUID = ?"), {preset}))
            entries.push_back(std::move(e));
    setFocused(entries, false, QStringLiteral("Clear Preset Focussed Flags"));
}

void cntPresetDocumentation::Action_SetChannelFocusedFlag(bool focused)
{
    // Takes the same path as a tick in the list, which also sends the flag as a word, so it works
    // on the selected channels.
    Action_SaveChannelField(PresetDocEdits::ChannelField::FocusedFlag,
                            focused ? QStringLiteral("True") : QStringLiteral("False"));
}

// ---------------------------------------------------------------------------
// Information edits

PresetDocEdits::Context cntPresetDocumentation::editContext() const
{
    PresetDocEdits::Context context;
    context.db = ShowDBTools::GetShowDB();
    // Without a document the context keeps its own default for the sequence.
    if (auto prefs = preferences())
        context.mainShowSequence = prefs->MainShowSequence;
    return context;
}

void cntPresetDocumentation::executeEdit(const std::shared_ptr<Command>& command)
{
    // The edit builders answer null when there is nothing to change, so this test lets their
    // result be passed on directly.
    if (command)
        CommandHistory::ExecuteCommand(command);
}

void cntPresetDocumentation::Action_SavePresetField(PresetDocEdits::Field field, const QString& value)
{
    QStringList uuids;
    std::shared_ptr<Command> edit;
    // With several rows selected the value goes to each of them in one command; otherwise it goes
    // to the preset shown. The UUIDs are noted in both cases, for putting the rows right when
    // nothing is stored.
    const bool several = AreMultiplePresetsSelected();
    if (several) {
        for (const auto& row : selectedRows(mListPresets))
            uuids << row->RowTag.toString();
        edit = PresetDocEdits::MultiplePresetFieldEdit(editContext(), uuids, field, value);
    } else if (mCurrentPresetObject) {
        uuids << mCurrentPresetObject->UUID;
        edit = PresetDocEdits::PresetFieldEdit(editContext(), mCurrentPresetObject->UUID, field, value);
    }
    if (edit) {
        executeEdit(edit);
        return;
    }
    // Nothing to store (the show holds the value, letter case aside): the cell
    // or box typed into shows the stored text again instead of the typed one.
    const std::shared_ptr<SQLiteDatabase> show = db();
    // A typed text that changes nothing is still standing in the cell, so the row is written again
    // from a fresh read of the entry.
    for (const QString& uuid : uuids) {
        if (uuid.isEmpty() || !show)
            continue;
        const CPresetData_PresetInfo stored(uuid, show, CPresetData_PresetInfo::kTableName);
        if (stored.Error() || stored.IsNew())
            continue;
        SetListPresetRow(stored);
        // With several presets selected the panel shows none of them, so the Set and cue fields
        // are left alone.
        if (several)
            continue;
        if (field == PresetDocEdits::Field::Set)
            RefreshPresetSetText(uuid, stored.Scenery);
        else if (field == PresetDocEdits::Field::FocusCue)
            RefreshPresetFocusCueText(uuid, stored.Cue);
    }
}

void cntPresetDocumentation::Action_SavePresetNotes()
{
    // The mark goes down before the command runs, also when no preset is shown and there is
    // nothing to store the text in.
    mNotesTyped = false;
    if (mCurrentPresetObject)
        executeEdit(PresetDocEdits::PresetNotesEdit(editContext(), mCurrentPresetObject->UUID, mEditNotes->toPlainText()));
}

void cntPresetDocumentation::Action_SavePresetUnusedFlag()
{
    // The action carries no parameter; the new value is what the tick box shows at this moment.
    if (mCurrentPresetObject)
        executeEdit(PresetDocEdits::PresetUnusedEdit(editContext(), mCurrentPresetObject->UUID, mCkbxUnused->isChecked()));
}

void cntPresetDocumentation::Action_SaveChannelField(PresetDocEdits::ChannelField field, const QString& value)
{
    QStringList uuids;
    for (const auto& row : selectedRows(mListChannels))
        uuids << row->RowTag.toString();
    // The edit works on the selected rows and is also given the preset shown, which is null when
    // there is none.
    if (auto edit = PresetDocEdits::ChannelFieldEdit(editContext(), uuids, field, value, mCurrentPresetObject.get())) {
        executeEdit(edit);
        return;
    }
    // Nothing to store: the rows show the stored entries again.
    if (!uuids.isEmpty())
        RefreshChannelInfo_CurrentPreset();
}

// ---------------------------------------------------------------------------
// Highlight colour

QImage cntPresetDocumentation::CreateHighlightColourIcon(const QColor& colour)
{
    return relabelled(QStringLiteral("CreateHighlightColourIcon"), [&] {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QColor c = colour;
        // White is drawn as light grey so that it stands out on a light ribbon; the colour in use
        // stays white. The alpha is set to full, so a transparent colour is visible in the icon as
        // well.
        if (c.red() == 255 && c.green() == 255 && c.blue() == 255)
            c = QColor(240, 240, 240);
        c.setAlpha(255);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(c);
        p.drawEllipse(QPointF(16, 16), 7, 7);
        return image;
    });
}

void cntPresetDocumentation::UpdateHighlightColour(const QColor& colour)
{
    // The canvas holds the colour that HighlightColour() answers, so it is changed first and also
    // without a document. The ribbon icon and the preferences follow it.
    mPhotoCanvas->SetHighlightColour(FwColor::FromQColor(colour));
    mHost->SetRibbonButtonIcon(QStringLiteral("HighlightColour"), CreateHighlightColourIcon(colour));
    if (IDocumentWindow* doc = IDocumentWindow::Current()) {
        if (auto prefs = doc->mDocumentPreferences())
            prefs->HighlightColour = FwColor::FromQColor(colour);
        // The colour lives in the show's preferences: the next save keeps it.
        doc->MakeShowDocumentDirty();
    }
    // The canvas and the zoom window are drawn again, since highlights already on display are
    // still in the old colour.
    mPhotoCanvas->update();
    UpdateZoomPhotoWindow();
}

QColor cntPresetDocumentation::HighlightColour() const { return mPhotoCanvas->GetHighlightColour().ToQColor(); }

void cntPresetDocumentation::HighlightColorPicker_ColorSelected(const QColor& colour) { UpdateHighlightColour(colour); }
