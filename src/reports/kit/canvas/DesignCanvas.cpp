#include "reports/kit/canvas/DesignCanvas.h"

#include "platform/FwText.h"
#include "platform/MeasureGraphics.h"
#include "platform/OrvException.h"
#include "platform/Prompts.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintStyle.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/kit/styles/StyleDictionary.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace PAF_PrintKit {

namespace {

// Bands are drawn this far apart on the canvas.
constexpr double kBandGap = 10;
// The histories keep this many entries; one more is dropped from the front.
constexpr size_t kHistoryEntries = 26;

int64_t alignmentCode(const QString& align)
{
    if (fw::TextEquals(align, QStringLiteral("Left")))
        return 1;
    if (fw::TextEquals(align, QStringLiteral("Center")))
        return 2;
    if (fw::TextEquals(align, QStringLiteral("Right")))
        return 3;
    if (fw::TextEquals(align, QStringLiteral("Justify")))
        return 4;
    return 0;
}

void appendBounded(ReportUndoList& list, std::shared_ptr<ReportUndo> entry)
{
    if (list.size() >= kHistoryEntries)
        list.erase(list.begin());
    list.push_back(std::move(entry));
}

QString stripTrailingDigits(QString base)
{
    while (!base.isEmpty() && base.back().isDigit())
        base.chop(1);
    return base;
}

} // namespace

DesignCanvas::DesignCanvas(QWidget* parent) : QWidget(parent), mMeasure(std::make_unique<MeasureGraphics>())
{
    setObjectName(QStringLiteral("Designer"));
    setAcceptDrops(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    mSelectionTimer = new QTimer(this);
    mSelectionTimer->setSingleShot(true);
    mSelectionTimer->setInterval(0);
    connect(mSelectionTimer, &QTimer::timeout, this, [this] {
        if (!maroSelected.empty())
            RaiseSelectionChanged();
    });
}

DesignCanvas::~DesignCanvas() = default;

MeasureGraphics& DesignCanvas::Measure() { return *mMeasure; }

void DesignCanvas::ScrollbarValueChanged()
{
    const auto value = [this](const QString& name) {
        const QScrollBar* bar = name.isEmpty() ? nullptr : window()->findChild<QScrollBar*>(name);
        return bar ? int64_t(bar->value()) : int64_t(0);
    };
    iPageXOffset = -value(HScrollBarName);
    yOrigin = -value(VScrollBarName);
    Invalidate(false);
}

void DesignCanvas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Initialized = true;
}

// ---- page ------------------------------------------------------------------------

void DesignCanvas::Reset(double pageWidth, double pageHeight, double left, double right, double top, double bottom)
{
    mdPageWidth = pageWidth;
    mdPageHeight = pageHeight;
    mdLeftMargin = left;
    mdRightMargin = right;
    mdTopMargin = top;
    mdBottomMargin = bottom;
    FollowPageChange();
}

void DesignCanvas::SetNewPageSize(double width, double height, bool noUndo)
{
    if (!noUndo)
        UndoAdd(mStrings::Page_Size());
    mdPageWidth = width;
    mdPageHeight = height;
    FollowPageChange();
}

void DesignCanvas::SetMargins(double left, double right, double top, double bottom, bool noUndo)
{
    if (!noUndo)
        UndoAdd(mStrings::Margins());
    mdLeftMargin = left;
    mdRightMargin = right;
    mdTopMargin = top;
    mdBottomMargin = bottom;
    FollowPageChange();
}

void DesignCanvas::FollowPageChange()
{
    for (const auto& band : aroBands)
        if (band)
            band->Width = mdPageWidth;
    FindOrphanedItems(mStrings::Items_have_been_moved_to());
    RaiseSelectionChanged();
    Invalidate(false);
}

bool DesignCanvas::FindOrphanedItems(const QString& message)
{
    bool moved = false;
    for (const auto& band : aroBands) {
        if (!band || !band->Items())
            continue;
        for (const auto& item : *band->Items()) {
            if (!item)
                continue;
            if (auto* line = dynamic_cast<PrintLine*>(item.get())) {
                // A line is held by its two end points.
                for (double* x : {&line->Left, &line->X2}) {
                    const double fixed = std::clamp(*x, 0.0, std::max(0.0, band->Width));
                    moved |= fixed != *x;
                    *x = fixed;
                }
                for (double* y : {&line->Top, &line->Y2}) {
                    const double fixed = std::clamp(*y, 0.0, std::max(0.0, band->Height));
                    moved |= fixed != *y;
                    *y = fixed;
                }
                continue;
            }
            const double left = std::max(0.0, std::min(item->Left, band->Width - item->Width));
            const double top = std::max(0.0, std::min(item->Top, band->Height - item->Height));
            if (left != item->Left || top != item->Top) {
                item->Left = left;
                item->Top = top;
                moved = true;
            }
        }
    }
    if (moved) {
        Prompts::instance().MsgBox(message);
        Invalidate(false);
    }
    return moved;
}

