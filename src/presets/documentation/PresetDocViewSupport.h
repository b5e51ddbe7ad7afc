#pragma once

#include "common/listsheet/ListSheet.h"
#include "platform/desktop/AppCursor.h"
#include "platform/runtime/OrvException.h"

#include <QCursor>
#include <QString>
#include <exception>

// Scopes that the preset documentation view's source files share. Main thread.
namespace PresetDocViewSupport {

// Every failure below the view leaves with the operation's name; the
// exception keeps its kind.
template <typename F>
auto relabelled(const QString& name, F&& work) -> decltype(work())
{
    const QString who = QStringLiteral("cntPresetDocumentation.") + name;
    try {
        return work();
    } catch (OrvException& e) {
        e.setMessage(who);
        throw;
    } catch (const std::exception&) {
        throw OrvException(who);
    }
}

// Holds a list's drawing for a scope; releasing draws once.
class DrawingLock {
public:
    explicit DrawingLock(ListSheet* list) : mList(list) { mList->LockDrawing(true); }
    ~DrawingLock() { mList->LockDrawing(false); }
    DrawingLock(const DrawingLock&) = delete;
    DrawingLock& operator=(const DrawingLock&) = delete;

private:
    ListSheet* mList;
};

// The wait cursor for a scope.
using WaitCursor = AppCursor::WaitCursor;

} // namespace PresetDocViewSupport
