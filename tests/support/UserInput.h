#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

// A user's clicks on the controls of a window, found by their object names:
// each is the mouse press and release the window system delivers, where the
// user aims. A missing control fails the calling test.

void ClickButton(QWidget* window, const char* button);
// On a check box's or radio button's mark.
void Tick(QWidget* window, const char* box);
// On a list's cell, or on the cell's check box.
void ClickCell(QWidget* window, const char* list, int64_t row, int64_t column, bool checkBox = false);
// A choice in a popup: a click opens its list (on the arrow of a box the user
// can type into), a click on the entry picks it.
void ChoosePopupEntry(QWidget* window, const char* popup, const QString& entry);
// The entries a popup offers.
QStringList PopupEntries(QWidget* window, const char* popup);
