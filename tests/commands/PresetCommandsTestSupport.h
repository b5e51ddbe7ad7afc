/*
 * Makes preset entries for the command tests in three states: in memory only, saved to the test
 * show, or read back from it by UUID. It also makes a test photo of a given width.
 */
#pragma once

#include "CommandsTestSupport.h"

#include "records/presets/CPresetData_PresetInfo.h"

#include <QImage>

inline std::shared_ptr<CPresetData_PresetInfo> newEntry(CommandsTest& t, const QString& name, const QString& presetUUID = {})
{
    auto e = std::make_shared<CPresetData_PresetInfo>(t.show.db, CPresetData_PresetInfo::kTableName);
    e->PresetName = name;
    /* Passing a preset's UUID is what makes the entry a channel entry; without one it is a preset. */
    e->IsChannelEntry = !presetUUID.isEmpty();
    e->PresetUUID = presetUUID;
    return e;
}

inline std::shared_ptr<CPresetData_PresetInfo> storedEntry(CommandsTest& t, const QString& name, const QString& presetUUID = {})
{
    auto e = newEntry(t, name, presetUUID);
    e->Save();
    EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
    return e;
}

inline std::shared_ptr<CPresetData_PresetInfo> loadedEntry(CommandsTest& t, const QString& uuid)
{
    return std::make_shared<CPresetData_PresetInfo>(uuid, t.show.db, CPresetData_PresetInfo::kTableName);
}

inline FwPicture testPhoto(int width)
{
    /* A width of 64 gives 64 by 32 pixels, so photos of different widths differ in their bytes. */
    QImage img(width, width / 2, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    return FwPicture::fromImage(img);
}

inline const QString kPresets = QStringLiteral("PresetData_PresetInfo");