void DesignCanvas::Invalidate(bool) { update(); }

// ---- names -----------------------------------------------------------------------

bool DesignCanvas::IsUniqueName(const PrintItem* item, const QString& name) const
{
    for (const auto& band : aroBands) {
        if (!band || !band->Items())
            continue;
        for (const auto& other : *band->Items())
            if (other && other.get() != item && fw::TextEquals(other->UID(), name))
                return false;
    }
    return true;
}

QString DesignCanvas::GetUniqueName(const PrintItem* item, const QString& baseName) const
{
    const QString base = stripTrailingDigits(baseName);
    for (int64_t n = 1;; ++n) {
        const QString name = base + QString::number(n);
        if (IsUniqueName(item, name))
            return name;
    }
}

// ---- history ---------------------------------------------------------------------

std::shared_ptr<ReportUndo> DesignCanvas::UndoSetup() const
{
    auto entry = std::make_shared<ReportUndo>();
    for (const auto& band : aroBands)
        if (band)
            entry->Bands.push_back(band->Clone());
    if (oDBWrapper && oDBWrapper->oDBInfo)
        for (const auto& condition : oDBWrapper->oDBInfo->aroQueryConditions)
            if (condition)
                entry->QueryConditions.push_back(condition->Clone());
    entry->PageWidth = mdPageWidth;
    entry->PageHeight = mdPageHeight;
    entry->LeftMargin = mdLeftMargin;
    entry->RightMargin = mdRightMargin;
    entry->TopMargin = mdTopMargin;
    entry->BottomMargin = mdBottomMargin;
    return entry;
}

void DesignCanvas::UndoAdd(const QString& action)
{
    // A new edit starts a new line of history: what was undone cannot come back.
    aroRedo.clear();
    auto entry = UndoSetup();
    entry->Action = action;
    UndoAdd(std::move(entry));
}

void DesignCanvas::UndoAdd(std::shared_ptr<ReportUndo> entry)
{
    appendBounded(aroUndo, std::move(entry));
    RaiseUndoChanged();
}

void DesignCanvas::RedoAdd(std::shared_ptr<ReportUndo> entry)
{
    appendBounded(aroRedo, std::move(entry));
    RaiseUndoChanged();
}

void DesignCanvas::RestoreUndo(const ReportUndo& entry)
{
    aroBands.clear();
    for (const auto& band : entry.Bands)
        if (band)
            aroBands.push_back(band->Clone());
    // The selection named objects of the layout just replaced.
    maroSelected.clear();
    if (oDBWrapper && oDBWrapper->oDBInfo) {
        auto& conditions = oDBWrapper->oDBInfo->aroQueryConditions;
        conditions.clear();
        for (const auto& condition : entry.QueryConditions)
            if (condition)
                conditions.push_back(condition->Clone());
    }
    SetNewPageSize(entry.PageWidth, entry.PageHeight, true);
    SetMargins(entry.LeftMargin, entry.RightMargin, entry.TopMargin, entry.BottomMargin, true);
    Invalidate(false);
}

void DesignCanvas::RaiseUndoChanged()
{
    if (UndoChanged)
        UndoChanged();
}

// ---- selection -------------------------------------------------------------------

bool DesignCanvas::IsSelected(const PrintItem* item) const
{
    return std::any_of(maroSelected.begin(), maroSelected.end(), [item](const auto& s) { return s.get() == item; });
}

void DesignCanvas::SelectItems(const ItemList& items)
{
    maroSelected.clear();
    for (const auto& item : items)
        if (item && !IsSelected(item.get()))
            maroSelected.push_back(item);
    RaiseSelectionChanged();
    Invalidate(false);
}

void DesignCanvas::RaiseSelectionChanged()
{
    if (SelectionChanged) {
        const ItemList selected = maroSelected;
        SelectionChanged(selected);
    }
}

void DesignCanvas::RefreshPList() { RaiseSelectionChanged(); }

void DesignCanvas::PListChanged() { mSelectionTimer->start(); }

