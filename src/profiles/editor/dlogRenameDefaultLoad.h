#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class windDefaultWheelLoad;

// Asks for the name of a copied default wheel load. OK refuses an empty name
// and one that a load of the list window already bears (letter case aside),
// or that the load popups use for their own items; the dialog changes no load.
// Main thread only.
class dlogRenameDefaultLoad : public QDialog {
    Q_OBJECT
public:
    explicit dlogRenameDefaultLoad(windDefaultWheelLoad* loadList);
    ~dlogRenameDefaultLoad() override;

    // Modal; the accepted name as typed, or empty text after Cancel, Escape or
    // the close box.
    QString ShowRenameDialog();

    QString mReturnName;

    QLabel* textTitle;
    QLineEdit* editName;
    QPushButton* pushOK;
    QPushButton* pushCancel;

    void reject() override;

private:
    void pushOK_Action();
    void Event_Open();

    QPointer<windDefaultWheelLoad> mLoadList;
};
