#pragma once

#include <QStringList>
#include <gtest/gtest.h>

class QWidget;

// Whether every caption of a window shows whole at its control's font. Walks
// the window's push buttons, check boxes, radio buttons and labels that are
// placed by fixed geometry (not by a layout), shown or hidden, and every
// caption that a widget painting its own text reports (IDrawnCaptions), and
// compares the room each control gives its text with the room the text needs.
// Call it at the window's size that matters (the default size for windows that
// grow) after the window has filled in its texts.
namespace CaptionFit {

// One line per caption that does not fit: the control's path, the caption,
// the size it needs and the size it has. Empty when everything fits.
QStringList Misfits(const QWidget* window);

} // namespace CaptionFit

// For EXPECT_TRUE(CaptionsFit(&window)).
::testing::AssertionResult CaptionsFit(const QWidget* window);
