// DesignerCC: the control, its children, the new-report template, the page and the title.
#include "reports/kit/designer/DesignerCC.h"

#include "platform/text/FwText.h"
#include "platform/graphics/MeasureGraphics.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/IDesignerLink.h"
#include "reports/kit/designer/IPageSetup.h"
#include "reports/kit/designer/ccPAF_Scroller.h"
#include "reports/kit/dialogs/imSplitter.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/propertylist/PAF_PropertyListCC.h"

#include <QResizeEvent>

#include <cmath>

using PAF_PrintKit::DesignCanvas;
using PAF_PrintKit::PrintBand;
using PAF_PrintKit::PrintText;

// The data source asks the designer through this link, which it holds weakly:
// a schema read after the control is gone asks nobody.
class DesignerCC::Link : public PAF_DatabaseKit::IDesignerLink {
public:
    explicit Link(DesignerCC* owner) : mOwner(owner) {}
    bool TableViewAddIsOkay(const QString& name) override { return mOwner->TableViewAddIsOkay(name); }
    bool FieldAddIsOkay(const QString& table, const QString& field) override { return mOwner->FieldAddIsOkay(table, field); }
    void UpdateLoadStatus(const QString& text) override { mOwner->UpdateLoadStatus(text); }

private:
    // A plain pointer to the control. Whoever locks the weak link must let go of it before the
    // control is destroyed, or these calls reach a dead object.
    DesignerCC* mOwner;
};

namespace {

// Sizes are in points, 72 to the inch as in ResizePage: 612 by 792 is 8.5 by 11 inches. The band
// width below is written out as 612 - 36 - 36 = 540 and must be changed along with the page width
// or a side margin.
constexpr double kDefaultPageWidth = 612;
constexpr double kDefaultPageHeight = 792;
constexpr double kDefaultLeftMargin = 36;
constexpr double kDefaultRightMargin = 36;
constexpr double kDefaultTopMargin = 72;
constexpr double kDefaultBottomMargin = 36;
// The default page less its left and right margins.
constexpr double kDefaultBandWidth = 540;

} // namespace

// Builds the children, joins their callbacks to this control and calls Event_Open last, since that
// uses both the scroller and the property list. The children have this widget as parent, so Qt
// deletes them.
DesignerCC::DesignerCC(QWidget* parent) : QWidget(parent), mLink(std::make_shared<Link>(this))
{
    setObjectName(QStringLiteral("DesignerCC"));
    resize(860, 600);
    setFocusPolicy(Qt::NoFocus);

    mPList = new PAF_PropertyListCC(this);
    mPList->setGeometry(632, 0, 228, 600);
    mPList->PropertyChanged = [this](PAF_PropertyListCC*, const QString& name) { PList_PropertyChanged(name); };

    mScroller = new ccPAF_Scroller(this);
    mScroller->setGeometry(0, 0, 620, 600);
    // The forwarders test the outer callback when they run, so a host may set or clear it later.
    mScroller->UndoChanged = [this] {
        if (UndoChanged)
            UndoChanged();
    };
    mScroller->MouseCoordinates = [this](int64_t x, int64_t y) {
        if (MouseCoordinates)
            MouseCoordinates(x, y);
    };
    mScroller->BandCoordinates = [this](const QString& type, int64_t x, int64_t y) {
        if (BandCoordinates)
            BandCoordinates(type, x, y);
    };
    mScroller->PerformUpdateToolbar = [this] { RaiseToolbar(); };

    mSplitter = new imSplitter(this);
    mSplitter->setObjectName(QStringLiteral("imSplitter1"));
    mSplitter->setGeometry(621, 0, 10, 600);
    mSplitter->DockBefore = mSplitter->DockAfter = true;
    mSplitter->DockBeforeSize = mSplitter->DockAfterSize = 40;
    mSplitter->DoubleClickAction = 0;
    // Assigned before Event_Open is called below. The minimum areas equal the starting widths of
    // the two panes, 620 and 228.
    mSplitter->Open = [this](imSplitter* splitter) {
        splitter->AddControl(mScroller, true);
        splitter->AddControl(mPList, false);
        splitter->MinBeforeArea(620);
        splitter->MinAfterArea(228);
    };
    mSplitter->Event_Open();
    setTabOrder(mPList, mScroller);
    setTabOrder(mScroller, mSplitter);

    Event_Open();
}

