/*
 * Runs the wheel load view: the loads, three position lists, the wheel drawing and the gobo
 * library. Its shared state is the current load, type (1 gobo, 2 colour, 3 effect) and wheel.
 * Selecting a heading reads the load afresh, PopulateWheelList fills the list from it, and
 * ShowWheel draws from the profile row and the load's slots. Edits go the other way: cells change
 * first, then SaveWheelList copies them to the record and runs an edit command. A row drag is
 * stored after a short delay, so whatever leaves the current list must flush it first. The column
 * bars keep the user's places apart from what a narrow view takes.
 */
#include "profiles/wheelloads/cntWheelLoad.h"

#include "commands/CommandHistory.h"
#include "common/controls/ListBoxGraphics.h"
#include "common/preferences/modPreferences.h"
#include "db/GoboDBTools.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsRig.h"
#include "platform/desktop/AppCursor.h"
#include "platform/widgets/FGSourceList.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/WindowSplitter.h"
#include "profiles/wheelloads/CmdCopyLoad.h"
#include "profiles/wheelloads/CmdDeleteLoad.h"
#include "profiles/wheelloads/CmdEditLoad.h"
#include "profiles/wheelloads/CmdRenameLoad.h"
#include "profiles/exchange/GoboLibraryExchange.h"
#include "profiles/gobos/GoboLibLookup.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "profiles/library/ProfileWheelLoads.h"
#include "profiles/wheelloads/WheelCanvas.h"
#include "profiles/wheelloads/WheelPositionList.h"
#include "profiles/gobos/cntGoboLibrary.h"
#include "profiles/wheelloads/dlogAddLoad.h"
#include "profiles/wheelloads/dlogNameCopyLoad.h"
#include "profiles/wheelloads/dlogRenameLoad.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/CWheelLoad.h"
#include "records/profiles/ProfileCacheTools.h"

#include <QCheckBox>
#include <QDrag>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

const QString kTable = QStringLiteral("WheelLoad");
constexpr int kDesignWidth = 1392;
constexpr int kDesignHeight = 733;
constexpr int kReorderDelayMs = 200;

// Types count from 1 in this view, the record's kinds from 0. The result is meaningful only where
// isKind holds.
CWheelLoad::Kind kindOf(int type) { return CWheelLoad::Kind(type - 1); }
bool isKind(int type) { return type >= 1 && type <= 3; }
bool isWheel(int wheel) { return wheel >= 1 && wheel <= 3; }

// The profile's column names are built from this prefix, a stem and the wheel number: type 1,
// "SizeWheel" and wheel 2 give Gobo_SizeWheel2. A type outside 1 to 3 gives an empty prefix.
QString kindPrefix(int type)
{
    static const char* const prefixes[] = {"Gobo_", "Colour_", "Effect_"};
    return isKind(type) ? QString::fromLatin1(prefixes[type - 1]) : QString();
}

// The load's position count of that kind and wheel; 0 outside 1 to 3.
int64_t loadCount(const CWheelLoad& load, int type, int wheel)
{
    if (!isKind(type) || !isWheel(wheel))
        return 0;
    // Rows are types and columns are wheels, so type 2 with wheel 3 reads counts[1][2], the third
    // colour wheel. The test above keeps both indexes inside the table.
    const int64_t counts[3][3] = {
        {load.GoboLoad_Wh1_NumPositions, load.GoboLoad_Wh2_NumPositions, load.GoboLoad_Wh3_NumPositions},
        {load.ColourLoad_Wh1_NumPositions, load.ColourLoad_Wh2_NumPositions, load.ColourLoad_Wh3_NumPositions},
        {load.EffectLoad_Wh1_NumPositions, load.EffectLoad_Wh2_NumPositions, load.EffectLoad_Wh3_NumPositions},
    };
    return counts[type - 1][wheel - 1];
}

std::shared_ptr<CWheelLoad> readLoad(const QString& uuid)
{
    auto db = ShowDBTools::GetShowDB();
    if (!db || uuid.isEmpty())
        return nullptr;
    // Each call makes a new record, so changes to the one returned do not touch the records held
    // in mLoadArray.
    auto load = std::make_shared<CWheelLoad>(uuid, db, kTable);
    // A row that has gone leaves the record new: there is no load to show.
    if (load->Error() || load->IsNew())
        return nullptr;
    return load;
}

// No database, a statement that cannot be prepared and a failed select all come back as null, so
// callers need a single test.
RecordSetPtr selectBound(SQLiteDatabase* db, const QString& sql, const QVariantList& values)
{
    if (!db)
        return nullptr;
    auto stmt = db->Prepare(sql);
    return stmt ? stmt->SQLSelect(values) : nullptr;
}

// A column the row does not have reads as 0. ShowWheel relies on this when it builds column names;
// booleanOf and pictureOf answer false and a null picture in the same way.
int64_t integerOf(RecordSet& row, const QString& column)
{
    DatabaseField* f = row.Field(column);
    return f ? f->IntegerValue() : 0;
}

bool booleanOf(RecordSet& row, const QString& column)
{
    DatabaseField* f = row.Field(column);
    return f && f->BooleanValue();
}

QImage pictureOf(RecordSet& row, const QString& column)
{
    DatabaseField* f = row.Field(column);
    return f ? ListBoxGraphics::StringToPicture(f->BlobValue()) : QImage();
}

// The oval cut-out of a library picture that is not square: black outside the ellipse
// inset by 5 pixels from every edge.
QImage ovalCutOut(const QImage& image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    QPainterPath oval;
    oval.addEllipse(QRectF(5, 5, image.width() - 10, image.height() - 10));
    // The clip must be set before the picture is drawn; what falls outside it keeps the black
    // fill. A 200 by 100 picture shows through an ellipse of 190 by 90.
    p.setClipPath(oval);
    p.drawImage(0, 0, image);
    return out;
}

// What a position's item gives the drawing: the picture and flags of the library row the
// row rule chose, none when no row qualifies.
struct PositionChoice {
    QImage picture;
    bool fullField = false;
    bool isAColour = false;
};

// The item's own select on the library, read afresh at every drawing: another program
// may have changed the library since the last one. A select that fails gives nothing.
PositionChoice choosePosition(SQLiteDatabase* library, const QString& manufacturer, const QString& reference,
                              const QString& wheelSize)
{
    PositionChoice choice;
    if (!library || reference.isEmpty())
        return choice;
    RecordSetPtr rows = GoboLibraryExchange::SelectLibraryGobosForItem(
        *library, manufacturer, reference, GoboLibLookup::LookupColumns() + QStringLiteral(", Image"));
    // ChooseRow leaves the record set on the row that fits the wheel size, and the fields below
    // are read from that row.
    if (!rows || !GoboLibLookup::ChooseRow(*rows, wheelSize))
        return choice;
    choice.fullField = booleanOf(*rows, QStringLiteral("IsFullField"));
    choice.isAColour = booleanOf(*rows, QStringLiteral("IsAColour"));
    choice.picture = pictureOf(*rows, QStringLiteral("Image"));
    if (!booleanOf(*rows, QStringLiteral("IsSquare")) && !choice.picture.isNull())
        choice.picture = ovalCutOut(choice.picture);
    rows->Close();
    return choice;
}

} // namespace

