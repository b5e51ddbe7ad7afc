/*
 * Shows the presets that use one channel or fixture, with the selected preset's notes and photos.
 * Most actions pass through UserActionDispatch: a number loads the list, a selection loads notes
 * and photos, and the radio buttons choose which of three photo sets is drawn. mRows mirrors the
 * list sheet row by row, so the two have to change together. Edits are made on freshly read
 * entries and run as command groups. The flags mQuiet, mPlacing and mRebuilding hold back steps
 * that a change made by the code itself would start. InitView fills the number lists that stepping
 * needs.
 */
#include "presets/swapout/cntSwapOut.h"

#include "commands/CDocumentPreferences.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/observers/IMessageSubject.h"
#include "common/controls/QuietScope.h"
#include "common/modAppGlobals.h"
#include "common/listsheet/ListRow.h"
#include "cues/cuelist/CuePhotoDisplay.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "common/preferences/modPreferences.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/ShowDBQuery.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "photos/zoom/dlogPresetDocFixturePhotoZoom.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/TextViewPlace.h"
#include "platform/widgets/WindowSplitter.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/commands/CmdEditPresetChannel.h"
#include "presets/commands/CmdGrpEditPresetInfo.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "presets/documentation/PresetDocViewSupport.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QToolButton>

#include <optional>
#include <utility>

namespace {

// The view's design size; anchored controls keep their distances from it.
constexpr int kDesignWidth = 1102;
constexpr int kDesignHeight = 540;

// Bits to be combined with |. L with R stretches a control in width, R alone shifts it sideways,
// and without R it stays at its design x. T and B work the same way for the height.
enum Anchor { L = 1, T = 2, R = 4, B = 8 };

// Where a control sits at the design size (in its parent's coordinates) and
// which of its parent's edges it follows.
struct Placement {
    QRect design;
    int anchors;
    QSize parentDesign;
};

// The seven numbers go into the property in the order in which applyPlacement reads them by index:
// rectangle, anchors, parent size. Keeping the design on the widget gives each later placement the
// same starting point.
void setPlacement(QWidget* w, const QRect& design, int anchors, QSize parentDesign)
{
    w->setProperty("swapOutPlacement", QVariant::fromValue(QList<int>{design.x(), design.y(), design.width(), design.height(),
                                                                      anchors, parentDesign.width(), parentDesign.height()}));
    w->setGeometry(design);
}

// Works from the design rectangle and not from the present one, so repeated resizes do not add up.
// With the view 100 wider and 60 taller than its design, grpbFocusImage (644 by 506, all four
// edges) becomes 744 by 566, while grpbFocusNotes (left and bottom) keeps its size and moves from
// y 327 to 387.
void applyPlacement(QWidget* w)
{
    const QList<int> p = w->property("swapOutPlacement").value<QList<int>>();
    // A widget without the property yields an empty list and is left where it is.
    if (p.size() != 7 || !w->parentWidget())
        return;
    const int dw = w->parentWidget()->width() - p[5];
    const int dh = w->parentWidget()->height() - p[6];
    QRect r(p[0], p[1], p[2], p[3]);
    const int a = p[4];
    if ((a & R) && (a & L))
        r.setWidth(r.width() + dw);
    else if (a & R)
        r.moveLeft(r.left() + dw);
    if ((a & B) && (a & T))
        r.setHeight(r.height() + dh);
    else if (a & B)
        r.moveTop(r.top() + dh);
    w->setGeometry(r);
}

// Null when there is no current document, so callers have to test the result before using it.
CDocumentPreferencesPtr preferences()
{
    IDocumentWindow* doc = IDocumentWindow::Current();
    return doc ? doc->mDocumentPreferences() : nullptr;
}

// These texts fill the order popup and are handed back to SwapOutModel::OrderClause, which knows
// no order for other texts, and the list then stays empty. A renamed or added entry needs its
// counterpart there.
const QStringList kOrders = {QStringLiteral("Focus Order"), QStringLiteral("Preset ID"), QStringLiteral("Focus Cue"),
                             QStringLiteral("Set"), QStringLiteral("Priority")};

} // namespace

