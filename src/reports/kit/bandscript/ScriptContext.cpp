/*
 * Carries out a band script's calls on one row. The constructor files the band's items by
 * case-folded UID, and every call that names an item goes through item() to that index. Readers
 * then follow a field item's FieldName into the row's values, while writers change the item in
 * place, so their effect is seen through Band(). Variables bypass the band and go to the
 * program-wide store.
 */
#include "reports/kit/bandscript/ScriptContext.h"

#include "reports/kit/ReportValues.h"
#include "reports/kit/bandscript/ScriptVariables.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"

using namespace PAF_PrintKit;

namespace {

// A script's picture name stays a name: anything that could lead out of the
// stored-images folder is taken as a name without a stored image.
bool safeImageName(const QString& name)
{
    // The test for two dots applies anywhere in the name, so "a..b" is refused as well as "..".
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

} // namespace

ScriptContext::ScriptContext(std::shared_ptr<PrintBand> band, Dictionary fields, int64_t counter)
    : Counter(counter), DictFields(std::move(fields)), mBand(std::move(band))
{
    // Without a band or an item list the index stays empty, and each look-up by UID then finds
    // nothing.
    if (!mBand || !mBand->Items())
        return;
    // insert replaces the value of an equal key: of "Total" and "TOTAL", both filed as "total",
    // the later item stays.
    for (const auto& entry : *mBand->Items())
        if (entry && !entry->UID().isEmpty())
            DictItems.insert(entry->UID().toCaseFolded(), entry);
}

std::shared_ptr<PrintItem> ScriptContext::item(const QString& uid) const { return DictItems.value(uid.toCaseFolded()); }

QVariant ScriptContext::fieldValue(const QString& uid) const
{
    // The cast gives null for a missing item just as for an item of another kind, so both end in
    // the empty QVariant.
    const auto field = std::dynamic_pointer_cast<PrintField>(item(uid));
    return field ? DictFields.Lookup(field->FieldName) : QVariant();
}

double ScriptContext::SC_GetFieldDoubleValue(const QString& uid) const { return ReportValues::Number(fieldValue(uid)); }

int64_t ScriptContext::SC_GetFieldIntegerValue(const QString& uid) const { return ReportValues::Integer(fieldValue(uid)); }

QString ScriptContext::SC_GetFieldStringValue(const QString& uid) const { return ReportValues::Text(fieldValue(uid)); }

void ScriptContext::SC_SetPicture(const QString& uid, const QString& name)
{
    // A refused name is stored as an empty one, so the item does not keep its earlier picture.
    if (auto image = std::dynamic_pointer_cast<PrintImage>(item(uid)))
        image->Name = safeImageName(name) ? name : QString();
}

void ScriptContext::SC_SetStyle(const QString& uid, const QString& styleName)
{
    const auto target = item(uid);
    if (auto text = std::dynamic_pointer_cast<PrintText>(target))
        text->DorizaStyle = styleName;
    else if (auto rect = std::dynamic_pointer_cast<PrintRect>(target))
        rect->DorizaStyle = styleName;
    else if (auto oval = std::dynamic_pointer_cast<PrintOval>(target))
        oval->DorizaStyle = styleName;
}

void ScriptContext::SC_SetTextItemValue(const QString& uid, const QString& value)
{
    if (auto text = std::dynamic_pointer_cast<PrintText>(item(uid)))
        text->Data = value;
}

QString ScriptContext::SC_GetVariableStringValue(const QString& name) const
{
    return name.isEmpty() ? QString() : ScriptVariables::GetScriptVariableValue(name);
}

void ScriptContext::SC_SetVariableStringValue(const QString& name, const QString& value)
{
    if (!name.isEmpty())
        ScriptVariables::SetScriptVariableValue(name, value);
}
