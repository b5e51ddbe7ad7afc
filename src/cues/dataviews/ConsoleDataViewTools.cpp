/*
 * Creates the popups, check boxes, buttons, search field, scroll bar and grid of a tracked data
 * view, and holds the small rules that keep them in step. The Make functions give each control a
 * Qt parent, which owns and deletes it, so the pointers they return are borrowed. Placement mostly
 * goes through PlaceInView, which lets callers use view coordinates even inside a group box. The
 * grid and its scroll bar are the exception: they are created without a position and get one from
 * LayOutGrid, which the view has to call on each resize.
 */
#include "cues/dataviews/ConsoleDataViewTools.h"

#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/widgets/FwUpDownArrows.h"
#include "platform/runtime/OrvException.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

namespace ConsoleDataViewTools {

void UpdateSequencePopup(QComboBox* popup, const QStringList& sequences)
{
    // Clearing and refilling both change the current row. The blocker lasts until the function
    // returns, so the change handler wired to this popup does not run and start a load.
    const QSignalBlocker quiet(popup);
    popup->clear();
    popup->addItems(sequences);
    // Adding rows to an empty combo box makes the first one current, so the choice has to be taken
    // away after the fill and not before it.
    popup->setCurrentIndex(-1);
}

void UpdateFilterTypePopup(QComboBox* popup, const QStringList& types) { UpdateSequencePopup(popup, types); }

void FillFilterData(QComboBox* data, const QString& presetType)
{
    // The old names go first, so an exit further down, whether by exception or for want of rows,
    // leaves the list empty and not filled with names of another type.
    data->clear();
    auto db = IConsoleDataViewDocument::Require(QStringLiteral("App.mDocument")).ShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("windMain.showDB"));
    // DISTINCT lists a name once, however many presets of the type carry it. The type is bound, so
    // quotes in it cannot break the statement.
    auto stmt = db->Prepare(QStringLiteral("SELECT DISTINCT PresetName FROM PresetData WHERE PresetType = ?"));
    if (!stmt)
        return;
    auto rs = stmt->Select([&](SQLiteBinder& b) { b.Text(0, presetType); });
    if (!rs)
        return;
    // IdxField counts columns from 1, while the binder above counts its parameters from 0.
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
        data->addItem(rs->IdxField(1)->StringValue());
}

void PlaceInView(QWidget* control, QWidget* box, int left, int top, int width, int height)
{
    // A child is positioned from the corner of its group box, so the box's own position is taken
    // off. With the box at 612, 1 a control meant for 621, 31 is set to 9, 30 inside it. The box
    // must therefore be placed before its children.
    const QPoint origin = box ? box->pos() : QPoint();
    control->setGeometry(left - origin.x(), top - origin.y(), width, height);
}

