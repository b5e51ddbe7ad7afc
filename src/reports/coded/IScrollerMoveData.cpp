/*
 * Keeps one replaceable maker behind a lock and hands out copies of it, so that a caller can run
 * its maker after the lock is released.
 */
#include "reports/coded/IScrollerMoveData.h"

#include "reports/CScrollerMove_Data.h"

#include <mutex>

namespace {
std::mutex gMakerLock;
IScrollerMoveData::Maker gMaker;
} // namespace

IScrollerMoveData::Maker IScrollerMoveData::SetMaker(Maker maker)
{
    std::lock_guard g(gMakerLock);
    std::swap(gMaker, maker);
    return maker;
}

IScrollerMoveData::Maker IScrollerMoveData::CurrentMaker()
{
    std::lock_guard g(gMakerLock);
    return gMaker ? gMaker : CScrollerMove_Data::ReportMaker();
}
