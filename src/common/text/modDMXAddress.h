#pragma once

#include <QString>
#include <cstdint>

struct OpenShowPreferences;

// DMX patch points (universe 1-702, address 1-512) as the text the user sees,
// and typed or imported text back. Styles: 1 universe letters ("C/027"),
// 2 universe numbers ("3/27"), 3 absolute slot numbers ("1051").
//
// The ForShow forms, and UniverseFromText for a numeric text, read the open
// show's preferences (OpenShowPreferences::Current) at every call and raise
// NilObjectException when no show is open. Worker threads use the forms that
// take the preferences as arguments.
namespace modDMXAddress {

QString FormatDMXAddress(int64_t address, int64_t universe, const QString& separator, int64_t style, bool threeDigit,
                         bool startAtZero);
// Note the order: universe first.
QString FormatDMXAddressForShow(int64_t universe, int64_t address);
QString FormatDMXAddressForShow(int64_t universe, int64_t address, const OpenShowPreferences& prefs);

QString FormatUniverse(int64_t universe, int64_t style, bool startAtZero);
QString FormatUniverseForShow(int64_t universe);

// A universe from its number (counted from 0 when the show says so) or its
// one or two letters; 0 for none.
int64_t UniverseFromText(const QString& text);
int64_t UniverseFromText(const QString& text, bool startAtZero);

// False, with universe and address 0, for a text that names no patch point.
bool ParseDMXAddress(const QString& text, int64_t& universe, int64_t& address, const QString& separator, bool absolute);
bool ParseDMXAddress(const QString& text, int64_t& universe, int64_t& address, const QString& separator, bool absolute,
                     bool startAtZero);
bool ParseDMXAddressForShow(const QString& text, int64_t& universe, int64_t& address);
bool ParseDMXAddressForShow(const QString& text, int64_t& universe, int64_t& address, const OpenShowPreferences& prefs);

// The add-fixtures window's slot arithmetic: slot = universe x 512 + address.
void SplitAbsoluteAddress(int64_t slot, int64_t& universe, int64_t& address);
int64_t AbsoluteAddress(int64_t universe, int64_t address);

} // namespace modDMXAddress
