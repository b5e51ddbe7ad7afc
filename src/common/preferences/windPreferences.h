#pragma once

#include "common/preferences/DocumentPreferencesValues.h"

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>

class QCheckBox;
class QColorDialog;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The open show's preferences dialog: units, DMX address format (with a live
// example), image import size, user column headings, rig check, main show cue
// list, lowest-on intensity and the six preset priority names and colours.
// All edits stay in the controls until OK hands the new values to the save hook.
class windPreferences : public QDialog {
public:
    // Answers false when the show refused the save: the dialog then stays
    // open with its values, for OK to store them once the show is free.
    using SavePreferencesHook = std::function<bool(const DocumentPreferencesValues&)>;

    explicit windPreferences(QWidget* parent = nullptr);

    // Fills the dialog and shows it modally; returns when it has closed.
    // A null preferences object opens nothing.
    void ShowDocumentPreferencesDialog(QWidget* parent, const DocumentPreferencesValues* preferences,
                                       const QStringList& consoleSequences = {});
    // The show's console sequences, offered in the main sequence popup.
    void SetConsoleSequences(const QStringList& names) { mConsoleSequences = names; }
    void SetControlValues(const DocumentPreferencesValues& preferences);
    // The controls' values written over a copy of `base`.
    DocumentPreferencesValues ControlValues(const DocumentPreferencesValues& base) const;
    // What OK runs with the new values (the undoable save of the show).
    void SetSavePreferencesHook(SavePreferencesHook hook) { mSaveHook = std::move(hook); }

    void UserActionDispatch(const QString& action);
    bool Action_SavePreferences();
    void BuildDefaultPriorityPopup(int64_t level);
    void SetPriorityColour(int64_t level);
    // Puts every control at its place in window coordinates (also done when shown).
    void ApplyDesignGeometry();

    // The example address (27 in universe 3) in a universe format.
    static QString FormatExampleAddress(int64_t address, int64_t universe, const QString& separator, int64_t universeFormat,
                                        bool threeDigit, bool startAtZero);

    // Control events.
    void radoUniverseLetter_Action(QRadioButton* sender);
    void radoUniverseNumber_Action(QRadioButton* sender);
    void radoUniverseAbsolute_Action(QRadioButton* sender);
    void editUniverseSeparator_TextChange(QWidget* sender);
    void chbxDMXFormat3Digit_Action(QWidget* sender) { editUniverseSeparator_TextChange(sender); }
    void chbxDMXFormatStartAtZero_Action(QWidget* sender) { editUniverseSeparator_TextChange(sender); }
    void textPri_LostFocus(QLineEdit* sender);
    void bevlSetColour1_Action() { UserActionDispatch(QStringLiteral("Set Priority Colour 1")); }
    void bevlSetColour2_Action() { UserActionDispatch(QStringLiteral("Set Priority Colour 2")); }
    void bevlSetColour3_Action() { UserActionDispatch(QStringLiteral("Set Priority Colour 3")); }
    void bevlSetColour4_Action() { UserActionDispatch(QStringLiteral("Set Priority Colour 4")); }
    void bevlSetColour5_Action() { UserActionDispatch(QStringLiteral("Set Priority Colour 5")); }
    void bevlSetColour6_Action() { UserActionDispatch(QStringLiteral("Set Priority Colour 6")); }
    void ckbxReversePriority_Action(QCheckBox* sender);
    void pushOK_Action();
    void pushCancel_Action();
    void ColorPicker_ColorSelected(const QColor& colour);
    void Event_Activate();

    int64_t mPriorityColorToChange = 0;