cntWheelLoad::cntWheelLoad(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntWheelLoad"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kDesignWidth, kDesignHeight);
    createControls();
    // Height changes are measured from this size. The flag comes last, so a resize during
    // construction does not move controls that are still being made.
    mLastSize = size();
    mDesignSized = true;
}

cntWheelLoad::~cntWheelLoad() = default;

// Hands the control back with its own type, so a control can be made, named and placed in one
// expression.
template <typename T>
static T* named(T* control, const char* name, const QRect& geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

void cntWheelLoad::createControls()
{
    mSourceListLoads = named(new FGSourceList(this), "sourceListLoads", QRect(20, 14, 413, 292));
    mSourceListLoads->setHeaderHidden(true);
    mSourceListLoads->setFrameShape(QFrame::NoFrame);
    mSourceListLoads->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mSourceListLoads->SelectedItem
        = [this](FGSourceList*, const FGSourceListItemPtr& item) { sourceListLoads_SelectedItem(item); };

    mTabpLoad = named(new QTabWidget(this), "tabpLoad", QRect(20, 318, 413, 395));
    for (int w = 1; w <= 3; ++w) {
        auto* page = new QWidget;
        // The page's resize events place its list, because the page gets its size from the tab
        // panel and not from this view.
        page->installEventFilter(this);
        auto* list = new WheelPositionList(page);
        list->setObjectName(QStringLiteral("listWheel%1").arg(w));
        list->ColumnCount(4);
        list->ColumnWidths(QStringLiteral("50,100,100"));
        list->HasHeading(true);
        list->HasBorder(true);
        list->ColumnsResizable(true);
        list->HasHorizontalScrollbar(w == 1);
        list->AllowRowReorder(true);
        list->AlternatingRowColors = true;
        list->EvenRowBackColor = QColor(255, 255, 255);
        list->OddRowBackColor = QColor(235, 235, 245);
        list->UseSystemColors = true;
        list->Open = [](ListBoxAltRows* l) {
            const char* const headings[] = {"Pos", "Catalogue", "Number", "Title"};
            for (int c = 0; c < 4; ++c)
                l->Heading(c, QString::fromLatin1(headings[c]));
        };
        list->SortColumn = [](ListBoxAltRows*, int64_t) { return true; };
        // The three lists share one handler; the captured list tells it which of them was used.
        list->CellKeyDown = [this, list](ListBoxAltRows*, int64_t row, int64_t column, const QString& key) {
            return listWheel1_CellKeyDown(list, row, column, key);
        };
        list->CellClick = [this, list](ListBoxAltRows*, int64_t row, int64_t column, int64_t, int64_t) {
            return listWheel1_CellClick(list, row, column);
        };
        list->DragReorderRows = [this](ListBoxAltRows*, int64_t, int64_t) { return listWheel1_DragReorderRows(); };
        // Called once the handlers are in place, Open among them, which writes the headings.
        list->EnsureOpen();
        mListWheel[w - 1] = list;
        mTabpLoad->addTab(page, QStringLiteral("Wheel %1").arg(w));
    }
    // Connected only after the pages are added: QTabWidget reports a change for its first page,
    // and tabpLoad_Change would then use the reorder timer, which is created further down.
    connect(mTabpLoad, &QTabWidget::currentChanged, this, [this] { tabpLoad_Change(); });

    mGboxWheel = named(new QGroupBox(QStringLiteral("Wheel"), this), "gboxWheel", QRect(471, 14, 415, 503));
    mGboxWheel->installEventFilter(this);
    mCkbxShowPositionNumbers = new QCheckBox(QStringLiteral("Show position numbers"), mGboxWheel);
    mCkbxShowPositionNumbers->setObjectName(QStringLiteral("ckbxShowPositionNumbers"));
    mWhcvWheel = new WheelCanvas(mGboxWheel);
    mWhcvWheel->setFocusPolicy(Qt::NoFocus);
    mWhcvWheel->setMinimumSize(1, 1);
    mProgWheel = named(new QProgressBar(mWhcvWheel), "progWheel", QRect(184, 181, 32, 32));
    // An empty range makes the bar show activity without a percentage. As a child of the canvas it
    // can be seen only while the canvas is visible.
    mProgWheel->setRange(0, 0);
    mProgWheel->setTextVisible(false);
    mProgWheel->hide();
    mTextViewNote = new QLabel(mGboxWheel);
    mTextViewNote->setObjectName(QStringLiteral("textViewNote"));
    mTextViewNote->setAlignment(Qt::AlignCenter);
    // Called directly because no resize of the group box has come through the event filter yet.
    placeWheelColumn();
    connect(mCkbxShowPositionNumbers, &QCheckBox::toggled, this, [this] { ckbxShowPositionNumbers_Action(); });
    connect(mWhcvWheel, &WheelCanvas::GoboDropped, this,
            [this](const QString& uuid, int position) { whcvWheel_DropObject(uuid, position); });
    connect(mWhcvWheel, &WheelCanvas::Pressed, this, [this] { whcvWheel_MouseDown(); });

    mSpltHorizontal1 = named(new WindowSplitter(WindowSplitter::Bar::Upright, this), "spltHorizontal1", QRect(445, 15, 14, 582));
    mSpltVertical1 = named(new WindowSplitter(WindowSplitter::Bar::Lying, this), "spltVertical1", QRect(20, 310, 413, 14));
    mViewGoboLibrary = named(new cntGoboLibrary(this), "viewGoboLibrary", QRect(909, 0, 483, 733));
    mViewGoboLibrary->mCatagoryFilter.clear();
    mSpltHorizontal2 = named(new WindowSplitter(WindowSplitter::Bar::Upright, this), "spltHorizontal2", QRect(890, 14, 14, 582));

    mTimrReorderRow = new QTimer(this);
    mTimrReorderRow->setObjectName(QStringLiteral("timrReorderRow"));
    // One shot per drag; starting it again while it runs begins the delay anew.
    mTimrReorderRow->setSingleShot(true);
    mTimrReorderRow->setInterval(kReorderDelayMs);
    connect(mTimrReorderRow, &QTimer::timeout, this, [this] { timrReorderRow_Action(); });

    // These tie the bars to the controls and to each other, so they run after all of them exist.
    spltHorizontal1_Open();
    spltVertical1_Open();
    spltHorizontal2_Open();
    // A bar the user drags, or a stored place, is where the bar now belongs.
    auto placedByUser = [this](int bar) {
        return [this, bar](WindowSplitter*, int, int) {
            // fitGoboLibrary moves the bars itself. Without this test its push would be taken for
            // the user's choice, and the place to return to would be lost.
            if (mFittingLibrary)
                return;
            // The bar now stands where the user wants it, so it owes nothing; the fit then works
            // out a new push from there.
            mYielded[bar] = 0;
            fitGoboLibrary();
        };
    };
    mSpltHorizontal1->SplitterMoved = placedByUser(0);
    mSpltHorizontal2->SplitterMoved = placedByUser(1);
}

void cntWheelLoad::spltHorizontal1_Open()
{
    // The tab panel follows the bar like the list above it.
    mSpltHorizontal1->AddControl(mSourceListLoads, true);
    mSpltHorizontal1->AddControl(mTabpLoad, true);
    mSpltHorizontal1->AddControl(mSpltVertical1, true);
    // The wheel column lies after this bar and before the second one, so it is given to both and
    // either bar can resize it.
    mSpltHorizontal1->AddControl(mGboxWheel, false);
    mSpltHorizontal1->MinBeforeArea(300);
    // The wheel column's room ends at the next bar, not at the view's edge.
    mSpltHorizontal1->NeighbourAfter(mSpltHorizontal2);
    // fitGoboLibrary and keepColumnRooms read this room as well, so a change here also changes how
    // far a narrow view may push the bars.
    mSpltHorizontal1->MinAfterArea(400);
}

void cntWheelLoad::spltVertical1_Open()
{
    mSpltVertical1->AddControl(mSourceListLoads, true);
    mSpltVertical1->AddControl(mTabpLoad, false);
}

void cntWheelLoad::spltHorizontal2_Open()
{
    mSpltHorizontal2->AddControl(mGboxWheel, true);
    mSpltHorizontal2->AddControl(mViewGoboLibrary, false);
    // Each bar knows the other as its neighbour, so the room between them is measured from bar to
    // bar.
    mSpltHorizontal2->NeighbourBefore(mSpltHorizontal1);
    mSpltHorizontal2->MinBeforeArea(400);
    mSpltHorizontal2->MinAfterArea(300);
}

void cntWheelLoad::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!mDesignSized)
        return;
    // The tab panel grows downwards with the view, the gobo library to the right and down;
    // everything else keeps its place.
    const int dy = height() - mLastSize.height();
    mLastSize = size();
    // What a view too small for a control took from it is given back first when the view
    // grows again, so a passing small size leaves the layout as it was.
    auto grow = [](int extent, int delta, int& owed) {
        // A list 395 high that loses 450 would be -55: it gets height 0 and 55 is owed. When the
        // 450 come back, 0 - 55 + 450 gives 395 again, where a plain clamp would give 450.
        const int wanted = extent - owed + delta;
        owed = std::max(0, -wanted);
        return std::max(0, wanted);
    };
    QRect tabs = mTabpLoad->geometry();
    tabs.setHeight(grow(tabs.height(), dy, mOwed[0]));
    mTabpLoad->setGeometry(tabs);
    QRect library = mViewGoboLibrary->geometry();
    library.setHeight(grow(library.height(), dy, mOwed[1]));
    mViewGoboLibrary->setGeometry(library);
    // Only heights are changed above; the library's width depends on the bars and is settled here.
    fitGoboLibrary();
}

