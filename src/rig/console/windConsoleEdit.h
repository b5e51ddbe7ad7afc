#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class RecordSet;

// The modal editor of one console profile (a row of Consoles in the console library). One
// shared instance (ImplicitInstance); closing destroys it. AddConsole inserts a new row,
// EditConsole updates the row of the record set given, always the same 17 columns with bound
// values. A write is judged by its own result: a failed one shows the database's message and
// leaves the editor open with what was typed; a good one refreshes the library window and
// closes. "USB DMX Universes" takes input that is never stored. Main thread only.
class windConsoleEdit : public QDialog {
public:
    // The open editor, else a new one (not yet shown).
    static windConsoleEdit* ImplicitInstance();

    void AddConsole();
    // rs: a record set of Consoles positioned on the console to edit; the editor keeps it.
    void EditConsole(std::shared_ptr<RecordSet> rs);

    void pushDone_Action();
    void pushCancel_Action();

    bool isProfileEdit = false;
    std::shared_ptr<RecordSet> editRecordSet;

private:
    windConsoleEdit();
    void Event_Open();
    QLineEdit* textField(const char* name, const char* tip, const QRect& geometry);

    QLineEdit* editName = nullptr;
    QLineEdit* editManufacturer = nullptr;
    QList<QLineEdit*> mNumberFields; // ChannelCount .. Network_Out
    QLineEdit* editUSBOut = nullptr;
    QList<QCheckBox*> mFlagBoxes; // DMX_Network_Node .. Protocol_Custom, in column order
    QPushButton* pushDone = nullptr;
    QPushButton* pushCancel = nullptr;
};
