#pragma once

#include "platform/text/Dictionary.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>

namespace PAF_PrintKit {
class PrintBand;
class PrintItem;
} // namespace PAF_PrintKit

// The one object a band script works on: its band (the engine's private copy
// for one row), the row's values and the band's row counter. Scripts address
// the band's items by UID (letter case ignored; a later item of the same UID
// hides an earlier one, an empty UID is unreachable) and reach the row only
// through field items, by their FieldName. Nothing matching gives "", 0 or no
// change; nothing here raises or shows anything. Report thread only, for one
// run of one script.
class ScriptContext {
public:
    ScriptContext(std::shared_ptr<PAF_PrintKit::PrintBand> band, Dictionary fields, int64_t counter);

    int64_t SC_GetCounter() const { return Counter; }
    double SC_GetFieldDoubleValue(const QString& uid) const;
    int64_t SC_GetFieldIntegerValue(const QString& uid) const;
    QString SC_GetFieldRecordsetName(const QString& uid) const { return SC_GetFieldStringValue(uid); }
    QString SC_GetFieldStringValue(const QString& uid) const;
    // An image item's stored picture name; a name holding "/", "\\", ".." or a
    // control character leaves the item without a picture (out of the row).
    void SC_SetPicture(const QString& uid, const QString& name);
    // A text (field, constant), rectangle or oval item's style name.
    void SC_SetStyle(const QString& uid, const QString& styleName);
    // A text (field, constant) item's Data.
    void SC_SetTextItemValue(const QString& uid, const QString& value);
    // The program-wide band-script variables (ScriptVariables).
    QString SC_GetVariableStringValue(const QString& name) const;
    void SC_SetVariableStringValue(const QString& name, const QString& value);

    const std::shared_ptr<PAF_PrintKit::PrintBand>& Band() const { return mBand; }

private:
    std::shared_ptr<PAF_PrintKit::PrintItem> item(const QString& uid) const;
    // The row's value behind a field item; nothing for any other item.
    QVariant fieldValue(const QString& uid) const;

    int64_t Counter;
    Dictionary DictFields;
    QHash<QString, std::shared_ptr<PAF_PrintKit::PrintItem>> DictItems; // folded UID -> item
    std::shared_ptr<PAF_PrintKit::PrintBand> mBand;
};
