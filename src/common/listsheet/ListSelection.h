#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class ListRow;

// What was selected in a ListSheet when GetListSelection ran: the rows holding
// a selected cell, in row order. The column bounds are read from those rows'
// cells when asked, so they follow later changes of the rows.
class ListSelection {
public:
    std::vector<std::shared_ptr<ListRow>> SelectedRows;

    int64_t RowCount() const { return int64_t(SelectedRows.size()); }
    int64_t FirstSelectedColumn() const;
    int64_t LastSelectedColumn() const;
    int64_t FirstSelectedRow() const;
    int64_t LastSelectedRow() const;
    std::shared_ptr<ListRow> GetFirstSelectedRow() const;
    std::shared_ptr<ListRow> GetLastSelectedRow() const;
};