void DesignCanvas::DeleteSelection()
{
    std::shared_ptr<PrintBand> lastBand;
    for (const auto& item : maroSelected) {
        if (!item || dynamic_cast<PrintBand*>(item.get()))
            continue;
        const auto band = BandOf(item.get());
        if (!band)
            continue;
        ItemList& items = *band->Items();
        items.erase(std::remove(items.begin(), items.end(), item), items.end());
        lastBand = band;
    }
    maroSelected.erase(std::remove_if(maroSelected.begin(), maroSelected.end(),
                                      [](const auto& item) { return !dynamic_cast<PrintBand*>(item.get()); }),
                       maroSelected.end());
    RaiseSelectionChanged();
    if (lastBand && BandObjectsUpdated)
        BandObjectsUpdated(lastBand);
    Invalidate(false);
}

// ---- bands -----------------------------------------------------------------------

std::shared_ptr<PrintBand> DesignCanvas::FindBand(const QString& bandType) const
{
    for (const auto& band : aroBands)
        if (band && fw::TextEquals(band->BandType, bandType))
            return band;
    return nullptr;
}

std::shared_ptr<PrintBand> DesignCanvas::BandOf(const PrintItem* item) const
{
    for (const auto& band : aroBands) {
        if (!band || !band->Items())
            continue;
        for (const auto& other : *band->Items())
            if (other.get() == item)
                return band;
    }
    return nullptr;
}

int64_t DesignCanvas::InBandIndex(int64_t y) const
{
    // The band under y is the last one that starts above it, so a hidden band
    // that reaches into the next never takes that band's drops.
    int64_t index = -1;
    for (size_t i = 0; i < aroBands.size(); ++i)
        if (aroBands[i] && double(y) >= aroBands[i]->Top + kBandGap * double(i))
            index = int64_t(i);
    if (index < 0)
        return -1;
    const auto& band = aroBands[size_t(index)];
    if (size_t(index) == aroBands.size() - 1 && double(y) >= band->Top + kBandGap * double(index) + band->Height + kBandGap)
        return -1;
    return index;
}

// ---- new items -------------------------------------------------------------------

void DesignCanvas::ApplyDefaultStyle(PrintText& item) const
{
    StyleDictionary* styles = dStyles();
    std::shared_ptr<PrintStyle> style = styles ? styles->Value(QStringLiteral("DefaultStyle")) : nullptr;
    if (!style)
        style = NewDefaultStyle();
    item.TextFont = style->TextFont;
    item.TextSize = style->TextSize;
    item.Bold = style->Bold;
    item.Italic = style->Italic;
    item.Underline = style->Underline;
    item.Alignment = alignmentCode(style->TextAlign);
    item.ForeColor = style->TextColor;
    item.FillColor = style->FillColor;
    item.DorizaStyle = style->Name.isEmpty() ? QStringLiteral("DefaultStyle") : style->Name;
}

void DesignCanvas::SizeTextItem(PrintText& item)
{
    MeasureGraphics& g = Measure();
    g.TextFont(item.TextFont);
    g.TextSize(double(item.TextSize));
    g.Bold(item.Bold);
    g.Italic(item.Italic);
    item.Width = std::floor(g.TextWidth(item.Data)) + 6;
    item.Height = std::ceil(g.TextHeight());
}

std::shared_ptr<PrintItem> DesignCanvas::MakeText() const
{
    auto text = std::make_shared<PrintText>();
    ApplyDefaultStyle(*text);
    text->Data = QStringLiteral("New Text Item");
    return text;
}

std::shared_ptr<PrintItem> DesignCanvas::MakePicture() const
{
    auto image = std::make_shared<PrintImage>();
    image->Width = 50;
    image->Height = 25;
    return image;
}

std::shared_ptr<PrintItem> DesignCanvas::MakeLine() const
{
    auto line = std::make_shared<PrintLine>();
    line->PrintItem::Width = 50;
    line->PrintItem::Height = 0;
    return line;
}

std::shared_ptr<PrintItem> DesignCanvas::MakeRect() const
{
    auto rect = std::make_shared<PrintRect>();
    rect->Width = rect->Height = 16;
    return rect;
}

std::shared_ptr<PrintItem> DesignCanvas::MakeOval() const
{
    auto oval = std::make_shared<PrintOval>();
    oval->Width = oval->Height = 16;
    return oval;
}

std::shared_ptr<PrintItem> DesignCanvas::MakeBarcode() const
{
    auto barcode = std::make_shared<PrintBarcode>();
    barcode->BarcodeText = QStringLiteral("123456");
    barcode->Width = 85;
    barcode->Height = 40;
    return barcode;
}

