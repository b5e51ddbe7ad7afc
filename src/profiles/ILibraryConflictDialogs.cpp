#include "profiles/ILibraryConflictDialogs.h"

#include <atomic>

namespace {

std::atomic<ILibraryConflictDialogs*> gInstalled{nullptr};

// Until the dialogs exist every conflict is left as it is, as Cancel would.
class CancelConflicts : public ILibraryConflictDialogs {
public:
    int ShowProfileConflictDialog(RecordSet&, RecordSet&) override { return 0; }
    int ShowImportGoboConflictDialog(RecordSet&, RecordSet&) override { return 0; }
    int ShowShowGoboConflictDialog(RecordSet&, RecordSet&) override { return 0; }
};

} // namespace

ILibraryConflictDialogs& ILibraryConflictDialogs::instance()
{
    if (ILibraryConflictDialogs* d = gInstalled.load())
        return *d;
    static CancelConflicts fallback;
    return fallback;
}

// The pointer is not owned: the object must live as long as it is installed. Null brings the
// fallback back.
void ILibraryConflictDialogs::setInstance(ILibraryConflictDialogs* dialogs)
{
    gInstalled.store(dialogs);
}
