/*
 * Runs the designer's property list: painting lays out the rows, measures them and decides whether
 * the canvas must scroll, and a press is mapped back to a row index through the same row pitch.
 * That index, miCurrentRow, ties the inline field to its row, so a pending text is committed
 * before the index moves. Values leave through the row's own Update, after which the host may
 * replace Items; code that goes on after a write therefore holds its own pointer to the row or
 * reads Items again. mQuietHide tells a hide done by code from a real loss of focus, which commits
 * the text.
 */
#include "reports/kit/propertylist/PAF_PropertyListCC.h"

#include "platform/desktop/FwKey.h"
#include "platform/desktop/KeyboardState.h"
#include "platform/graphics/Appearance.h"
#include "platform/graphics/FwGraphics.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/graphics/QPainterGraphics.h"
#include "reports/kit/MenuTags.h"
#include "reports/kit/designer/DesignerCC.h"
#include "reports/kit/engine/ReportRKT.h"
#include "reports/kit/propertylist/winEditTextProperty.h"

#include <QApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

using namespace PAF_PropertyListKit;

namespace {

// Slot 0 is the header, so the row at index i is painted from 17 * (i + 1). Painting, hit testing
// and the placing of the inline field all rely on this, and DrawHeader has the matching heights
// written out as 15, 16 and 17.
constexpr int kRowPitch = 17;
constexpr int kScrollBarWidth = 15;
// The scroll bar waits this far beyond the right edge while the rows fit.
constexpr int kParkedGap = 12;
// The wait between leaving one inline field with Tab and opening the next, during which the list
// may be rebuilt.
constexpr int kTabFocusDelayMs = 50;

// One source shared by all lists, since the setter and ShiftKeyDown are static. Being a local
// static, it is built on first use.
std::function<bool()>& shiftSource()
{
    static std::function<bool()> source;
    return source;
}

// The canvas the header, rows and message are painted on.
class PropListCanvas : public QWidget {
public:
    explicit PropListCanvas(PAF_PropertyListCC* list) : QWidget(list), mList(list)
    {
        setObjectName(QStringLiteral("PropList"));
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPainterGraphics g(painter, font());
        mList->PropList_Paint(g);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint p = event->position().toPoint();
        mList->PropList_MouseDown(p.x(), p.y());
    }
    void wheelEvent(QWheelEvent* event) override
    {
        const QPoint p = event->position().toPoint();
        // Degrees of turn (15 a notch), one pixel each, downwards positive.
        mList->PropList_MouseWheel(p.x(), p.y(), -event->angleDelta().x() / 8, -event->angleDelta().y() / 8);
    }

private:
    PAF_PropertyListCC* mList;
};

// The moment in a date format of the report engine, so a menu sample is what
// a report prints.
QString dateSample(const QString& format, const QDateTime& now)
{
    // Built once, on the first sample, from a report with an empty band list, because only its
    // date formatting is needed.
    static const ReportRKT engine(nullptr, QJsonObject{{QStringLiteral("Bands"), QJsonArray()}});
    try {
        return engine.DateFormatLocale(format, now);
    } catch (const OrvException&) {
        // A sample the formatter cannot give leaves the braces empty; the
        // stored code is all that matters.
        return {};
    }
}

} // namespace

