#include "reports/kit/sqlgen/Generator.h"

#include "db/SQLiteDatabase.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"

namespace SQLGeneratorRKT {

namespace {

// More brackets than any filter window shows; a stored count beyond it is refused
// rather than written out.
constexpr int64_t kMostBrackets = 1000;

} // namespace

Generator::Generator(std::shared_ptr<SQLiteDatabase> db) : DB(std::move(db))
{
    if (DB)
        DatabaseType = eDatabaseType::SQLite;
}

void Generator::AddField(const QString& table, const QString& field, const QString& alias, const QString& sqlFunction)
{
    bool known = false;
    for (const QString& t : std::as_const(mTables))
        known = known || fw::TextEquals(t, table);
    if (!known)
        mTables << table;
    auto info = std::make_shared<FieldInfo>(table, field, alias, sqlFunction);
    for (const auto& existing : mFields)
        if (existing->Operator_Compare(info.get()) == 0)
            return;
    mFields.push_back(std::move(info));
}

void Generator::AddOrderBy(const QString& table, const QString& field, bool descending)
{
    mOrderBy.push_back(std::make_shared<OrderBy>(std::make_shared<FieldInfo>(table, field, QString(), QString()), descending));
}

void Generator::AddLimit(int64_t limit) { mLimit = limit < 0 ? 0 : limit; }

void Generator::AddSimpleWhere(const QString& table, const QString& field, const QVariant& value, eClauseOp clause,
                               eWhereClauseLogic logic, int64_t leading, int64_t trailing)
{
    auto term = std::make_shared<FieldInfo>(table, field, QString(), QString());
    term->Value = value;
    term->Clause = clause;
    term->Where = logic;
    term->Leading = leading;
    term->Trailing = trailing;
    mWhere.push_back(std::move(term));
}

void Generator::In(const QString& table, const QString& field, const QVariantList& values, eWhereClauseLogic logic,
                   int64_t leading, int64_t trailing)
{
    auto term = std::make_shared<FieldInfo>(table, field, QString(), QString());
    term->Clause = eClauseOp::In;
    term->InValues = values;
    term->Where = logic;
    term->Leading = leading;
    term->Trailing = trailing;
    mWhere.push_back(std::move(term));
}

QStringList Generator::GetTables() const
{
    QStringList tables;
    for (const auto& field : mFields) {
        bool listed = false;
        for (const QString& t : std::as_const(tables))
            listed = listed || fw::TextEquals(t, field->TableName);
        if (!listed)
            tables << field->TableName;
    }
    return tables;
}

void Generator::SetJoinArray(JoinList joins) { mJoins = std::move(joins); }

QString Generator::fromText()
{
    QStringList names;
    if (mJoins.empty()) {
        for (const QString& t : std::as_const(mTables))
            names << QuoteName(t);
        return names.join(QStringLiteral(", "));
    }
    QStringList lines;
    for (size_t i = 0; i < mJoins.size(); ++i) {
        if (!mJoins[i])
            throw NilObjectException(QStringLiteral("SQLGeneratorRKT.Generator.SQL"));
        lines << mJoins[i]->MakeJoin(i == 0);
    }
    QString text = lines.join(fw::EndOfLine());
    for (const QString& t : std::as_const(mTables)) {
        bool joined = false;
        for (const auto& join : mJoins)
            joined = joined || fw::TextEquals(join->Field1->TableName, t) || fw::TextEquals(join->Field2->TableName, t);
        if (!joined)
            text += QStringLiteral(", ") + QuoteName(t);
    }
    return text;
}

QString Generator::whereText()
{
    int64_t open = 0;
    QStringList lines;
    for (size_t i = 0; i < mWhere.size(); ++i) {
        FieldInfo& term = *mWhere[i];
        if (term.Leading > kMostBrackets || term.Trailing > kMostBrackets) {
            open = -1;
            break;
        }
        open += std::max<int64_t>(term.Leading, 0);
        open -= std::max<int64_t>(term.Trailing, 0);
        if (open < 0)
            break;
        const QString leading(int(std::max<int64_t>(term.Leading, 0)), QLatin1Char('('));
        const QString trailing(int(std::max<int64_t>(term.Trailing, 0)), QLatin1Char(')'));
        if (i == 0)
            lines << leading + term.MakeWhere(false) + trailing;
        else
            lines << term.GetLogicOp() + QLatin1Char(' ') + leading + QLatin1Char('(') + term.MakeWhere(false) + QLatin1Char(')')
                         + trailing;
    }
    if (open != 0)
        throw OrvException(QStringLiteral("The brackets of the filter conditions do not pair up."));
    return lines.join(fw::EndOfLine());
}

QString Generator::SQL()
{
    QStringList lines;
    lines << QStringLiteral("SELECT");
    if (mFields.empty()) {
        lines << QStringLiteral("*");
    } else {
        QStringList fields;
        for (const auto& field : mFields)
            fields << field->SQLFields();
        lines << fields.join(QStringLiteral(", ") + fw::EndOfLine());
    }
    lines << QStringLiteral("FROM ") + fromText();
    if (!mWhere.empty())
        lines << QStringLiteral("WHERE ") + whereText();
    if (!mOrderBy.empty()) {
        QStringList terms;
        for (const auto& term : mOrderBy) {
            term->Field->DatabaseType = term->DatabaseType;
            terms << term->GetOrderBy();
        }
        lines << QStringLiteral("ORDER BY ") + fw::EndOfLine() + terms.join(QStringLiteral(", "));
    }
    if (mLimit && *mLimit >= 1 && DB)
        lines << QStringLiteral("LIMIT ") + QString::number(*mLimit);
    return lines.join(fw::EndOfLine()) + QLatin1Char(';');
}

} // namespace SQLGeneratorRKT