// Qt deletes the child widgets after the members of this class are gone. These callbacks capture
// this, so they are cleared first; a late call would touch destroyed members.
DesignerCC::~DesignerCC()
{
    mScroller->UndoChanged = nullptr;
    mScroller->MouseCoordinates = nullptr;
    mScroller->BandCoordinates = nullptr;
    mScroller->PerformUpdateToolbar = nullptr;
}

void DesignerCC::Event_Open()
{
    // The list is joined to the scroller before Init, which fills the canvas and adds the first
    // undo entry.
    mScroller->oPropertyList = mPList;
    mPList->ParentContainer = this;
    Init();
}

std::weak_ptr<PAF_DatabaseKit::IDesignerLink> DesignerCC::DesignerLink() const { return mLink; }

DesignCanvas* DesignerCC::GetDesigner() const { return mScroller->Designer(); }

PAF_PrintKit::BandList& DesignerCC::Bands() { return GetDesigner()->aroBands; }

void DesignerCC::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Scroller grows with the control; the splitter and the list keep to the right edge.
    const int w = width(), h = height();
    // The list keeps its width and the rest follows from it: with a width of 860 and a list of 228
    // the splitter starts at 621 and the scroller is 620 wide, as in the constructor. On a very
    // narrow control the scroller's width would turn negative, hence the max with 0.
    const int listWidth = mPList->width();
    mPList->setGeometry(w - listWidth, 0, listWidth, h);
    mSplitter->setGeometry(w - listWidth - 11, 0, mSplitter->width(), h);
    mScroller->setGeometry(0, 0, std::max(0, w - listWidth - 12), h);
}

void DesignerCC::PList_PropertyChanged(const QString&)
{
    mScroller->RefreshDesignerObjects();
    GetDesigner()->PListChanged();
}

void DesignerCC::AddHTMLLinks() { GetDesigner()->AddHTMLLinks(); }

void DesignerCC::RaiseToolbar()
{
    if (PerformUpdateToolbar)
        PerformUpdateToolbar();
}

// ---- new report ------------------------------------------------------------------

void DesignerCC::Reset()
{
    DesignCanvas* canvas = GetDesigner();
    canvas->ReplaceBands({});
    // Undo entries of the old report would otherwise bring back the bands just dropped.
    ClearHistories();
    canvas->Reset(kDefaultPageWidth, kDefaultPageHeight, kDefaultLeftMargin, kDefaultRightMargin, kDefaultTopMargin,
                  kDefaultBottomMargin);
    canvas->Invalidate(false);
}

void DesignerCC::ClearHistories() { GetDesigner()->ClearUndoHistory(); }

