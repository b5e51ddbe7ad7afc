/*
 * Keeps one process-wide view pointer, null until SetCurrent stores one; nothing here deletes it.
 */
#include "cues/commands/ICueInfoView.h"

namespace {

ICueInfoView*& current()
{
    static ICueInfoView* view = nullptr;
    return view;
}

} // namespace

ICueInfoView* ICueInfoView::Current() { return current(); }

void ICueInfoView::SetCurrent(ICueInfoView* view) { current() = view; }
