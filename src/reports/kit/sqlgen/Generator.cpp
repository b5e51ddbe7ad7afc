/*
 * Collects the parts of a SELECT statement and writes them out as text. The Add methods store what
 * they are given and drop a repeated table or selected field, while the checks on joins, bracket
 * counts and values come when SQL() runs MakeStatement. That method first gives aliases to tables
 * joined more than once, then asks one Make method for each clause. The alias step has to lead,
 * because the field list and the join conditions both read the aliases it stores in the field
 * objects.
 */
#include "reports/kit/sqlgen/Generator.h"

#include "common/modAppGlobals.h"
#include "db/SQLiteDatabase.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QHash>

namespace SQLGeneratorRKT {

namespace {

// More brackets than any filter window shows; a stored count beyond it is refused
// rather than written out.
constexpr int64_t kMostBrackets = 1000;

const QString kUnbalanced = QStringLiteral("The report's filter has unbalanced brackets.");

// Each call makes an object of its own, so a group, sort or where term can change without touching
// a selected field of the same name.
std::shared_ptr<FieldInfo> plainField(const QString& table, const QString& field)
{
    return std::make_shared<FieldInfo>(table, field, QString(), QString());
}

} // namespace

Generator::Generator(std::shared_ptr<SQLiteDatabase> db) : DB(std::move(db))
{
    if (DB)
        DatabaseType = eDatabaseType::SQLite;
    Reset();
}

void Generator::AddField(const QString& table, const QString& field, const QString& alias, const QString& sqlFunction)
{
    // The table is registered before the duplicate test, so it is listed even when the field is
    // not added again. The alias counts in that test: the same column under a second alias is a
    // separate field.
    AddTable(table);
    if (FieldExists(FieldInfo(table, field, alias, sqlFunction)))
        return;
    aroFields.push_back(std::make_shared<FieldInfo>(table, field, alias, sqlFunction));
}

void Generator::AddGroupBy(const QString& table, const QString& field) { aroGroupBy.push_back(plainField(table, field)); }

// LimitOffset leaves the offset at 0 because -1 is negative. A limit of -5 ends as 0 too, and
// MakeLimit then writes no clause.
void Generator::AddLimit(int64_t limit) { moLimit = std::make_shared<LimitOffset>(limit, -1); }

void Generator::AddOrderBy(const QString& table, const QString& field, bool descending)
{
    aroOrderBy.push_back(std::make_shared<OrderBy>(plainField(table, field), descending));
}

void Generator::AddSimpleWhere(const QString& table, const QString& field, const QVariant& value, eClauseOp clause,
                               eWhereClauseLogic logic, int64_t leading, int64_t trailing)
{
    auto term = plainField(table, field);
    term->Value = value;
    term->Clause = clause;
    term->Where = logic;
    term->Leading = leading;
    term->Trailing = trailing;
    aroWhere.push_back(std::move(term));
}

void Generator::In(const QString& table, const QString& field, const QVariantList& values, eWhereClauseLogic logic,
                   int64_t leading, int64_t trailing)
{
    auto term = plainField(table, field);
    // Value stays unset, since FieldInfo::MakeWhere reads InValues alone for this comparison. An
    // empty list is written as (), which SQLite accepts and which matches no row.
    term->Clause = eClauseOp::In;
    term->InValues = values;
    term->Where = logic;
    term->Leading = leading;
    term->Trailing = trailing;
    aroWhere.push_back(std::move(term));
}

void Generator::AddTable(const QString& name)
{
    for (const auto& table : aroTables)
        if (fw::TextEquals(table->TableName, name))
            return;
    aroTables.push_back(std::make_shared<TableInfo>(name));
}

void Generator::ClearJoins()
{
    if (aroJoins)
        aroJoins->clear();
}

bool Generator::FieldExists(const FieldInfo& field) const
{
    for (const auto& existing : aroFields)
        if (field.Operator_Compare(existing.get()) == 0)
            return true;
    return false;
}

QStringList Generator::GetTables() const
{
    QStringList tables;
    for (const auto& field : aroFields) {
        bool listed = false;
        for (const QString& t : std::as_const(tables))
            listed = listed || fw::TextEquals(t, field->TableName);
        if (!listed)
            tables << field->TableName;
    }
    return tables;
}

void Generator::SetJoinArray(std::shared_ptr<JoinList> joins)
{
    // No list becomes an empty list, because the alias step and MakeEval dereference aroJoins
    // without a test.
    aroJoins = joins ? std::move(joins) : std::make_shared<JoinList>();
}

void Generator::CheckDuplicateAliasNames()
{
    // Fields are renamed while the loops run, so later comparisons see the changed names: three
    // fields with the alias Total end as Total, Total1 and Total11.
    for (size_t i = 0; i < aroFields.size(); ++i)
        for (size_t j = i + 1; j < aroFields.size(); ++j)
            if (fw::TextEquals(aroFields[j]->FieldAlias, aroFields[i]->FieldAlias))
                aroFields[j]->FieldAlias += QLatin1Char('1');
}

void Generator::CheckForTableAliasRequirements()
{
    // The count starts afresh for each statement. With three joins on Cue, the first keeps the
    // plain name, the second gets Cue1 and the third Cue2.
    QHash<QString, int64_t> seen; // folded table name -> how often it was joined in
    for (const auto& join : *aroJoins) {
        if (!join || !join->Field2)
            throw NilObjectException(QStringLiteral("SQLGeneratorRKT.Generator.CheckForTableAliasRequirements"));
        const QString table = join->Field2->TableName;
        const QString key = table.toCaseFolded();
        if (!seen.contains(key)) {
            seen.insert(key, 0);
            continue;
        }
        const int64_t n = ++seen[key];
        const QString alias = table + QString::number(n);
        // The alias counts as a used name too, so a table really called Cue1 that is joined later
        // becomes Cue11.
        seen.insert(alias.toCaseFolded(), 0);
        // Only a selected field that names the join's own column moves to the alias; other fields
        // of that table keep the plain name.
        for (const auto& field : aroFields)
            if (fw::TextEquals(field->TableName, table) && fw::TextEquals(field->FieldName, join->Field2->FieldName))
                field->TableAlias = alias;
        join->Field2->TableAlias = alias;
    }
}

bool Generator::MakeEval(QString& from)
{
    if (!aroJoins->empty()) {
        // MakeJoins raises on a missing join or field, so the loop below can read both fields of
        // each join without a test.
        from = MakeJoins();
        for (const auto& table : aroTables) {
            // Whole names only: a table Cue beside a join on CueList is not joined.
            bool joined = false;
            for (const auto& join : *aroJoins) {
                if (fw::TextEquals(join->Field1->TableName, table->TableName)
                    || fw::TextEquals(join->Field2->TableName, table->TableName)) {
                    joined = true;
                    break;
                }
            }
            // A registered table that no join mentions follows after a comma, which SQL treats as
            // a cross product with the joined rows.
            if (!joined)
                from += QStringLiteral(", ") + table->GetTableName();
        }
        modAppGlobals::WriteDebugLog(from, true);
        return true;
    }
    QStringList names;
    for (const auto& table : aroTables)
        names << table->GetTableName();
    from = names.join(QStringLiteral(", "));
    return true;
}

QString Generator::MakeFieldNames()
{
    CheckDuplicateAliasNames();
    QStringList fields;
    for (const auto& field : aroFields)
        fields << field->SQLFields(QStringLiteral("'"));
    return fields.join(QStringLiteral(", ") + kLineEnd);
}

QString Generator::MakeGroupBy() const
{
    QStringList terms;
    for (const auto& field : aroGroupBy)
        terms << field->FullName();
    return terms.join(QStringLiteral(", "));
}

QString Generator::MakeJoins()
{
    QStringList lines;
    for (size_t i = 0; i < aroJoins->size(); ++i) {
        const auto& join = (*aroJoins)[i];
        if (!join)
            throw NilObjectException(QStringLiteral("SQLGeneratorRKT.Generator.MakeJoins"));
        lines << join->MakeJoin(i == 0);
    }
    return lines.join(kLineEnd);
}

QString Generator::MakeLimit(bool trailing) const
{
    // MakeStatement asks once for each place a limit could stand. The leading call gets empty text
    // in every case, so a limit is written last, and only with a database and a limit of at least
    // 1.
    if (!moLimit || moLimit->Limit < 1 || !trailing || !DB)
        return {};
    return QStringLiteral("LIMIT ") + QString::number(moLimit->Limit);
}

QString Generator::MakeOrderBy() const
{
    QStringList terms;
    for (const auto& term : aroOrderBy) {
        if (!term)
            throw NilObjectException(QStringLiteral("SQLGeneratorRKT.Generator.MakeOrderBy"));
        // Text columns that hold numbers sort by their number first, then by their text.
        QString numeric = term->GetOrderBy();
        // The +0 has to stand before the keyword, 5 characters from the end: T.Pos DESC becomes
        // T.Pos+0 DESC, followed by T.Pos DESC. SQLite reads text without a leading number as 0,
        // so such rows tie on the first term and the second orders them.
        if (term->Descending)
            numeric.insert(numeric.size() - int(QStringLiteral(" DESC").size()), QStringLiteral("+0"));
        else
            numeric += QStringLiteral("+0");
        terms << numeric << term->GetOrderBy();
    }
    return terms.join(QStringLiteral(", "));
}

QString Generator::MakeWhere()
{
    QStringList lines;
    for (size_t i = 0; i < aroWhere.size(); ++i) {
        FieldInfo& term = *aroWhere[i];
        // The range test comes before the casts to int, so a large 64-bit count cannot turn into a
        // different one.
        if (term.Leading < 0 || term.Trailing < 0 || term.Leading > kMostBrackets || term.Trailing > kMostBrackets)
            throw OrvException(kUnbalanced);
        const QString leading(int(term.Leading), QLatin1Char('('));
        const QString trailing(int(term.Trailing), QLatin1Char(')'));
        // The first term drops its logic word. Each later one gets a bracket pair of its own
        // around its stored brackets: a second term with one leading bracket and a third with one
        // trailing give AND ((T.F = 5) and AND (T.G = 6)), which pair up across the two lines.
        if (i == 0)
            lines << leading + term.MakeWhere(false) + trailing;
        else
            lines << term.GetLogicOp() + QStringLiteral(" (") + leading + term.MakeWhere(false) + trailing + QLatin1Char(')');
    }
    return lines.join(kLineEnd);
}

QString Generator::MakeStatement()
{
    if (StatementType != eStatementType::Select)
        return {};
    CheckForTableAliasRequirements();
    QStringList lines;
    QString from;
    if (MakeEval(from)) {
        lines << QStringLiteral("SELECT");
        const QString leadingLimit = MakeLimit(false);
        if (!leadingLimit.isEmpty())
            lines << leadingLimit;
        lines << (aroFields.empty() ? QStringLiteral("*") : MakeFieldNames());
        lines << QStringLiteral("FROM ") + from;
    }
    if (!aroWhere.empty())
        lines << QStringLiteral("WHERE ") + MakeWhere();
    if (!aroGroupBy.empty())
        lines << QStringLiteral("GROUP BY ") + kLineEnd + MakeGroupBy();
    if (!aroOrderBy.empty())
        lines << QStringLiteral("ORDER BY ") + kLineEnd + MakeOrderBy();
    const QString trailingLimit = MakeLimit(true);
    // An empty entry would leave a blank line before the semicolon, so the limit is added only
    // when there is one.
    if (!trailingLimit.isEmpty())
        lines << trailingLimit;
    return lines.join(kLineEnd) + QLatin1Char(';');
}

void Generator::Reset()
{
    ClearOrderBy();
    ClearTables();
    ClearFields();
    ClearJoins();
    ClearGroups();
    ClearWhere();
    ClearLimit();
    StatementType = eStatementType::Select;
}

} // namespace SQLGeneratorRKT
