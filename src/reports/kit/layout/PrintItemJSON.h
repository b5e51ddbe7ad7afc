#pragma once

#include "platform/FwColor.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>

namespace PAF_PrintKit {

// Reading the members of a template's band and item objects. Names match
// exactly; a missing or null member gives the default. Numbers, Booleans and
// colours are taken in their JSON form or as texts ("12", "True", "&h00FF0000"),
// since style-like members of older templates hold texts; a text that does not
// read gives the default.
namespace PrintItemJSON {

QString Text(const QJsonObject& object, const char* name, const QString& fallback = {});
double Number(const QJsonObject& object, const char* name, double fallback = 0);
// A number cut to a whole number (toward zero), held to the 64-bit range.
int64_t Whole(const QJsonObject& object, const char* name, int64_t fallback = 0);
bool Boolean(const QJsonObject& object, const char* name, bool fallback = false);
FwColor Color(const QJsonObject& object, const char* name, FwColor fallback);

// A value that must be an object (a band or an item); anything else raises
// TypeMismatchException naming `what`.
QJsonObject Object(const QJsonValue& value, const QString& what);

} // namespace PrintItemJSON
} // namespace PAF_PrintKit