// Builds the three groups, then the splitter, and connects the signals last, so the start values
// set on the way trigger no listing. A group has to exist before its children, because their
// positions are worked out from its design rectangle.
cntSwapOut::cntSwapOut(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntSwapOut"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kDesignWidth, kDesignHeight);
    const QSize view(kDesignWidth, kDesignHeight);

    // Controls are given in the view's coordinates; inside a group they are
    // placed relative to it.
    auto put = [](QWidget* w, const char* name, QWidget* parentWidget, QRect viewRect, int anchors) {
        w->setObjectName(QString::fromLatin1(name));
        QRect r = viewRect;
        // editChanFix is given at (143, 42) in view coordinates; its group starts at (20, 14), so
        // it lands at (123, 28) inside the group.
        if (auto* group = qobject_cast<QGroupBox*>(parentWidget)) {
            const QRect g = group->property("swapOutDesign").toRect();
            r.translate(-g.topLeft());
        }
        // applyPlacement compares the parent's present size with this one. For a child of a group
        // it has to be the group's design size, such as 406 by 301 for grpbChannel, and not the
        // view's.
        const QSize parentDesign = qobject_cast<QGroupBox*>(parentWidget)
                                       ? parentWidget->property("swapOutDesign").toRect().size()
                                       : QSize(kDesignWidth, kDesignHeight);
        setPlacement(w, r, anchors, parentDesign);
    };
    auto group = [&](const char* name, const QString& caption, QRect r, int anchors) {
        auto* g = new QGroupBox(caption, this);
        // Has to be set before the first child is put into the group, since put reads it for the
        // child's offset and for the parent size.
        g->setProperty("swapOutDesign", r);
        put(g, name, this, r, anchors);
        return g;
    };
    auto label = [&](QWidget* parentWidget, const char* name, const QString& text, QRect r, int anchors) {
        auto* l = new QLabel(text, parentWidget);
        put(l, name, parentWidget, r, anchors);
        return l;
    };
    (void)view;

    mGrpbChannel = group("grpbChannel", QStringLiteral("Channel/Fixture"), {20, 14, 406, 301}, L | T | B);
    mEditChanFix = new QLineEdit(mGrpbChannel);
    mEditChanFix->setAlignment(Qt::AlignCenter);
    put(mEditChanFix, "editChanFix", mGrpbChannel, {143, 42, 85, 22}, L | T);
    mRadoChannel = new QRadioButton(QStringLiteral("Channel"), mGrpbChannel);
    mRadoChannel->setChecked(true);
    put(mRadoChannel, "radoChannel", mGrpbChannel, {31, 42, 100, 20}, L | T);
    mRadoFixture = new QRadioButton(QStringLiteral("Fixture"), mGrpbChannel);
    put(mRadoFixture, "radoFixture", mGrpbChannel, {31, 65, 100, 20}, L | T);
    mPopmOrderBy = new QComboBox(mGrpbChannel);
    mPopmOrderBy->addItems(kOrders);
    put(mPopmOrderBy, "popmOrderBy", mGrpbChannel, {98, 98, 151, 20}, L | T);
    mLablFixtureType = label(mGrpbChannel, "lablFixtureType", QStringLiteral("-"), {265, 43, 147, 20}, L | T | R);
    label(mGrpbChannel, "Label1", QStringLiteral("Order By :"), {31, 99, 64, 20}, L | T);
    mBevlDisplay = new QPushButton(QStringLiteral("Display"), mGrpbChannel);
    put(mBevlDisplay, "bevlDisplay", mGrpbChannel, {143, 65, 85, 22}, L | T);
    mUpArrow = new QToolButton(mGrpbChannel);
    mUpArrow->setArrowType(Qt::UpArrow);
    mUpArrow->setFocusPolicy(Qt::NoFocus);
    put(mUpArrow, "updnArrowsUp", mGrpbChannel, {240, 42, 13, 11}, L | T);
    mDownArrow = new QToolButton(mGrpbChannel);
    mDownArrow->setArrowType(Qt::DownArrow);
    mDownArrow->setFocusPolicy(Qt::NoFocus);
    put(mDownArrow, "updnArrowsDown", mGrpbChannel, {240, 54, 13, 11}, L | T);
    mCkbxHideIgnored = new QCheckBox(QStringLiteral("Hide Ignored"), mGrpbChannel);
    mCkbxHideIgnored->setChecked(true);
    mCkbxHideIgnored->setToolTip(QStringLiteral("Hide Presets that are set as 'Ignore'."));
    put(mCkbxHideIgnored, "ckbxHideIgnored", mGrpbChannel, {265, 99, 147, 20}, L | T | R);
    mListPresets = new ListSheet(mGrpbChannel);
    mListPresets->HasHeading(true);
    mListPresets->AllowCellSelection = false;
    mListPresets->SystemBackgroundColors = true;
    mListPresets->HasBackColor = false;
    mListPresets->EvenBackColor = QColor(0xFF, 0xFF, 0xFF);
    mListPresets->OddBackColor = QColor(0xDE, 0xE0, 0xF4);
    mListPresets->OutOfBoundsColor = QColor(0xB4, 0xB4, 0xB4);
    mListPresets->SelectionColor = QColor(0xEB, 0xB5, 0x62);
    mListPresets->BorderColor = QColor(0xBF, 0xBF, 0xBF);
    mListPresets->SelectionType(0);
    mListPresets->UseDataSource(false);
    mListPresets->HasBorder(true);
    mListPresets->RowHeight(16);
    mListPresets->TextSize(10);
    mListPresets->HasHorizontalScrollbar(true);
    mListPresets->Cols(8);
    mListPresets->ColumnWidths(QStringLiteral("60,30,130,130,30,60,30,60"));
    // Widths stored by Event_Close replace the defaults; an empty text leaves the defaults in
    // force.
    if (!modPreferences::pFixtureSwapOutColWidths.isEmpty())
        mListPresets->ColumnWidths(modPreferences::pFixtureSwapOutColWidths);
    // The column numbers are relied on throughout the class: 0 and 1 identify the preset on a
    // refresh, 3 and 4 are the editable note and cue, 6 is the focused checkbox and 7 carries the
    // priority colour. A change of order has to be followed in PopulatePresetList,
    // Action_RefreshView, the cell callbacks, showStoredCellText and Action_RefreshFocussedFlags.
    const QStringList heads = {"Type", "ID", "Name", "Note", "Cue", "Set", "Focussed", "Priority"};
    for (int c = 0; c < 8; ++c)
        mListPresets->Heading(c, heads[c]);
    mListPresets->ColumnType(6, FwListBox::TypeCheckbox);
    mListPresets->ColumnType(3, FwListBox::TypeEditable);
    mListPresets->ColumnType(4, FwListBox::TypeEditable);
    put(mListPresets, "listPresets", mGrpbChannel, {31, 130, 381, 136}, L | T | R | B);
    mLablDisplayedPresetCount
        = label(mGrpbChannel, "lablDisplayedPresetCount", QStringLiteral("-"), {40, 275, 366, 20}, L | R | B);

    mGrpbFocusImage = group("grpbFocusImage", QStringLiteral("Focus Image"), {438, 14, 644, 506}, L | T | R | B);
    // Both step buttons start disabled; DisplayPhoto enables each one when the shown photo has a
    // neighbour on that side.
    mBevlPrevious = new QPushButton(QStringLiteral("<"), mGrpbFocusImage);
    mBevlPrevious->setEnabled(false);
    put(mBevlPrevious, "bevlPrevious", mGrpbFocusImage, {450, 488, 44, 22}, L | B);
    mLablNotesPhotoNumber = label(mGrpbFocusImage, "lablNotesPhotoNumber", QStringLiteral("0/0"), {506, 488, 25, 20}, L | B);
    mLablNotesPhotoNumber->setAlignment(Qt::AlignCenter);
    mLablNotesPhotoNumber->setEnabled(false);
    mBevlNext = new QPushButton(QStringLiteral(">"), mGrpbFocusImage);
    mBevlNext->setEnabled(false);
    put(mBevlNext, "bevlNext", mGrpbFocusImage, {541, 488, 44, 22}, L | B);
    mLablNotesCaption = label(mGrpbFocusImage, "lablNotesCaption", QStringLiteral("-"), {849, 488, 181, 20}, L | B);
    mLablNotesCaption->setEnabled(false);
    mRadoNotesChannel = new QRadioButton(QStringLiteral("Channel"), mGrpbFocusImage);
    mRadoNotesChannel->setToolTip(QStringLiteral("Display Channel Photo."));
    mRadoNotesChannel->setChecked(true);
    put(mRadoNotesChannel, "radoNotesChannel", mGrpbFocusImage, {597, 490, 78, 20}, L | B);
    mRadoNotesPreset = new QRadioButton(QStringLiteral("Preset"), mGrpbFocusImage);
    mRadoNotesPreset->setToolTip(QStringLiteral("Display Preset photo."));
    put(mRadoNotesPreset, "radoNotesPreset", mGrpbFocusImage, {687, 490, 78, 20}, L | B);
    mPhotoCanvas = new PhotoDisplayCanvas(mGrpbFocusImage);
    mPhotoCanvas->setFocusPolicy(Qt::NoFocus);
    put(mPhotoCanvas, "photoCanvas", mGrpbFocusImage, {450, 42, 474, 356}, L | T);
    mRadoNotesCue = new QRadioButton(QStringLiteral("Cue"), mGrpbFocusImage);
    put(mRadoNotesCue, "radoNotesCue", mGrpbFocusImage, {777, 490, 60, 20}, L | B);
    for (QRadioButton* b : {mRadoNotesChannel, mRadoNotesPreset, mRadoNotesCue})
        b->setEnabled(false);
    mLablReferenceState = label(mGrpbFocusImage, "lablReferenceState", QString(), {1042, 488, 20, 20}, L | B);
    mLablReferenceState->setAlignment(Qt::AlignCenter);

    mGrpbFocusNotes = group("grpbFocusNotes", QStringLiteral("Preset Notes"), {20, 327, 406, 193}, L | B);
    mLablPresetInfo = label(mGrpbFocusNotes, "lablNotesPresetInfo", QStringLiteral("-"), {32, 350, 374, 26}, L | T);
    QFont big = mLablPresetInfo->font();
    big.setBold(true);
    big.setPointSize(16);
    mLablPresetInfo->setFont(big);
    auto bold = [](QLabel* l) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    bold(label(mGrpbFocusNotes, "Label2", QStringLiteral("Focus Cue :"), {32, 386, 74, 20}, L | T));
    mLablFocusCue = label(mGrpbFocusNotes, "lablNotesFocusCue", QStringLiteral("-"), {125, 386, 74, 20}, L | T);
    bold(label(mGrpbFocusNotes, "Label3", QStringLiteral("Set :"), {193, 386, 61, 20}, L | T))->setAlignment(Qt::AlignRight);
    bold(label(mGrpbFocusNotes, "Label5", QStringLiteral("Preset Notes :"), {32, 418, 95, 20}, L | T));
    // A read-only text area: a long note scrolls instead of being cut off, and
    // the tab key passes over it.
    mTextNote = new QPlainTextEdit(mGrpbFocusNotes);
    mTextNote->setReadOnly(true);
    mTextNote->setFocusPolicy(Qt::ClickFocus);
    mTextNote->setTabChangesFocus(true);
    mTextNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mTextNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette palette = mTextNote->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        mTextNote->setPalette(palette);
    }
    put(mTextNote, "textNotesPresetNote", mGrpbFocusNotes, {32, 438, 381, 62}, L | T | R | B);
    mLablSet = label(mGrpbFocusNotes, "lablNotesScenery", QStringLiteral("-"), {266, 386, 147, 20}, L | T);

    mSpltHorizontal = new WindowSplitter(WindowSplitter::Bar::Upright, this);
    put(mSpltHorizontal, "spltHorizontal", this, {425, 0, 14, 540}, L | T | B);
    mSpltHorizontal->AddControl(mGrpbChannel, true);
    mSpltHorizontal->AddControl(mGrpbFocusNotes, true);
    mSpltHorizontal->AddControl(mGrpbFocusImage, false);
    mSpltHorizontal->MinBeforeArea(425);
    mSpltHorizontal->MinAfterArea(600);
    // While mPlacing is set the bar is being moved by the code itself. Answering that move with
    // another placeControls would run the layout inside itself.
    mSpltHorizontal->SplitterMoved = [this](WindowSplitter*, int position, int) {
        if (mPlacing)
            return;
        placeControls();
        modAppGlobals::WriteDebugLog(QStringLiteral("Splitter - ") + QString::number(position), true);
    };
    // A stored position below 1 leaves the bar at its design place. Otherwise the guard holds back
    // the callback while the bar is moved, and the single placeControls afterwards lays out the
    // controls.
    if (modPreferences::pFixtureSwapOutspltHorizontal >= 1) {
        {
            QuietScope placing(mPlacing);
            mSpltHorizontal->Position(int(modPreferences::pFixtureSwapOutspltHorizontal));
        }
        placeControls();
    }

    // Wiring: every control speaks through the dispatcher, so scripts and the
    // console drive the same paths as the mouse.
    connect(mBevlDisplay, &QPushButton::clicked, this,
            [this] { UserActionDispatch(QStringLiteral("Display Channel/Fixture"), {}); });
    connect(mUpArrow, &QToolButton::clicked, this,
            [this] { UserActionDispatch(QStringLiteral("Display Next Channel/Fixture"), {}); });
    connect(mDownArrow, &QToolButton::clicked, this,
            [this] { UserActionDispatch(QStringLiteral("Display Previous Channel/Fixture"), {}); });
    connect(mEditChanFix, &QLineEdit::returnPressed, this, [this] { displaySteps(); });
    // One connection covers both directions: choosing Fixture switches this button off and so
    // fires the signal too. A second connection on radoFixture would load the list twice.
    connect(mRadoChannel, &QRadioButton::toggled, this, [this](bool) {
        if (!mQuiet)
            displaySteps();
    });
    // A new order or filter leaves the number as it was, so the list alone is reloaded and the
    // stepping position is not touched.
    auto relist = [this] {
        if (!mQuiet)
            PopulatePresetList(currentNumber(), mRadoChannel->isChecked(), mCkbxHideIgnored->isChecked());
    };
    connect(mPopmOrderBy, &QComboBox::currentIndexChanged, this, relist);
    connect(mCkbxHideIgnored, &QCheckBox::toggled, this, relist);
    mListPresets->SelectionChanged
        = [this](ListSheet*) { UserActionDispatch(QStringLiteral("Presets List Selection Changed"), {}); };
    // An edited cell names its column only: the list's selection decides
    // which entries take the new text. The dispatcher knows only the Note and
    // Cue actions; the others fall through it unheard.
    mListPresets->CellTextChanged = [this](ListSheet*, int64_t row, int64_t column, const QString& text) {
        static const char* const actions[] = {"Set Preset Type Text",  "Set Preset ID Text",         "Set Preset Name Text",
                                              "Set Channel Note Text", "Set Channel Focus Cue Text", "Set Channel Set Text"};
        if (column >= 0 && column < 6)
            UserActionDispatch(QString::fromLatin1(actions[column]), text);
        // An edit that stored nothing for this row (the text differs from the
        // stored one only in letter case, or the row is not among the selected
        // ones) runs no step and so no refresh: without this the cell would keep
        // the typed text while the show holds another.
        showStoredCellText(row, column);
    };
    // The row index is looked up in mRows, which PopulatePresetList fills in the same order as the
    // sheet. The range test keeps an index without a matching entry from being used.
    mListPresets->CellCheckboxChanged = [this](ListSheet*, int64_t row, int64_t column, bool value) {
        if (column == 6 && row >= 0 && size_t(row) < mRows.size())
            Action_SetChannelFocusedFlag(mRows[size_t(row)].uuid, value);
    };
    connect(mBevlPrevious, &QPushButton::clicked, this,
            [this] { UserActionDispatch(QStringLiteral("Display Previous Photo"), {}); });
    connect(mBevlNext, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Display Next Photo"), {}); });
    // Switching from one of these buttons to another fires a signal for the one going off and one
    // for the one coming on; testing on draws the photo once.
    for (QRadioButton* b : {mRadoNotesChannel, mRadoNotesPreset, mRadoNotesCue}) {
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !mQuiet)
                DisplayPhoto(false);
        });
    }
}