std::shared_ptr<PrintItem> DesignCanvas::MakeField(const QString& fullName) const
{
    auto field = std::make_shared<PrintField>();
    ApplyDefaultStyle(*field);
    field->FieldName = fullName;
    field->Data = fullName;
    if (oDBWrapper && fw::TextEquals(oDBWrapper->GetDBMSDataType(fullName), QStringLiteral("BOOLEAN")))
        field->Type = PrintField::FieldType::Checkbox;
    return field;
}

std::optional<DesignCanvas::Placement> DesignCanvas::DefaultPlace() const
{
    auto body = FindBand(QStringLiteral("Body"));
    if (!body)
        throw NilObjectException(QStringLiteral("PAF_PrintKit.DesignCanvas: the layout has no Body band"));
    return Placement{body, 5, 5, false};
}

std::optional<DesignCanvas::Placement> DesignCanvas::PlaceAt(int64_t x, int64_t y, bool keepSelection) const
{
    const int64_t index = InBandIndex(y);
    if (index < 0)
        return std::nullopt;
    const auto& band = aroBands[size_t(index)];
    return Placement{band, double(x) - band->Left, double(y) - band->Top - kBandGap * double(index), keepSelection};
}

void DesignCanvas::Insert(const std::shared_ptr<PrintItem>& item, const Placement& place, const QString& action,
                          const QString& baseName)
{
    UndoAdd(action);
    if (auto* text = dynamic_cast<PrintText*>(item.get()))
        SizeTextItem(*text);
    const double width = item->Width, height = item->Height;
    item->Left = place.left;
    item->Top = place.top;
    if (auto* line = dynamic_cast<PrintLine*>(item.get())) {
        line->X2 = place.left + width;
        line->Y2 = place.top + height;
    }
    item->SetUIDUnchecked(GetUniqueName(item.get(), baseName));
    if (!place.band->Items())
        place.band->SetItems(std::make_shared<ItemList>());
    place.band->Items()->push_back(item);
    if (!place.keepSelection)
        maroSelected.clear();
    maroSelected.push_back(item);
    const QString message = mStrings::Item_extended_beyond_the() + QLatin1Char('\n') + mStrings::It_has_been_confined_to();
    FindOrphanedItems(message);
    RaiseSelectionChanged();
    if (BandObjectsUpdated)
        BandObjectsUpdated(place.band);
    Invalidate(false);
}

void DesignCanvas::AddText() { Insert(MakeText(), *DefaultPlace(), mStrings::Add_Text(), QStringLiteral("Text")); }
void DesignCanvas::AddPicture() { Insert(MakePicture(), *DefaultPlace(), mStrings::Add_Picture(), QStringLiteral("Image")); }
void DesignCanvas::AddLine() { Insert(MakeLine(), *DefaultPlace(), mStrings::Add_Line(), QStringLiteral("Line")); }
void DesignCanvas::AddRect() { Insert(MakeRect(), *DefaultPlace(), mStrings::Add_Rect(), QStringLiteral("Rect")); }
void DesignCanvas::AddOval() { Insert(MakeOval(), *DefaultPlace(), mStrings::Add_Oval(), QStringLiteral("Oval")); }
void DesignCanvas::AddBarcode()
{
    Insert(MakeBarcode(), *DefaultPlace(), mDesignerStrings::Add_Barcode(), QStringLiteral("Barcode"));
}
void DesignCanvas::AddField(const QString& fullName)
{
    Insert(MakeField(fullName), *DefaultPlace(), mStrings::Add_Field(), fullName);
}

void DesignCanvas::AddText(int64_t x, int64_t y)
{
    if (const auto place = PlaceAt(x, y, true))
        Insert(MakeText(), *place, mStrings::Add_Text(), QStringLiteral("Text"));
}
void DesignCanvas::AddPicture(int64_t x, int64_t y)
{
    if (const auto place = PlaceAt(x, y, false))
        Insert(MakePicture(), *place, mStrings::Add_Picture(), QStringLiteral("Image"));
}
void DesignCanvas::AddLine(int64_t x, int64_t y)
{
    if (const auto place = PlaceAt(x, y, true))
        Insert(MakeLine(), *place, mStrings::Add_Line(), QStringLiteral("Line"));
}
void DesignCanvas::AddRect(int64_t x, int64_t y)
{
    if (const auto place = PlaceAt(x, y, true))
        Insert(MakeRect(), *place, mStrings::Add_Rect(), QStringLiteral("Rect"));
}
void DesignCanvas::AddOval(int64_t x, int64_t y)
{
    if (const auto place = PlaceAt(x, y, true))
        Insert(MakeOval(), *place, mStrings::Add_Oval(), QStringLiteral("Oval"));
}
void DesignCanvas::AddBarcode(int64_t x, int64_t y)
{
    if (const auto place = PlaceAt(x, y, true))
        Insert(MakeBarcode(), *place, mDesignerStrings::Add_Barcode(), QStringLiteral("Barcode"));
}
void DesignCanvas::AddField(int64_t x, int64_t y, const QString& fullName)
{
    if (const auto place = PlaceAt(x, y, false))
        Insert(MakeField(fullName), *place, mStrings::Add_Field(), fullName);
}

