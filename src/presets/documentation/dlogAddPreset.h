#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>

class FwListBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class thrdPopulatePresetList;

// "Add Preset": adds presets to the show's preset documentation, ticked in a
// list of the console's presets of one type (listed by a shared job on a
// worker thread that a 1000 ms timer polls, or the console groups at once),
// or one preset typed in. One Add is one undo step; the dialog then closes.
// One instance at a time (ImplicitInstance); a closed one is never reused.
// Closing it while a list is built cancels and joins the job. Main thread.
class dlogAddPreset : public QDialog {
    Q_OBJECT
public:
    // The open dialog, or a new one prepared by Event_Open.
    static dlogAddPreset* ImplicitInstance(QWidget* parent = nullptr);
    // Whether the tracked cue data use a preset (type, ID, name), for the
    // "used" filter. None installed: modPresetUse::IsPresetUsed over the open
    // show, its rig-check ranges loaded as each list starts.
    using PresetUseTest = std::function<bool(const QString&, const QString&, const QString&)>;
    static void SetPresetUseTest(PresetUseTest test);

    ~dlogAddPreset() override;

    void UserActionDispatch(const QString& action);
    void Event_Open();
    void BuildPresetTypeComboBox();
    void PopulateListbox();
    void Action_AddPreset();
    void ThreadFinished();

    void radoManual_Action();
    void radoConsoleData_Action();
    void popmPresetType_Change() { UserActionDispatch(QStringLiteral("Update Preset List")); }
    void pushAdd_Action() { UserActionDispatch(QStringLiteral("User Clicked Add")); }
    void pushCancel_Action() { UserActionDispatch(QStringLiteral("User Clicked Cancel")); }
    void bevlCheckAll_Action() { checkAll(true); }
    void bevlCheckNone_Action() { checkAll(false); }
    void timrCheckThread_Action();

    // Whether a list build is running (controls disabled, job polled).
    bool IsListing() const;

    QLineEdit* editPresetID;
    QLineEdit* editPresetName;
    QComboBox* cmboPresetType;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QRadioButton* radoManual;
    QRadioButton* radoConsoleData;
    QLabel* StaticText6;
    QComboBox* popmPresetType;
    QCheckBox* ckbxAddChannels;
    QCheckBox* ckbxOnlyUsedChannels;
    QCheckBox* ckbxAutoPhotos;
    QPushButton* pushAdd;
    FwListBox* listPresets;
    QFrame* Line3;
    QPushButton* pushCancel;
    QPushButton* bevlCheckAll;
    QPushButton* bevlCheckNone;
    QCheckBox* ckbxUndocumented;
    QCheckBox* ckbxUsedPresets;
    QTimer* timrCheckThread;
    QProgressBar* progThreadProgress;
    QCheckBox* ckbxIgnoreEOSMC;

    void done(int result) override;

protected:
    void reject() override;

private:
    explicit dlogAddPreset(QWidget* parent);
    void setManualMode(bool manual, bool focus);
    void checkAll(bool checked);
    void listGroups();
    void setListingControlsEnabled(bool enabled);
    void waitCursor(bool on);
    void stopListing();

    std::shared_ptr<thrdPopulatePresetList> mListingJob;
    bool mWaitCursor = false;
};