// The console is held weakly and may already be gone. If it still lives, the view has to
// unregister, or a later notification would reach a destroyed object.
cntSwapOut::~cntSwapOut()
{
    if (std::shared_ptr<IMessageSubject> console = mConsole.lock())
        console->RemoveObserver(this);
}

// Passing the same console again returns early, so the view is not registered twice; otherwise the
// old one is left before the new one is joined. mOnConsole keeps the fact that a console was set
// even after the weak pointer has expired, and ConsoleReplaced relies on that.
void cntSwapOut::SetConsole(const std::shared_ptr<IMessageSubject>& console)
{
    std::shared_ptr<IMessageSubject> old = mConsole.lock();
    if (old == console)
        return;
    if (old)
        old->RemoveObserver(this);
    mConsole = console;
    mOnConsole = console != nullptr;
    if (console)
        console->RegisterObserver(this);
}

// A view that has no console set stays without one. SetConsole clears mOnConsole when it is handed
// null, which is why the flag is raised again at the end.
void cntSwapOut::ConsoleReplaced(const std::shared_ptr<IMessageSubject>& console)
{
    if (!mOnConsole)
        return;
    SetConsole(console);
    // An import of a console that has none leaves the view waiting for the
    // next one, as it would have followed its first console all along.
    mOnConsole = true;
}

void cntSwapOut::NotificationReceived(const QString& key, const QVariant& value)
{
    if (!mFollowConsole)
        return;
    // A value such as "12,14,15" displays channel 12 and the rest is ignored. The channel has to
    // be listed before the preset is looked up, because Select Preset searches the rows that
    // Display Channel has just loaded.
    if (key == QLatin1String("Console Select Channel List")) {
        const QString first = value.toString().section(QLatin1Char(','), 0, 0);
        if (first.isEmpty())
            return;
        UserActionDispatch(QStringLiteral("Display Channel"), first);
        // The preset last recalled on the console is picked out of the new list.
        const QString preset = LastRecalledPresetSource ? LastRecalledPresetSource() : QString();
        if (!preset.isEmpty())
            UserActionDispatch(QStringLiteral("Select Preset"), preset);
    } else if (key == QLatin1String("Console Select Preset")) {
        UserActionDispatch(QStringLiteral("Select Preset"), value.toString());
    }
}

