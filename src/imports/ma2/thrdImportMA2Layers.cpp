#include "imports/ma2/thrdImportMA2Layers.h"

#include "db/SQLiteDatabase.h"
#include "imports/ma2/CMA2PatchItem.h"
#include "imports/ma2/MA2ParseSession.h"
#include "records/console/CConsolePatch.h"

QString thrdImportMA2Layers::ImportingLine(const QString& displayName) const
{
    return QStringLiteral("Importing Patch file - ") + displayName;
}

modMA2::ParseStatus thrdImportMA2Layers::Parse(const QString& text) { return modMA2::MA2_ProcessLayers(mSession, text); }

void thrdImportMA2Layers::RemoveReplaced()
{
    removeConflicting(QStringLiteral("Patch"), QStringLiteral("Import Patch conflict - Deleting Patch Data"),
                      QStringLiteral("Patch Import Error - Deleting conflicted Patch layer. Error : "));
}

int64_t thrdImportMA2Layers::Save()
{
    // Each device is saved on its own, outside any transaction; the first the
    // show takes goes in with the removal of the old patch.
    int64_t count = 0;
    for (const auto& item : mSession.mMA2PatchItems) {
        if (!item)
            continue;
        CConsolePatch patch(mCtx.db, QStringLiteral("Patch"));
#define ORV_COPY(field) patch.field = item->field
        ORV_COPY(DeviceGroup);
        ORV_COPY(Channel);
        ORV_COPY(Fixture);
        ORV_COPY(Type);
        ORV_COPY(Name);
        ORV_COPY(DMXAddress);
        ORV_COPY(DMXUniverse);
        ORV_COPY(Master);
        ORV_COPY(FuncPan);
        ORV_COPY(FuncTilt);
        ORV_COPY(Swap);
        ORV_COPY(DMXPanInv);
        ORV_COPY(DMXTiltInv);
        ORV_COPY(Colour);
        ORV_COPY(LocationX);
        ORV_COPY(LocationY);
        ORV_COPY(LocationZ);
        ORV_COPY(RotationX);
        ORV_COPY(RotationY);
        ORV_COPY(RotationZ);
        ORV_COPY(ScalingX);
        ORV_COPY(ScalingY);
        ORV_COPY(ScalingZ);
        ORV_COPY(FixtureTypeID);
        ORV_COPY(IntensityDMXUniverse);
        ORV_COPY(IntensityDMXAddress);
        ORV_COPY(ControlDMXUniverse);
        ORV_COPY(ControlDMXAddress);
        ORV_COPY(Preheat);
        ORV_COPY(DownVectorX);
        ORV_COPY(DownVectorY);
        ORV_COPY(DownVectorZ);
        ORV_COPY(CableVectorX);
        ORV_COPY(CableVectorY);
        ORV_COPY(CableVectorZ);
        ORV_COPY(DMXProcessor);
        ORV_COPY(ProportionalPatchIntensity);
#undef ORV_COPY
        // Each device its own commit: one the show refuses to the end is named
        // in the line that says from where on nothing is stored. The devices
        // saved while a refused one waits go in with it, as one.
        const QString step = mCtx.db->HoldsKeptTransaction() ? QStringLiteral("the devices saved after it")
                                                             : QStringLiteral("the device ") + item->Name;
        if (saveKindRecord(patch, step, QStringLiteral("Patch Save Object Error: ")))
            ++count;
    }
    return count;
}

QString thrdImportMA2Layers::CountLine(int64_t count) const
{
    return QStringLiteral("Added : ") + QString::number(count) + QStringLiteral(" Devices.");
}

void thrdImportMA2Layers::Clear()
{
    // The patch items stay until the next Layers parse or the end of the run.
}
