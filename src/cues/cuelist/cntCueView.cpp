/*
 * Shows one cue in detail, with texts, photos and a progress bar, above a list that shares its
 * rows with the parent cue list's grid. Selection changes, photo buttons and Auto boxes all pass
 * through UserActionDispatch as text actions. A selection leads through GetInfoObject to
 * DisplayCueInfo, which fills the photo slots, and on to DisplayPhoto; Auto box changes are handed
 * to the cue list. SetCueList has to come before InitView or SetSelectedCueList, or the list finds
 * no rows to take over.
 */
#include "cues/cuelist/cntCueView.h"

#include "cues/CCueList_AutoPhoto.h"
#include "records/cues/CCueList_CueInfo.h"
#include "records/cues/CuePhotoSlots.h"
#include "cues/cuelist/CueInfoLookup.h"
#include "cues/cuelist/CueListCueText.h"
#include "cues/cuelist/CuePhotoDisplay.h"
#include "cues/cuelist/cntCueList.h"

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "db/ShowDBTools.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/runtime/OrvException.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The photo's width to its height, as the photos are taken.
constexpr double kPhotoRatio = 1.33263158;
// The size at which all fixed positions here were measured; layoutControls moves and stretches
// controls by the difference from it.
constexpr int kDesignWidth = 938;
constexpr int kDesignHeight = 606;

// A label of the panel, placed by its design position in the view.
struct LabelSpec {
    // Becomes the object name under which label() finds the control, so it has to be unique within
    // the view.
    const char* name;
    int left, top, width, height;
    const char* text;
};

// Inside grpbCueInfo, which stands at 618, 22 at the design size.
constexpr LabelSpec kPanelLabels[] = {
    {"lablTitleAct", 630, 124, 35, 20, "Act :"},
    {"lablTitleScene", 630, 156, 55, 20, "Scene :"},
    {"lablTitleSceneNumber", 724, 124, 35, 20, "Sc :"},
    {"lablAct", 677, 124, 35, 20, "..."},
    {"lablSceneNumber", 771, 124, 35, 20, "..."},
    {"lablScene", 702, 156, 195, 20, "..."},
    {"lablTitleSet", 630, 188, 55, 20, "Set :"},
    {"lablSet", 702, 188, 195, 20, "..."},
    {"lablTitleNotes", 630, 220, 55, 20, "Notes"},
    {"lablNotes", 630, 252, 267, 137, "..."},
    {"lablListTitle", 701, 92, 196, 20, "No Cue List selected."},
    {"lablTitleCueList", 630, 92, 60, 20, "Cue List :"},
    {"lablCue", 702, 52, 130, 28, "..."},
    {"lablTitleCue", 630, 52, 60, 28, "Cue :"},
};
// Subtracted from the table's positions, which are relative to the view, to place a label inside
// the group: lablCue at 702, 52 lands at 84, 30.
constexpr int kGroupLeft = 618;
constexpr int kGroupTop = 22;

} // namespace

cntCueView::cntCueView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntCueView"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    // The controls have to exist before any layout, which looks the labels up by name. The layout
    // is also called directly because Qt holds back the resize event of a hidden widget until it
    // is shown.
    createControls();
    resize(kDesignWidth, kDesignHeight);
    layoutControls();
}

cntCueView::~cntCueView() = default;

void cntCueView::SetCueList(cntCueList* cueList) { mCueList = cueList; }

// Searches all descendants, so labels inside the group are found as well. An unknown name gives
// null and callers use the result unchecked: a name changed in the table must change at every use.
QLabel* cntCueView::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