// An open cell edit is finished first. The column widths and the bar position then go into the
// preference variables that the constructor reads when the next view is made.
void cntSwapOut::Event_Close()
{
    mListPresets->FinishCellEdit();
    modPreferences::pFixtureSwapOutColWidths = mListPresets->ColumnWidths();
    modPreferences::pFixtureSwapOutspltHorizontal = mSpltHorizontal->Position();
}

// Prepares the view for use: console, highlight colour, the number lists for the arrows, and an
// empty list. mRows is cleared before the sheet, so a selection change reported while the sheet is
// emptied finds no row to show.
void cntSwapOut::InitView()
{
    if (ConsoleSource)
        SetConsole(ConsoleSource());
    if (const CDocumentPreferencesPtr prefs = preferences())
        mPhotoCanvas->SetHighlightColour(prefs->HighlightColour);
    BuildChannelFixtureList();
    mRows.clear();
    mListPresets->DeleteAllRows();
}

int64_t cntSwapOut::currentNumber() const { return fw::ValInt(mEditChanFix->text()); }

// Lists the number first and then moves the stepping position to it, so the arrows go on from
// there. When the number is not in the stepping list, the position goes to the nearest larger one,
// if there is one.
void cntSwapOut::displaySteps()
{
    const int64_t n = currentNumber();
    PopulatePresetList(n, mRadoChannel->isChecked(), mCkbxHideIgnored->isChecked());
    SetChannelFixturePointer(n, mRadoChannel->isChecked());
}

// Names are compared without regard to letter case, and an unknown action does nothing. Some
// branches call a method, while others just set a widget whose signal does the work, such as the
// order popup and the photo buttons. Those have no effect when the widget is already in the wanted
// state.
void cntSwapOut::UserActionDispatch(const QString& action, const QString& parameter)
{
    const auto is = [&](const char* name) { return action.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Enable Highlight")) {
        mPhotoCanvas->EnableHighlight();
    } else if (is("Disable Highlight")) {
        mPhotoCanvas->DisableHighlight();
    } else if (is("Enable Show Selected Only")) {
        mPhotoCanvas->EnableShowSelectedOnly();
    } else if (is("Disable Show Selected Only")) {
        mPhotoCanvas->DisableShowSelectedOnly();
    } else if (is("Set Highlight Colour")) {
        // Without a chosen colour the optional is empty and the present highlight stays.
        if (const std::optional<QColor> c = Prompts::instance().SelectColor(QStringLiteral("Select a Highlight Colour"),
                                                                            mPhotoCanvas->GetHighlightColour().ToQColor(), true))
            UpdateHighlightColour(*c);
    } else if (is("Update Highlight Colour")) {
        if (const CDocumentPreferencesPtr prefs = preferences()) {
            mPhotoCanvas->SetHighlightColour(prefs->HighlightColour);
        }
    } else if (is("Update Clear Focussed")) {
        // The flags were cleared through commands, whose refresh already reached this view.
    } else if (is("Clear Focussed For Channel")) {
        Action_SetChannelToUnfocussed();
    } else if (is("Zoom Photo")) {
        Action_ZoomPhoto();
    } else if (is("Display Channel/Fixture")) {
        displaySteps();
    } else if (is("Display Channel") || is("Display Fixture")) {
        {
            // Without the guard the switch would run displaySteps for the number still in the
            // field, before the new one is entered. The explicit call below then loads the list
            // once.
            QuietScope quiet(mQuiet);
            (is("Display Channel") ? mRadoChannel : mRadoFixture)->setChecked(true);
        }
        mEditChanFix->setText(parameter);
        displaySteps();
    } else if (is("Display Next Channel/Fixture")) {
        Action_NextChannelFixture();
    } else if (is("Display Previous Channel/Fixture")) {
        Action_PreviousChannelFixture();
    } else if (is("Presets List Selection Changed")) {
        DisplayFocusNotes();
    } else if (is("Display Next Photo")) {
        stepPhoto(1);
    } else if (is("Display Previous Photo")) {
        stepPhoto(-1);
    } else if (is("Display Preset Photo")) {
        mRadoNotesPreset->setChecked(true);
    } else if (is("Display Channel Photo")) {
        mRadoNotesChannel->setChecked(true);
    } else if (is("Select First Preset")) {
        RenameFailures("cntSwapOut.Action_SelectFirstPreset", [&] { mListPresets->SelectFirstRow(); });
    } else if (is("Select Last Preset")) {
        RenameFailures("cntSwapOut.Action_SelectLastPreset", [&] { mListPresets->SelectLastRow(); });
    } else if (is("Select Next Preset")) {
        RenameFailures("cntSwapOut.Action_SelectNextPreset", [&] { selectRelative(1); });
    } else if (is("Select Previous Preset")) {
        RenameFailures("cntSwapOut.Action_SelectPreviousPreset", [&] { selectRelative(-1); });
    } else if (is("Select Preset")) {
        RenameFailures("cntSwapOut.Action_SelectPreset", [&] { selectPreset(parameter); });
    } else if (is("Sort By") || is("Order By") || action.startsWith(QLatin1String("Order By "), Qt::CaseInsensitive)) {
        // "Order By Set" names its order itself and ignores a parameter.
        const QString name = is("Sort By") || is("Order By") ? parameter : action.mid(9);
        // A match moves the popup, whose signal reloads the list. A name that matches nothing
        // leaves the popup and the list as they are.
        for (int i = 0; i < kOrders.size(); ++i) {
            if (kOrders[i].compare(name, Qt::CaseInsensitive) == 0)
                mPopmOrderBy->setCurrentIndex(i);
        }
    } else if (is("Enable Follow Console") || is("Disable Follow Console")) {
        mFollowConsole = is("Enable Follow Console");
    } else if (is("Set Channel Focussed")) {
        // A text other than true or false is ignored and not read as false. The change goes to the
        // listed rows, not just to the selected ones.
        const QString p = parameter.toLower();
        if (p == QLatin1String("true"))
            Action_SetChannelToFocussed();
        else if (p == QLatin1String("false"))
            Action_SetChannelToUnfocussed();
    } else if (is("Set Channel Note Text")) {
        Action_EditChannelNote(parameter);
    } else if (is("Set Channel Focus Cue Text")) {
        Action_EditChannelCue(parameter);
    } else if (is("Set Hide Ignored")) {
        const QString p = parameter.toLower();
        if (p == QLatin1String("true") || p == QLatin1String("1"))
            mCkbxHideIgnored->setChecked(true);
        else if (p == QLatin1String("false") || p == QLatin1String("0"))
            mCkbxHideIgnored->setChecked(false);
    }
}