PAF_PropertyListCC::PAF_PropertyListCC(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PList"));
    setFocusPolicy(Qt::NoFocus);
    resize(200, 200);

    mPropList = new PropListCanvas(this);
    mPropList->setGeometry(0, 0, 200, 200);

    mScroll = new QScrollBar(Qt::Vertical, this);
    mScroll->setObjectName(QStringLiteral("sbVert"));
    // 212 is the parked position for the starting width: 200 plus the gap of 12.
    mScroll->setGeometry(212, 0, kScrollBarWidth, 200);
    mScroll->setRange(0, 100);
    mScroll->setValue(0);
    mScroll->setSingleStep(1);
    mScroll->setPageStep(20);
    mScroll->setTracking(true);
    // A click on the bar takes the keys from the window's other controls, so
    // the arrow keys then scroll the list.
    mScroll->setFocusPolicy(Qt::StrongFocus);
    // Any change of value, by the user or by code, scrolls the canvas through this one handler,
    // which is why code that must not scroll disables the bar or blocks its signals.
    connect(mScroll, &QScrollBar::valueChanged, this, [this] { sbVert_ValueChanged(); });

    mTextEntry = new QLineEdit(this);
    mTextEntry->setObjectName(QStringLiteral("TextEntry"));
    mTextEntry->setGeometry(0, -34, 80, 22);
    QFont entryFont = QApplication::font();
    entryFont.setPointSize(10);
    mTextEntry->setFont(entryFont);
    mTextEntry->setFrame(true);
    mTextEntry->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette entryColours = mTextEntry->palette();
    entryColours.setColor(QPalette::Base, Qt::white);
    entryColours.setColor(QPalette::Text, Qt::black);
    mTextEntry->setPalette(entryColours);
    mTextEntry->hide();
    mTextEntry->installEventFilter(this);

    // Open cannot have been set by the host yet, so during construction this only builds the date
    // menu.
    Event_Open();
}

PAF_PropertyListCC::~PAF_PropertyListCC()
{
    // Hiding the field on destruction must not write into rows of a closing designer.
    mQuietHide = true;
}

void PAF_PropertyListCC::Event_Open()
{
    GenerateDateFormatsMenu();
    if (Open)
        Open();
}

void PAF_PropertyListCC::SetShiftKeySource(std::function<bool()> source) { shiftSource() = std::move(source); }

bool PAF_PropertyListCC::ShiftKeyDown()
{
    if (shiftSource())
        return shiftSource()();
    return KeyboardState::IsShiftDown();
}

// ---- rows -------------------------------------------------------------------------

void PAF_PropertyListCC::Update(const std::optional<ListItems>& rows)
{
    if (!mTextEntry)
        return;
    // The quiet flag keeps the focus loss caused by hiding from writing the abandoned text into a
    // row.
    mQuietHide = true;
    mTextEntry->hide();
    mQuietHide = false;
    const int64_t lastIndex = int64_t(Items.size()) - 1;
    if (rows)
        Items = *rows;
    else
        Items.clear();
    // A list of the same length keeps its scroll position, so a rebuild after an edit does not
    // jump. With a different length the bar goes to its minimum, which sbVert_ValueChanged turns
    // into offset 0.
    if (int64_t(Items.size()) - 1 != lastIndex)
        mScroll->setValue(mScroll->minimum());
    mPropList->update();
}

void PAF_PropertyListCC::TriggerPropertyChanged(const QString& caption)
{
    if (PropertyChanged)
        PropertyChanged(this, caption);
}

// The first row whose caption matches takes the merge. Only the first object of the incoming row
// is added, so a row is expected to carry one object per call; an empty object list throws on a
// merge, before anything is changed, but is accepted when the row is simply appended. Once a value
// has been emptied it stays empty: values 10, 12 and 10 for one caption end as an empty value with
// three objects.
void PAF_PropertyListCC::CheckAndUpdateOrAppend(const ListItemPtr& row, const QString&)
{
    if (!row)
        throw NilObjectException(QStringLiteral("PAF_PropertyListCC.CheckAndUpdateOrAppend"));
    for (const ListItemPtr& found : Items) {
        if (!found || !fw::TextEquals(found->Caption, row->Caption))
            continue;
        if (row->PropertyObjects.empty())
            throw OutOfBoundsException(QStringLiteral("PAF_PropertyListCC.CheckAndUpdateOrAppend"));
        found->PropertyObjects.push_back(row->PropertyObjects.front());
        // A value the objects do not share shows empty.
        if (!found->SameValue(row->Value))
            found->Value = QString();
        return;
    }
    Items.push_back(row);
}

// ---- painting ---------------------------------------------------------------------

