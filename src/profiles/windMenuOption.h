#pragma once

#include <QDialog>
#include <QPointer>

class CProfileOption;
class QCheckBox;
class QLineEdit;
class QPushButton;
class windProfileEdit;

// The option editor in its least form: the option's name and whether a DIP
// switch sets it. It works for the profile editor it is handed and refreshes
// that editor's option list when the user confirms; the choices of an option
// come with the option editor itself.
class windMenuOption : public QDialog {
    Q_OBJECT
public:
    explicit windMenuOption(windProfileEdit* editor);

    // A new option, appended to the editor's options on confirming.
    void AddOption();
    // Edits that option in place on confirming; Cancel leaves it unchanged.
    void EditOption(CProfileOption& option);

    QLineEdit* editOptionName;
    QCheckBox* chbxIsDIPSwitch;
    QPushButton* pushCancel;
    QPushButton* pushConfirm;

private:
    bool run(const CProfileOption& shown, const QString& confirmCaption);
    void writeInto(CProfileOption& option) const;

    QPointer<windProfileEdit> mEditor;
};