void cntCueView::createControls()
{
    mPhotoCanvas = new PhotoDisplayCanvas(this);
    mPhotoCanvas->setObjectName(QStringLiteral("photoCanvas"));
    mPhotoCanvas->setFocusPolicy(Qt::NoFocus);
    mPhotoCanvas->setGeometry(20, 22, 586, 442);

    mGrpbCueInfo = new QGroupBox(QStringLiteral("Cue Information"), this);
    mGrpbCueInfo->setObjectName(QStringLiteral("grpbCueInfo"));
    for (const LabelSpec& spec : kPanelLabels) {
        auto* l = new QLabel(QString::fromLatin1(spec.text), mGrpbCueInfo);
        l->setObjectName(QString::fromLatin1(spec.name));
        // Cue texts are the user's: shown as typed, never as markup.
        l->setTextFormat(Qt::PlainText);
    }
    label("lablSceneNumber")->setEnabled(false);
    label("lablNotes")->setWordWrap(true);
    label("lablNotes")->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The layout's text size 20 counts points at 72 dpi: pixels on this screen.
    QFont large = font();
    large.setPixelSize(20);
    label("lablTitleCue")->setFont(large);
    // setFont has already stored its own copy for the title, so bold reaches only the cue number.
    large.setBold(true);
    label("lablCue")->setFont(large);
    mProgCueTime = new QProgressBar(mGrpbCueInfo);
    mProgCueTime->setObjectName(QStringLiteral("progCueTime"));
    mProgCueTime->setRange(0, 100);
    mProgCueTime->setValue(0);
    mProgCueTime->setTextVisible(false);

    auto* description = new QLabel(QStringLiteral("No Cue Selected."), this);
    description->setObjectName(QStringLiteral("lablPhotoDescription"));
    description->setTextFormat(Qt::PlainText);
    auto* number = new QLabel(QStringLiteral("0/0"), this);
    number->setObjectName(QStringLiteral("lablPhotoNumber"));
    mBevlPhotoPrev = new QPushButton(QStringLiteral("<"), this);
    mBevlPhotoPrev->setObjectName(QStringLiteral("bevlPhotoPrev"));
    mBevlPhotoPrev->setToolTip(QStringLiteral("Previous Photo"));
    mBevlPhotoPrev->setFocusPolicy(Qt::NoFocus);
    mBevlPhotoNext = new QPushButton(QStringLiteral(">"), this);
    mBevlPhotoNext->setObjectName(QStringLiteral("bevlPhotoNext"));
    mBevlPhotoNext->setToolTip(QStringLiteral("Next Photo"));
    mBevlPhotoNext->setFocusPolicy(Qt::NoFocus);

    mListViewCueList = new ListSheet(this);
    mListViewCueList->setObjectName(QStringLiteral("listViewCueList"));
    mListViewCueList->HasHeading(true);
    mListViewCueList->RowHeight(18);
    mListViewCueList->SelectionType(1);
    mListViewCueList->AllowCellSelection = false;
    mListViewCueList->HasBorder(true);
    mListViewCueList->ColumnsResizable(true);
    mListViewCueList->HasHorizontalScrollbar(true);
    mListViewCueList->HasVerticalScrollbar(true);
    mListViewCueList->SystemBackgroundColors = true;
    mListViewCueList->HasBackColor = false;
    mListViewCueList->EvenBackColor = QColor(0xFF, 0xFF, 0xFF);
    mListViewCueList->OddBackColor = QColor(0xDE, 0xE0, 0xF4);
    mListViewCueList->OutOfBoundsColor = QColor(0xB4, 0xB4, 0xB4);
    mListViewCueList->SelectionColor = QColor(0xEB, 0xB5, 0x62);
    mListViewCueList->BorderColor = QColor(0x00, 0x00, 0x00);

    connect(mBevlPhotoPrev, &QPushButton::clicked, this, [this] { bevlPhotoPrev_Action(); });
    connect(mBevlPhotoNext, &QPushButton::clicked, this, [this] { bevlPhotoNext_Action(); });
    // The handlers capture this view; the list is its child and is destroyed with it.
    mListViewCueList->SelectionChanged = [this](ListSheet*) { listViewCueList_SelectionChanged(); };
    mListViewCueList->CellCheckboxChanged
        = [this](ListSheet*, int64_t row, int64_t column, bool) { listViewCueList_CellCheckboxChanged(row, column); };
    // A click only causes a redraw here; the actual work is done by the selection and check box
    // handlers.
    mListViewCueList->CellClick = [this](ListSheet*, int64_t, int64_t, int64_t, int64_t) {
        mListViewCueList->Invalidate(true);
        return false;
    };
}

