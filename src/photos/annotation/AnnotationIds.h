#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The channel numbers an annotation text marks, read straight from its
// records without building the shapes, so a list of many rows can ask it of
// the same four photos once. Lines 1-3 are the header; every later line is a
// record whose first field is its kind. The identifier sits in field 20 for
// curves, ovals and rectangles, field 24 for texts and field 4n + 19 for a
// figure of n segments (n from field 15, below 1 counting as none); other
// kinds mark nothing. Fields read as their leading number, cut toward zero,
// so "12.7" marks 12 and a missing field 0. Sorted, each number once.
std::vector<int64_t> AnnotationIds(const QString& text);
