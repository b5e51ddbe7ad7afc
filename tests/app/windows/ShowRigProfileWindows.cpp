#include "app/windows/WindowRows.h"

#include "rig/positions/dlogManagePositions.h"

using WindowFrame::Kind;
using WindowFrame::Within;
using namespace WindowFrame;

namespace {

template <typename W>
std::function<std::unique_ptr<QWidget>()> make()
{
    return [] { return std::make_unique<W>(); };
}

} // namespace

std::vector<FrameRow> ShowRigProfileFrames()
{
    return {
        {"dlogManagePositions", make<dlogManagePositions>(), Kind::MovableModal, CloseBox | MinimiseBox, false, Within::Parent},
    };
}

std::vector<KeyRow> ShowRigProfileKeys() { return {}; }
