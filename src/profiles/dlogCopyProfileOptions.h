#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// "Copy Profile Options": choose a manufacturer, then one of its library
// profiles, and get that profile's stored options text.
class dlogCopyProfileOptions : public QDialog {
    Q_OBJECT
public:
    explicit dlogCopyProfileOptions(QWidget* parent = nullptr);

    // Modal. OK: the chosen profile's options text, empty when no profile of
    // that name is in the library; Cancel or the close box: empty.
    QString ShowDialog();

    QComboBox* popmManufacturer;
    QComboBox* popmProfile;
    QPushButton* pushCancel;
    QPushButton* pushOK;
};