void PAF_PropertyListCC::PropList_Paint(FwGraphics& g)
{
    const double w = g.Width(), h = g.Height();
    g.ForeColor(SystemFillColor());
    g.FillRect(0, 0, w, h);
    g.ClearRect(0, 0, w, h);
    g.ForeColor(SystemFrameColor());
    g.DrawRect(0, 0, w, h);
    if (Items.empty()) {
        DrawHeader(g);
        DrawMessage(g, QStringLiteral("No Selection"));
        return;
    }
    // Rows first, header last: the header is painted over whatever rows have scrolled underneath
    // it.
    AddProperties(g);
    DrawHeader(g);
}

// Besides drawing, this pass sets miListHeight and from it the canvas size and scroll range, so
// those are current only after a paint. In a control 200 high, 10 rows end at 17 + 170 = 187 and
// fit; 12 rows end at 221, and the bar then runs from 200 to 221.
void PAF_PropertyListCC::AddProperties(FwGraphics& g)
{
    int64_t top = kRowPitch;
    for (const ListItemPtr& row : Items) {
        if (row) {
            row->Parent = this;
            row->Draw(g, top);
        }
        // An empty pointer still takes up a slot, so that a press position keeps matching the
        // index in Items.
        top += kRowPitch;
    }
    miListHeight = top;
    if (miListHeight < height()) {
        if (mScrollShown) {
            mScrollShown = false;
            mPropList->move(0, 0);
            placeScrollBar();
            mPropList->update();
        }
        mPropList->resize(width(), height());
        miOffset = 0;
        // The bar is disabled and its signals are blocked before the range collapses to 0, because
        // sbVert_ValueChanged would work out an offset of minus the control's height from value 0.
        mScroll->setEnabled(false);
        const QSignalBlocker quiet(mScroll);
        mScroll->setRange(0, 0);
        mScroll->setValue(0);
    } else {
        if (!mScrollShown) {
            mScrollShown = true;
            placeScrollBar();
            mPropList->update();
        }
        mPropList->resize(width() - kScrollBarWidth, int(miListHeight));
        // Enabled before the range is set: coming from 0..0, the new minimum pushes the value up
        // to height(), and sbVert_ValueChanged ignores a disabled bar.
        mScroll->setEnabled(true);
        mScroll->setRange(height(), int(miListHeight));
    }
}

void PAF_PropertyListCC::DrawHeader(FwGraphics& g)
{
    // The canvas sits at -miOffset, so drawing at +miOffset cancels the scroll. With an offset of
    // 21 the header is painted at canvas position 21 and appears at the control's top edge.
    const double y0 = double(miOffset);
    const double w = g.Width();
    const double half = w / 2.0;
    if (Appearance::IsDarkMode()) {
        g.ForeColor(QColor(0, 0, 0));
        g.FillRect(1, y0 + 1, w - 2, 15);
    } else {
        g.DrawPicture(ListPicture(QStringLiteral("picGradient.png")), 1, y0 + 1, w - 2, 15);
    }
    g.ForeColor(SystemFrameColor());
    g.DrawRect(0, y0, w, 17);
    g.DrawLine(half, y0, half, y0 + 16);
    g.ForeColor(SystemTextColor());
    const QString property = QStringLiteral("Property");
    g.DrawString(property, half - g.TextWidth(property) - 4, y0 + 12);
    g.DrawString(QStringLiteral("Value"), half + 4, y0 + 12);
}

void PAF_PropertyListCC::DrawMessage(FwGraphics& g, const QString& text)
{
    g.ForeColor(QColor(0x88, 0x88, 0x88));
    const double w = std::trunc(g.TextWidth(text));
    g.DrawString(text, (g.Width() - w) / 2.0, 150, g.Width() - 50);
}

void PAF_PropertyListCC::placeScrollBar()
{
    const int left = mScrollShown ? width() - kScrollBarWidth : width() + kParkedGap;
    mScroll->setGeometry(left, 0, kScrollBarWidth, height());
}