void cntCueView::layoutControls()
{
    // Controls keep their distance to the edges they are locked to; the
    // design size is where the positions were laid out.
    const int dx = width() - kDesignWidth;
    // Both differences are negative below the design size, which is why stretching sizes are held
    // at 0 or more. A view of 1038 by 656 gives dx 100 and dy 50: the group moves to x 718 and its
    // height grows from 408 to 458.
    const int dy = height() - kDesignHeight;
    mGrpbCueInfo->setGeometry(kGroupLeft + dx, kGroupTop, 300, std::max(0, 408 + dy));
    for (const LabelSpec& spec : kPanelLabels) {
        // Only the notes take up extra height. The progress bar moves down by the same dy, so the
        // gap of 12 between them stays.
        const bool grows = QLatin1String(spec.name) == QLatin1String("lablNotes");
        label(spec.name)->setGeometry(spec.left - kGroupLeft, spec.top - kGroupTop, spec.width,
                                      grows ? std::max(0, spec.height + dy) : spec.height);
    }
    mProgCueTime->setGeometry(630 - kGroupLeft, 401 - kGroupTop + dy, 267, 20);
    label("lablPhotoDescription")->setGeometry(759 + dx, 442 + dy, 157, 20);
    label("lablPhotoNumber")->setGeometry(722 + dx, 442 + dy, 35, 20);
    mBevlPhotoPrev->setGeometry(618 + dx, 442 + dy, 40, 22);
    mBevlPhotoNext->setGeometry(670 + dx, 442 + dy, 40, 22);
    // The list keeps its height and follows the bottom edge, while its width follows the view:
    // with dx 100 it is 996 wide.
    mListViewCueList->setGeometry(20, 474 + dy, std::max(0, 896 + dx), 110);
}

void cntCueView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Has to run before Event_Resized, which reads the new positions of the group and the list.
    layoutControls();
    Event_Resized();
}

// Fits the canvas into the space left of the group and above the list, keeping the photo's
// proportions. Its top left corner stays put and only the size changes.
void cntCueView::Event_Resized()
{
    const int groupLeft = mGrpbCueInfo->x();
    const int listTop = mListViewCueList->y();
    // Guards the division below. The list's top reaches 0 once the view is 132 high or less, and
    // the canvas then keeps its last size.
    if (listTop <= 0)
        return;
    const double ratio = double(groupLeft) / double(listTop);
    int w = 0;
    int h = 0;
    // A wide space is limited by its height: at a view width of 1438, 1118 / 474 is about 2.36, so
    // h is 474 - 22 - 12 = 440 and w is 586.
    if (ratio > kPhotoRatio) {
        h = listTop - mPhotoCanvas->y() - 12;
        w = int(h * kPhotoRatio);
    } else {
        // A narrow space is limited by its width: at the design size 618 / 474 is about 1.30, so w
        // is 618 - 20 - 12 = 586 and h is 439.
        w = groupLeft - mPhotoCanvas->x() - 12;
        h = int(w / kPhotoRatio);
    }
    mPhotoCanvas->resize(std::max(0, w), std::max(0, h));
    // The picture on the canvas was fitted to the old size, so the photo is fitted and set again.
    DisplayPhoto(mCurrentPhotoNumber);
}

// Six pixels less than the canvas each way, so a canvas of 586 by 439 takes a picture of up to 580
// by 433.
QSize cntCueView::photoBox() const { return QSize(mPhotoCanvas->width() - 6, mPhotoCanvas->height() - 6); }

void cntCueView::InitView()
{
    RenameFailures("cntCueView.InitView", [&] { RefreshListFromParent(); });
}

// The single entry for user actions; an unknown action does nothing. The actions for a whole
// selection are passed on with an empty parameter, those for one cue with the row tag they came
// with.
void cntCueView::UserActionDispatch(const QString& action, const QString& parameter)
{
    RenameFailures("cntCueView.UserActionDispatch", [&] {
        if (action == QLatin1String("Cue List Selection Changed")) {
            Action_SelectionChanged();
        } else if (action == QLatin1String("Display Next Cue Photo")) {
            Action_DisplayNextPhoto();
        } else if (action == QLatin1String("Display Previous Cue Photo")) {
            Action_DisplayPreviousPhoto();
        } else if (action == QLatin1String("Set Cue Selection Auto Photo To True")
                   || action == QLatin1String("Set Cue Selection Auto Photo To False")) {
            // The change can only be made by the cue list, so its absence is an error and not
            // silently ignored.
            if (!mCueList)
                throw NilObjectException();
            mCueList->UserActionDispatch(action, QString());
        } else if (action == QLatin1String("Set Cue Auto Photo To True")
                   || action == QLatin1String("Set Cue Auto Photo To False")) {
            if (!mCueList)
                throw NilObjectException();
            mCueList->UserActionDispatch(action, parameter);
        }
    });
}