void DesignCanvas::AddConstant(int64_t x, int64_t y, const QString& constantName)
{
    const auto place = PlaceAt(x, y, false);
    if (!place)
        return;
    auto constant = std::make_shared<PrintConstant>();
    ApplyDefaultStyle(*constant);
    constant->ConstantKey = constantName;
    constant->Data = constantName;
    Insert(constant, *place, mStrings::Add_Constant(), mStrings::Constants() + constantName);
}

void DesignCanvas::AddHTMLLinks()
{
    const auto header = FindBand(QStringLiteral("Header"));
    if (!header)
        return;
    maroSelected.clear();
    if (!header->Items())
        header->SetItems(std::make_shared<ItemList>());
    double left = header->Width - 140;
    double top = 0;
    for (const char* data : {"LINK_Prev", "LINK_Next"}) {
        auto link = std::make_shared<PrintText>();
        ApplyDefaultStyle(*link);
        link->Data = QString::fromLatin1(data);
        link->SetUIDUnchecked(GetUniqueName(link.get(), QStringLiteral("Text")));
        link->Left = left;
        link->Top = top;
        link->Width = 65;
        link->Height = 14;
        header->Items()->push_back(link);
        maroSelected.push_back(link);
        left += 65 + 10;
    }
    Invalidate(false);
}

void DesignCanvas::DropText(int64_t dropLeft, int64_t dropTop, const QString& text)
{
    const int64_t x = dropLeft - iPageXOffset;
    const int64_t y = int64_t(double(dropTop) - 20 + std::abs(double(yOrigin)));
    maroSelected.clear();
    if (text.isEmpty())
        return;
    if (text.contains(QStringLiteral(": "))) {
        const QStringList parts = text.split(QStringLiteral(": "));
        if (parts.size() != 2)
            return;
        AddConstant(x, y, parts[0]);
    } else if (fw::TextEquals(text, mStrings::New_Text()))
        AddText(x, y);
    else if (fw::TextEquals(text, mStrings::New_Image()))
        AddPicture(x, y);
    else if (fw::TextEquals(text, mStrings::New_Rect()))
        AddRect(x, y);
    else if (fw::TextEquals(text, mStrings::New_Oval()))
        AddOval(x, y);
    else if (fw::TextEquals(text, mStrings::New_Line()))
        AddLine(x, y);
    else if (fw::TextEquals(text, mDesignerStrings::New_Barcode()))
        AddBarcode(x, y);
    else
        AddField(x, y, text);
    setFocus(Qt::OtherFocusReason);
    RaiseSelectionChanged();
}

// ---- data ------------------------------------------------------------------------

void DesignCanvas::UpdateStyles()
{
    StyleDictionary* styles = dStyles();
    std::shared_ptr<PrintStyle> fallback = styles ? styles->Value(QStringLiteral("DefaultStyle")) : nullptr;
    if (!fallback)
        fallback = NewDefaultStyle();
    const auto known = [styles](const QString& name) { return styles && styles->HasKey(name); };
    for (const auto& band : aroBands) {
        if (!band || !band->Items())
            continue;
        for (const auto& item : *band->Items()) {
            if (auto* text = dynamic_cast<PrintText*>(item.get())) {
                if (!known(text->DorizaStyle))
                    ApplyDefaultStyle(*text);
            } else if (auto* rect = dynamic_cast<PrintRect*>(item.get())) {
                if (!known(rect->DorizaStyle)) {
                    rect->DorizaStyle = QStringLiteral("DefaultStyle");
                    rect->FillColor = fallback->FillColor;
                    rect->LineColor = fallback->LineColor;
                    rect->LineWidth = fallback->LineWidth;
                }
            } else if (auto* oval = dynamic_cast<PrintOval*>(item.get())) {
                if (!known(oval->DorizaStyle)) {
                    oval->DorizaStyle = QStringLiteral("DefaultStyle");
                    oval->FillColor = fallback->FillColor;
                    oval->LineColor = fallback->LineColor;
                    oval->LineWidth = fallback->LineWidth;
                }
            }
        }
    }
}

