/*
 * Supplies the database upgrade steps with what they need from the rest of the program: a progress
 * window, the text form of profile options and access to profile records. The steps see only the
 * IUpgradeHost interfaces, and the classes here forward to the real window and record types.
 * Install registers the single static instance.
 */
#include "profiles/UpgradeHost.h"

#include "common/progress/dlogGenericProgress.h"
#include "db/upgrade/DBUpgrade.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/widgets/FwProgressBar.h"
#include "records/profiles/CFixtureProfileRowID.h"
#include "records/profiles/CProfileOption.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

// OptionsText copies the choice arrays index by index with one count for both types, so a
// difference must stop the build.
static_assert(int(CProfileOption::kChoiceCount) == int(IUpgradeHost::OptionRow::kChoiceCount));
static_assert(CFixtureProfileRowID::kModes == IUpgradeHost::ProfileRow::kModes);

namespace {

// The window is drawn while the step works on the main thread: the events that
// draw it are let through now and then, user input never (nothing may be
// clicked while a library or show is half upgraded).
constexpr qint64 kEventsEveryMs = 100;

// Input events are held back rather than dropped; Qt delivers them once events are processed
// normally again.
void letWindowDraw() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

class WindowProgress : public IUpgradeHost::Progress {
public:
    explicit WindowProgress(const QString& title) : mWindow(new dlogGenericProgress)
    {
        mWindow->setWindowTitle(title);
        // Done before show, so that the window first appears in its proper place.
        DialogOwner::StandOver(mWindow);
        mWindow->show();
        letWindowDraw();
        mSinceEvents.start();
    }
    // Dropping the progress object is enough to remove the window, also when a step leaves early.
    ~WindowProgress() override { Close(); }

    void Repaint() override
    {
        if (!mWindow)
            return;
        mWindow->progProgressBar()->Refresh();
        // The bar is refreshed on each call, but events pass at most every 100 ms: with calls at
        // 40, 90 and 130 ms only the third lets them through and restarts the clock.
        if (mSinceEvents.elapsed() >= kEventsEveryMs) {
            letWindowDraw();
            mSinceEvents.restart();
        }
    }

    void Close() override
    {
        // The QPointer is null after an earlier Close or when the window was destroyed elsewhere,
        // so closing twice does nothing.
        if (!mWindow)
            return;
        mWindow->close();
        delete mWindow.data();
    }

private:
    QPointer<dlogGenericProgress> mWindow;
    QElapsedTimer mSinceEvents;
};

// Forwards to one profile record. The setters change the record in memory; Save is what writes it.
class RecordProfileRow : public IUpgradeHost::ProfileRow {
public:
    RecordProfileRow(int64_t rowID, std::shared_ptr<SQLiteDatabase> db, const QString& table)
        : mProfile(rowID, std::move(db), table)
    {}

    void Load() override { mProfile.Load(); }
    void Save() override { mProfile.Save(); }
    bool Error() const override { return mProfile.Error(); }
    QString ErrorMessage() const override { return mProfile.ErrorMessage(); }
    bool IsNew() const override { return mProfile.IsNew(); }
    void SetUUID(const QString& uuid) override { mProfile.UUID = uuid; }
    void SetTimeStamp(double timeStamp) override { mProfile.TimeStamp = timeStamp; }
    int64_t ModeChannelCount(int mode) const override
    {
        // The mode number completes the field name, so mode 3 reads Control_DMXModeChans3. A value
        // that is no number gives 0.
        return mProfile.GetFieldValue(QStringLiteral("Control_DMXModeChans") + QString::number(mode)).toLongLong();
    }
    void SetModeParameterList(int mode, const QString& list) override
    {
        // A mode for which the record has no list is skipped without an error.
        if (QString* target = mProfile.ModeParameterList(mode))
            *target = list;
    }
    void SetOptionsText(const QString& text) override { mProfile.Options_ProfileOptions = text; }

private:
    CFixtureProfileRowID mProfile;
};

} // namespace

std::unique_ptr<IUpgradeHost::Progress> UpgradeHost::ShowProgress(const QString& title)
{
    return std::make_unique<WindowProgress>(title);
}

// Copies each old row into a CProfileOption, in the order given, and leaves the text format to
// BuildOptionsText.
QString UpgradeHost::OptionsText(const QList<OptionRow>& rows)
{
    QList<CProfileOption> options;
    options.reserve(rows.size());
    for (const OptionRow& row : rows) {
        CProfileOption o;
        o.Option_Name = row.Option_Name;
        o.Option_Number = row.Option_Number;
        o.Option_IsDIPSwitch = row.Option_IsDIPSwitch;
        o.Option_DIPSwitchNumber = row.Option_DIPSwitchNumber;
        o.Option_DIPIsInAddressDIP = row.Option_DIPIsInAddressDIP;
        for (size_t i = 0; i < size_t(CProfileOption::kChoiceCount); ++i) {
            o.Option_Choice[i] = row.Option_Choice[i];
            o.Option_Description[i] = row.Option_Description[i];
            o.Option_Default[i] = row.Option_Default[i];
            o.Option_IsVariableValue[i] = row.Option_IsVariableValue[i];
        }
        options.append(o);
    }
    return CProfileOption::BuildOptionsText(options);
}

std::unique_ptr<IUpgradeHost::ProfileRow> UpgradeHost::LoadProfileRow(int64_t rowID, std::shared_ptr<SQLiteDatabase> db,
                                                                      const QString& table)
{
    return std::make_unique<RecordProfileRow>(rowID, std::move(db), table);
}

UpgradeHost& UpgradeHost::Instance()
{
    // Static, so the pointer that Install hands over stays valid while the program runs.
    static UpgradeHost host;
    return host;
}

void UpgradeHost::Install() { DBUpgrade::SetUpgradeHost(&Instance()); }