// Reloads the list for the number in the field and brings the selection back. The guarded block
// has to end before the last call, because DisplayFocusNotes returns at once while mRebuilding is
// set. An empty field means there is nothing to reload.
void cntSwapOut::Action_RefreshView()
{
    RenameFailures("cntSwapOut.Action_RefreshView", [&] {
        if (mEditChanFix->text().isEmpty())
            return;
        // The preset is found again by its type and ID: the first row that has
        // both, whichever of its channel entries was selected.
        std::unique_ptr<ListSelection> selection = mListPresets->GetListSelection();
        std::optional<std::pair<QString, QString>> remembered;
        // With several rows selected the first one is remembered. Its texts are copied, since the
        // row itself is deleted by the reload.
        if (selection && selection->RowCount() > 0) {
            const int64_t row = selection->FirstSelectedRow();
            if (row >= 0 && row < mListPresets->Rows())
                remembered.emplace(mListPresets->CellText(row, 0), mListPresets->CellText(row, 1));
        }
        {
            // Shown once, for the entry chosen again: an empty note on the way would lose the user's place in it.
            QuietScope rebuilding(mRebuilding);
            UserActionDispatch(QStringLiteral("Display Channel/Fixture"), QString());
            for (int64_t i = 0; remembered && i < mListPresets->Rows(); ++i) {
                if (mListPresets->CellText(i, 0).compare(remembered->first, Qt::CaseInsensitive) == 0
                    && mListPresets->CellText(i, 1).compare(remembered->second, Qt::CaseInsensitive) == 0) {
                    mListPresets->SelectRow(i);
                    break;
                }
            }
        }
        DisplayFocusNotes();
    });
}

// Loads the rows, rebuilds the sheet under a drawing lock and then replaces mRows;
// DisplayFocusNotes comes last because it looks the selection up in mRows. The number and the mode
// are kept in mListedNumber and mListedIsChannel, so Action_RefreshFocussedFlags can ask for what
// is listed even when the field has been changed since.
void cntSwapOut::PopulatePresetList(int64_t channelFixtureNumber, bool isChannel, bool hideIgnored)
{
    const CDocumentPreferencesPtr prefs = preferences();
    const bool reverse = prefs && prefs->PresetDoc_PriorityReverse;
    PresetDocViewSupport::WaitCursor wait;
    SwapOutModel::PresetList list
        = SwapOutModel::LoadPresetList(channelFixtureNumber, isChannel, hideIgnored, mPopmOrderBy->currentText(), reverse);
    {
        PresetDocViewSupport::DrawingLock lock(mListPresets);
        mListPresets->DeleteAllRows();
        for (const SwapOutModel::Row& r : list.rows) {
            auto row = std::make_shared<ListRow>(mListPresets);
            row->MakeCells(8);
            // The tag ties the sheet row to its stored entry; editChannelEntries and
            // GetSelectedPresetObject read it back.
            row->RowTag = r.uuid;
            const QString name = prefs ? prefs->GetPriorityName(r.priority)
                                       : (r.priority == 0 ? QStringLiteral("Unassigned") : QStringLiteral("Undefined"));
            const QString texts[] = {r.type, r.id, r.name, r.note, r.cue, r.set, QStringLiteral(" "), name};
            for (int c = 0; c < 8; ++c)
                row->CellText(c, texts[c]);
            row->CellCheckState(6, r.focused ? FwListBox::Checked : FwListBox::Unchecked);
            // Priority 0, like a view without preferences, gives the cell no colour of its own.
            if (r.priority > 0 && prefs) {
                auto style = mListPresets->CreateStyle();
                style->BackColor = prefs->GetPriorityColour(r.priority).ToQColor();
                style->HasBackColor = true;
                row->CellStyle(7, style);
            }
            mListPresets->AppendRow(row);
        }
    }
    mRows = std::move(list.rows);
    mListedNumber = channelFixtureNumber;
    mListedIsChannel = isChannel;
    if (list.fixtureType)
        mLablFixtureType->setText(*list.fixtureType);
    mLablDisplayedPresetCount->setText(SwapOutModel::CountText(mRows.size()));
    DisplayFocusNotes();
}

// SetList puts both positions back to the first number, so a position that should survive has to
// be set again with SetChannelFixturePointer.
void cntSwapOut::BuildChannelFixtureList()
{
    mChannels.SetList(SwapOutModel::LoadNumbers(true));
    mFixtures.SetList(SwapOutModel::LoadNumbers(false));
}

void cntSwapOut::SetChannelFixturePointer(int64_t channelFixtureNumber, bool isChannel)
{
    (isChannel ? mChannels : mFixtures).PointAt(channelFixtureNumber);
}

// An open cell edit is finished while its row is still listed. Next has already moved the
// position, so the list is loaded directly and not through displaySteps, which would search for
// the number again. On the last number nothing is loaded and the list stays.
void cntSwapOut::Action_NextChannelFixture()
{
    mListPresets->FinishCellEdit();
    if (const std::optional<int64_t> n = (mRadoChannel->isChecked() ? mChannels : mFixtures).Next()) {
        mEditChanFix->setText(QString::number(*n));
        PopulatePresetList(currentNumber(), mRadoChannel->isChecked(), mCkbxHideIgnored->isChecked());
    }
}

// The counterpart of Action_NextChannelFixture; on the first number Previous returns nothing and
// the list stays.
void cntSwapOut::Action_PreviousChannelFixture()
{
    mListPresets->FinishCellEdit();
    if (const std::optional<int64_t> n = (mRadoChannel->isChecked() ? mChannels : mFixtures).Previous()) {
        mEditChanFix->setText(QString::number(*n));
        PopulatePresetList(currentNumber(), mRadoChannel->isChecked(), mCkbxHideIgnored->isChecked());
    }
}

// Fills the notes and the photo sets from the selection. Exactly one selected row is needed: with
// none or several the labels, the note and the photo sets are emptied. While Action_RefreshView
// replaces the rows, mRebuilding turns the calls on the way into no-ops.
void cntSwapOut::DisplayFocusNotes()
{
    if (mRebuilding)
        return;
    PresetDocViewSupport::WaitCursor wait;
    std::unique_ptr<ListSelection> selection = mListPresets->GetListSelection();
    const int64_t index = selection && selection->RowCount() == 1 ? selection->FirstSelectedRow() : -1;
    // PopulatePresetList fills the sheet before it replaces mRows, so for a moment a sheet row can
    // lie beyond the end of mRows.
    if (index < 0 || size_t(index) >= mRows.size()) {
        mLablPresetInfo->setText(QStringLiteral("-"));
        mLablFocusCue->setText(QStringLiteral("-"));
        mLablSet->setText(QStringLiteral("-"));
        mTextNote->clear();
        // Forgotten here, so the next note is set afresh and not at the place kept from an earlier
        // one.
        mNoteShownFor.clear();
        mChannelPhotos = {};
        mPresetPhotos = {};
        mCuePhotos = {};
        mNumberOfChannelPhotos = mNumberOfPresetPhotos = mNumberOfCuePhotos = 0;
        mBevlPrevious->setEnabled(false);
        mBevlNext->setEnabled(false);
        DisplayPhoto(true);
        return;
    }
    const SwapOutModel::Row& row = mRows[size_t(index)];
    SwapOutModel::RowPhotos photos = SwapOutModel::LoadRowPhotos(row.uuid, row.presetUUID);
    mLablPresetInfo->setText(row.type + QStringLiteral(" (") + row.id + QStringLiteral(") - ") + row.name);
    mLablSet->setText(row.set);
    // The preset's own focus cue; the cue photos follow the channel entry's cue.
    mLablFocusCue->setText(photos.presetCue);
    // A rebuild shows the same preset's note again where the user had it.
    if (!row.presetUUID.isEmpty() && row.presetUUID == mNoteShownFor)
        TextViewPlace::SetPlainText(mTextNote, photos.presetNote);
    else
        mTextNote->setPlainText(photos.presetNote);
    mNoteShownFor = row.presetUUID;
    mChannelPhotos = std::move(photos.channel);
    mPresetPhotos = std::move(photos.preset);
    // The cue's photos are not read here. DisplayPhoto loads them once the Cue button is checked,
    // and the count of 0 is what tells it to do so.
    mCuePhotos = {};
    mNumberOfChannelPhotos = int64_t(SwapOutModel::FilledSlots(mChannelPhotos).size());
    mNumberOfPresetPhotos = int64_t(SwapOutModel::FilledSlots(mPresetPhotos).size());
    mNumberOfCuePhotos = 0;
    mCurrentCueNumber = row.cue;
    // The channel is the one of the row's own entry, also in fixture mode.
    const int64_t channel = row.channel;
    mPhotoCanvas->UpdateHighlightSelection(channel, false);
    // The first preset photo that marks the channel opens first, counted among
    // the filled slots.
    const int marked = SwapOutModel::ChannelIsInPhotos(channel, mPresetPhotos);
    // With slots 2 and 4 filled and the channel marked in slot 4, filled is {2, 4}, the match is
    // at index 1 and photo 2 opens. Without a mark the first filled slot opens.
    mCurrentPresetPhoto = 1;
    if (marked > 0) {
        const std::vector<int> filled = SwapOutModel::FilledSlots(mPresetPhotos);
        for (size_t i = 0; i < filled.size(); ++i) {
            if (filled[i] == marked)
                mCurrentPresetPhoto = int64_t(i + 1);
        }
    }
    mCurrentChannelPhoto = 1;
    mCurrentCuePhoto = 1;
    DisplayPhoto(true);
}

