#pragma once

#include "reports/kit/datasource/QueryCondition.h"

#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class FwGraphics;
class QLabel;

namespace PAF_DatabaseKit {
class DBWrapper;
}

// The contract of a run-time parameter row and the one base every row class
// shares. The prompt dialog creates a row, appends it to its row list (which
// places and sizes it at the height it was made with), then calls Load once;
// on OK the list validates the rows top to bottom up to the first failure and,
// only when all passed, saves every row. A row that refuses its answer tells
// the user itself ("Validation Error" and the reason, no owner window) and,
// where it marks the failure, sets bError first; bError clears at the start
// of every Validate. While bError is set the row fills itself with FFA2A1 at
// its next repaint (setting the flag does not repaint); otherwise it draws
// nothing and is transparent. bOddRow repaints when set and changes nothing
// drawn. The row shares its condition with the report's data source and
// writes only Tag and TagHumanReadable. User-interface thread only.
class itrDynamicRows : public QWidget {
    Q_OBJECT
public:
    using ConditionPtr = std::shared_ptr<PAF_DatabaseKit::QueryCondition>;
    using WrapperPtr = std::shared_ptr<PAF_DatabaseKit::DBWrapper>;

    explicit itrDynamicRows(QWidget* parent = nullptr);

    virtual void Load(const ConditionPtr& condition, const WrapperPtr& dataSource) = 0;
    virtual void Save() = 0;
    // The shared default: clears bError and passes.
    virtual bool Validate();

    bool bError() const { return mbError; }
    void bError(bool value) { mbError = value; }
    bool bOddRow() const { return mbOddRow; }
    void bOddRow(bool value);

    // The condition given to Load; none before.
    ConditionPtr Condition() const { return moQueryCondition; }

    // The shared painting rule.
    void Event_Paint(FwGraphics& g);

    // The condition's value type: the second "|"-separated field of its Type,
    // empty when Type has no "|".
    static QString DataTypeOf(const PAF_DatabaseKit::QueryCondition& condition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Keeps the child's distance to the row's right edge, as it stands now,
    // when the list stretches the row (a control anchored left and right).
    void AnchorRight(QWidget* child);
    // A bold one-line label of the row at the given place, empty.
    QLabel* MakeLabel(const char* name, const QRect& place, bool bold);
    // The refusal every row shows: "Validation Error" with the reason.
    void ShowValidationError(const QString& explanation);

    ConditionPtr moQueryCondition;

private:
    bool mbError = false;
    std::vector<std::pair<QWidget*, int>> mAnchored;
    bool mbOddRow = false;
};
