#pragma once

#include <optional>

// Light or dark appearance of the desktop. Qt 6.4 has no colour-scheme query,
// so the appearance is judged from the application palette: a window colour
// darker than its text colour means dark. Tests pin the answer with an override.
namespace Appearance {

bool IsDarkMode();

// std::nullopt returns to judging the palette.
void SetDarkModeOverride(std::optional<bool> dark);

} // namespace Appearance
