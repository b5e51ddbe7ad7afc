/*
 * Forwards each conflict question either to an installed answerer or to the shared modal dialog
 * for that kind of conflict. The choice is made again on each instance() call, so a change through
 * setInstance() takes effect from the next lookup on.
 */
#include "profiles/exchange/ILibraryConflictDialogs.h"

#include "profiles/exchange/dlogGoboLibraryConflict.h"
#include "profiles/exchange/dlogImportGoboLibraryConflict.h"
#include "profiles/exchange/dlogProfileLibraryConflict.h"

#include <atomic>

namespace {

std::atomic<ILibraryConflictDialogs*> gInstalled{nullptr};

// The program's modal dialogs.
class ModalConflictDialogs : public ILibraryConflictDialogs {
public:
    int ShowProfileConflictDialog(RecordSet& l, RecordSet& s) override
    {
        return dlogProfileLibraryConflict::ImplicitInstance()->ShowProfileConflictDialog(l, s);
    }
    int ShowImportGoboConflictDialog(RecordSet& l, RecordSet& s) override
    {
        return dlogImportGoboLibraryConflict::ImplicitInstance()->ShowGoboConflictDialog(l, s);
    }
    int ShowShowGoboConflictDialog(RecordSet& l, RecordSet& s) override
    {
        return dlogGoboLibraryConflict::ImplicitInstance()->ShowGoboConflictDialog(l, s);
    }
};

} // namespace

ILibraryConflictDialogs& ILibraryConflictDialogs::instance()
{
    // The pointer is loaded once, so the value tested is the one returned even if setInstance()
    // runs in between.
    if (ILibraryConflictDialogs* d = gInstalled.load())
        return *d;
    static ModalConflictDialogs dialogs;
    return dialogs;
}

void ILibraryConflictDialogs::setInstance(ILibraryConflictDialogs* dialogs) { gInstalled.store(dialogs); }
