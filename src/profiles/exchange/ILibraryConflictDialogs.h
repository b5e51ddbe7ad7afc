#pragma once

class RecordSet;

// The three conflict questions of the library exchanges. Each gets the two rows in
// conflict (record sets positioned on them) and answers the dialog's code:
//   1 first choice named below, 2 the library's version, 3 and 4 the same with
//   "Apply to all conflicts." ticked, 0 Cancel, 5 Cancel with the box ticked.
// The program uses the modal dialogs; tests install scripted answers.
class ILibraryConflictDialogs {
public:
    virtual ~ILibraryConflictDialogs() = default;

    // "Fixture Profile Library Conflict": 1 "Show Document", 2 "Application Library".
    virtual int ShowProfileConflictDialog(RecordSet& libraryRow, RecordSet& showRow) = 0;
    // "Gobo Library Conflict" of an import: 1 "Imported Library", 2 "Application Library".
    virtual int ShowImportGoboConflictDialog(RecordSet& libraryRow, RecordSet& importedRow) = 0;
    // "Gobo Library Conflict" of a show: 1 "Show Document", 2 "Application Library".
    virtual int ShowShowGoboConflictDialog(RecordSet& libraryRow, RecordSet& showRow) = 0;

    // The service in use: the modal dialogs unless a test installed another.
    static ILibraryConflictDialogs& instance();
    // Installs a service (not owned); nullptr goes back to the dialogs.
    static void setInstance(ILibraryConflictDialogs* dialogs);
};
