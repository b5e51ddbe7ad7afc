#pragma once

#include <QWidget>

#include <vector>

class itrDynamicRows;

// The panel inside the parameter row list that stacks the rows one under
// another: each row sits 20 pixels in from either side (and follows the
// panel's width), the first at the top, every next one directly under the one
// before, and the panel is exactly as tall as its rows together. It raises
// ListResized after every AppendRow, once the new height is set, for the list
// to fit its scroll bar. Validate asks the rows top to bottom and stops at the
// first refusal; Save saves every row. The rows are the panel's children.
// User-interface thread only.
class ccScroller : public QWidget {
    Q_OBJECT
public:
    explicit ccScroller(QWidget* parent = nullptr);

    // No row raises the nil-object exception before anything changes.
    void AppendRow(itrDynamicRows* row);
    // Hides and destroys the rows, last first; the panel becomes 0 high. No
    // ListResized.
    void DeleteAllRows();
    void Save();
    bool Validate();

    const std::vector<itrDynamicRows*>& Rows() const { return aroRows; }

Q_SIGNALS:
    void ListResized();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AdjustRows();

    std::vector<itrDynamicRows*> aroRows;
};