// The gobo library keeps its right edge at the view's. Where that leaves it narrower than
// its captions need, the bar before it moves left, the wheel column giving way down to the
// room a drag keeps it, then both bars together as far as the left column's room allows,
// so the whole library stays in the view; the bars go back towards the user's places as
// the view widens again. Only a view narrower still shows the library's left part.
void cntWheelLoad::fitGoboLibrary()
{
    const int least = mViewGoboLibrary->minimumWidth();
    const int gap = mViewGoboLibrary->x() - (mSpltHorizontal2->x() + mSpltHorizontal2->width());
    // A bar's place plus what it has yielded is the user's place. Starting from that on each call
    // lets the bars move back as the view widens, and keeps repeated calls from adding up.
    const int user1 = mSpltHorizontal1->Position() + mYielded[0];
    const int user2 = mSpltHorizontal2->Position() + mYielded[1];
    // The furthest right the second bar can stand with the library still whole. In a view 1200
    // wide with a library minimum of 400, a gap of 5 and a bar of 14, that is 781.
    const int fits = width() - least - gap - mSpltHorizontal2->width();
    const int wheelRoom = mSpltHorizontal1->width() + mSpltHorizontal1->MinAfterArea();
    // Normally the 300 the first bar keeps before it, but less where the user's own place is
    // already further left.
    const int leftRoom = std::min(user1, mSpltHorizontal1->MinBeforeArea());
    // A bar is never pushed right of the user's place, nor into a room the user left narrower.
    const int place2 = user2 <= fits ? user2 : std::max(fits, std::min(user2, leftRoom + wheelRoom));
    // With the bars at 445 and 890 and room for 781, the second goes to 781. The first must leave
    // 14 + 400 before it, so it goes to 367; they then owe 78 and 109.
    const int place1 = std::max(std::min(user1, place2 - wheelRoom), leftRoom);
    mFittingLibrary = true;
    mSpltHorizontal2->Position(place2);
    mSpltHorizontal1->Position(place1);
    mFittingLibrary = false;
    mYielded[0] = user1 - place1;
    mYielded[1] = user2 - place2;
    // Read again after the bars have moved, because the second bar carries the library with it and
    // changes its left edge.
    QRect library = mViewGoboLibrary->geometry();
    library.setWidth(std::max(least, width() - library.left()));
    mViewGoboLibrary->setGeometry(library);
}

// The wheel column in view pixels at the design size: the group box, and in it the check
// box and the view note (anchored left, top and right) and the canvas (anchored to all
// four edges). The position lists lie 20 pixels in from the tab panel's sides, 56 below
// its top and 16 above its bottom.
namespace {
constexpr QRect kGboxWheel(471, 14, 415, 503);
constexpr QRect kCkbxShowPositionNumbers(479, 47, 399, 20);
constexpr QRect kWhcvWheel(479, 85, 400, 400);
constexpr QRect kTextViewNote(479, 492, 400, 20);
constexpr QRect kTabpLoad(20, 318, 413, 395);
constexpr QRect kListWheel(40, 374, 373, 323);

// A control's place in a box that has grown by (dw, dh) from its design size; x and y
// of the design are in the view, the result in the box.
QRect anchored(const QRect& design, const QRect& boxDesign, int dw, int dh, bool bottom)
{
    // The canvas starts at 479 - 471 = 8 and 85 - 14 = 71 in its box. If the box grows by 30 and
    // 20, it becomes 430 by 420. Sizes stop at 0 when the box shrinks below the margins.
    return QRect(design.left() - boxDesign.left(), design.top() - boxDesign.top(), std::max(0, design.width() + dw),
                 bottom ? std::max(0, design.height() + dh) : design.height());
}
} // namespace

bool cntWheelLoad::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == mGboxWheel)
            placeWheelColumn();
        else if (auto* page = qobject_cast<QWidget*>(watched);
                 page && page->parentWidget() && page->findChild<WheelPositionList*>())
            placePositionList(page);
    }
    // The filter only reacts to the resize; the event still goes on to the control.
    return QWidget::eventFilter(watched, event);
}

void cntWheelLoad::placeWheelColumn()
{
    if (!mGboxWheel || !mCkbxShowPositionNumbers || !mWhcvWheel || !mTextViewNote)
        return;
    const int dw = mGboxWheel->width() - kGboxWheel.width();
    const int dh = mGboxWheel->height() - kGboxWheel.height();
    mCkbxShowPositionNumbers->setGeometry(anchored(kCkbxShowPositionNumbers, kGboxWheel, dw, dh, false));
    mWhcvWheel->setGeometry(anchored(kWhcvWheel, kGboxWheel, dw, dh, true));
    mTextViewNote->setGeometry(anchored(kTextViewNote, kGboxWheel, dw, dh, false));
}

