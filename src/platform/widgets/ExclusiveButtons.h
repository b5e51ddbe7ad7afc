#pragma once

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QButtonGroup;
class QObject;

// Radio buttons, or toggle buttons, that exclude each other as the radio
// buttons of one box do, wherever they sit: turning one on turns the others
// off, and a click on the one that is on leaves it on (its click and its
// handler still run). Without this, a radio button alone in its box, one made
// non-exclusive, or a checkable tool button is turned off by a second click,
// and its dialog is left showing no choice.
namespace ExclusiveButtons {

// Joins the buttons into one exclusive group that `owner` keeps. Tab stops at
// the group's button that is on, as it does in a box of radio buttons.
QButtonGroup* Join(QObject* owner, std::initializer_list<QAbstractButton*> buttons);

// Joins radio buttons that each stand alone in a box of their own: each stays a
// Tab stop of its own, as a box's only radio button is, while turning one on
// still turns the others off and a click on the one that is on leaves it on.
// Call it before connecting the buttons' click handlers, so that a handler
// already finds its button on.
void JoinAcrossBoxes(QObject* owner, std::initializer_list<QAbstractButton*> buttons);

// Runs `handler` when a click (or the space bar) turns the button on, after
// the button is on; a click on the button while it is already on runs nothing,
// nor does turning it on from code. Connect it after JoinAcrossBoxes.
void OnTurnedOnByUser(QAbstractButton* button, QObject* owner, std::function<void()> handler);

// Turns the buttons off, also the one that is on, which its group or box would
// refuse; they exclude each other again afterwards. Their toggled signals run.
void TurnOff(std::initializer_list<QAbstractButton*> buttons);

} // namespace ExclusiveButtons