void cntCueView::Action_SelectionChanged()
{
    RenameFailures("cntCueView.Action_SelectionChanged", [&] {
        const auto selection = mListViewCueList->GetListSelection();
        // An empty selection clears the panel, which ClearSelection avoids by raising no event.
        if (selection->RowCount() == 0) {
            DisplayCueInfo(nullptr, 0);
            return;
        }
        // Each selected cue is shown in turn, in list order; the last one stays.
        for (const auto& row : selection->SelectedRows) {
            if (!row)
                continue;
            const QString tag = row->RowTag.toString();
            DisplayCueInfo(GetInfoObject(mSelectedCueList, CueListCueText::TagCue(tag), CueListCueText::TagPart(tag)), 0);
        }
    });
}

// Returns the stored record or, for a cue that has none yet, a new one with the same keys, so an
// undocumented cue can be shown too. RefreshCueInfo later recognises such a record by those keys.
std::shared_ptr<CCueList_CueInfo> cntCueView::GetInfoObject(const QString& sequenceID, const QString& cueNumber,
                                                            const QString& part)
{
    return RenameFailures("cntCueView.GetInfoObject", [&] {
        const auto db = ShowDBTools::GetShowDB();
        auto stored = CueInfoLookup::Stored(db, sequenceID, cueNumber, part, CueInfoLookup::EmptyPart::EmptyOnly,
                                            "cntCueView.GetInfoObject");
        return stored ? stored : CueInfoLookup::New(db, sequenceID, cueNumber, part);
    });
}

void cntCueView::SetSelectedCueList(const QString& sequenceID)
{
    RenameFailures("cntCueView.SetSelectedCueList", [&] {
        // Stored first because a selection is looked up under this list; the rows of another list
        // can hold the same cue numbers.
        mSelectedCueList = sequenceID;
        label("lablListTitle")->setText(sequenceID.isEmpty() ? QStringLiteral("No Cue List Selected") : sequenceID);
        RefreshListFromParent();
        ClearSelection();
    });
}

void cntCueView::ClearSelection()
{
    RenameFailures("cntCueView.ClearSelection", [&] {
        // Raises no selection event: the panel keeps what it shows.
        mListViewCueList->SelectNone();
    });
}

void cntCueView::RefreshListFromParent()
{
    ListSheet* grid = mCueList ? mCueList->listCueList() : nullptr;
    if (!grid)
        return;
    // Drawing stays locked until every column is set, so no half-built list is painted. The return
    // for a missing grid lies before the lock and leaves nothing locked.
    mListViewCueList->LockDrawing(true);
    mListViewCueList->SetListRowDataContainer(grid->GetListRowDataContainer());
    // The column count is set before the loop, which addresses each column by its index. Headings,
    // tags, types and widths do not come with the row container and are copied one by one.
    mListViewCueList->Cols(grid->Cols());
    mListViewCueList->ColumnWidths(grid->ColumnWidths());
    for (int64_t i = 0; i < grid->Cols(); ++i) {
        mListViewCueList->Heading(i, grid->Heading(i));
        mListViewCueList->ColumnTag(i, grid->ColumnTag(i));
        // On the list box only: the shared rows keep the cell types the fill gave them, and a part row has no Auto box.
        mListViewCueList->FwListBox::ColumnType(i, grid->ColumnType(i));
        mListViewCueList->ColumnWidth(i, grid->ColumnWidth(i));
    }
    mListViewCueList->LockDrawing(false);
}

void cntCueView::RefreshGridCueAutoPhotoFlag()
{
    // The list box keeps its own copy of each box's state: it takes the states
    // the cue list grid set in the shared rows before it draws them.
    ListSheet& list = *mListViewCueList;
    for (int64_t c = 0; c < list.Cols(); ++c) {
        if (list.FwListBox::ColumnType(c) != FwListBox::TypeCheckbox)
            continue;
        for (int64_t r = 0; r < list.Rows(); ++r) {
            const int64_t state = list.CellCheckState(r, c);
            // Writes only the boxes that differ, leaving the others untouched; one redraw after
            // the loops covers all changes.
            if (list.FwListBox::CellState(r, c) != state)
                list.FwListBox::CellState(r, c, state);
        }
    }
    list.Invalidate(false);
}

