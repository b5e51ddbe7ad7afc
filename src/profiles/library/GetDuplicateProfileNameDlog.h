#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;

// Asks for the name of a duplicate: RunDialog answers the name OK accepted (untrimmed, may be
// empty) or an empty text on Cancel. OK refuses a name the fixture profile library already
// holds and stays open. A caller's store step, run on an accepted name before the dialog
// closes, keeps it open with the name when the duplicate could not be stored.
// One shared instance; closing destroys it. Main thread only.
class GetDuplicateProfileNameDlog : public QDialog {
public:
    // The caller's step for an accepted name: false when the duplicate was not stored.
    using StoreName = std::function<bool(const QString&)>;

    static GetDuplicateProfileNameDlog* ImplicitInstance();
    QString RunDialog(StoreName store = {});

    void pushOK_Action();
    void pushCancel_Action();

private:
    GetDuplicateProfileNameDlog();
    QLineEdit* editNewName = nullptr;
    QString mResult;
    StoreName mStore;
};
