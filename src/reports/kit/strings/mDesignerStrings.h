#pragma once

#include <QString>
#include <QStringList>

// The texts of the report kit's designer windows, read like mStrings: each call
// asks LocalizedStrings afresh for "mDesignerStrings.<name>" and falls back to
// the English default below; safe on any thread.
// clang-format off
#define ORV_MDESIGNERSTRINGS_TABLE(TEXT) \
    TEXT(About_Doriza_Designer, "About Doriza Designer") \
    TEXT(Add_Barcode, "Add Barcode") \
    TEXT(Connection_string_malformed, "Connection string was malformed.") \
    TEXT(Constants_Editor, "Constants Editor") \
    TEXT(Couldnt_connect_to_db, "Couldn't connect to the database.") \
    TEXT(Drill_Down_report_Not_Enough_Parameters, "Drill down report did not get enough parameters.  Expected: %1 Got: %2") \
    TEXT(FileClose, "Close") \
    TEXT(New_Barcode, "New Barcode") \
    TEXT(Preferences, "Preferences") \
    TEXT(Preferences_2, "Preferences\u2026") \
    TEXT(Prop, "Property") \
    TEXT(Report_menu, "&Report") \
    TEXT(Rescan_Schema, "Rescan Schema") \
    TEXT(Schema_Zapper, "Schema Zapper") \
    TEXT(Schema_Zapper_, "Schema Zapper\u2026") \
    TEXT(Select_SQLite_Database, "Select SQLite Database") \
    TEXT(Value, "Value")
// clang-format on

namespace mDesignerStrings {

#define ORV_MDESIGNERSTRINGS_DECLARE(name, text) QString name(const QString& language = {});
ORV_MDESIGNERSTRINGS_TABLE(ORV_MDESIGNERSTRINGS_DECLARE)
#undef ORV_MDESIGNERSTRINGS_DECLARE

// The constant names in table order, for tools and tests.
QStringList ConstantNames();

} // namespace mDesignerStrings