// Counts the filled slots. DisplayPhoto and the buttons use this count as the highest photo
// number, which relies on photos filling the slots from the first on without gaps.
int64_t cntCueView::PhotoCount() const
{
    int64_t count = 0;
    for (const PhotoSlot& slot : mPhotoSlots)
        count += slot.picture.isNull() ? 0 : 1;
    return count;
}

// Makes info the current record and fills texts and slots from it; null empties everything. A
// photoNumber of 0 stands for the first photo.
void cntCueView::DisplayCueInfo(const std::shared_ptr<CCueList_CueInfo>& info, int64_t photoNumber)
{
    RenameFailures("cntCueView.DisplayCueInfo", [&] {
        mCurrentCueInfo = info;
        const char* labels[] = {"lablCue", "lablAct", "lablSceneNumber", "lablScene", "lablSet", "lablNotes"};
        if (!info) {
            for (const char* name : labels)
                label(name)->clear();
            // Emptied before the buttons are set, because SetPhotoControlState counts the filled
            // slots.
            mPhotoSlots = {};
            showNoPhoto();
            SetPhotoControlState();
            return;
        }
        // Paired with the label names by index, so both arrays need the same order and length.
        const QString texts[]
            = {info->CueNumber, info->ActNumber, info->SceneNumber, info->SceneText, info->Scenery, info->Notes};
        for (size_t i = 0; i < std::size(labels); ++i)
            label(labels[i])->setText(texts[i]);
        for (size_t k = 0; k < mPhotoSlots.size(); ++k) {
            // Each entry names the record's fields for one photo by member pointer, so the table
            // needs an entry for every slot.
            const CuePhotoSlot& f = kCuePhotoSlots[k];
            PhotoSlot& slot = mPhotoSlots[k];
            slot.picture = (*info).*f.picture;
            // Without a picture, a caption or drawing still held in the record is dropped and
            // cannot show up beside an empty photo.
            slot.caption = slot.picture.isNull() ? QString() : (*info).*f.caption;
            slot.vectorData = slot.picture.isNull() ? QString() : (*info).*f.vectorData;
        }
        DisplayPhoto(photoNumber == 0 ? 1 : photoNumber);
    });
}

// Changes only what is displayed; the slots and the current photo number stay as they are.
void cntCueView::showNoPhoto()
{
    mPhotoCanvas->SetImage(CuePhotoDisplay::NoImage(photoBox()), QString());
    label("lablPhotoDescription")->clear();
    label("lablPhotoNumber")->setText(QStringLiteral("0/0"));
}

void cntCueView::DisplayPhoto(int64_t photoNumber)
{
    RenameFailures("cntCueView.DisplayPhoto", [&] {
        const int64_t count = PhotoCount();
        // Zero, a number above 4 or a cue without photos shows the placeholder and leaves the
        // current number unchanged.
        if (photoNumber < 1 || photoNumber > 4 || count == 0) {
            SetPhotoControlState();
            showNoPhoto();
            return;
        }
        // A number beyond the last photo falls back to the last: asked for 4 with two photos, it
        // shows "2/2".
        const int64_t n = std::min(photoNumber, count);
        const PhotoSlot& slot = mPhotoSlots[size_t(n - 1)];
        mPhotoCanvas->SetImage(CuePhotoDisplay::Fitted(slot.picture, photoBox()), slot.vectorData);
        label("lablPhotoDescription")->setText(slot.caption);
        label("lablPhotoNumber")->setText(QString::number(n) + QLatin1Char('/') + QString::number(count));
        // Set before the buttons are updated, since they are enabled by comparing this number with
        // the count.
        mCurrentPhotoNumber = n;
        SetPhotoControlState();
    });
}

void cntCueView::SetPhotoControlState()
{
    RenameFailures("cntCueView.SetPhotoControlState", [&] {
        const int64_t count = PhotoCount();
        // Of three photos, the first allows only next, the second both and the third only
        // previous. With fewer than two, both buttons are off.
        mBevlPhotoNext->setEnabled(count >= 2 && mCurrentPhotoNumber < count);
        mBevlPhotoPrev->setEnabled(count >= 2 && mCurrentPhotoNumber > 1);
    });
}

void cntCueView::Action_DisplayNextPhoto()
{
    RenameFailures("cntCueView.Action_DisplayNextPhoto", [&] {
        const int64_t k = mCurrentPhotoNumber + 1;
        // Stops at the last photo instead of wrapping round to the first.
        if (k > PhotoCount())
            return;
        mCurrentPhotoNumber = k;
        DisplayPhoto(k);
    });
}