void cntWheelLoad::placePositionList(QWidget* page)
{
    auto* list = page->findChild<WheelPositionList*>();
    if (!list || !mTabpLoad)
        return;
    // The page sits inside the tab panel where the style puts it: the list keeps its
    // distances to the panel's edges, whatever the tabs and the frame take.
    const QRect inPanel(page->mapTo(mTabpLoad, QPoint(0, 0)), page->size());
    // The four margins come to 20, 56, 20 and 16. At the design width of 413 the list runs from 20
    // to 413 - 1 - 20 = 392, which is its 373 pixels.
    const int left = kListWheel.left() - kTabpLoad.left();
    const int top = kListWheel.top() - kTabpLoad.top();
    const int right = kTabpLoad.right() - kListWheel.right();
    const int bottom = kTabpLoad.bottom() - kListWheel.bottom();
    const QRect wanted(QPoint(left, top), QPoint(mTabpLoad->width() - 1 - right, mTabpLoad->height() - 1 - bottom));
    // Moved from the panel's coordinates to the page's and cut to the page, since the style may
    // leave the page less room than the margins assume.
    const QRect inPage = wanted.translated(-inPanel.topLeft()).intersected(QRect(QPoint(0, 0), page->size()));
    list->setGeometry(inPage.isValid() ? inPage : QRect());
}

// ---- splitters ---------------------------------------------------------------------------

int cntWheelLoad::spltVertical1Position() const { return mSpltVertical1->Position(); }
// Where the user put the bars: a narrow view's push is not stored with them.
int cntWheelLoad::spltHorizontal1Position() const { return mSpltHorizontal1->Position() + mYielded[0]; }
int cntWheelLoad::spltHorizontal2Position() const { return mSpltHorizontal2->Position() + mYielded[1]; }

void cntWheelLoad::SetSplitterPositions(int vertical1, int horizontal1, int horizontal2)
{
    // The lying bar only divides the left column, so it needs none of the fitting the two column
    // bars get.
    mSpltVertical1->Position(vertical1);
    placeColumnBars(horizontal1, horizontal2);
}

// The places given become the user's, also where a bar stands there already; a narrow
// view's push starts again from them.
void cntWheelLoad::placeColumnBars(int horizontal1, int horizontal2)
{
    // Cleared before the bars move: a push left from the old places would otherwise be added to
    // the new ones.
    mYielded[0] = mYielded[1] = 0;
    mSpltHorizontal1->Position(horizontal1);
    mSpltHorizontal2->Position(horizontal2);
    fitGoboLibrary();
}

// Earlier builds let a drag cross the two column bars or squeeze the wheel column between
// them, and stored those places: the second bar first leaves the left and wheel columns
// their rooms, then the first bar keeps its rooms against it. The gobo library's room is
// the page width's to settle (fitGoboLibrary), so a place stored in a wider window stays.
void cntWheelLoad::keepColumnRooms(int& horizontal1, int& horizontal2) const
{
    // With bars 14 wide the second bar cannot stand before 300 + 14 + 400 = 714. Stored places of
    // 500 and 600 become 300 and 714: the second is raised first, then the first is brought down
    // to 714 - 400 - 14.
    const int bar = mSpltHorizontal1->width();
    horizontal2 = std::max(horizontal2, mSpltHorizontal1->MinBeforeArea() + bar + mSpltHorizontal2->MinBeforeArea());
    const int highest1 = horizontal2 - mSpltHorizontal1->MinAfterArea() - bar;
    horizontal1 = std::max(std::min(horizontal1, highest1), mSpltHorizontal1->MinBeforeArea());
}

// ---- set-up and dispatch -----------------------------------------------------------------

void cntWheelLoad::InitView()
{
    DisplayLoads();
    const int pageWidth = parentWidget() ? parentWidget()->width() : width();
    // A stored place of 10 or less counts as none and gives 100.
    mSpltVertical1->Position(modPreferences::pLoadspltVertical1 > 10 ? int(modPreferences::pLoadspltVertical1) : 100);
    const bool stored1 = modPreferences::pLoadspltHorizontal1 > 0;
    const bool stored2 = modPreferences::pLoadspltHorizontal2 > 0;
    // Where nothing is stored and the page is at least 1000 wide, the bars stay where they stand
    // now.
    int horizontal1 = mSpltHorizontal1->Position();
    int horizontal2 = mSpltHorizontal2->Position();
    if (stored1)
        horizontal1 = int(modPreferences::pLoadspltHorizontal1);
    else if (pageWidth < 1000)
        horizontal1 = 300;
    if (stored2)
        horizontal2 = int(modPreferences::pLoadspltHorizontal2);
    else if (pageWidth < 1000)
        horizontal2 = 700;
    // Only stored places are corrected. The narrow page's own 300 and 700 go on unchanged; this
    // step would raise the 700 to 714.
    if (stored1 || stored2)
        keepColumnRooms(horizontal1, horizontal2);
    placeColumnBars(horizontal1, horizontal2);
    mViewGoboLibrary->InitView();
}

void cntWheelLoad::UserActionDispatch(const QString& action)
{
    // Action names are matched whatever their letter case.
    auto is = [&action](const char* name) { return action.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Add Load")) {
        // A drag still waiting for its timer is stored before the dialog opens, while the current
        // load and wheel are still those it belongs to. The delete, copy and rename branches do
        // the same.
        flushPendingReorder();
        dlogAddLoad* dialog = dlogAddLoad::ImplicitInstance();
        if (QWidget* parent = window(); parent && parent != this)
            dialog->setParent(parent, dialog->windowFlags());
        // The window flags are passed along when the parent is set, since setParent without them
        // would turn the dialog into a plain child of the window.
        dialog->exec();
    } else if (is("Delete Load")) {
        flushPendingReorder();
        DeleteLoad();
    } else if (is("Copy Load")) {
        flushPendingReorder();
        CopyLoad();
    } else if (is("Rename Load")) {
        flushPendingReorder();
        RenameLoad();
    } else if (is("Add Gobo") || is("Delete Gobo") || is("Edit Gobo")) {
        mViewGoboLibrary->UserActionDispatch(action);
    } else if (is("Command Display Load List")) {
        DisplayLoads();
    } else if (is("Command Display Wheel List")) {
        if (mCurrentLoad) {
            // The record is read again before the list is filled, so the list shows the stored row
            // and not the values this view last held.
            mCurrentLoad->Load();
            PopulateWheelList(mCurrentWheel);
        }
    }
}

void cntWheelLoad::DisplayLoads()
{
    // The view is a page of the main window's page panel, which alone decides the page
    // shown: showing the view here would lay it over another page after every refresh.
    PopulateLoadList();
}

// ---- the load list -----------------------------------------------------------------------

