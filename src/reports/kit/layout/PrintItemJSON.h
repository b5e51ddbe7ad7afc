#pragma once

#include "platform/graphics/FwColor.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace PAF_PrintKit {

class PrintItem;

// Reading and writing the members of a template's band and item objects.
// Templates are outside input: names match exactly; a missing or null member
// gives the default. Numbers, Booleans and colours are taken in their JSON
// form or as texts ("12", "True", "&h00FF0000"), since style-like members of
// older templates hold texts; a text that does not read gives the default.
// Every number read by Number and Whole is finite and held within
// ±kNumberLimit, so no template value overflows a conversion or a drawing.
namespace PrintItemJSON {

constexpr double kNumberLimit = 1000000;

QString Text(const QJsonObject& object, const char* name, const QString& fallback = {});
double Number(const QJsonObject& object, const char* name, double fallback = 0);
// A number cut to a whole number (toward zero).
int64_t Whole(const QJsonObject& object, const char* name, int64_t fallback = 0);
// A whole number that is no size or position (a code kept as read): cut
// toward zero and held only to the 64-bit range.
int64_t Integer(const QJsonObject& object, const char* name, int64_t fallback = 0);
bool Boolean(const QJsonObject& object, const char* name, bool fallback = false);
// "&h" AARRGGBB or "&c" RRGGBBAA, either case; anything unreadable gives the
// fallback.
FwColor Color(const QJsonObject& object, const char* name, FwColor fallback);

// A value that must be an object (a band or an item); anything else raises
// TypeMismatchException naming `what`.
QJsonObject Object(const QJsonValue& value, const QString& what);

// The four numbers of "position", or none when the member is missing or
// null; each element is read as Number reads a member, an unreadable one
// giving 0. A value that is no array raises TypeMismatchException; fewer than
// four elements OutOfBoundsException; both name the key and `item` (its kind
// and identifier).
std::optional<std::array<double, 4>> Position(const QJsonObject& object, const QString& item);
// How an item object is named in those messages: its "type" and "uid".
QString Describe(const QJsonObject& object);
// The item's Left, Top, Width and Height from "position" (with the checks of
// Position); nothing changes when the member is missing or null.
void ReadFrame(PrintItem& item, const QJsonObject& object);

// The colour text every writer uses: "&h" and eight upper-case digits AARRGGBB.
inline QString ColorText(FwColor color) { return color.ToHexText(); }

} // namespace PrintItemJSON
} // namespace PAF_PrintKit