    QTabWidget* TabPanel1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* radoUnitsMeters = nullptr;
    QRadioButton* radoUnitsFeet = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QRadioButton* radoUniverseLetter = nullptr;
    QRadioButton* radoUniverseNumber = nullptr;
    QRadioButton* radoUniverseAbsolute = nullptr;
    QLabel* textUniverseSeparatorTitle = nullptr;
    QLineEdit* editUniverseSeparator = nullptr;
    QCheckBox* chbxDMXFormat3Digit = nullptr;
    QLabel* textUniverseExampleText = nullptr;
    QLabel* textUniverseExampleTitle = nullptr;
    QCheckBox* chbxDMXFormatStartAtZero = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QRadioButton* radoImageSourceResolution = nullptr;
    QRadioButton* radoImageHighResolution = nullptr;
    QRadioButton* radoImageMediumResolution = nullptr;
    QRadioButton* radoImageLowResolution = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QCheckBox* ckbxIgnoreRigCheck = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QLabel* lablUserColHeading1 = nullptr;
    QLineEdit* textUserColHeading1 = nullptr;
    QLabel* lablUserColHeading2 = nullptr;
    QLineEdit* textUserColHeading2 = nullptr;
    QLabel* lablUserColHeading3 = nullptr;
    QLineEdit* textUserColHeading3 = nullptr;
    QLabel* lablUserColHeading4 = nullptr;
    QLineEdit* textUserColHeading4 = nullptr;
    QLabel* lablUserColHeading5 = nullptr;
    QLineEdit* textUserColHeading5 = nullptr;
    QLabel* lablUserColHeading6 = nullptr;
    QLineEdit* textUserColHeading6 = nullptr;
    QGroupBox* gboxMainCueList = nullptr;
    QLabel* textMainSequence = nullptr;
    QComboBox* popmMainSequence = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* gboxPriority = nullptr;
    QLabel* lablPri_5 = nullptr;
    QLineEdit* textPri_5 = nullptr;
    QLabel* lablPri_4 = nullptr;
    QLineEdit* textPri_4 = nullptr;
    QLabel* lablPri_3 = nullptr;
    QLineEdit* textPri_3 = nullptr;
    QLabel* lablPri_2 = nullptr;
    QLineEdit* textPri_2 = nullptr;
    QLabel* lablPri_1 = nullptr;
    QLineEdit* textPri_1 = nullptr;
    QLabel* lablPri_6 = nullptr;
    QLineEdit* textPri_6 = nullptr;
    QLabel* lablPri_High = nullptr;
    QLabel* lablPri_Low = nullptr;
    QPushButton* bevlSetColour6 = nullptr;
    QPushButton* bevlSetColour5 = nullptr;
    QPushButton* bevlSetColour4 = nullptr;
    QPushButton* bevlSetColour3 = nullptr;
    QPushButton* bevlSetColour2 = nullptr;
    QPushButton* bevlSetColour1 = nullptr;
    QGroupBox* grpbIntensity = nullptr;
    QLabel* lablLowestOnIntensity = nullptr;
    QLineEdit* textLowestOnIntensity = nullptr;
    QLabel* lablLowestOnPercent = nullptr;
    QCheckBox* chbxConsoleRoundIntensityValues = nullptr;
    QLabel* lablLowestOnExplanation = nullptr;
    QLabel* lablDefaultPriority = nullptr;
    QComboBox* popmDefaultPriority = nullptr;
    QCheckBox* ckbxReversePriority = nullptr;
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;
    QColorDialog* ColorPicker = nullptr;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Design {
        QWidget* widget;
        QRect rect; // in window coordinates
        int tab;
    };
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    template <class T>
    T* add(T* widget, const char* name, int left, int top, int width, int height, int tab);
    void swapButtonPlaces();
    void applyTabOrder();
    void refreshExample(int64_t universeFormat);

    // Level n's name field and the n-th user column field at index n - 1.
    QLineEdit* priorityField(int64_t level) const;
    QLineEdit* userColumnField(int index) const;

    QList<Design> mDesign;
    QWidget* mPage[3] = {};
    QStringList mConsoleSequences;
    DocumentPreferencesValues mFilledValues;
    SavePreferencesHook mSaveHook;
};
