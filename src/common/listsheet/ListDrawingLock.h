#pragma once

#include "common/listsheet/ListSheet.h"

// Holds a sheet's LockDrawing on for its lifetime, so a fill that fails half
// way still releases the sheet and draws what it appended.
class ListDrawingLock {
public:
    explicit ListDrawingLock(ListSheet* sheet) : mSheet(sheet) { mSheet->LockDrawing(true); }
    ~ListDrawingLock() { mSheet->LockDrawing(false); }
    ListDrawingLock(const ListDrawingLock&) = delete;
    ListDrawingLock& operator=(const ListDrawingLock&) = delete;

private:
    ListSheet* mSheet;
};
