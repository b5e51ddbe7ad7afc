#pragma once

#include "platform/desktop/AppCursor.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class FwUpDownArrows;
class ListSheet;
class ListStyle;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;
class QWidget;

// Pieces the two tracked data views (channel data, cue data) share.
namespace ConsoleDataViewTools {

// The highlight colours: grey text for tracked values, red, cyan and magenta
// backgrounds for absolute values, live and redundant moves.
inline const QColor kGrey{100, 100, 100};
inline const QColor kRed{255, 0, 0};
inline const QColor kCyan{0, 255, 255};
inline const QColor kMagenta{255, 0, 255};

// Both views lay out against the same design size and column width.
constexpr int kDesignWidth = 973;
constexpr int kDesignHeight = 587;
constexpr int kColumnWidth = 80;

inline bool HasFlag(int64_t flags, int64_t bit) { return (flags & bit) == bit; }

// Shows the wait cursor for one load, whichever way it ends.
using WaitCursor = AppCursor::WaitCursor;

// Fills a view's sequence popup with the show's sequences, quietly and with
// no row chosen, so a refill never counts as the user's choice.
void UpdateSequencePopup(QComboBox* popup, const QStringList& sequences);
// The same for the filter's preset types.
void UpdateFilterTypePopup(QComboBox* popup, const QStringList& types);
// Lists the show's preset names of the chosen preset type in the filter's
// data popup; without a show it raises NilObjectException.
void FillFilterData(QComboBox* data, const QString& presetType);

// Places a control at its design position, given in the view's coordinates
// also for a control inside a group box (`box`, or null for the view).
void PlaceInView(QWidget* control, QWidget* box, int left, int top, int width, int height);

// A legend bullet in a highlight colour.
QLabel* MakeBullet(QWidget* parent, const char* name, const QColor& colour);

// Controls at their design positions, inside `box` or, when it is null, the view.
QCheckBox* MakeCheckBox(QWidget* view, QWidget* box, const char* name, const char* caption, int left, int top, int width,
                        int height);
QToolButton* MakeBevel(QWidget* view, QWidget* box, const char* name, const char* caption, int left, int top, int width,
                       int height);
QLineEdit* MakeEdit(QWidget* view, QWidget* box, const char* name, int left, int top, int width, int height);

// The sequence popup with its caption above it.
struct SequenceControls {
    QComboBox* popup = nullptr;
    QLabel* caption = nullptr;
};
SequenceControls MakeSequenceControls(QWidget* view);

// The filter box (hidden, its controls off), its left edge at `left`.
struct FilterControls {
    QGroupBox* box = nullptr;
    QComboBox* type = nullptr;
    QComboBox* data = nullptr;
    QToolButton* apply = nullptr;
    QToolButton* clear = nullptr;
};
FilterControls MakeFilterBox(QWidget* view, int left);

// The arrows that step to the next or previous unit.
FwUpDownArrows* MakeArrows(QWidget* view);

// The bold italic caption that names what the grid shows.
QLabel* MakeTitle(QWidget* view, const char* name, int left, int top, int width, int height);

// The search field and its button, both hidden and off.
struct SearchControls {
    QLineEdit* edit = nullptr;
    QToolButton* button = nullptr;
};
SearchControls MakeSearch(QWidget* view, const QRect& edit, const QRect& button);

// The highlight box with its check boxes and legend; the absolute intensity
// box starts off.
struct HighlightControls {
    QGroupBox* box = nullptr;
    QCheckBox* absoluteValues = nullptr;
    QCheckBox* liveMoves = nullptr;
    QCheckBox* redundantMoves = nullptr;
    QCheckBox* absoluteIntensity = nullptr;
};
HighlightControls MakeHighlightBox(QWidget* view, int left, int height, int intensityTop);

// The absolute intensity box is on only while absolute values are shown, and
// unticks when they are not (its own handler then follows).
void FollowAbsoluteValues(QCheckBox* absoluteIntensity, bool absoluteValues);

// The grid's horizontal scroll bar and the grid itself, in the colours both
// views use; the callers set cell selection and borders.
QScrollBar* MakeGridScrollBar(QWidget* view);
ListSheet* MakeGrid(QWidget* view);

// The grid stretches both ways from `gridTop`; the bar keeps to the bottom
// edge and reaches a pixel past either side.
void LayOutGrid(QWidget* view, QScrollBar* bar, ListSheet* grid, int gridTop);

// Hides the grid's columns left of the bar's value.
void ShowColumnsFrom(ListSheet* grid, QScrollBar* bar);

// A style of the grid with a font colour (`font`) or a back colour.
std::shared_ptr<ListStyle> MakeStyle(ListSheet* grid, bool font, const QColor& colour);

// The status text for the highlights shown, the counts given as texts and
// `subject` naming what they count for ("cue", "channel"); empty when no
// highlight is on.
QString HighlightStatusText(bool absolute, bool live, bool redundant, const QString& absoluteCount, const QString& liveCount,
                            const QString& redundantCount, const QString& subject);

} // namespace ConsoleDataViewTools
