// DBInfo: the report's SELECT statement from its bands and where conditions.
#include "reports/kit/datasource/DBInfo.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/layout/PrintField.h"

namespace PAF_DatabaseKit {

namespace {

using SQLGeneratorRKT::eClauseOp;

// LIKE and Contains lead to the same clause. A text that matches no entry, an empty one included,
// is treated as Equals rather than raising an error.
eClauseOp clauseOf(const QString& op)
{
    static const std::pair<const char*, eClauseOp> kinds[] = {
        {"=", eClauseOp::Equals},
        {"LIKE", eClauseOp::Contains},
        {"Contains", eClauseOp::Contains},
        {">", eClauseOp::GreaterThan},
        {">=", eClauseOp::GreaterThanOrEqual},
        {"<", eClauseOp::LessThan},
        {"<=", eClauseOp::LessThanOrEqual},
        {"<>", eClauseOp::NotEqual},
        {"Starts With", eClauseOp::StartsWith},
        {"Ends With", eClauseOp::EndsWith},
        {"Is Null", eClauseOp::IsNull},
        {"Is Not Null", eClauseOp::IsNotNull},
        {"In", eClauseOp::In},
    };
    for (const auto& [text, kind] : kinds)
        if (fw::TextEquals(op, QLatin1String(text)))
            return kind;
    return eClauseOp::Equals;
}

// The column of a sort or group item, without its " DESC" marker; whether it had one.
QString sortColumn(const QString& item, bool& descending)
{
    // For "Customers.Name DESC" the second part is "Name DESC". The marker is found at position 4,
    // and removing its five characters, the space included, leaves "Name" with descending set.
    QString column = fw::NthField(item, QStringLiteral("."), 2).trimmed();
    const qsizetype at = column.indexOf(QStringLiteral(" DESC"), 0, Qt::CaseInsensitive);
    descending = at >= 0;
    if (descending)
        column = column.remove(at, 5).trimmed();
    return column;
}

} // namespace

// Hands the conditions to the generator in list order, each with its own and/or logic and its
// Leading and Trailing texts. UpdateSQL calls this before it adds a field.
void DBInfo::AddWhereConditions(SQLGeneratorRKT::Generator& generator)
{
    for (const auto& condition : aroQueryConditions) {
        if (!condition)
            throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBInfo.AddWhereConditions"));
        const QStringList parts = condition->Field.split(QLatin1Char('.'));
        QString table;
        QString column;
        // "Total" is a column without a table and "Orders.Total" is both. A text with more than
        // one dot leaves table and column empty.
        if (parts.size() == 1) {
            column = parts[0];
        } else if (parts.size() == 2) {
            table = parts[0];
            column = parts[1];
        }
        const eClauseOp clause = clauseOf(condition->Operator);
        // Whatever does not equal "or", an empty text included, joins the condition with And.
        const auto logic = fw::TextEquals(condition->AndOr, QStringLiteral("or")) ? SQLGeneratorRKT::eWhereClauseLogic::LogicOr
                                                                                  : SQLGeneratorRKT::eWhereClauseLogic::LogicAnd;
        if (condition->bIsRuntime) {
            const QString answer = RuntimeValueText(condition->Tag);
            // The answer is written into the condition itself, so it remains there for later
            // builds. An empty answer keeps the value the condition already had.
            if (!answer.isEmpty())
                condition->Value = answer;
        }
        // In takes a list, so the single stored text is first split into its values; the other
        // clauses take the text as it stands.
        if (clause == eClauseOp::In) {
            QVariantList values;
            for (const QString& value : QueryCondition::InListValues(condition->Value))
                values << value;
            generator.In(table, column, values, logic, condition->Leading, condition->Trailing);
        } else {
            generator.AddSimpleWhere(table, column, condition->Value, clause, logic, condition->Leading, condition->Trailing);
        }
    }
}

QString DBInfo::UpdateSQL(const PAF_PrintKit::BandList& bands)
{
    SQLGeneratorRKT::Generator generator(mDB);
    AddWhereConditions(generator);
    QString mainTable;
    for (const auto& band : bands) {
        if (!band)
            throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBInfo.UpdateSQL"));
        const PAF_PrintKit::FieldList fields = band->ExtractPrintFields(bands);
        // A band that yields no fields is passed over completely: its sort order and limit do not
        // reach the statement either.
        if (fields.empty())
            continue;
        bool descending = false;
        // A sort order set on the band wins over its grouping. "Orders.Region, Orders.Total DESC"
        // adds two sort items, Region ascending and Total descending.
        if (!band->OrderBy().isEmpty()) {
            for (const QString& entry : band->OrderBy().split(QLatin1Char(','))) {
                const QString item = entry.trimmed();
                const QString column = sortColumn(item, descending);
                generator.AddOrderBy(fw::NthField(item, QStringLiteral("."), 1).trimmed(), column, descending);
            }
        } else if (fw::TextEquals(band->BandType, QStringLiteral("Break"))) {
            // A Break band without a sort order of its own is sorted by its group column, which
            // brings the rows of one group together.
            const QString column = sortColumn(band->GroupBy, descending);
            generator.AddOrderBy(fw::NthField(band->GroupBy, QStringLiteral("."), 1).trimmed(), column, false);
        }
        // Zero or a negative number means that this band sets no limit.
        if (band->Limit > 0)
            generator.AddLimit(band->Limit);
        for (const auto& field : fields) {
            if (!field)
                throw NilObjectException(QStringLiteral("PAF_DatabaseKit.DBInfo.UpdateSQL"));
            const QString table = fw::NthField(field->FieldName, QStringLiteral("."), 1);
            const QString column = fw::NthField(field->FieldName, QStringLiteral("."), 2);
            // The first field that names a table decides the main table, from which the joins
            // start, so the order of bands and fields matters.
            if (mainTable.isEmpty())
                mainTable = table;
            generator.AddField(table, column, field->FieldName, QString());
        }
    }
    // The joins come last because they are built from the generator's own table list, which the
    // loop above fills by adding fields.
    generator.SetJoinArray(BuildJoinInfoArray(mainTable, generator.GetTables()));
    return generator.SQL();
}

} // namespace PAF_DatabaseKit