// shownSlots, shownCount and shownOrdinal have to test the buttons in the same way, or the count
// of one source would be applied to the photos of another. The channel is the answer when neither
// of the other two buttons is checked.
const SwapOutModel::PhotoSlots& cntSwapOut::shownSlots() const
{
    if (mRadoNotesPreset->isChecked())
        return mPresetPhotos;
    if (mRadoNotesCue->isChecked())
        return mCuePhotos;
    return mChannelPhotos;
}

int64_t cntSwapOut::shownCount() const
{
    if (mRadoNotesPreset->isChecked())
        return mNumberOfPresetPhotos;
    if (mRadoNotesCue->isChecked())
        return mNumberOfCuePhotos;
    return mNumberOfChannelPhotos;
}

// Returns a reference, so that stepPhoto and the clamp in DisplayPhoto write to the counter of the
// shown source. The counters run from 1 over the filled photos, not over the slots, and each
// source keeps its own.
int64_t& cntSwapOut::shownOrdinal()
{
    if (mRadoNotesPreset->isChecked())
        return mCurrentPresetPhoto;
    if (mRadoNotesCue->isChecked())
        return mCurrentCuePhoto;
    return mCurrentChannelPhoto;
}

// Draws the current photo of the checked source with its count, caption and reference mark, or the
// "0/0" state when there is none. With reset the source is chosen anew for a new selection;
// without it the source and the photo stay, as on stepping, on resizing or after a click on a
// source button.
void cntSwapOut::DisplayPhoto(bool reset)
{
    mRadoNotesChannel->setEnabled(mNumberOfChannelPhotos > 0);
    mRadoNotesPreset->setEnabled(mNumberOfPresetPhotos > 0);
    mRadoNotesCue->setEnabled(!mCurrentCueNumber.isEmpty());
    // When neither the channel nor the preset has a photo, the checked button stays as it was. The
    // guard is needed because setChecked would otherwise call DisplayPhoto again from within
    // itself.
    if (reset) {
        // Channel photos win over preset photos; the cue is never the default.
        QuietScope quiet(mQuiet);
        if (mNumberOfChannelPhotos > 0)
            mRadoNotesChannel->setChecked(true);
        else if (mNumberOfPresetPhotos > 0)
            mRadoNotesPreset->setChecked(true);
    }
    // Until the cue shows a photo, every display asks the show again: photos
    // added to the cue meanwhile appear without a new selection.
    if (mRadoNotesCue->isChecked() && mNumberOfCuePhotos == 0) {
        const CDocumentPreferencesPtr prefs = preferences();
        if (prefs) {
            mCuePhotos = SwapOutModel::LoadCuePhotos(prefs->MainShowSequence, mCurrentCueNumber);
            mNumberOfCuePhotos = int64_t(SwapOutModel::FilledSlots(mCuePhotos).size());
        }
    }

    // The count, not the slots, says whether the source has photos: a preset
    // that is not listed keeps the slots of the one before for the zoom.
    const SwapOutModel::PhotoSlots& slots = shownSlots();
    const std::vector<int> filled = SwapOutModel::FilledSlots(slots);
    int64_t& ordinal = shownOrdinal();
    const int64_t count = shownCount();
    if (count < 1 || filled.empty()) {
        // The step buttons keep their states: with no photo they have nothing to move to.
        mPhotoCanvas->SetImage(CuePhotoDisplay::NoImage(), QString());
        mLablNotesPhotoNumber->setText(QStringLiteral("0/0"));
        mLablNotesPhotoNumber->setEnabled(false);
        mLablNotesCaption->setText(QStringLiteral("-"));
        mLablNotesCaption->setEnabled(false);
        mLablReferenceState->clear();
        return;
    }
    // The clamped value is written back through the reference: a counter of 3 with two filled
    // slots becomes 2, and the next step starts from there.
    ordinal = std::clamp<int64_t>(ordinal, 1, int64_t(filled.size()));
    // For photo 2 with filled slots {2, 4}, filled[1] is 4 and the picture comes from slots[3].
    // Both subtractions turn a count from 1 into an index from 0.
    const SwapOutModel::PhotoSlot& slot = slots[size_t(filled[size_t(ordinal - 1)] - 1)];
    // An undecodable photo shows as an empty canvas rather than failing the view.
    const QImage image = QImage::fromData(slot.picture);
    std::shared_ptr<CReferenceImage> reference;
    // The reference is fetched just for a picture that decoded, with an id above 0 and a source
    // function set. Otherwise the canvas gets a null reference.
    if (!image.isNull() && slot.referenceID > 0 && ReferenceImageSource)
        reference = ReferenceImageSource(slot.referenceID);
    mPhotoCanvas->SetImage(image, image.isNull() ? QString() : slot.annotation, reference);
    mLablNotesPhotoNumber->setText(QStringLiteral("%1/%2").arg(ordinal).arg(count));
    mLablNotesPhotoNumber->setEnabled(true);
    mLablNotesCaption->setText(slot.caption);
    mLablNotesCaption->setEnabled(true);
    mLablReferenceState->setText(slot.referenceID > 0 ? QStringLiteral("(R)") : QString());
    // On photo 1 of 2 Previous is off and Next is on.
    mBevlPrevious->setEnabled(ordinal > 1);
    mBevlNext->setEnabled(ordinal < count);
}

// A step beyond either end is ignored and does not wrap: on photo 2 of 2 a step of 1 aims at 3 and
// nothing changes. The test is needed here as well as in the button states, since the dispatcher
// can be called while a button is disabled.
void cntSwapOut::stepPhoto(int step)
{
    const int64_t count = shownCount();
    int64_t& ordinal = shownOrdinal();
    const int64_t target = ordinal + step;
    if (target < 1 || target > count)
        return;
    ordinal = target;
    DisplayPhoto(false);
}

// The canvas size is worked out from the group's size, so the group must have its new geometry
// first. The photo is then set again with its source and place in the count kept.
void cntSwapOut::ResizePhotoCanvas()
{
    const QSize size = SwapOutModel::CanvasSize(mGrpbFocusImage->size());
    mPhotoCanvas->resize(size);
    DisplayPhoto(false);
}

void cntSwapOut::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

