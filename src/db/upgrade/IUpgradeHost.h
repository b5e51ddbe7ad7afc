#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class SQLiteDatabase;

// What the upgrade steps of profile libraries and shows need from the layers
// above the database code: a progress window, the options text that the
// option record class builds from old option rows, and the profile record that
// loads and saves a profile row of the older layout. The db layer includes
// neither widgets nor record classes, so the profiles layer implements this
// and App installs it at start-up (DBUpgrade::SetUpgradeHost). Main thread only.
class IUpgradeHost {
public:
    // One row of an old option table (ProfileOptions of a library,
    // Profile_ProfileOptions of a show), its columns read by name.
    struct OptionRow {
        static constexpr int kChoiceCount = 6;
        QString Option_Name;
        int64_t Option_Number = 0;
        bool Option_IsDIPSwitch = false;
        QString Option_DIPSwitchNumber;
        bool Option_DIPIsInAddressDIP = false;
        // Choice n is index n - 1.
        std::array<QString, kChoiceCount> Option_Choice;
        std::array<QString, kChoiceCount> Option_Description;
        std::array<bool, kChoiceCount> Option_Default{};
        std::array<bool, kChoiceCount> Option_IsVariableValue{};
    };

    // A progress window on screen; it goes away at Close or when destroyed.
    class Progress {
    public:
        virtual ~Progress() = default;
        // Asks the window's bar to redraw itself; changes no value.
        virtual void Repaint() = 0;
        virtual void Close() = 0;
    };

    // A profile row of the older ten-mode layout, found by its row identifier,
    // as the profile record class loads and saves it: Error()/ErrorMessage()
    // after each load or save, its own columns written back on a save.
    class ProfileRow {
    public:
        static constexpr int kModes = 10;

        virtual ~ProfileRow() = default;
        virtual void Load() = 0;
        virtual void Save() = 0;
        virtual bool Error() const = 0;
        virtual QString ErrorMessage() const = 0;
        // No row had this row identifier at the last load.
        virtual bool IsNew() const = 0;
        virtual void SetUUID(const QString& uuid) = 0;
        virtual void SetTimeStamp(double timeStamp) = 0;
        // Control_DMXModeChans<mode> as an integer, for mode 1 to kModes.
        virtual int64_t ModeChannelCount(int mode) const = 0;
        // The parameter list of mode 1 to kModes.
        virtual void SetModeParameterList(int mode, const QString& list) = 0;
        virtual void SetOptionsText(const QString& text) = 0;
    };

    virtual ~IUpgradeHost() = default;

    // Shows a progress window with this title and returns at once.
    virtual std::unique_ptr<Progress> ShowProgress(const QString& title) = 0;
    // The profile options text of these rows, in their order: one serialised
    // option line per row, each ended by a CR.
    virtual QString OptionsText(const QList<OptionRow>& rows) = 0;
    // The profile row of that row identifier in that table, loaded at once.
    virtual std::unique_ptr<ProfileRow> LoadProfileRow(int64_t rowID, std::shared_ptr<SQLiteDatabase> db, const QString& table)
        = 0;
};
