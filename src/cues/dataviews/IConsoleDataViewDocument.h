#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class SQLiteDatabase;

// What the console data views (channel data, cue data) need of the open
// show's window. The main window implements it beside IDocumentWindow; the
// views find it through the current document window, so tests hand in a
// fake by registering it as the current document. Main thread only.
class IConsoleDataViewDocument {
public:
    virtual ~IConsoleDataViewDocument() = default;

    virtual std::shared_ptr<SQLiteDatabase> ShowDB() const = 0;
    virtual int64_t GetConsoleDataFormat() const = 0;
    virtual QString GetConsoleControlType() const = 0;
    virtual void StatusBar_SetGeneralStatus(const QString& text) = 0;
    // The console profile patched to a channel or fixture; empty when none.
    virtual QString GetConsoleChannelProfileString(int64_t channel) const = 0;
    virtual QString GetConsoleFixtureProfileString(int64_t fixture) const = 0;
    // A CueData column list naming only the parameter groups the unit uses.
    virtual QString GetSQLCueDataColumnsForChannelFixture(int64_t channel, int64_t fixture) const = 0;
    // The show's sequence IDs and preset types, in the window's list order.
    virtual QStringList ConsoleDataSequences() const = 0;
    virtual QStringList ConsoleDataPresetTypes() const = 0;
    // The document preference RoundIntensityValues.
    virtual bool RoundIntensityValues() const = 0;
    // The Eos label cache: whether one is built, and a key's label (the key
    // itself when it has none).
    virtual bool HasEOSLabelCache() const = 0;
    virtual QString GetEOSLabel(const QString& key) const = 0;
    // The in-memory tracked cue data; null while none is built.
    virtual std::shared_ptr<SQLiteDatabase> TrackedCueDataDB() const { return nullptr; }
    // The largest number of parameter slots its rows use; 100 without rows.
    virtual int64_t TrackedCueDataSlotCount() const { return 100; }
    // Its ChannelData column list for that many slots.
    virtual QString TrackedCueDataColumns() const;
    // GetEOSLabel for another thread: the lookup holds the cache itself, so it
    // outlives a show that closes; empty when there is no cache.
    virtual std::function<QString(const QString&)> EOSLabelLookup() const { return {}; }

    // The current document window as this interface; null when no show is
    // open (or the window has no console data views).
    static IConsoleDataViewDocument* Current();
    // As Current, raising NilObjectException naming `who` when there is none.
    static IConsoleDataViewDocument& Require(const QString& who);
};
