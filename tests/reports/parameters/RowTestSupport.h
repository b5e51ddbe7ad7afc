#pragma once

#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/datasource/QueryCondition.h"
#include "reports/parameters/itrDynamicRows.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace rowtest {

using Condition = std::shared_ptr<PAF_DatabaseKit::QueryCondition>;

// A run-time condition as the prompt dialog gets it: `Tag` already holds the
// stored Value, as the dialog puts it there before a row loads.
inline Condition Make(const QString& interfaceType, const QString& type, const QString& value = {},
                      const QString& label = QStringLiteral("Prompt"))
{
    auto c = std::make_shared<PAF_DatabaseKit::QueryCondition>();
    c->bIsRuntime = true;
    c->sInterfaceType = interfaceType;
    c->Type = type;
    c->Value = value;
    c->sUserLabel = label;
    c->Tag = QVariant(value);
    return c;
}

// The explanations of the "Validation Error" boxes shown without an owner, in order.
inline QStringList Refusals(const ScriptedPrompts& prompts)
{
    QStringList out;
    for (const ScriptedPrompts::Shown& s : prompts.shown())
        if (s.kind == ScriptedPrompts::Shown::Kind::Dialog && s.dialog.message == QLatin1String("Validation Error")
            && s.dialog.parent == nullptr)
            out << s.dialog.explanation;
    return out;
}

// A row of any height that counts what it is asked and refuses when told to.
class FakeRow : public itrDynamicRows {
public:
    FakeRow(int height, QStringList* log, const QString& name) : mLog(log), mName(name) { resize(400, height); }
    void Load(const ConditionPtr& condition, const WrapperPtr&) override { moQueryCondition = condition; }
    void Save() override { *mLog << "save " + mName; }
    bool Validate() override
    {
        bError(false);
        *mLog << "validate " + mName;
        if (!refuse)
            return true;
        bError(true);
        ShowValidationError(QStringLiteral("refused ") + mName);
        return false;
    }
    bool refuse = false;

private:
    QStringList* mLog;
    QString mName;
};

} // namespace rowtest
