#pragma once

#include "reports/kit/datasource/QueryCondition.h"

#include <QDialog>

#include <memory>

class QLabel;
class ccDynamicList;
class ccOKCancel;
class itrDynamicRows;

namespace PAF_DatabaseKit {
class DBWrapper;
}

// "Report Parameters": asks the run-time conditions of a report just before
// it runs, one row per answerable condition in the scrolling list. Display
// gets the data source's own list of conditions (the very objects the report
// query reads afterwards), puts each answered condition's Value into its Tag
// before its row loads, and answers True only after an OK on which every row
// validated and then saved its answer into Tag and TagHumanReadable. A row
// that refuses tells the user itself; the dialog then stays open and nothing
// is saved. Cancel, Escape and the close box answer False with no row saved.
// Which row a condition gets: "Default" by value type (Integer, Double:
// numeric; String: text; Boolean, Byte: yes/no; Date, DateTime, Timestamp:
// date and time), "Query" the query list,
// "User" the value list, all letter case ignored; anything else gets no row
// and its Tag is left alone. One object serves one prompt. Opened by the
// report preview through the kit's dialog table (InstallParameterPrompt).
// User-interface thread only.
class dlgParameterAskUser : public QDialog {
    Q_OBJECT
public:
    explicit dlgParameterAskUser(QWidget* parent = nullptr);

    bool Display(const PAF_DatabaseKit::QueryConditionList& conditions,
                 const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, QWidget* parent);

    ccOKCancel* ccOKCancel1() const { return mButtons; }
    ccDynamicList* ccDynamicList1() const { return mList; }
    QLabel* Label1() const { return mLabel; }

    void ccOKCancel1_OKClicked();
    void ccOKCancel1_CancelClicked();
    void ccDynamicList1_ListResized();

    // The row a condition gets; none for one the dialog does not ask.
    static itrDynamicRows* MakeRow(const PAF_DatabaseKit::QueryCondition& condition);

    bool bSave = false;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Load();
    void SizeWindow();
    bool Validate();
    void Save();
    void placeChildren();

    PAF_DatabaseKit::QueryConditionList maroConditions;
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> moDBWrapper;
    ccOKCancel* mButtons = nullptr;
    ccDynamicList* mList = nullptr;
    QLabel* mLabel = nullptr;
};