void cntWheelLoad::PopulateLoadList()
{
    mSourceListLoads->Clear();
    // Load rows and their headings are all added under this section name, so it must exist before
    // them.
    mSourceListLoads->AppendSection(QStringLiteral("LOAD"), false, false);
    mLoadArray.clear();
    if (auto db = ShowDBTools::GetShowDB())
        for (auto& load : ShowDBQuery::RecordsFromRows<CWheelLoad>(ShowDBTools::SelectWheelLoads(), db, kTable))
            mLoadArray.push_back(std::move(load));
    for (const auto& load : mLoadArray) {
        auto item = std::make_shared<FGSourceListItem>();
        item->Name = load->WheelLoad_Name + QStringLiteral(" (") + load->WheelLoad_ProfileName + QLatin1Char(')');
        item->Collapsible = true;
        // Load rows and headings carry the same UUID, so selectedLoad finds the load whichever of
        // them is selected.
        item->Tag = load->GetUUID();
        mSourceListLoads->AppendItem(item, QStringLiteral("LOAD"), -1, -1);
        // The row just added becomes the parent of its headings below.
        const int64_t index = mSourceListLoads->LastItemIndex();
        auto any = [&](int type) {
            return loadCount(*load, type, 1) > 0 || loadCount(*load, type, 2) > 0 || loadCount(*load, type, 3) > 0;
        };
        const struct {
            const char* name;
            const char* icon;
            bool present;
        } headings[] = {
            {"Gobo", "Icon_PresetGobo", any(1)},
            {"Colour", "Icon_PresetColour", any(2)},
            {"Effect", "Icon_TypeEffect", any(3) || load->EffectLoad_HasAnimation},
        };
        for (const auto& h : headings) {
            if (!h.present)
                continue;
            auto heading = std::make_shared<FGSourceListItem>();
            heading->Name = QString::fromLatin1(h.name);
            heading->Icon = QString::fromLatin1(h.icon);
            heading->Tag = load->GetUUID();
            mSourceListLoads->AppendItem(heading, QStringLiteral("LOAD"), index, -1);
        }
    }
    // The refreshed list has no selection yet, so no load is current; PopulateWheelList then
    // empties the position lists and hides the wheel.
    mCurrentLoad.reset();
    PopulateWheelList(mCurrentWheel);
}

void cntWheelLoad::sourceListLoads_SelectedItem(const FGSourceListItemPtr& item)
{
    if (!item)
        return;
    // Must run before the type and the load change, because storing the drag uses both.
    flushPendingReorder();
    const QStringList kinds = {QStringLiteral("Gobo"), QStringLiteral("Colour"), QStringLiteral("Effect")};
    // indexOf gives -1 for other names, so a load's own row gives type 0 and clears the lists. A
    // load called Gobo is not mistaken for a heading, as its row also shows the profile name in
    // brackets.
    const int type = int(kinds.indexOf(item->Name)) + 1;
    if (type >= 1) {
        mCurrentType = type;
        // Null when the row has gone, which PopulateWheelList treats like no selection.
        mCurrentLoad = readLoad(item->Tag.toString());
        const int tab = mTabpLoad->currentIndex();
        // The open tab stays: tab index 1 fills the list of wheel 2.
        PopulateWheelList(tab >= 0 && tab <= 2 ? tab + 1 : 1);
    } else {
        mCurrentLoad.reset();
        PopulateWheelList(1);
    }
}

void cntWheelLoad::tabpLoad_Change()
{
    // mCurrentWheel still names the tab just left, because only PopulateWheelList changes it, so
    // the drag is stored for the right wheel.
    flushPendingReorder();
    const int tab = mTabpLoad->currentIndex();
    if (tab >= 0 && tab <= 2)
        PopulateWheelList(tab + 1);
}

std::shared_ptr<CWheelLoad> cntWheelLoad::selectedLoad() const
{
    // Taken from the selection and not from mCurrentLoad, which is empty while a load's own row is
    // selected.
    const FGSourceListItemPtr item = mSourceListLoads->GetSelectedItem();
    if (!item)
        return nullptr;
    return readLoad(item->Tag.toString());
}

// ---- position lists ----------------------------------------------------------------------

WheelPositionList* cntWheelLoad::listWheel(int wheel) const { return isWheel(wheel) ? mListWheel[wheel - 1] : nullptr; }

QString cntWheelLoad::wheelSize(int wheel) const { return isWheel(wheel) ? mWheelSize[wheel - 1] : QString(); }

// Counts for the current load, type and wheel together; 0 without a load or outside 1 to 3.
int cntWheelLoad::positionCount() const { return mCurrentLoad ? int(loadCount(*mCurrentLoad, mCurrentType, mCurrentWheel)) : 0; }

void cntWheelLoad::PopulateWheelList(int wheel)
{
    if (!mCurrentLoad) {
        // Without a load all three lists are emptied. Otherwise only the given wheel's list is
        // filled, and the others follow when their tabs are opened.
        for (WheelPositionList* list : mListWheel)
            list->RemoveAllRows();
        ShowWheel();
        mTextViewNote->clear();
        return;
    }
    const QString profileName = mCurrentLoad->WheelLoad_ProfileName;
    const ProfileCacheTools::CachedProfile profile = ProfileCacheTools::GetCachedProfile(profileName);
    const std::unique_ptr<CWheelLoad> defaultLoad = ProfileWheelLoads::GetDefaultWheelLoad(profileName);
    int first = 1;
    QString note;
    if (profile) {
        first = profile->Wheel_NumberFromZero ? 0 : 1;
        if (isKind(mCurrentType)) {
            // The sizes of all three wheels are kept, as the library lookups ask for them later
            // through wheelSize.
            for (int w = 1; w <= 3; ++w)
                mWheelSize[w - 1]
                    = profile->GetFieldValue(kindPrefix(mCurrentType) + QStringLiteral("SizeWheel%1").arg(w)).toString();
            if (isWheel(wheel))
                note = profile->GetFieldValue(kindPrefix(mCurrentType) + QStringLiteral("ViewNote%1").arg(wheel)).toString();
        }
    }
    if (isWheel(wheel)) {
        // Set before ShowWheel below, which draws the wheel this names.
        mCurrentWheel = wheel;
        WheelPositionList* list = mListWheel[wheel - 1];
        list->RemoveAllRows();
        const int64_t count = loadCount(*mCurrentLoad, mCurrentType, wheel);
        const CWheelLoad::Kind kind = kindOf(mCurrentType);
        // Without a default load the list stays empty. Positions past what the
        // record stores read as empty texts and are listed with their numbers.
        for (int64_t i = 1; defaultLoad && i <= count; ++i) {
            list->AddRow();
            const int64_t r = list->LastIndex();
            // A profile that numbers from zero shows position 1 as 0; the slots themselves are
            // still counted from 1.
            list->Cell(r, 0, QString::number(first + i - 1));
            const QString man = mCurrentLoad->SlotText(kind, wheel, i, CWheelLoad::Item::Man);
            const QString id = mCurrentLoad->SlotText(kind, wheel, i, CWheelLoad::Item::ID);
            const int64_t state = ProfileWheelLoads::GetLoadPositionDefaultState(mCurrentLoad.get(), defaultLoad.get(),
                                                                                 mCurrentType, wheel, i, man, id);
            list->Cell(r, 1, man);
            list->Cell(r, 2, id);
            list->Cell(r, 3, mCurrentLoad->SlotText(kind, wheel, i, CWheelLoad::Item::Title));
            // State 1 is drawn bold, state 2 italic and any other plain. The number column is
            // never marked.
            for (int c = 1; c <= 3; ++c) {
                list->CellBold(r, c, state == 1);
                list->CellItalic(r, c, state == 2);
            }
        }
    }
    ShowWheel();
    mTextViewNote->setText(note);
}

void cntWheelLoad::SaveWheelList() { storeWheelList(true); }

