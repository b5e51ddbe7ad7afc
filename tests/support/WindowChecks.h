#pragma once

#include "platform/desktop/WindowFrame.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

// The two window tables: every window's frame (type, title-bar boxes, modality,
// resizing) and every window's Return and Escape, each row as its layout gives
// it. A row builds its window offscreen; the checks compare what Qt holds.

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