// Works in two passes, because a child's place depends on the size its group got in the first one.
// The photo canvas comes last, since applyPlacement has just put it back to its design size. The
// bar's position is read before the first pass, which moves the splitter with the other controls.
void cntSwapOut::placeControls()
{
    // The anchors know only the design layout; the bar's travel from its
    // design place is laid over them again, so a resize keeps the user's split.
    const int bar = mSpltHorizontal->Position();
    {
        QuietScope placing(mPlacing);
        for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            applyPlacement(w);
        // Has to follow the loop, which has just laid the splitter and the groups out by their
        // anchors, and has to stay inside the guard, so the bar's callback does not start another
        // layout.
        mSpltHorizontal->Position(bar);
    }
    for (QGroupBox* g : {mGrpbChannel, mGrpbFocusImage, mGrpbFocusNotes}) {
        for (QWidget* w : g->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            applyPlacement(w);
    }
    ResizePhotoCanvas();
}

// Used when a preset was asked for that is not in the list. The counters go to 0 together with the
// counts, and Action_ZoomPhoto passes that 0 on. The cue's photos are not touched.
void cntSwapOut::DisplayNoPreset()
{
    mNumberOfChannelPhotos = mNumberOfPresetPhotos = 0;
    mCurrentChannelPhoto = mCurrentPresetPhoto = 0;
    DisplayPhoto(false);
}

// With an empty list both sides are -1 and the answer is true, so a caller that steps until the
// last preset comes to an end there. With rows but no selection the answer is false; with several
// selected rows the lowest one in the list counts.
bool cntSwapOut::IsLastPresetSelected()
{
    return RenameFailures("cntSwapOut.IsLastPresetSelected", [&] {
        std::unique_ptr<ListSelection> selection = mListPresets->GetListSelection();
        const int64_t last = selection && selection->RowCount() > 0 ? selection->LastSelectedRow() : -1;
        return last == mListPresets->Rows() - 1;
    });
}

// With rows 3 and 5 selected, a step forward goes to row 6 and a step back to row 2. With nothing
// selected, forward starts at row 0, while back gets -2, which the range test rejects. At either
// end of the list the selection stays.
void cntSwapOut::selectRelative(int step)
{
    std::unique_ptr<ListSelection> selection = mListPresets->GetListSelection();
    if (!selection)
        return;
    const bool none = selection->RowCount() == 0;
    const int64_t target
        = step > 0 ? (none ? 0 : selection->LastSelectedRow() + 1) : (none ? -2 : selection->FirstSelectedRow() - 1);
    if (target >= 0 && target < mListPresets->Rows())
        mListPresets->SelectRow(target);
}

// The index found in mRows is used directly as a sheet row, which holds as long as both are in the
// same order. The old selection is dropped before the new one is made, so a key without a match
// does not leave another preset selected.
void cntSwapOut::selectPreset(const QString& key)
{
    const int found = SwapOutModel::FindPresetRow(mRows, key);
    mListPresets->SelectNone();
    if (found >= 0)
        mListPresets->SelectRow(found);
    else
        DisplayNoPreset();
}

// Builds a new object from the show by the selected row's tag. The caller owns it, and changing it
// does not alter the list. The result is null unless exactly one row is selected and its tag holds
// a UUID.
std::unique_ptr<CPresetData_PresetInfo> cntSwapOut::GetSelectedPresetObject()
{
    std::unique_ptr<ListSelection> selection = mListPresets->GetListSelection();
    if (!selection || selection->RowCount() != 1)
        return nullptr;
    const std::shared_ptr<ListRow> row = selection->GetFirstSelectedRow();
    const QString uuid = row ? row->RowTag.toString() : QString();
    if (uuid.isEmpty())
        return nullptr;
    return std::make_unique<CPresetData_PresetInfo>(uuid, ShowDBQuery::RequireShowDB(), CPresetData_PresetInfo::kTableName);
}

// Goes from the selected channel entry to its preset through PresetUUID. That key may be empty or
// name no stored row, so a non-null result says that an entry was selected, not that its preset
// was found.
std::unique_ptr<CPresetData_PresetInfo> cntSwapOut::GetSelectedPresetParentObject()
{
    const std::unique_ptr<CPresetData_PresetInfo> entry = GetSelectedPresetObject();
    if (!entry)
        return nullptr;
    return std::make_unique<CPresetData_PresetInfo>(entry->PresetUUID, ShowDBQuery::RequireShowDB(),
                                                    CPresetData_PresetInfo::kTableName);
}

// Updates the checkboxes in place without rebuilding the list, so the rows and the selection stay.
// It asks for the number that is listed, not for the one in the field. A listed row missing from
// the result keeps its flag.
void cntSwapOut::Action_RefreshFocussedFlags()
{
    if (mRows.empty())
        return;
    const QString sql = QStringLiteral("SELECT UUID, IsFocused FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 AND ")
                        + (mListedIsChannel ? QStringLiteral("ChannelNumber") : QStringLiteral("FixtureNumber"))
                        + QStringLiteral(" = ?");
    std::shared_ptr<RecordSet> rs = ShowDBQuery::Select(sql, {qlonglong(mListedNumber)}, true);
    if (!ShowDBQuery::HasRows(rs))
        return;
    QHash<QString, bool> focused;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        // The flag as the loaded entry reads it: a stored "True" is focused.
        const DatabaseField* flag = rs->Field(QStringLiteral("IsFocused"));
        // The key is put in upper case here and again in the lookup below, so UUIDs that differ in
        // letter case still match.
        focused.insert(rs->FieldText(QStringLiteral("UUID")).toUpper(), flag && flag->BooleanValue());
    }
    rs->Close();
    for (size_t i = 0; i < mRows.size(); ++i) {
        const auto it = focused.constFind(mRows[i].uuid.toUpper());
        if (it == focused.constEnd())
            continue;
        // The copy in mRows and the checkbox are set together, as PopulatePresetList filled both
        // from the same row.
        mRows[i].focused = *it;
        mListPresets->CellCheckState(int64_t(i), 6, *it ? FwListBox::Checked : FwListBox::Unchecked);
    }
}

namespace {

// The stored channel entry, or null when it is gone, so no command is ever
// built from an empty record.
std::shared_ptr<CPresetData_PresetInfo> storedEntry(const QString& uuid)
{
    if (uuid.isEmpty())
        return nullptr;
    auto entry = std::make_shared<CPresetData_PresetInfo>(uuid, ShowDBQuery::RequireShowDB(), CPresetData_PresetInfo::kTableName);
    return entry->UUID.isEmpty() ? nullptr : entry;
}

} // namespace

void cntSwapOut::Action_SetChannelFocusedFlag(const QString& uuid, bool focused)
{
    RenameFailures("cntSwapOut.Action_SetChannelFocusedFlag", [&] { setChannelFocusedFlag(uuid, focused); });
}

void cntSwapOut::Action_SetChannelToFocussed()
{
    RenameFailures("cntSwapOut.Action_SetChannelToFocussed", [&] { setListedChannelsFocused(true); });
}

void cntSwapOut::Action_SetChannelToUnfocussed()
{
    RenameFailures("cntSwapOut.Action_SetChannelToUnfocussed", [&] { setListedChannelsFocused(false); });
}