// With always set, an edit command runs whatever the cells hold. Without it, the cells are
// compared with the load as stored and the command runs only where they differ.
void cntWheelLoad::storeWheelList(bool always)
{
    if (!mCurrentLoad || !isKind(mCurrentType))
        return;
    const int w = mCurrentWheel;
    const int64_t n = positionCount();
    WheelPositionList* list = listWheel(w);
    if (n < 1 || !list)
        return;
    const CWheelLoad::Kind kind = kindOf(mCurrentType);
    // Rows past what the record holds are read too: their gobos still go into the show.
    const int64_t rows = std::min(n, list->ListCount());
    const auto stored = always ? nullptr : readLoad(mCurrentLoad->GetUUID());
    IWheelLoadDocument* doc = IWheelLoadDocument::Current();
    // A load that can no longer be read back counts as changed, since there is nothing to compare
    // it with.
    bool changed = always || !stored;
    for (int64_t r = 0; r < rows; ++r) {
        const int64_t p = r + 1;
        const CWheelLoad::Item items[] = {CWheelLoad::Item::Man, CWheelLoad::Item::ID, CWheelLoad::Item::Title};
        for (int c = 1; c <= 3; ++c) {
            const QString text = list->Cell(r, c);
            mCurrentLoad->SetSlotText(kind, w, p, items[c - 1], text);
            // Both sides are read through SlotText, so a position past what the record stores
            // compares as empty with empty and does not count as a change, whatever its cell
            // holds.
            if (stored && stored->SlotText(kind, w, p, items[c - 1]) != mCurrentLoad->SlotText(kind, w, p, items[c - 1]))
                changed = true;
        }
        // Done for each row, changed or not, when a document is open.
        if (doc)
            doc->AddGoboToShowDB(list->Cell(r, 1), list->Cell(r, 2), false);
    }
    if (changed)
        CommandHistory::ExecuteCommand(std::make_shared<CmdEditLoad>(*mCurrentLoad));
}

// Numbers travel with their rows in a drag, so they are written again from the top: 0, 1, 2 or 1,
// 2, 3, as the profile counts. A profile that cannot be found counts from 1.
void cntWheelLoad::RenumberPositions()
{
    if (!mCurrentLoad)
        return;
    int first = 1;
    if (RecordSetPtr rs = selectBound(ProfileDBTools::ProfileDB().get(),
                                      QStringLiteral("SELECT Wheel_NumberFromZero FROM FixtureProfiles WHERE Name = ?1"),
                                      {mCurrentLoad->WheelLoad_ProfileName});
        rs && !rs->AfterLastRow()) {
        first = rs->IdxField(1)->BooleanValue() ? 0 : 1;
        rs->Close();
    }
    WheelPositionList* list = listWheel(mCurrentWheel);
    if (!list)
        return;
    // The count and the list can differ, for example when no default load left the list empty, so
    // the smaller one is the limit.
    const int64_t rows = std::min<int64_t>(positionCount(), list->ListCount());
    for (int64_t r = 0; r < rows; ++r)
        list->Cell(r, 0, QString::number(first + r));
}

// ---- the wheel drawing -------------------------------------------------------------------

void cntWheelLoad::showNoWheel()
{
    mWhcvWheel->setVisible(false);
    mProgWheel->setVisible(false);
}

void cntWheelLoad::ShowWheel()
{
    // The work below runs without returning to the event loop: the busy
    // wheel is painted now or it would only show once the wheel is done.
    mProgWheel->setVisible(true);
    mProgWheel->repaint();
    if (!mCurrentLoad)
        return showNoWheel();
    const QString profileName = mCurrentLoad->WheelLoad_ProfileName;
    RecordSetPtr row = selectBound(ProfileDBTools::ProfileDB().get(),
                                   QStringLiteral("SELECT * FROM FixtureProfiles WHERE Name = ?1"), {profileName});
    if (!row || row->RecordCount() <= 0)
        return showNoWheel();

    // This is the canvas's own description: what is set here is what its next painting uses.
    WheelDescription& d = mWhcvWheel->renderer.description;
    const int type = mCurrentType;
    const int wheel = mCurrentWheel;
    int64_t count = 0;
    QString size;
    if (isKind(type)) {
        const QString prefix = kindPrefix(type);
        const QString digit = isWheel(wheel) ? QString::number(wheel) : QString();
        // Type 2, wheel 3 and the stem PositionMask give Colour_PositionMask3.
        auto column = [&](const char* stem) { return prefix + QString::fromLatin1(stem) + digit; };
        count = integerOf(*row, column("PositionsWheel"));
        // A row without a picture gives a null one, and the renderer then draws its default wheel.
        // Reading picture, mask and distance again on each call also replaces what such a default
        // put into the description.
        d.wheelPicture = pictureOf(*row, column("WheelImage"));
        d.goboMask = pictureOf(*row, column("PositionMask"));
        d.goboDistanceFromCentre = integerOf(*row, column("CentreToPositionPixels"));
        d.positionOffsetAngles = row->FieldText(column("PositionOffsetAngles"));
        d.numberOfPositions = int(count);
        d.wheelIsSideways = booleanOf(*row, column("WheelIsSideways"));
        d.openOrientation = int(integerOf(*row, column("OpenPosition")));
        d.countClockwise = booleanOf(*row, column("ClockwiseWheel"));
        d.countFromZero = booleanOf(*row, QStringLiteral("Wheel_NumberFromZero"));
        // Only an effect wheel can be an animation wheel.
        d.isAnimationWheel = type == 3 && booleanOf(*row, QStringLiteral("Effect_IsAnimationWheel") + digit);
        // The stored number is used as a yes or no: anything above 0 puts the last position on the
        // open side, else position 1 is there. With 8 positions the value is 8 or 1.
        d.openPositionNumber = integerOf(*row, column("OpenPositionNumber")) > 0 ? int(count) : 1;
        // The size is on the row already: no second select of the same row.
        if (isWheel(wheel))
            size = row->FieldText(prefix + QStringLiteral("SizeWheel") + digit);
    }
    row->Close();

    // Held for the whole loop, because choosePosition is given only the bare pointer.
    std::shared_ptr<SQLiteDatabase> library = GoboDBTools::GoboDB();
    const CWheelLoad::Kind kind = kindOf(type);
    // The profile may have more positions than the record stores, so texts are read only as far as
    // both go.
    const int64_t stored = isKind(type) ? std::min<int64_t>(count, CWheelLoad::PositionCount(kind)) : 0;
    for (int64_t p = 1; p <= std::min<int64_t>(count, WheelDescription::kMaxPositions); ++p) {
        WheelSlot slot;
        if (p <= stored) {
            const PositionChoice choice
                = choosePosition(library.get(), mCurrentLoad->SlotText(kind, wheel, p, CWheelLoad::Item::Man),
                                 mCurrentLoad->SlotText(kind, wheel, p, CWheelLoad::Item::ID), size);
            slot.picture = choice.picture;
            slot.fullField = choice.fullField;
            slot.isAColour = choice.isAColour;
        }
        // Also written for positions without an item, so a picture from the wheel shown before
        // does not stay behind.
        d.slots[size_t(p - 1)] = std::move(slot);
    }
    d.showPositionNumbers = mCkbxShowPositionNumbers->isChecked();
    mWhcvWheel->update();
    mWhcvWheel->setVisible(true);
    mProgWheel->setVisible(false);
}

