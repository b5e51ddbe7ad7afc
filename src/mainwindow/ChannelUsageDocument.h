/*
 * Puts a windMain behind the IChannelUsageDocument interface; the forward declaration is enough
 * here because the calls into the window are compiled in the source file.
 */
#pragma once

#include "presets/usage/IChannelUsageDocument.h"

class windMain;

// The show window as the channel usage view sees it.
class ChannelUsageDocument : public IChannelUsageDocument {
public:
    explicit ChannelUsageDocument(windMain* window) : mWindow(window) {}

    std::shared_ptr<SQLiteDatabase> ShowDB() const override;
    int64_t GetConsoleDataFormat() const override;
    QString GetConsoleControlType() const override;
    QStringList ConsoleDataSequences() const override;
    std::shared_ptr<CTrackedCueData> TrackedCueData() const override;
    std::vector<std::shared_ptr<CTrackedCueList>> TrackedCueLists() const override;
    bool RigCheckIgnore() const override;
    bool IsTrackedCueDataBuilding() const override;
    void StatusBar_SetGeneralStatus(const QString& text) override;

private:
    // Borrowed, not owned: the window must outlive this object, and a null pointer would fail at
    // the first call.
    windMain* mWindow;
};
