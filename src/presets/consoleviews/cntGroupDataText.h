#pragma once

#include <QString>
#include <cstdint>

class CGroup;

// The "Channels/Fixtures" cell of a group's row, in the notation of the
// show's console: every part of a Vx76 group in square brackets, the parts of
// an Eos group of several parts in parentheses, each followed by a blank;
// division 1 alone for a one-part Eos group and for every other console.
// A group naming a division above kMaxGroupDivisions (a damaged Channel_List)
// shows its divisions up to that number, so that it cannot build a text of gigabytes.
constexpr int64_t kMaxGroupDivisions = 10000;
QString GroupCellText(int64_t consoleDataFormat, const CGroup& group);