QString cntWheelLoad::GetSize(const QString& profileName, int wheelType, int wheelNumber) const
{
    return GoboLibLookup::GetSize(ProfileDBTools::ProfileDB().get(), profileName, wheelType, wheelNumber);
}

std::optional<QString> cntWheelLoad::GetGoboNameFromReference(const QString& manufacturer, const QString& reference) const
{
    return GoboLibLookup::GetGoboNameFromReference(GoboDBTools::GoboDB().get(), manufacturer, reference,
                                                   wheelSize(mCurrentWheel));
}

QString cntWheelLoad::GetGoboReferenceFromName(const QString& manufacturer, const QString& title) const
{
    return GoboLibLookup::GetGoboReferenceFromName(GoboDBTools::GoboDB().get(), manufacturer, title, wheelSize(mCurrentWheel));
}

// ---- handlers ----------------------------------------------------------------------------

bool cntWheelLoad::listWheel1_CellClick(WheelPositionList* list, int64_t row, int64_t column)
{
    // The number column is left out; it is written by the view and not by the user.
    if (column >= 1 && column <= 3 && row >= 0 && row < list->ListCount()) {
        list->CellType(row, column, WheelPositionList::TypeEditable);
        list->EditCell(row, column);
    }
    return false;
}

bool cntWheelLoad::listWheel1_CellKeyDown(WheelPositionList* list, int64_t row, int64_t column, const QString& key)
{
    // Only single-character keys within the list are looked at; the others are returned as not
    // handled.
    if (key.size() != 1 || row < 0 || row >= list->ListCount())
        return false;
    const int code = key.at(0).unicode();
    // Opens the cell with its text selected, so the next typing replaces it.
    auto open = [list](int64_t r, int64_t c) {
        list->CellType(r, c, WheelPositionList::TypeEditable);
        list->EditCell(r, c);
        if (QLineEdit* editor = list->ActiveCell())
            editor->selectAll();
    };
    if (code == 9) {
        // Tab goes through the columns 1, 2, 3 and back to 1 within the row.
        open(row, column >= 1 && column < 3 ? column + 1 : 1);
        return true;
    }
    if (code != 13)
        return false;
    // The text typed so far is the cell's before anything reads the row.
    list->CloseActiveCell(true);
    const QString catalogue = list->Cell(row, 1);
    bool save = false;
    QString reference;
    if (column == 2) {
        reference = list->Cell(row, 2);
        // A library that cannot be read leaves the title as it stands; the number typed
        // is stored all the same.
        if (const std::optional<QString> title = GetGoboNameFromReference(catalogue, reference))
            list->Cell(row, 3, *title);
        save = true;
    } else if (column == 3) {
        // The other direction from column 2: the typed title gives the number, and what the lookup
        // returns replaces the number cell even when it is empty.
        reference = GetGoboReferenceFromName(catalogue, list->Cell(row, 3));
        list->Cell(row, 2, reference);
        save = true;
    }
    if (save && mCurrentLoad) {
        // Rows count from 0 and positions from 1, hence row + 1. An item that differs from the
        // profile's default is then drawn bold.
        const bool same = ProfileDBTools::GetDefaultLoadItem(mCurrentLoad->WheelLoad_ProfileName, mCurrentType, mCurrentWheel,
                                                             row + 1, catalogue, reference);
        for (int c = 1; c <= 3; ++c)
            list->CellBold(row, c, !same);
        // Stored before the drawing, because ShowWheel takes the items from mCurrentLoad, which
        // SaveWheelList updates from the cells. The list is not filled again, so the bold marks
        // had to be set by hand above.
        SaveWheelList();
        ShowWheel();
    }
    // Editing goes on one row down in the same column, and from the last row back to the first.
    if (list->ListCount() > 0)
        open(row + 1 < list->ListCount() ? row + 1 : 0, column);
    return true;
}

bool cntWheelLoad::listWheel1_DragReorderRows()
{
    // Nothing is read from the list here; the timer's action does that 200 milliseconds later.
    // Another drag in the meantime starts the wait again, so several quick drags are stored once.
    mTimrReorderRow->start();
    return false;
}

void cntWheelLoad::flushPendingReorder()
{
    // Does the waiting work now and does nothing when no drag is pending, so any action may call
    // it first.
    if (mTimrReorderRow->isActive())
        timrReorderRow_Action();
}

void cntWheelLoad::timrReorderRow_Action()
{
    // When called from flushPendingReorder the timer is still running and would repeat all this
    // later, perhaps on another wheel's list.
    mTimrReorderRow->stop();
    RenumberPositions();
    // The save must come before the list is filled again: PopulateWheelList reads the record,
    // which holds the old order until now.
    SaveWheelList();
    ShowWheel();
    PopulateWheelList(mCurrentWheel);
}

void cntWheelLoad::ckbxShowPositionNumbers_Action()
{
    AppCursor::Set(Qt::WaitCursor);
    ShowWheel();
    AppCursor::SetStandard();
}

void cntWheelLoad::whcvWheel_DropObject(const QString& uuid, int position) { SetGoboFromLibraryUUID(uuid, position); }

QString cntWheelLoad::WriteWheelPictureFile()
{
    if (!mCurrentLoad)
        return QString();
    return mWhcvWheel->WriteWheelFile(mCurrentLoad->WheelLoad_Name, mCurrentType, mCurrentWheel);
}