void PAF_PropertyListCC::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeScrollBar();
    // Uses the height measured by the last paint; the next paint decides afresh whether the bar is
    // needed. The larger of the two heights keeps the canvas from ending above the control's lower
    // edge.
    mPropList->resize(mScrollShown ? width() - kScrollBarWidth : width(),
                      mScrollShown ? std::max(int(miListHeight), height()) : height());
}

// ---- scrolling --------------------------------------------------------------------

bool PAF_PropertyListCC::PropList_MouseWheel(int64_t, int64_t, int64_t, int64_t deltaY)
{
    // QScrollBar clamps the value to its range, so turning past either end stops there.
    mScroll->setValue(int(mScroll->value() + deltaY));
    return false;
}

void PAF_PropertyListCC::sbVert_ValueChanged()
{
    if (!mScroll->isEnabled())
        return;
    // The bar's value is the canvas position at the control's lower edge, not the offset itself:
    // in a control 200 high, value 221 gives offset 21.
    miOffset = mScroll->value() - height();
    mPropList->move(0, int(-miOffset));
    // The field is a child of the control, not of the canvas, and would stay put while its row
    // moves away. Its text is therefore committed and the field closed.
    if (mTextEntry->isVisible()) {
        UpdateText();
        mQuietHide = true;
        mTextEntry->hide();
        mQuietHide = false;
    }
}

// ---- pressing ---------------------------------------------------------------------

bool PAF_PropertyListCC::ValidateClick(int64_t x, int64_t y) const
{
    // Position 40 gives r = 2, which is index 1; positions 0 to 16 give 0, the header, and are
    // refused. The value column is taken to start 4 pixels left of the middle, so from x = 96 in a
    // control 200 wide.
    const int64_t r = y / kRowPitch;
    return r >= 1 && r - 1 <= int64_t(Items.size()) - 1 && x >= int64_t(std::trunc(width() / 2.0)) - 4;
}

void PAF_PropertyListCC::UpdateListItem(const ListItemPtr& row, const QVariant& value)
{
    if (row)
        row->Update(value);
}

bool PAF_PropertyListCC::PropList_MouseDown(int64_t x, int64_t y)
{
    // The window takes the focus, so none of its controls (the design canvas
    // among them) keeps the keys: a pending inline edit commits first.
    if (mTextEntry->isVisible())
        TextEntry_LostFocus();
    if (QWidget* focused = window()->focusWidget())
        focused->clearFocus();
    if (!ValidateClick(x, y))
        return false;
    // Moves only after the pending text has been committed above, because UpdateText writes to the
    // row this index names. The commit may also have changed Items, hence the check of the press
    // after it.
    miCurrentRow = y / kRowPitch - 1;
    // A copy of the shared pointer, so the row outlives a replacement of Items during its own
    // update.
    const ListItemPtr row = Items[size_t(miCurrentRow)];
    const QPoint at = mPropList->mapToGlobal(QPoint(int(x), int(y)));

    // Where the objects differ the value is an empty text, which reads as false, so the first
    // press yields true.
    if (auto* box = dynamic_cast<CheckboxProperty*>(row.get())) {
        UpdateListItem(row, !box->Value.toBool());
    } else if (dynamic_cast<ColorProperty*>(row.get())) {
        const QColor old = row->Value.value<QColor>();
        // A cancelled picker gives no colour; the old one is passed on instead, and a row drops a
        // value equal to its own.
        const std::optional<QColor> chosen = Prompts::instance().chooseColour(QStringLiteral("Select a Color"), old);
        UpdateListItem(row, chosen.value_or(old));
    } else if (auto* menu = dynamic_cast<MenuProperty*>(row.get())) {
        if (menu->oMenu) {
            if (const MenuItem::Ptr chosen = menu->oMenu->PopUp(at)) {
                // The first of Name, Tag and Text that is not empty becomes the value, so a menu
                // can show one text and store another.
                if (!chosen->Name.isEmpty())
                    UpdateListItem(row, chosen->Name);
                else if (!chosen->Tag.toString().isEmpty())
                    UpdateListItem(row, chosen->Tag);
                else
                    UpdateListItem(row, chosen->Text);
            }
        }
    } else if (auto* choice = dynamic_cast<EnumProperty*>(row.get())) {
        // Built anew on each press from the row's choices. What goes to the row is the stored
        // number in the tag, not the shown text.
        auto choices = MenuItem::Make();
        if (!choice->ItemsDict || choice->ItemsDict->isEmpty())
            choices->Append(MenuItem::Make(QString()));
        if (choice->ItemsDict)
            for (auto it = choice->ItemsDict->cbegin(); it != choice->ItemsDict->cend(); ++it)
                AddMenuWithTag(choices, it.value(), QVariant(qlonglong(it.key())));
        if (const MenuItem::Ptr chosen = choices->PopUp(at))
            UpdateListItem(row, chosen->Tag);
    } else if (dynamic_cast<DateProperty*>(row.get())) {
        if (m_mnuDateFormats)
            if (const MenuItem::Ptr chosen = m_mnuDateFormats->PopUp(at))
                if (!chosen->Tag.toString().isEmpty() && chosen->Name != QLatin1String("-"))
                    UpdateListItem(row, chosen->Tag);
    } else if (auto* text = dynamic_cast<TextProperty*>(row.get())) {
        if (text->ReadOnly)
            return false;
        // Shift opens the editor window even for a short text.
        if (text->IsTextArea || ShiftKeyDown())
            UpdateListItem(row, QVariant(editText(text->Value.toString(), text->Caption)));
        else
            PositionAndSelectTextEdit(text->Value.toString());
    }
    mPropList->update();
    return false;
}

