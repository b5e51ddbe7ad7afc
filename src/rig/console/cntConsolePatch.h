#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class FwListBox;
class ListBoxAltRows;
class QGroupBox;
class QPushButton;
class RecordSet;

// The console patch view (page 8 of the main window): the show's imported Patch rows in the
// column set of its console data format, and below them the show's console fixture profiles
// with "+", "-" and "Edit". The buttons speak through UserActionDispatch; the profile
// commands refill the profile list through it after each do, undo and redo. Reaches the show
// through the registered show database; the main window hands in its console data format.
// Main thread only.
class cntConsolePatch : public QWidget {
public:
    using FormatSource = std::function<int64_t()>;

    explicit cntConsolePatch(QWidget* parent = nullptr);

    // Where PopulateListbox reads the show's console data format; without one it raises
    // the nil-object exception, as with no show open.
    void SetConsoleDataFormatSource(FormatSource source) { mFormatSource = std::move(source); }

    // Fills both lists and enables "+"; never disables a button.
    virtual void InitView();
    // Rebuilds listPatch from the show's Patch rows. A column missing from Patch is logged
    // and leaves the list empty: an old or damaged show still opens.
    virtual void UpdatePatchList();
    // Rebuilds listPatch from a record set of Patch rows (none: the list is only emptied and
    // laid out). Raises the nil-object exception, naming the missing column, when the record
    // set lacks one the column set shows, with the list left empty.
    virtual void PopulateListbox(RecordSet* rs);
    virtual void PopulateConsoleProfileListbox();
    virtual void UserActionDispatch(const QString& action);

    virtual void Action_AddConsoleFixtureProfile();
    virtual void Action_EditConsoleFixtureProfile();
    virtual void Action_DeleteConsoleFixtureProfile();

    bool IsEventImplemented(const QString& name) const;

    ListBoxAltRows* listPatch() const { return mListPatch; }
    QGroupBox* grpbConsoleProfiles() const { return mGrpbConsoleProfiles; }
    FwListBox* listConsoleProfiles() const { return mListConsoleProfiles; }
    QPushButton* bevlAddProfile() const { return mBevlAddProfile; }
    QPushButton* bevlRemoveProfile() const { return mBevlRemoveProfile; }
    QPushButton* bevlEditProfile() const { return mBevlEditProfile; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void listConsoleProfiles_Change();
    void bevlAddProfile_Action();
    void bevlRemoveProfile_Action();
    void bevlEditProfile_Action();
    void layoutChildren();
    int64_t consoleDataFormat(const char* who) const;

    FormatSource mFormatSource;
    ListBoxAltRows* mListPatch = nullptr;
    QGroupBox* mGrpbConsoleProfiles = nullptr;
    FwListBox* mListConsoleProfiles = nullptr;
    QPushButton* mBevlAddProfile = nullptr;
    QPushButton* mBevlRemoveProfile = nullptr;
    QPushButton* mBevlEditProfile = nullptr;
};