void DesignerCC::Init()
{
    Reset();
    DesignCanvas* canvas = GetDesigner();
    struct BandSpec {
        const char* type;
        double top, height;
        bool borderTop, borderBottom, visible;
    };
    // Columns are type, top, height, top border, bottom border and visible. The order matters:
    // header and footer are picked below as entries 1 and 3, so a band added before them shifts
    // both.
    const BandSpec specs[] = {{"ReportHeader", 18, 60, false, false, false},
                              {"Header", 48, 60, false, true, true},
                              {"Body", 128, 50, false, false, true},
                              {"Footer", 158, 27, true, false, true},
                              {"ReportFooter", 188, 27, false, false, false}};
    for (const BandSpec& spec : specs) {
        auto band = std::make_shared<PrintBand>();
        band->Top = spec.top;
        band->Left = 0;
        band->Width = kDefaultBandWidth;
        band->Height = spec.height;
        band->BandType = QString::fromLatin1(spec.type);
        band->BorderTop = spec.borderTop;
        band->BorderBottom = spec.borderBottom;
        band->Visible = spec.visible;
        band->Index = 0;
        canvas->aroBands.push_back(band);
    }
    if (oDBWrapper) {
        const auto header = canvas->aroBands[1];
        const auto footer = canvas->aroBands[3];
        // The footer items are measured as they stand new, 100 wide.
        MeasureGraphics& g = canvas->Measure();

        auto title = std::make_shared<PrintText>();
        // The default style comes first, so the size, weight and alignment set after it stand.
        canvas->ApplyDefaultStyle(*title);
        title->Top = 0;
        title->TextSize = 16;
        title->Bold = true;
        title->Alignment = 2;
        title->Data = QStringLiteral("Report Title");
        title->SetUIDUnchecked(canvas->GetUniqueName(title.get(), QStringLiteral("Text")));
        title->Left = 0;
        title->Width = kDefaultBandWidth;
        title->Height = 18;
        header->AppendItem(title);

        auto printed = std::make_shared<PrintText>();
        canvas->ApplyDefaultStyle(*printed);
        printed->Data = QStringLiteral("Printed: //");
        printed->Format = QStringLiteral("TS_DorizAhort");
        printed->SetUIDUnchecked(canvas->GetUniqueName(printed.get(), QStringLiteral("Text")));
        printed->Height = double(printed->CalcHeight(g));
        // The width is measured on the pattern text as it stands here, and the extra 200 leaves
        // room for a longer printed one.
        printed->Width = double(printed->CalcWidth(g)) + 200;
        printed->Left = 0;
        printed->Top = 0;
        footer->AppendItem(printed);

        auto pages = std::make_shared<PrintText>();
        canvas->ApplyDefaultStyle(*pages);
        pages->Alignment = 3;
        pages->Data = QStringLiteral("Page #### of %%%%");
        pages->SetUIDUnchecked(canvas->GetUniqueName(pages.get(), QStringLiteral("Text")));
        pages->Height = double(pages->CalcHeight(g));
        pages->Width = double(pages->CalcWidth(g)) + 100;
        // Needs the final width: a measured width of 90 gives 190, so Left is 540 - 190 - 1 = 349
        // and the item ends one point before the band's right edge.
        pages->Left = footer->Width - pages->Width - 1;
        pages->Top = 0;
        footer->AppendItem(pages);
    }
    canvas->Invalidate(false);
    // Added after the bands are complete, so that the entry covers them. HasUnsavedEdits compares
    // with this exact text.
    canvas->UndoAdd(QStringLiteral("Initial State"));
    RaiseToolbar();
}

// ---- page and title --------------------------------------------------------------

void DesignerCC::PrinterSetup(std::shared_ptr<IPageSetup> setup)
{
    mPrinterSetup = std::move(setup);
    ResizePage();
}

void DesignerCC::ResizePage()
{
    DesignCanvas* canvas = GetDesigner();
    // Without a setup the margins too go back to the defaults; with one, just the page size is
    // passed on.
    if (!mPrinterSetup) {
        canvas->Reset(kDefaultPageWidth, kDefaultPageHeight, kDefaultLeftMargin, kDefaultRightMargin, kDefaultTopMargin,
                      kDefaultBottomMargin);
        return;
    }
    const double resolution = mPrinterSetup->HorizontalResolution();
    // A setup without a resolution cannot be scaled; the page stays as it is.
    if (!(resolution > 0))
        return;
    // Turns device units into points: at 300 per inch the scale is 300 / 72, so a width of 2550
    // becomes 612. The horizontal resolution serves for the height too.
    const double scale = resolution / 72.0;
    canvas->SetNewPageSize(mPrinterSetup->PageWidth() / scale, mPrinterSetup->PageHeight() / scale, false);
}