// A replacement editor takes precedence. Without a hosting designer the window still opens, with
// no data source and no bands.
QString PAF_PropertyListCC::editText(const QString& text, const QString& propertyName)
{
    if (mTextEditor)
        return mTextEditor(text, propertyName);
    winEditTextProperty editor(window());
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> dataSource;
    PAF_PrintKit::BandList bands;
    if (ParentContainer) {
        dataSource = ParentContainer->oDBWrapper;
        bands = ParentContainer->Bands();
    }
    return editor.EditText(dataSource, bands, text, propertyName);
}

void PAF_PropertyListCC::GenerateDateFormatsMenu()
{
    // Each code serves as menu label and as the tag written into the property, so a changed
    // spelling here changes what reports store. "-" stands for a separator.
    static const char* const kFormats[]
        = {"SQL_Date",     "SQL_Time",       "SQL_Timestamp", "-",           "TS_FullMedium",   "TS_FullShort",
           "D_FullNone",   "TS_LongMedium",  "TS_LongShort",  "D_LongNone",  "TS_MediumMedium", "TS_MediumShort",
           "D_MediumNone", "TS_ShortMedium", "TS_DorizAhort", "D_ShortNone", "T_NoneMedium",    "T_NoneShort"};
    m_mnuDateFormats = MenuItem::Make();
    // One moment serves all samples; they show the time the menu was built, not the time it pops
    // up.
    const QDateTime now = QDateTime::currentDateTime();
    for (const char* format : kFormats) {
        const QString code = QLatin1String(format);
        if (code == QLatin1String("-")) {
            m_mnuDateFormats->Append(MenuItem::Make(code));
            continue;
        }
        AddMenuWithTag(m_mnuDateFormats, code + QStringLiteral("   {") + dateSample(code, now) + QLatin1Char('}'), code);
    }
}

// ---- inline text entry ----------------------------------------------------------------

bool PAF_PropertyListCC::IsInlineTextItem(const ListItemPtr& row) const
{
    // A null row fails the cast and answers false. Date rows have the same flags but are not
    // TextProperty objects, so they are excluded too.
    const auto* text = dynamic_cast<const TextProperty*>(row.get());
    return text && !text->ReadOnly && !text->IsTextArea;
}