void cntWheelLoad::whcvWheel_MouseDown()
{
    const QString path = WriteWheelPictureFile();
    if (path.isEmpty())
        return;
    // The drag takes over the mime data, and Qt deletes the drag object itself once the drag has
    // ended, so neither is freed here.
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    auto* drag = new QDrag(mWhcvWheel);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void cntWheelLoad::SetGoboFromLibraryUUID(const QString& uuid, int position)
{
    // The destructor brings the normal cursor back on each way out, the early returns included.
    struct Cursor {
        Cursor() { AppCursor::Set(Qt::WaitCursor); }
        ~Cursor() { AppCursor::SetStandard(); }
    } cursor;
    RecordSetPtr gobo = selectBound(
        GoboDBTools::GoboDB().get(),
        QStringLiteral("SELECT ") + GoboLibLookup::LookupColumns() + QStringLiteral(" FROM GoboLib WHERE UUID = ?1"), {uuid});
    // An unknown gobo would empty the position and save that.
    if (!gobo || gobo->AfterLastRow())
        return;
    // The gobo may have different numbers for different wheel sizes; without one for this wheel
    // nothing is changed.
    const std::optional<QString> reference = GoboLibLookup::ChoosePair(*gobo, wheelSize(mCurrentWheel));
    WheelPositionList* list = listWheel(mCurrentWheel);
    if (!reference || !list)
        return;
    if (position >= 1 && position <= list->ListCount()) {
        // Position 3 is row 2, since rows count from 0.
        list->Cell(position - 1, 1, gobo->FieldText(QStringLiteral("Manufacturer")));
        list->Cell(position - 1, 2, *reference);
        list->Cell(position - 1, 3, gobo->FieldText(QStringLiteral("Title")));
    }
    const int wheel = mCurrentWheel;
    // Cells go to the record first; the drawing and the refilled list are both read from it.
    SaveWheelList();
    ShowWheel();
    PopulateWheelList(wheel);
}

// ---- load operations ---------------------------------------------------------------------

void cntWheelLoad::RenameLoad()
{
    // Read afresh, so the dialog offers the name as stored now.
    const std::shared_ptr<CWheelLoad> load = selectedLoad();
    if (!load)
        return;
    // The rename is stored while the dialog is still open: one the show
    // refuses keeps the dialog open with the typed name, for OK to store it
    // once the show is free.
    dlogRenameLoad::ImplicitInstance()->ShowRenameLoadDialog(window(), load->WheelLoad_Name, [load](const QString& newName) {
        // A change of letter case only counts as no change.
        if (newName.isEmpty() || newName.compare(load->WheelLoad_Name, Qt::CaseInsensitive) == 0)
            return true;
        // Each try renames a copy of the load as read: a refused save leaves
        // its name on the record, and the next try's undo would restore that.
        std::shared_ptr<CWheelLoad> record(static_cast<CWheelLoad*>(load->Clone().release()));
        // The command's result is the dialog's answer, so a refused rename is what keeps it open.
        return CommandHistory::ExecuteCommand(std::make_shared<CmdRenameLoad>(record, newName));
    });
}

void cntWheelLoad::CopyLoad()
{
    const std::shared_ptr<CWheelLoad> load = selectedLoad();
    if (!load)
        return;
    auto* dialog = new dlogNameCopyLoad;
    dialog->ShowCopyLoadNameDialog(window(), load);
}

void cntWheelLoad::DeleteLoad()
{
    const std::shared_ptr<CWheelLoad> load = selectedLoad();
    if (!load)
        return;
    Prompts::Dialog question;
    question.icon = Prompts::Icon::Caution;
    question.message
        = QStringLiteral("Are you sure you want to Delete wheel load :\n") + load->WheelLoad_Name + QStringLiteral(" ?");
    question.actionCaption = QStringLiteral("Delete");
    question.cancelVisible = true;
    question.parent = window();
    // Closing the question in any other way than with the Delete button counts as no.
    if (Prompts::instance().ShowDialog(question) != Prompts::Button::Action)
        return;
    CommandHistory::ExecuteCommand(std::make_shared<CmdDeleteLoad>(load));
    // storeWheelList returns at once without a current load, so a later save or close cannot write
    // the cells of the deleted load.
    mCurrentLoad.reset();
}

void cntWheelLoad::SavePendingEdits()
{
    // Comes first because it stores a drag through the normal save; the comparison after it then
    // finds only edits that are still unsaved.
    flushPendingReorder();
    // Run before the save question too: a list as stored must not mark the show changed.
    storeWheelList(false);
}

void cntWheelLoad::Event_Close()
{
    // The edits are stored before the records are let go.
    SavePendingEdits();
    mLoadArray.clear();
}

bool cntWheelLoad::IsDuplicateName(const QString& name) const
{
    try {
        // One matching row is enough for the answer, so the select stops there.
        return ShowDBQuery::HasRows(ShowDBQuery::Select(
            QStringLiteral("SELECT 1 FROM \"WheelLoad\" WHERE \"WheelLoad_Name\" = ?1 LIMIT 1"), {name}, true));
    } catch (const NilObjectException&) {
        return false; // no show open
    }
}

namespace {

std::shared_ptr<CWheelLoad> newCopy(const CWheelLoad& load, const QString& newName)
{
    // Clone returns an owned pointer to the base record; releasing it lets the shared pointer hold
    // it as a wheel load and become its only owner.
    std::shared_ptr<CWheelLoad> copy(static_cast<CWheelLoad*>(load.Clone().release()));
    // Makes the clone a record of its own; until then it still stands for the row it was cloned
    // from.
    copy->MakeNew();
    copy->WheelLoad_Name = newName;
    return copy;
}

} // namespace

bool cntWheelLoad::DuplicateLoad(const CWheelLoad& load, const QString& newName)
{
    return CommandHistory::ExecuteCommand(std::make_shared<CmdCopyLoad>(newCopy(load, newName)));
}

bool cntWheelLoad::DuplicateLoadChangeFixtureType(const CWheelLoad& load, const QString& newName, const QString& fixtureType)
{
    auto copy = newCopy(load, newName);
    copy->WheelLoad_ProfileName = fixtureType;
    const std::unique_ptr<CFixtureProfile> profile = ProfileCacheTools::GetProfileForName(fixtureType);
    if (!profile) {
        Prompts::instance().MsgBox(QStringLiteral("Could not get the fixture profile for the new load."));
        // True although no copy was made: the user has already been told, and no command has run.
        return true;
    }
    struct Wheel {
        bool has;
        int64_t positions;
        // Points into the copy's own fields, so writing through it changes the load that is saved
        // below.
        int64_t* count;
        // The clearing method for the wheel's type; number tells it which of the three wheels to
        // empty.
        void (CWheelLoad::*clear)(int64_t);
        int64_t number;
    };
    const CFixtureProfile& p = *profile;
    const Wheel wheels[] = {
        {p.Colour_HasWheel1, p.Colour_PositionsWheel1, &copy->ColourLoad_Wh1_NumPositions, &CWheelLoad::ClearColourLoad, 1},
        {p.Colour_HasWheel2, p.Colour_PositionsWheel2, &copy->ColourLoad_Wh2_NumPositions, &CWheelLoad::ClearColourLoad, 2},
        {p.Colour_HasWheel3, p.Colour_PositionsWheel3, &copy->ColourLoad_Wh3_NumPositions, &CWheelLoad::ClearColourLoad, 3},
        {p.Gobo_HasWheel1, p.Gobo_PositionsWheel1, &copy->GoboLoad_Wh1_NumPositions, &CWheelLoad::ClearGoboLoad, 1},
        {p.Gobo_HasWheel2, p.Gobo_PositionsWheel2, &copy->GoboLoad_Wh2_NumPositions, &CWheelLoad::ClearGoboLoad, 2},
        {p.Gobo_HasWheel3, p.Gobo_PositionsWheel3, &copy->GoboLoad_Wh3_NumPositions, &CWheelLoad::ClearGoboLoad, 3},
        {p.Effect_HasWheel1, p.Effect_PositionsWheel1, &copy->EffectLoad_Wh1_NumPositions, &CWheelLoad::ClearEffectLoad, 1},
        {p.Effect_HasWheel2, p.Effect_PositionsWheel2, &copy->EffectLoad_Wh2_NumPositions, &CWheelLoad::ClearEffectLoad, 2},
        {p.Effect_HasWheel3, p.Effect_PositionsWheel3, &copy->EffectLoad_Wh3_NumPositions, &CWheelLoad::ClearEffectLoad, 3},
    };
    // A wheel the new fixture has takes that fixture's count and keeps the copied items: a wheel
    // with 6 items becomes 8 positions with those items still in place. A wheel it lacks gets
    // count 0 and its items are cleared, so none of them stay in the copy unseen.
    for (const Wheel& w : wheels) {
        if (w.has) {
            *w.count = w.positions;
        } else {
            *w.count = 0;
            ((*copy).*w.clear)(w.number);
        }
    }
    return CommandHistory::ExecuteCommand(std::make_shared<CmdCopyLoad>(copy));
}