void DesignerCC::UpdateWindowTitle(const QString& reportName)
{
    QString title = QStringLiteral("Report Designer");
    if (oDBWrapper)
        title += QStringLiteral(" (") + oDBWrapper->Type + QStringLiteral(": ") + oDBWrapper->DatabaseName() + QLatin1Char(')');
    // A blank name adds nothing. With both parts the title reads like Report Designer (SQLite:
    // Sales) - Monthly.
    if (!reportName.trimmed().isEmpty())
        title += QStringLiteral(" - ") + reportName;
    if (TitleChange)
        TitleChange(title);
}

void DesignerCC::UpdateLoadStatus(const QString& status)
{
    if (LoadStatusUpdate)
        LoadStatusUpdate(status);
}

void DesignerCC::UpdateStyles()
{
    GetDesigner()->UpdateStyles();
    GetDesigner()->Invalidate(false);
}

QString DesignerCC::ReportName() const { return GetDesigner()->ReportName; }
bool DesignerCC::ShowBoundaries() const { return GetDesigner()->ShowBoundaries(); }
void DesignerCC::ShowBoundaries(bool show) { GetDesigner()->ShowBoundaries(show); }
bool DesignerCC::ShowInvisibleItems() const { return GetDesigner()->ShowInvisibleItems(); }
void DesignerCC::ShowInvisibleItems(bool show) { GetDesigner()->ShowInvisibleItems(show); }

// ---- history ---------------------------------------------------------------------

void DesignerCC::Undo()
{
    DesignCanvas* canvas = GetDesigner();
    if (canvas->aroUndo.empty())
        return;
    const auto entry = canvas->aroUndo.back();
    canvas->aroUndo.pop_back();
    // The present state must be taken before RestoreUndo overwrites it. It gets the same action
    // name, so the step keeps its label when it moves to the redo list.
    auto current = canvas->UndoSetup();
    current->Action = entry->Action;
    canvas->RedoAdd(std::move(current));
    canvas->RestoreUndo(*entry);
    mScroller->FollowRestoredBands();
}

void DesignerCC::Redo()
{
    DesignCanvas* canvas = GetDesigner();
    if (canvas->aroRedo.empty())
        return;
    // Mirror of Undo: the newest redo entry is at the back, and the present state goes to the undo
    // list under the same name before the entry is restored.
    const auto entry = canvas->aroRedo.back();
    canvas->aroRedo.pop_back();
    // Moving forward is no new edit: the rest of the redo history stays.
    auto current = canvas->UndoSetup();
    current->Action = entry->Action;
    canvas->UndoAdd(std::move(current));
    canvas->RestoreUndo(*entry);
    mScroller->FollowRestoredBands();
}

// The Initial State entry is no edit, so the count is one less than the size: 0 with that entry
// alone, -1 for an empty list. It is also the last index UndoText accepts.
int64_t DesignerCC::UndoCount() const { return int64_t(GetDesigner()->aroUndo.size()) - 1; }
// Read it as a last index too: -1 means nothing to redo and 0 means one entry.
int64_t DesignerCC::RedoCount() const { return int64_t(GetDesigner()->aroRedo.size()) - 1; }

QString DesignerCC::UndoText(int64_t index) const
{
    // Index 0 is the oldest entry; the one Undo takes next has the highest index.
    const auto& list = GetDesigner()->aroUndo;
    if (index < 0 || index >= int64_t(list.size()))
        throw OutOfBoundsException(QStringLiteral("DesignerCC.UndoText: %1").arg(index));
    return list[size_t(index)]->Action;
}

QString DesignerCC::RedoText(int64_t index) const
{
    const auto& list = GetDesigner()->aroRedo;
    if (index < 0 || index >= int64_t(list.size()))
        throw OutOfBoundsException(QStringLiteral("DesignerCC.RedoText: %1").arg(index));
    return list[size_t(index)]->Action;
}

bool DesignerCC::HasUnsavedEdits() const
{
    // Looks at the newest entry's label alone, so undoing back to the initial entry gives false,
    // as does an empty history.
    const auto& list = GetDesigner()->aroUndo;
    return !list.empty() && list.back()->Action != QLatin1String("Initial State");
}
