/*
 * Answers two document interfaces from public fields that a test fills in directly, so a data view
 * can be run without a real window. Most getters hand back the current field, so a change takes
 * effect at the next call. Status text goes the other way: the code under test writes it and the
 * test reads it.
 */
#pragma once

// A show window for the console data views: the show connection, console
// settings, lists and status line they read, registered as the current
// document while it lives.

#include "commands/IDocumentWindow.h"
#include "cues/dataviews/IConsoleDataViewDocument.h"

#include <QHash>
#include <memory>

class FakeConsoleDocument : public IDocumentWindow, public IConsoleDataViewDocument {
public:
    // The destructor sets the current document to null and does not restore an earlier one, so
    // instances should not overlap: the first to go would leave the other unregistered.
    FakeConsoleDocument() { IDocumentWindow::SetCurrent(this); }
    ~FakeConsoleDocument() override { IDocumentWindow::SetCurrent(nullptr); }

    // IDocumentWindow
    CDocumentPreferencesPtr mDocumentPreferences() const override { return preferences; }
    void SetDocumentPreferences(const CDocumentPreferencesPtr& p) override { preferences = p; }
    void SaveShowPreferences() override {}
    IRigDataView* viewRigData() override { return nullptr; }
    IPresetDocumentationView* viewPresetDocumentation() override { return nullptr; }

    // Both
    void StatusBar_SetGeneralStatus(const QString& text) override { status = text; }

    // IConsoleDataViewDocument
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return db; }
    int64_t GetConsoleDataFormat() const override { return format; }
    QString GetConsoleControlType() const override { return controlType; }
    QString GetConsoleChannelProfileString(int64_t channel) const override
    {
        // The number is part of the text, so channel 5 gives "profile of channel 5" and a test can
        // tell which one was asked for.
        return QStringLiteral("profile of channel %1").arg(channel);
    }
    QString GetConsoleFixtureProfileString(int64_t fixture) const override
    {
        return QStringLiteral("profile of fixture %1").arg(fixture);
    }
    QString GetSQLCueDataColumnsForChannelFixture(int64_t, int64_t) const override { return QStringLiteral("*"); }
    QStringList ConsoleDataSequences() const override { return sequences; }
    QStringList ConsoleDataPresetTypes() const override { return presetTypes; }
    bool RoundIntensityValues() const override { return roundIntensity; }
    bool HasEOSLabelCache() const override { return !labels.isEmpty(); }
    // A key without a label comes back unchanged, so an empty table passes the keys through.
    QString GetEOSLabel(const QString& key) const override { return labels.value(key, key); }
    std::shared_ptr<SQLiteDatabase> TrackedCueDataDB() const override { return tracked; }

    CDocumentPreferencesPtr preferences;
    // Both database pointers are null until a test assigns them.
    std::shared_ptr<SQLiteDatabase> db;
    std::shared_ptr<SQLiteDatabase> tracked;
    int64_t format = 3;
    QString controlType = QStringLiteral("tracking");
    QStringList sequences{QStringLiteral("1")};
    QStringList presetTypes;
    bool roundIntensity = false;
    QHash<QString, QString> labels;
    QString status;
};
