#pragma once

#include <QString>
#include <cstdint>
#include <span>

// The slot number carried by a slot column's name: the digits that follow the
// first of `words` found in it (letter case ignored), "ParameterName12" giving
// 12; -1 when the name holds none of the words.
int64_t SlotNumberInFieldName(const QString& fieldName, std::span<const char* const> words);
