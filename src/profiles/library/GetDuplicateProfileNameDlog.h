#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// Asks for the name of a duplicate: RunDialog answers the name OK accepted (untrimmed, may be
// empty) or an empty text on Cancel. OK refuses a name the fixture profile library already
// holds and stays open. One shared instance; closing destroys it. Main thread only.
class GetDuplicateProfileNameDlog : public QDialog {
public:
    static GetDuplicateProfileNameDlog* ImplicitInstance();
    QString RunDialog();

    void pushOK_Action();
    void pushCancel_Action();

private:
    GetDuplicateProfileNameDlog();
    QLineEdit* editNewName = nullptr;
    QString mResult;
};
