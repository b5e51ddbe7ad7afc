/*
 * Keeps one pointer to the current document and routes action texts through it to the wheel load
 * view or the gobo library pane inside that view. The refresh makers capture only the text, so a
 * command reaches whichever document is current when it runs.
 */
#include "profiles/wheelloads/IWheelLoadDocument.h"

#include "profiles/gobos/cntGoboLibrary.h"
#include "profiles/wheelloads/cntWheelLoad.h"

namespace {
// Not owned: nothing here deletes it, so a document must be replaced through SetCurrent before it
// is destroyed.
IWheelLoadDocument* gCurrent = nullptr;
}

IWheelLoadDocument* IWheelLoadDocument::Current() { return gCurrent; }
void IWheelLoadDocument::SetCurrent(IWheelLoadDocument* document) { gCurrent = document; }

void IWheelLoadDocument::DispatchToWheelLoadView(const QString& action)
{
    if (!gCurrent)
        return;
    if (cntWheelLoad* view = gCurrent->viewWheelLoad())
        view->UserActionDispatch(action);
}

void IWheelLoadDocument::DispatchToGoboLibrary(const QString& action)
{
    if (!gCurrent)
        return;
    cntWheelLoad* view = gCurrent->viewWheelLoad();
    if (cntGoboLibrary* pane = view ? view->viewGoboLibrary() : nullptr)
        pane->UserActionDispatch(action);
}

std::function<void()> IWheelLoadDocument::WheelLoadViewRefresh(const QString& action)
{
    return [action] { DispatchToWheelLoadView(action); };
}

std::function<void()> IWheelLoadDocument::GoboLibraryRefresh(const QString& action)
{
    return [action] { DispatchToGoboLibrary(action); };
}
