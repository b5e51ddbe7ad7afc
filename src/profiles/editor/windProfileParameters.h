#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>

class CFixtureProfile;
class ListBoxAltRows;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The DMX mode parameter editor: the parameter name of every channel of each of
// a profile's twenty DMX modes. It works on twenty working lists loaded from
// the profile the editor hands it (the editor's own object) and writes them
// back into that object only at Done; Cancel, Escape and the close box drop
// every edit. Tab and Return in a name cell move down the column, wrapping to
// the top, and never reach a button; a ";" is never typed into a name, and one
// pasted in is stored as a blank, since ";" separates the packed names. Modal;
// ShowModeEntry returns once the window has closed. Main thread only.
class windProfileParameters : public QDialog {
    Q_OBJECT
public:
    static constexpr int kModes = 20;
    // The most rows the list shows, whatever a stored channel count says.
    static constexpr int64_t kMaxChannels = 512;

    explicit windProfileParameters(QWidget* parent = nullptr);

    // Loads the twenty lists and shows mode 1 to 20 of the profile.
    void ShowModeEntry(int64_t mode, CFixtureProfile& profile);

    void UserActionDispatch(const QString& action);
    // Fills both mode menus with the named modes (tag: the mode number) and selects `mode` in popmMode.
    void BuildModeMenus(int64_t mode);
    // One row per channel of the current mode, from its working list.
    void PopulateListbox();
    // The list into the current mode's working list, when it was edited.
    void SaveModeEntry();
    void Action_ChangeMode();
    void Action_CopyMode();
    void Action_Commit();

    // Escape and the close box come here: they are Cancel.
    void reject() override;

    int64_t Mode() const { return mCurrentMode; }
    const CFixtureProfile* Profile() const { return mFixtureObject; }
    bool ListChanged() const { return listboxChanged; }
    // Mode k's working list (k from 1 to 20).
    QStringList ParameterList(int k) const;

    QGroupBox* GroupBox1;
    QLabel* StaticText2;
    QComboBox* popmMode;
    ListBoxAltRows* listParameters;
    QGroupBox* GroupBox2;
    QPushButton* bevlCopyMode;
    QComboBox* popmCopyMode;
    QPushButton* pushDone;
    QPushButton* pushCancel;

private:
    void Event_Open();
    bool listParameters_CellKeyDown(int64_t row, int64_t column, const QString& key);
    void EditNameCell(int64_t row, int64_t column);
    // The working list of mode k, or a scratch list for a number outside 1 to 20.
    QStringList& workingList(int64_t k);

    int64_t mCurrentMode = 0;
    bool listboxChanged = false;
    CFixtureProfile* mFixtureObject = nullptr;
    std::array<QStringList, kModes> mParameterList;
    QStringList mScratch;
    // While the menus are refilled their change is not a user's choice of mode.
    bool mBuildingMenus = false;
};