void PAF_PropertyListCC::PositionAndSelectTextEdit(const QString& text)
{
    const double half = mPropList->width() / 2.0;
    // miCurrentRow must already name the row. For index 1 on an unscrolled canvas 200 wide this
    // gives x = 102, y = 34 - 2 = 32 and a width of 96; the canvas's own position brings in the
    // scroll offset.
    mTextEntry->setGeometry(int(std::trunc(mPropList->x() + half + 2)), int(mPropList->y() + kRowPitch * (miCurrentRow + 1) - 2),
                            int(std::trunc(half - 4)), 17);
    QPalette colours = mTextEntry->palette();
    colours.setColor(QPalette::Base, SystemFillColor());
    mTextEntry->setPalette(colours);
    mTextEntry->setText(text);
    mTextEntry->show();
    mTextEntry->raise();
    mTextEntry->selectAll();
    mTextEntry->setFocus();
}

void PAF_PropertyListCC::HandleTabFocus()
{
    // The list may have been rebuilt since the Tab. Where the index now names
    // no inline text row, no field is shown: its text would otherwise be
    // written into a check-box, colour, menu, choice or date property.
    if (miCurrentRow < 0 || miCurrentRow >= int64_t(Items.size()) || !IsInlineTextItem(Items[size_t(miCurrentRow)]))
        return;
    PositionAndSelectTextEdit(Items[size_t(miCurrentRow)]->Value.toString());
}

void PAF_PropertyListCC::UpdateText()
{
    if (miCurrentRow < 0 || miCurrentRow > int64_t(Items.size()) - 1)
        return;
    // Holds the row while its update runs, as the write may replace Items.
    const ListItemPtr row = Items[size_t(miCurrentRow)];
    // Only an editable text row takes typed text.
    const auto* text = dynamic_cast<const TextProperty*>(row.get());
    if (!text || text->ReadOnly)
        return;
    row->Update(QVariant(mTextEntry->text()));
}

// Answering true swallows the key, which keeps Qt from moving the focus on Tab by itself; false
// leaves the key to the field.
bool PAF_PropertyListCC::TextEntry_KeyDown(const QString& key)
{
    if (key.isEmpty())
        return false;
    const ushort c = key.at(0).unicode();
    // The text is committed but the field stays open. When it later loses focus the same text is
    // handed over again, and the row drops it as unchanged.
    if (c == 13 || c == 3) {
        UpdateText();
        return true;
    }
    if (c != 9 && c != 25)
        return false;
    mQuietHide = true;
    mTextEntry->hide();
    mQuietHide = false;
    // The hidden field still holds its text, and miCurrentRow still names the row being left; the
    // search below must come after this.
    UpdateText();
    const int64_t direction = (c == 25 || ShiftKeyDown()) ? -1 : 1;
    // Skips rows that cannot be edited inline and does not wrap round. With a text, a check box
    // and a text, Tab goes from index 0 to 2; a further Tab finds nothing and the field stays
    // closed.
    for (int64_t i = miCurrentRow + direction; i >= 0 && i <= int64_t(Items.size()) - 1; i += direction) {
        if (IsInlineTextItem(Items[size_t(i)])) {
            miCurrentRow = i;
            // Only the index is carried over, not the row, so HandleTabFocus looks up whatever row
            // is there by then. With this as the context, Qt drops the call if the list is
            // destroyed first.
            QTimer::singleShot(kTabFocusDelayMs, this, [this] { HandleTabFocus(); });
            break;
        }
    }
    return true;
}

void PAF_PropertyListCC::TextEntry_LostFocus()
{
    if (!mTextEntry->isVisible())
        return;
    // Hidden before the commit, so if writing the value leads back here, the visibility test above
    // ends the second call.
    mQuietHide = true;
    mTextEntry->hide();
    mQuietHide = false;
    UpdateText();
}

bool PAF_PropertyListCC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mTextEntry) {
        if (event->type() == QEvent::KeyPress) {
            if (TextEntry_KeyDown(FwKey::Text(*static_cast<QKeyEvent*>(event))))
                return true;
        } else if (event->type() == QEvent::FocusOut && !mQuietHide) {
            // The event is still passed on below, so the field does its own focus handling as
            // well.
            TextEntry_LostFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}
