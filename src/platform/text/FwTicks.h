#pragma once

#include <cstdint>
#include <functional>

// The framework's tick counter: sixtieths of a second since the program started.
namespace FwTicks {

int64_t Ticks();

// Replaces the clock (tests); an empty function restores the real one.
void SetSource(std::function<int64_t()> source);

} // namespace FwTicks