// Changes a freshly read copy of the entry and hands it to a command; neither mRows nor the sheet
// is written here. An entry that is gone or already has the wanted flag returns before a group is
// built, so no empty step is executed.
void cntSwapOut::setChannelFocusedFlag(const QString& uuid, bool focused)
{
    std::shared_ptr<CPresetData_PresetInfo> entry = storedEntry(uuid);
    if (!entry || entry->IsFocused == focused)
        return;
    entry->IsFocused = focused;
    auto group = std::make_shared<CmdGrpEditPresetInfo>(focused ? QStringLiteral("Set Channel Focused")
                                                                : QStringLiteral("Set Channel Unfocused"));
    group->SetPresetUUID(entry->PresetUUID);
    group->SetRefreshFocussedFlags(true);
    group->AppendCommand(std::make_shared<CmdEditPresetChannel>(entry));
    CommandHistory::ExecuteCommand(group);
}

// Goes through mRows whatever is selected. Entries left out by the ignore filter are not in mRows
// and keep their flag. The changes are collected in one group and executed with a single call.
void cntSwapOut::setListedChannelsFocused(bool focused)
{
    auto group = std::make_shared<CmdGrpEditPresetInfo>(focused ? QStringLiteral("Set Channel Presets Focused")
                                                                : QStringLiteral("Set Channel Presets Unfocused"));
    group->SetRefreshFocussedFlags(true);
    for (const SwapOutModel::Row& row : mRows) {
        std::shared_ptr<CPresetData_PresetInfo> entry = storedEntry(row.uuid);
        // Entries that are gone or already in the wanted state add no command. If that leaves the
        // group empty, the count test below keeps it from being executed.
        if (!entry || entry->IsFocused == focused)
            continue;
        entry->IsFocused = focused;
        group->AppendCommand(std::make_shared<CmdEditPresetChannel>(entry));
    }
    if (group->CommandCount() > 0)
        CommandHistory::ExecuteCommand(group);
}

void cntSwapOut::Action_EditChannelNote(const QString& note)
{
    RenameFailures("cntSwapOut.Action_EditChannelNote", [&] { editChannelEntries(ChannelField::Note, note); });
}

void cntSwapOut::Action_EditChannelCue(const QString& cue)
{
    RenameFailures("cntSwapOut.Action_EditChannelCue", [&] { editChannelEntries(ChannelField::Cue, cue); });
}

void cntSwapOut::Action_EditChannelSet(const QString& set)
{
    RenameFailures("cntSwapOut.Action_EditChannelSet", [&] { editChannelEntries(ChannelField::Set, set); });
}

// Gives the same text to the entry of each selected row and runs the changes as one group. The
// entries are read from the show again and not built from the list's texts, so their other fields
// hold what is stored.
void cntSwapOut::editChannelEntries(ChannelField field, const QString& text)
{
    std::unique_ptr<ListSelection> selection = mListPresets->GetListSelection();
    if (!selection)
        return;
    // Both tables are indexed by the numeric value of ChannelField, so their texts have to stand
    // in the order of its values.
    static const char* const singular[] = {"Edit Channel Note", "Edit Channel Cue", "Edit Channel Set"};
    static const char* const plural[] = {"Edit Channel Notes", "Edit Channels Cue", "Edit Channels Set"};
    const size_t which = size_t(field);
    // Named by the rows selected, not by the entries that will change.
    auto group = std::make_shared<CmdGrpEditPresetInfo>(
        QString::fromLatin1(selection->RowCount() > 1 ? plural[which] : singular[which]));
    for (const std::shared_ptr<ListRow>& row : selection->SelectedRows) {
        if (!row)
            continue;
        std::shared_ptr<CPresetData_PresetInfo> entry = storedEntry(row->RowTag.toString());
        if (!entry)
            continue;
        QString& stored = field == ChannelField::Note ? entry->Notes : field == ChannelField::Cue ? entry->Cue : entry->Scenery;
        if (stored.compare(text, Qt::CaseInsensitive) == 0)
            continue;
        stored = text;
        // CueAsNumeric is the sort key of the Focus Cue order. If it were left behind, the entry
        // would still be sorted by its old cue.
        if (field == ChannelField::Cue)
            entry->CueAsNumeric = fw::Val(text);
        group->SetPresetUUID(entry->PresetUUID);
        group->AppendCommand(std::make_shared<CmdEditPresetChannel>(entry));
    }
    if (group->CommandCount() > 0)
        CommandHistory::ExecuteCommand(group);
}

// Reads the entry again and puts its stored note (column 3) or cue (column 4) into the cell; other
// columns are left alone. The comparison is exact, so a difference in letter case alone is put
// back too, and a cell that already agrees is not written.
void cntSwapOut::showStoredCellText(int64_t row, int64_t column)
{
    if ((column != 3 && column != 4) || row < 0 || size_t(row) >= mRows.size())
        return;
    std::shared_ptr<CPresetData_PresetInfo> entry = storedEntry(mRows[size_t(row)].uuid);
    if (!entry)
        return;
    const QString& stored = column == 3 ? entry->Notes : entry->Cue;
    if (mListPresets->CellText(row, column) != stored)
        mListPresets->CellText(row, column, stored);
}

// The canvas and the icon callback get the colour even without an open document; the preferences
// and the unsaved mark need one. The callback is optional and is tested before the call.
void cntSwapOut::UpdateHighlightColour(const QColor& colour)
{
    // Alpha is kept for the session; the show's columns hold only red, green and blue.
    const FwColor stored = FwColor::FromQColor(colour);
    mPhotoCanvas->SetHighlightColour(stored);
    if (HighlightIconChanged)
        HighlightIconChanged(cntPresetDocumentation::CreateHighlightColourIcon(colour));
    if (IDocumentWindow* doc = IDocumentWindow::Current()) {
        if (const CDocumentPreferencesPtr prefs = doc->mDocumentPreferences())
            prefs->HighlightColour = stored;
        // The colour lives in the show's preferences: the next save keeps it.
        doc->MakeShowDocumentDirty();
    }
    mPhotoCanvas->update();
}

// Decodes the pictures anew on each call from the slots held at that moment. A picture that cannot
// be decoded is handed over as a null QImage.
FixtureZoomPhotos cntSwapOut::ZoomPhotos() const
{
    FixtureZoomPhotos photos;
    // A slot without a picture still hands over its caption and annotation text.
    const auto zoomed = [](const SwapOutModel::PhotoSlot& slot) {
        return FixtureZoomPhoto{QImage::fromData(slot.picture), slot.caption, slot.annotation};
    };
    for (size_t k = 0; k < photos.Preset.size(); ++k)
        photos.Preset[k] = zoomed(mPresetPhotos[k]);
    // Only the entry's first channel slot is shown, even when a later one holds a photo.
    photos.Channel = zoomed(mChannelPhotos[0]);
    return photos;
}

void cntSwapOut::Action_ZoomPhoto()
{
    // The view counts preset photos among the filled slots; the dialog takes a
    // slot. A number with no filled slot behind it, such as the 0 of no preset
    // shown, goes as it is.
    const std::vector<int> filled = SwapOutModel::FilledSlots(mPresetPhotos);
    // With slots 2 and 4 filled, preset photo 2 becomes slot 4. The count is checked against the
    // filled slots first, so the index stays in range.
    int64_t slot = mCurrentPresetPhoto;
    if (mCurrentPresetPhoto >= 1 && size_t(mCurrentPresetPhoto) <= filled.size())
        slot = filled[size_t(mCurrentPresetPhoto - 1)];
    // The dialog is given a function and not a finished set, so each call to it takes the photos
    // the view holds at that time. The function uses this view, which has to outlive the dialog.
    dlogPresetDocFixturePhotoZoom dialog([this] { return ZoomPhotos(); }, window());
    dialog.ShowDialog(mRadoNotesPreset->isChecked(), slot);
}
