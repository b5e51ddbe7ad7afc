#pragma once

#include "rig/console/CPatchUpdateDlogState.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Asks how the rig is to be brought up to date from the imported console
// patch: addresses only, whether missing fixtures may be added, and the range
// of channel (or fixture) numbers. One instance per use; it changes no data
// and checks none of its entries. Main thread only.
class dlogUpdateFromPatch : public QDialog {
public:
    explicit dlogUpdateFromPatch(QWidget* parent = nullptr);

    // Shows the dialog modally and answers the options of OK, or none when it
    // was cancelled or closed by its close box. An Eos show (format 3) can
    // only give a channel range.
    std::optional<CPatchUpdateDlogState> ShowUpdateFromConsolePatchDlog(QWidget* parent, int64_t consoleDataFormat);

    void pushOK_Action();
    void pushCancel_Action();
    void Event_Open();

    QLabel* Label1;
    QCheckBox* ckbxUpdateOnlyDMXAddresses;
    QCheckBox* ckbxDoNotAddFixtures;
    QPushButton* pushOK;
    QPushButton* pushCancel;
    QGroupBox* gboxChannelRange;
    QRadioButton* radoChannel;
    QRadioButton* radoFixture;
    QLabel* Label2;
    QLineEdit* textFrom;
    QLineEdit* textTo;
    QLabel* Label3;
    QLabel* Label4;

    std::optional<CPatchUpdateDlogState> dlogReturnObject;
};
