#pragma once

#include <QColor>
#include <QStringList>

class QComboBox;
class QLabel;
class QWidget;

// Pieces the two tracked data views (channel data, cue data) share.
namespace ConsoleDataViewTools {

// Fills a view's sequence popup with the show's sequences, quietly and with
// no row chosen, so a refill never counts as the user's choice.
void UpdateSequencePopup(QComboBox* popup, const QStringList& sequences);

// Places a control at its design position, given in the view's coordinates
// also for a control inside a group box (`box`, or null for the view).
void PlaceInView(QWidget* control, QWidget* box, int left, int top, int width, int height);

// A legend bullet in a highlight colour.
QLabel* MakeBullet(QWidget* parent, const char* name, const QColor& colour);

} // namespace ConsoleDataViewTools
