/*
 * Keeps one unowned pointer to the registered view in a function-local static, so a later Register
 * simply replaces the earlier one.
 */
#include "profiles/library/IProfileLibraryView.h"

namespace {

IProfileLibraryView*& openView()
{
    static IProfileLibraryView* view = nullptr;
    return view;
}

} // namespace

IProfileLibraryView* IProfileLibraryView::Open() { return openView(); }

void IProfileLibraryView::Register(IProfileLibraryView* view) { openView() = view; }

void IProfileLibraryView::Unregister(IProfileLibraryView* view)
{
    if (openView() == view)
        openView() = nullptr;
}