QLabel* MakeBullet(QWidget* parent, const char* name, const QColor& colour)
{
    auto* l = new QLabel(QStringLiteral("\u2022"), parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    // WindowText colours the bullet character itself; the ground behind it keeps the palette's
    // colour.
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

QCheckBox* MakeCheckBox(QWidget* view, QWidget* box, const char* name, const char* caption, int left, int top, int width,
                        int height)
{
    // The parent chosen here and the box given to PlaceInView must agree, or the offset would be
    // taken from the wrong corner.
    auto* c = new QCheckBox(QString::fromUtf8(caption), box ? box : view);
    c->setObjectName(QLatin1String(name));
    PlaceInView(c, box, left, top, width, height);
    return c;
}

QToolButton* MakeBevel(QWidget* view, QWidget* box, const char* name, const char* caption, int left, int top, int width,
                       int height)
{
    auto* b = new QToolButton(box ? box : view);
    b->setObjectName(QLatin1String(name));
    b->setText(QString::fromUtf8(caption));
    // A click does not take the keyboard focus, so a field being typed in keeps it.
    b->setFocusPolicy(Qt::NoFocus);
    PlaceInView(b, box, left, top, width, height);
    return b;
}

QLineEdit* MakeEdit(QWidget* view, QWidget* box, const char* name, int left, int top, int width, int height)
{
    auto* e = new QLineEdit(box ? box : view);
    e->setObjectName(QLatin1String(name));
    PlaceInView(e, box, left, top, width, height);
    return e;
}

namespace {

// Visibility and the enabled state are switched separately, so a control shown again later still
// has to be enabled before it can be used.
void hideAndDisable(std::initializer_list<QWidget*> controls)
{
    for (QWidget* w : controls) {
        w->setEnabled(false);
        w->setVisible(false);
    }
}

} // namespace

SequenceControls MakeSequenceControls(QWidget* view)
{
    SequenceControls s;
    s.popup = new QComboBox(view);
    s.popup->setObjectName(QStringLiteral("popmSequence"));
    PlaceInView(s.popup, nullptr, 150, 20, 190, 20);
    s.caption = new QLabel(QStringLiteral("Sequence"), view);
    s.caption->setObjectName(QStringLiteral("lablSequence"));
    s.caption->setAlignment(Qt::AlignCenter);
    PlaceInView(s.caption, nullptr, 211, -1, 69, 20);
    return s;
}

FilterControls MakeFilterBox(QWidget* view, int left)
{
    FilterControls f;
    f.box = new QGroupBox(QStringLiteral("Filter"), view);
    f.box->setObjectName(QStringLiteral("GroupBox1"));
    PlaceInView(f.box, nullptr, left, 1, 349, 100);
    f.type = new QComboBox(f.box);
    f.type->setObjectName(QStringLiteral("popmFilterType"));
    PlaceInView(f.type, f.box, left + 9, 31, 218, 20);
    f.data = new QComboBox(f.box);
    f.data->setObjectName(QStringLiteral("popmFilterData"));
    PlaceInView(f.data, f.box, left + 9, 63, 218, 20);
    f.apply = MakeBevel(view, f.box, "bevlApply", "Apply", left + 260, 63, 60, 22);
    f.clear = MakeBevel(view, f.box, "bevlClear", "Clear", left + 260, 31, 60, 22);
    // A child hidden by its own call stays hidden when its box is shown. Showing the filter
    // therefore means showing and enabling these four as well as the box.
    hideAndDisable({f.type, f.data, f.apply, f.clear});
    f.box->setVisible(false);
    return f;
}

FwUpDownArrows* MakeArrows(QWidget* view)
{
    auto* arrows = new FwUpDownArrows(view);
    arrows->setObjectName(QStringLiteral("arrwChannel"));
    PlaceInView(arrows, nullptr, 125, 20, 13, 23);
    return arrows;
}

QLabel* MakeTitle(QWidget* view, const char* name, int left, int top, int width, int height)
{
    auto* title = new QLabel(QStringLiteral("-"), view);
    title->setObjectName(QLatin1String(name));
    QFont f = view->font();
    f.setPointSize(12);
    f.setBold(true);
    f.setItalic(true);
    title->setFont(f);
    PlaceInView(title, nullptr, left, top, width, height);
    return title;
}

SearchControls MakeSearch(QWidget* view, const QRect& edit, const QRect& button)
{
    SearchControls s;
    s.edit = MakeEdit(view, nullptr, "editSearch", edit.x(), edit.y(), edit.width(), edit.height());
    s.button = MakeBevel(view, nullptr, "bevlSearch", "Search", button.x(), button.y(), button.width(), button.height());
    hideAndDisable({s.edit, s.button});
    return s;
}

HighlightControls MakeHighlightBox(QWidget* view, int left, int height, int intensityTop)
{
    HighlightControls h;
    h.box = new QGroupBox(QStringLiteral("Highlight"), view);
    h.box->setObjectName(QStringLiteral("GroupBox2"));
    PlaceInView(h.box, nullptr, left, 1, 207, height);
    h.absoluteValues = MakeCheckBox(view, h.box, "chbxAbsoluteValues", "Absolute Values", left + 12, 26, 149, 20);
    h.liveMoves = MakeCheckBox(view, h.box, "chbxLiveMoves", "Live Moves", left + 12, 77, 149, 20);
    h.redundantMoves = MakeCheckBox(view, h.box, "chbxRedundantMoves", "Redundant Moves", left + 12, 102, 149, 20);
    // The bullets form a column 173 pixels in from the box's left edge, level with the rows they
    // explain. The second red one, at 52, belongs to the absolute intensity row, whose top the
    // caller passes; the channel view gives 49.
    const int bullet = left + 173;
    PlaceInView(MakeBullet(h.box, "StaticText2", kRed), h.box, bullet, 26, 17, 20);
    PlaceInView(MakeBullet(h.box, "StaticText3", kRed), h.box, bullet, 52, 17, 20);
    PlaceInView(MakeBullet(h.box, "StaticText4", kCyan), h.box, bullet, 77, 17, 20);
    PlaceInView(MakeBullet(h.box, "StaticText5", kMagenta), h.box, bullet, 102, 17, 20);
    h.absoluteIntensity
        = MakeCheckBox(view, h.box, "chbxAbsoluteIntensity", "Absolute Intensity", left + 30, intensityTop, 146, 20);
    h.absoluteIntensity->setEnabled(false);
    return h;
}

void FollowAbsoluteValues(QCheckBox* absoluteIntensity, bool absoluteValues)
{
    absoluteIntensity->setEnabled(absoluteValues);
    // Clearing the tick emits toggled only if the box was ticked, so a box that was already clear
    // causes no further redraw.
    if (!absoluteValues)
        absoluteIntensity->setChecked(false);
}

QScrollBar* MakeGridScrollBar(QWidget* view)
{
    auto* bar = new QScrollBar(Qt::Horizontal, view);
    bar->setObjectName(QStringLiteral("scrlGrid"));
    // With equal ends there is nothing to scroll until a view has loaded columns and sets the real
    // range.
    bar->setRange(1, 1);
    bar->setValue(1);
    bar->setSingleStep(1);
    bar->setPageStep(20);
    // With tracking on, valueChanged comes during a drag and not just at its end, so the columns
    // follow the thumb.
    bar->setTracking(true);
    return bar;
}

ListSheet* MakeGrid(QWidget* view)
{
    auto* grid = new ListSheet(view);
    grid->setObjectName(QStringLiteral("listChanView"));
    grid->Cols(1);
    grid->HasHeading(true);
    // Both grids draw their border and let the user drag column dividers.
    grid->HasBorder(true);
    grid->ColumnsResizable(true);
    grid->SystemBackgroundColors = true;
    grid->EvenBackColor = QColor(255, 255, 255);
    grid->OddBackColor = QColor(222, 224, 244);
    grid->OutOfBoundsColor = QColor(180, 180, 180);
    grid->SelectionColor = QColor(235, 181, 98);
    return grid;
}

void LayOutGrid(QWidget* view, QScrollBar* bar, ListSheet* grid, int gridTop)
{
    // The growth or shrinkage against the design size is added to the design figures below. A view
    // of 1073 by 687 gives 100 for both; with gridTop 171 the grid becomes 1073 by 496 and the bar
    // moves to 671.
    const int dw = view->width() - kDesignWidth;
    const int dh = view->height() - kDesignHeight;
    // A missing bar or grid is skipped, so a view may call this before both exist.
    if (bar)
        bar->setGeometry(-1, 571 + dh, 975 + dw, 16);
    if (grid)
        grid->setGeometry(0, gridTop, kDesignWidth + dw, 567 - gridTop + dh);
}

void ShowColumnsFrom(ListSheet* grid, QScrollBar* bar)
{
    // Scrolling works through widths: columns below the bar's value shrink to 0 and the others get
    // their full width back, so moving left restores what moving right hid. Columns before the
    // bar's minimum are not touched and stay in view.
    for (int i = bar->minimum(); i <= bar->maximum(); ++i)
        grid->ColumnWidth(i, i < bar->value() ? 0 : kColumnWidth);
    grid->Refresh(true);
}

std::shared_ptr<ListStyle> MakeStyle(ListSheet* grid, bool font, const QColor& colour)
{
    // One style carries one colour. Its Has flag is set along with it, and the other pair keeps
    // what CreateStyle gave it.
    auto s = grid->CreateStyle();
    if (font) {
        s->HasFontColor = true;
        s->FontColor = colour;
    } else {
        s->HasBackColor = true;
        s->BackColor = colour;
    }
    return s;
}

QString HighlightStatusText(bool absolute, bool live, bool redundant, const QString& absoluteCount, const QString& liveCount,
                            const QString& redundantCount, const QString& subject)
{
    const QString a = absoluteCount, l = liveCount, r = redundantCount;
    const QString end = QStringLiteral(" parameters for this ") + subject + QLatin1Char('.');
    // The switches are packed into one number, so each combination has its own case. Absolute and
    // redundant give 4 + 1 = 5, and with counts 12 and 3 the text begins "12 Absolute, 3" and ends
    // "for this channel." when that is the subject.
    const int key = (absolute ? 4 : 0) | (live ? 2 : 0) | (redundant ? 1 : 0);
    switch (key) {
    case 4: return a + QStringLiteral(" Absolute") + end;
    case 2: return l + QStringLiteral(" Live moving") + end;
    case 1: return r + QStringLiteral(" Redundant moving") + end;
    case 6: return a + QStringLiteral(" Absolute, ") + l + QStringLiteral("  Live moving") + end;
    case 5: return a + QStringLiteral(" Absolute, ") + r + QStringLiteral("  Redundant moving") + end;
    case 3: return l + QStringLiteral(" Live moving, ") + r + QStringLiteral("  Redundant moving") + end;
    case 7:
        return a + QStringLiteral(" Absolute, ") + l + QStringLiteral(" Live moving, ") + r + QStringLiteral("  Redundant moving")
               + end;
    // Key 0, no highlight on, gives an empty text, which a caller can test for and replace with
    // its own.
    default: return QString();
    }
}

} // namespace ConsoleDataViewTools
