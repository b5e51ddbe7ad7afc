/*
 * Support for tests of the filter window: it builds conditions in one call, reduces them to
 * compact JSON so that two can be compared by what they store, and works the window's controls the
 * way a user would. A test calls Fill first, then selects rows or sets the editor, and reads the
 * result back through Rows, SelectedRows or the window itself. The modal runner and the popup
 * handler are static and outlive a test, so TearDown clears both before the base class cleans up.
 */
#pragma once

#include "DataSourceFixture.h"

#include "platform/menus/MenuItem.h"
#include "reports/datasource/FilterConditionList.h"
#include "reports/datasource/FilterFieldPopup.h"
#include "reports/datasource/winDBFilter.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/QueryCondition.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace filtertest {

using PAF_DatabaseKit::QueryCondition;
using PAF_DatabaseKit::QueryConditionList;

// The type is fixed to text, so a test on a numeric column must set Type itself afterwards.
// Leading and trailing count brackets: leading 1 shows as "(Orders.Status" and trailing 2 ends the
// text with "))".
inline std::shared_ptr<QueryCondition> Cond(const QString& field, const QString& op, const QString& value,
                                            const QString& andOr = "AND", int64_t leading = 0, int64_t trailing = 0,
                                            bool runtime = false)
{
    auto c = std::make_shared<QueryCondition>();
    c->Field = field;
    c->Operator = op;
    c->Value = value;
    c->AndOr = andOr;
    c->Type = "sqlite|String";
    c->Leading = leading;
    c->Trailing = trailing;
    c->bIsRuntime = runtime;
    return c;
}

inline QString Stored(const QueryCondition& c) { return QString::fromUtf8(c.SerializeJSON().toJson(QJsonDocument::Compact)); }

inline QStringList StoredAll(const QueryConditionList& list)
{
    QStringList out;
    for (const auto& c : list)
        out << Stored(*c);
    return out;
}

// A show-like schema (Orders, Customers) and a filter window filled through
// Display with a modal run that returns at once, so the test drives the open
// window afterwards.
class FilterWindowTest : public dstest::DataSourceTest {
protected:
    void SetUp() override
    {
        DataSourceTest::SetUp();
        const QString path = dstest::MakeDatabase(mDir, "orders.db",
                                                  {"CREATE TABLE Orders (Status TEXT, Total REAL, Date TEXT, Unit TEXT)",
                                                   "CREATE TABLE Customers (Name TEXT, City TEXT)"});
        mWrapper = dstest::Connect(path);
        mWrapper->LoadSchema({}, false);
        // This must be in place before Display is called. A test that has to act during the modal
        // run, or needs its return value, installs its own runner over this one.
        winDBFilter::SetModalRunner([](winDBFilter&) {});
    }
    void TearDown() override
    {
        winDBFilter::SetModalRunner({});
        MenuItem::SetPopupHandler({});
        ReportKitDialogs::ResetAll();
        DataSourceTest::TearDown();
    }

    void Fill(winDBFilter& w, const QueryConditionList& conditions, const QStringList& fields = {"Orders.Status"})
    {
        w.Display(mWrapper, conditions, fields);
    }

    static QStringList Rows(const winDBFilter& w)
    {
        QStringList rows;
        for (int64_t row = 0; row < w.lstWhere()->ListCount(); ++row)
            rows << w.lstWhere()->Cell(row, 2);
        return rows;
    }
    static QList<int64_t> SelectedRows(const winDBFilter& w)
    {
        QList<int64_t> rows;
        for (int64_t row = 0; row < w.lstWhere()->ListCount(); ++row)
            if (w.lstWhere()->Selected(row))
                rows << row;
        return rows;
    }
    static void Select(winDBFilter& w, const QList<int64_t>& rows)
    {
        // Selecting a row adds to the selection, so the old one is cleared first. An empty list
        // therefore just deselects everything, which puts the editor in Add mode.
        w.lstWhere()->SetAllSelected(false);
        for (int64_t row : rows)
            w.lstWhere()->Selected(row, true);
    }
    static QStringList Items(const QComboBox* popup)
    {
        QStringList items;
        for (int i = 0; i < popup->count(); ++i)
            items << popup->itemText(i);
        return items;
    }
    // Chooses a field through the schema menu as a user does; an empty name dismisses the menu.
    static void ChooseField(winDBFilter& w, const QString& fullName)
    {
        // The handler stands in for the user's pick, and null means the menu was dismissed. It is
        // removed straight after showPopup, so the choice has to be complete when that call
        // returns.
        MenuItem::SetPopupHandler([fullName](const MenuItem::Ptr& root) -> MenuItem::Ptr {
            return fullName.isEmpty() ? nullptr : root->FindItem(fullName);
        });
        w.pmTableField()->showPopup();
        MenuItem::SetPopupHandler({});
    }
    static void ChooseOperator(winDBFilter& w, const QString& op)
    {
        // A text the popup lacks gives index -1, which clears the choice without failing the test
        // here.
        w.pmOperator()->setCurrentIndex(w.pmOperator()->findText(op));
    }

    std::shared_ptr<PAF_DatabaseKit::DBWrapper> mWrapper;
};

} // namespace filtertest
