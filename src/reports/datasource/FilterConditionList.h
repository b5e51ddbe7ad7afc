#pragma once

#include "reports/kit/dialogs/AlternatingList.h"

#include <functional>

// The condition list of the data-filter window: an AlternatingList that also
// hands its cell clicks, check-box toggles and header presses to the owner,
// and passes a secondary-button press to MouseDown as a contextual click
// (ContextualClick tells which kind of press MouseDown is handling). Main
// thread only.
class FilterConditionList : public AlternatingList {
public:
    explicit FilterConditionList(QWidget* parent = nullptr);

    // True: the click was dealt with, so it neither selects nor toggles.
    std::function<bool(int64_t row, int64_t column, int64_t x, int64_t y)> CellClick;
    std::function<void(int64_t row, int64_t column)> CellAction;
    // True vetoes any sorting by the pressed header.
    std::function<bool(int64_t column)> HeaderPressed;

    // Whether the press MouseDown is being asked about is a contextual one.
    bool ContextualClick() const { return mContextual; }

    // The paint hooks and the click hooks, reachable so the owner's handlers
    // can be driven exactly as the list drives them.
    using AlternatingList::Event_CellBackgroundPaint;
    using AlternatingList::Event_CellTextPaint;
    using FwListBox::ColumnLeft;

protected:
    bool Event_CellClick(int64_t row, int64_t column, int64_t x, int64_t y) override;
    void Event_CellAction(int64_t row, int64_t column) override;
    bool Event_HeaderPressed(int64_t column) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool mContextual = false;
};
