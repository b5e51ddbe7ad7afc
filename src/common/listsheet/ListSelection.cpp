/*
 * Works out the bounds of a selection from the rows collected in SelectedRows. Column bounds are
 * the smallest first and the largest last selected cell over those rows, with null rows passed
 * over. Row bounds rely on the rows being in order and read the RowIndex of the front and back
 * entries.
 */
#include "common/listsheet/ListSelection.h"

#include "common/listsheet/ListRow.h"

int64_t ListSelection::FirstSelectedColumn() const
{
    int64_t result = -1;
    for (const auto& row : SelectedRows) {
        if (!row)
            continue;
        const int64_t c = row->GetFirstSelectedCell();
        if (result == -1 || c < result)
            result = c;
    }
    return result;
}

int64_t ListSelection::LastSelectedColumn() const
{
    int64_t result = -1;
    for (const auto& row : SelectedRows) {
        if (!row)
            continue;
        const int64_t c = row->GetLastSelectedCell();
        if (result == -1 || c > result)
            result = c;
    }
    return result;
}

int64_t ListSelection::FirstSelectedRow() const
{
    // -1 stands for no selection, and callers test for it before using the index.
    return SelectedRows.empty() || !SelectedRows.front() ? -1 : SelectedRows.front()->RowIndex;
}

int64_t ListSelection::LastSelectedRow() const
{
    return SelectedRows.empty() || !SelectedRows.back() ? -1 : SelectedRows.back()->RowIndex;
}

std::shared_ptr<ListRow> ListSelection::GetFirstSelectedRow() const
{
    return SelectedRows.empty() ? nullptr : SelectedRows.front();
}

std::shared_ptr<ListRow> ListSelection::GetLastSelectedRow() const
{
    return SelectedRows.empty() ? nullptr : SelectedRows.back();
}