QString DesignCanvas::UpdateSQL() const
{
    // Without a data source there is no query to show; the writer stores an empty text.
    if (!oDBWrapper || !oDBWrapper->oDBInfo)
        return QString();
    return oDBWrapper->oDBInfo->UpdateSQL(aroBands);
}

QStringList DesignCanvas::ReportFields() const
{
    QStringList fields;
    for (const auto& band : aroBands) {
        if (!band || !band->Items())
            continue;
        for (const auto& item : *band->Items())
            if (const auto* field = dynamic_cast<const PrintField*>(item.get()))
                fields << field->FieldName;
    }
    return fields;
}

void DesignCanvas::ShowBandEditor()
{
    PrintBand::SortBandsByTop(aroBands);
    std::optional<BandList> answer;
    if (BandEditor) {
        answer = BandEditor(aroBands);
    } else {
        QVariantList args;
        const QVariant result = ReportKitDialogs::Open(QStringLiteral("winBandEditor"), window(), args);
        if (result.canConvert<BandList>())
            answer = result.value<BandList>();
    }
    if (!answer)
        return;
    UndoAdd(mStrings::Add_Bands());
    aroBands = *answer;
    Invalidate(false);
}

// ---- Qt --------------------------------------------------------------------------

void DesignCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.translate(double(iPageXOffset), -double(std::abs(yOrigin)));
    for (size_t i = 0; i < aroBands.size(); ++i) {
        const auto& band = aroBands[i];
        if (!band || (!band->Visible && !mbShowInvisibleItems))
            continue;
        const QRectF area(band->Left, band->Top + kBandGap * double(i), band->Width, band->Height);
        p.fillRect(area, Qt::white);
        p.setPen(QPen(Qt::gray, 0, Qt::DashLine));
        p.drawRect(area);
        p.setPen(Qt::darkGray);
        p.drawText(area.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignBottom, band->BandType);
        if (!band->Items())
            continue;
        for (const auto& item : *band->Items()) {
            if (!item || (!item->Visible && !mbShowInvisibleItems))
                continue;
            const QRectF box(area.left() + item->Left, area.top() + item->Top, item->Width, item->Height);
            p.setPen(IsSelected(item.get()) ? QPen(Qt::blue, 1) : QPen(Qt::lightGray, 0, Qt::DotLine));
            if (mbShowBoundaries || IsSelected(item.get()))
                p.drawRect(box);
            p.setPen(Qt::black);
            if (const auto* text = dynamic_cast<const PrintText*>(item.get()))
                p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text->Data);
        }
    }
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const int64_t x = int64_t(event->position().x()) - iPageXOffset;
    const int64_t y = int64_t(event->position().y()) + std::abs(yOrigin);
    if (MouseCoordinates)
        MouseCoordinates(x, y);
    const int64_t index = InBandIndex(y);
    if (index >= 0 && BandCoordinates) {
        const auto& band = aroBands[size_t(index)];
        BandCoordinates(band->BandType, x - int64_t(band->Left), y - int64_t(band->Top) - int64_t(kBandGap) * index);
    }
}

void DesignCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText() || event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void DesignCanvas::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void DesignCanvas::dropEvent(QDropEvent* event)
{
    const int64_t left = int64_t(event->position().x());
    const int64_t top = int64_t(event->position().y());
    const QMimeData* data = event->mimeData();
    if (data->hasText()) {
        DropText(left, top, data->text());
    } else if (data->hasUrls() && !data->urls().isEmpty() && data->urls().first().isLocalFile()) {
        // A picture file: an image item named after the file.
        const QString path = data->urls().first().toLocalFile();
        const auto place = PlaceAt(left - iPageXOffset, int64_t(double(top) - 20 + std::abs(double(yOrigin))), false);
        if (place) {
            auto image = std::make_shared<PrintImage>();
            image->Width = 50;
            image->Height = 25;
            image->Name = QFileInfo(path).completeBaseName();
            Insert(image, *place, mStrings::Add_Picture(), QStringLiteral("Image"));
        }
    }
    event->acceptProposedAction();
}

} // namespace PAF_PrintKit