void cntCueView::Action_DisplayPreviousPhoto()
{
    RenameFailures("cntCueView.Action_DisplayPreviousPhoto", [&] {
        const int64_t k = mCurrentPhotoNumber - 1;
        // Stops at the first photo in the same way.
        if (k < 1)
            return;
        mCurrentPhotoNumber = k;
        DisplayPhoto(k);
    });
}

// Takes over a record changed elsewhere, but only if it is the cue on display; for another cue, or
// with nothing shown, the view stays as it is.
void cntCueView::RefreshCueInfo(const CCueList_CueInfo* info, int64_t photoNumber)
{
    RenameFailures("cntCueView.RefreshCueInfo", [&] {
        if (!mCurrentCueInfo || !info)
            return;
        // A cue shown before it was documented holds a record of its own, never
        // saved: the first save, made under another UUID, is that same cue. The
        // keys compare as the lookup's query does, letter case included.
        const bool sameCue = mCurrentCueInfo->IsNew() && mCurrentCueInfo->SequenceID == info->SequenceID
                             && mCurrentCueInfo->CueNumber == info->CueNumber && mCurrentCueInfo->Part == info->Part;
        // Different UUIDs are accepted only for the first save of an unsaved record; otherwise the
        // UUID decides.
        if (!sameCue && mCurrentCueInfo->GetUUID() != info->GetUUID())
            return;
        // A record that came without its photos is read whole for this view.
        std::shared_ptr<CCueList_CueInfo> shown
            = info->mPhotosLeftStored ? CueInfoLookup::ByUUID(info->Database(), info->GetUUID(), true) : nullptr;
        // Also reached when reading by UUID gives no record, so the view still shows what the
        // caller passed.
        if (!shown)
            // The view keeps its own copy: the caller's record may change or go.
            shown = std::shared_ptr<CCueList_CueInfo>(static_cast<CCueList_CueInfo*>(info->Clone().release()));
        // The saved record becomes the current one, so later refreshes match by UUID.
        DisplayCueInfo(shown, photoNumber);
    });
}

// Held at 1 or more because Qt shows a moving busy bar when minimum and maximum are both 0.
void cntCueView::SetCueProgressMaximum(int64_t maximum) { mProgCueTime->setMaximum(int(std::max<int64_t>(maximum, 1))); }

// Qt ignores a value outside the range, so a longer maximum has to be set first: 250 has no effect
// while the maximum is 100.
void cntCueView::SetCueProgressValue(int64_t value) { mProgCueTime->setValue(int(value)); }

// Only schedules a repaint, which happens once control is back in the event loop.
void cntCueView::RefreshCueProgress() { mProgCueTime->update(); }

void cntCueView::bevlPhotoPrev_Action() { UserActionDispatch(QStringLiteral("Display Previous Cue Photo"), QString()); }

void cntCueView::bevlPhotoNext_Action() { UserActionDispatch(QStringLiteral("Display Next Cue Photo"), QString()); }

void cntCueView::listViewCueList_SelectionChanged()
{
    UserActionDispatch(QStringLiteral("Cue List Selection Changed"), QString());
}

void cntCueView::listViewCueList_CellCheckboxChanged(int64_t row, int64_t column)
{
    // The column is recognised by its tag, not its position, so other check box columns are
    // ignored.
    if (mListViewCueList->ColumnTag(column).toString() != QLatin1String("Auto"))
        return;
    // Read back from the list, since the event's own state is not passed on to this method.
    const bool checked = mListViewCueList->CellCheckState(row, column) == ListSheet::Checked;
    const auto selection = mListViewCueList->GetListSelection();
    // With several rows selected the new state goes to the whole selection, and the clicked row is
    // not named.
    if (selection->RowCount() > 1) {
        UserActionDispatch(checked ? QStringLiteral("Set Cue Selection Auto Photo To True")
                                   : QStringLiteral("Set Cue Selection Auto Photo To False"),
                           QString());
        return;
    }
    const ListRow* clicked = mListViewCueList->Row(row);
    if (!clicked)
        return;
    // The tag tells the cue list which cue and part to change.
    UserActionDispatch(checked ? QStringLiteral("Set Cue Auto Photo To True") : QStringLiteral("Set Cue Auto Photo To False"),
                       clicked->RowTag.toString());
}
