#pragma once

#include "platform/desktop/WindowFrame.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// The window tables: every window's frame (type, title-bar boxes, modality,
// resizing), every window's Return and Escape and every window's focus order,
// each row as its layout gives it. A row builds its window offscreen; the
// checks compare what Qt holds.

struct FrameRow {
    const char* window; // the class, as the table prints it
    std::function<std::unique_ptr<QWidget>()> make;
    WindowFrame::Kind kind;
    WindowFrame::Boxes boxes;
    bool resizable;
    WindowFrame::Within within = WindowFrame::Within::Program;
};
void PrintTo(const FrameRow& row, std::ostream* os);

// Checks the built window's type, boxes, modality and resizing against the row,
// and that its title bar bears a name.
void ExpectFrame(const QWidget& window, const FrameRow& row);

struct KeyRow {
    const char* window;
    std::function<std::unique_ptr<QWidget>()> make;
    // The object name of the button that the key presses; null where the key
    // presses none and the window stays open.
    const char* returnPresses;
    const char* escapePresses;
};
void PrintTo(const KeyRow& row, std::ostream* os);

// Shows the window, types Return (or Escape) into its focused control and
// checks which of its buttons was pressed. The buttons' handlers are cut off
// first, so a pressed OK saves nothing and closes nothing.
void ExpectKey(QWidget& window, int key, const char* presses);

struct FocusRow {
    const char* window;
    std::function<std::unique_ptr<QWidget>()> make;
    // The controls that Tab visits, by object name, from the first one once
    // round the window, as the layout orders them; a control made of parts (a
    // tab panel's tab bar, a combo box's field) counts as the named control.
    std::vector<const char*> order;
    // Brings the shown window into the state the row is about (a page shown, a
    // mode chosen) before the walk.
    std::function<void(QWidget&)> prepare = {};
};
void PrintTo(const FocusRow& row, std::ostream* os);

// The named control that holds the keyboard focus: the focused widget or the
// nearest of its parents that bears a name of the window's own.
QString FocusedControl();

// Shows the window, puts the focus on the row's first control and presses Tab
// round the whole cycle, then Shift+Tab back round it, as X11 delivers the keys
// to the focused widget; each press must reach the row's next control.
void ExpectFocusCycle(QWidget& window, const FocusRow& row);
