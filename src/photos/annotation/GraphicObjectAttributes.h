#pragma once

#include <cstdint>

// What an annotation keeps beside each shape, at the shape's index.
namespace AnnotationKind {
constexpr int64_t kObjectTypeLine = 1;
constexpr int64_t kObjectTypeOval = 2;
constexpr int64_t kObjectTypeRect = 3;
constexpr int64_t kObjectTypeFreeHand = 5;
constexpr int64_t kObjectTypeText = 6;
} // namespace AnnotationKind

struct GraphicObjectAttributes {
    bool mHasStartArrow = false;
    bool mHasEndArrow = false;
    // Length and base width of an arrow head, in canvas pixels.
    int64_t mArrowSize = 0;
    int64_t mObjectType = 0;
    // The channel the shape labels; 0 for none.
    int64_t mAssociatedIdentifier = 0;
};
