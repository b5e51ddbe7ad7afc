#pragma once

#include "platform/Dictionary.h"

#include <memory>

class QWidget;

// The report-constants editor: shows the constants (name -> text value)
// modally and answers them with the edited rows written in on OK, nothing on
// Cancel. Opens through the kit's dialog table under "winConstants"
// (argument: the dictionary; answer: a std::shared_ptr<Dictionary>).
namespace winConstants {
std::shared_ptr<Dictionary> Display(const std::shared_ptr<Dictionary>& constants, QWidget* parent = nullptr);
}
