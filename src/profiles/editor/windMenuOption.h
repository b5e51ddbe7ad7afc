#pragma once

#include "records/profiles/CProfileOption.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class windProfileEdit;

// The option editor: one option of the profile open in a profile editor, its
// name, six choices with descriptions, the default choice, the one choice that
// carries a variable value, and whether a DIP switch (with its number and
// address flag) sets it. Modal; AddOption and EditOption return once it has
// closed. Only Done writes: an edited option changes in place in the editor's
// option array, a new one is appended at its end; Cancel, Escape and the close
// box write nothing. Nothing typed is validated. Main thread only.
class windMenuOption : public QDialog {
    Q_OBJECT
public:
    static constexpr int kChoices = CProfileOption::kChoiceCount;

    explicit windMenuOption(windProfileEdit* editor);

    // A new option, appended to the editor's options on Done.
    void AddOption();
    // Edits that option (an element of the editor's option array) in place on Done.
    void EditOption(CProfileOption& option);

    void UserActionDispatch(const QString& action);
    void EnableOptionIsDIP();
    void DisableOptionIsDIP();
    // Unticks the "Variable Value" boxes of the other five choices; any other number does nothing.
    void SetControlsForChoiceIsValue(int choice);

    // Escape and the close box come here: they are Cancel.
    void reject() override;

    QLabel* StaticText1;
    QLineEdit* editOptionName;
    QGroupBox* GroupBox1;
    QCheckBox* ckbxOptionIsDIP;
    QLabel* textSwitchNumber;
    QLineEdit* editSwitchNumber;
    QCheckBox* ckbxInAddressDIP;
    QPushButton* pushCancel;
    QPushButton* pushDone;
    // Choice n is index n - 1.
    std::array<QLabel*, kChoices> lablChoice{};
    std::array<QLineEdit*, kChoices> editOptionChoice{};
    std::array<QCheckBox*, kChoices> ckbxChoiceIsValue{};
    std::array<QLabel*, kChoices> lablDesc{};
    std::array<QLineEdit*, kChoices> editOptionDesc{};
    std::array<QRadioButton*, kChoices> radoOptionDefault{};

private:
    void Event_Open();
    void SetWindowControlData();
    void GetWindowControlData();
    void SaveOption();
    void openModal(const QString& doneCaption);

    QPointer<windProfileEdit> mEditor;
    bool IsOptionEdit = false;
    // The staging copy of the option's 28 fields.
    QString mOptionName;
    bool mOptionIsDIP = false;
    bool mOptionIsInAddressDIP = false;
    QString mOptionDIPSwitchNumber;
    std::array<QString, kChoices> mChoice;
    std::array<QString, kChoices> mChoiceDescrition;
    std::array<bool, kChoices> mChoiceIsDefault{};
    std::array<bool, kChoices> mChoiceIsValue{};
    // The record Done writes: the editor's own element, or mNewOption.
    CProfileOption* mOptionObject = nullptr;
    CProfileOption mNewOption;
};
