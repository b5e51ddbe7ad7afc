#pragma once

#include "platform/menus/MenuItem.h"
#include "platform/runtime/OrvException.h"

#include <QVariant>

class QComboBox;

// Keeps a value with each row of a popup or entry of a menu, so that a row is
// found again by what it stands for (an hour, an interface type) rather than
// by its text. A null popup or menu throws NilObjectException.

// Appends a menu entry with the text and the tag, after the existing ones.
void AddMenuWithTag(const MenuItem::Ptr& menu, const QString& text, const QVariant& tag);
// Appends a row and tags only that row.
void AddRowWithTag(QComboBox* popup, const QString& text, const QVariant& tag);
// Selects the first row whose tag equals the value; no match clears the
// selection. Two numbers compare by value, anything else by its text ignoring
// letter case (the integer 5 finds the tags 5, 5.0 and "5").
void SelectRowByTag(QComboBox* popup, const QVariant& value);
