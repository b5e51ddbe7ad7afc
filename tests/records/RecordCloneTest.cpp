// Clone of every record class: a second object of the record's own class, with every
// field and the record state (database, table, key, new flag) of the source, and slot
// families copied, not shared. The classes of the other folders are here too: their
// Clone is this same body, instantiated for each class.

#include "cues/CCueList_Cue.h"
#include "cues/CRigCheck.h"
#include "db/SQLiteDatabase.h"
#include "imports/CMA2_EffectLine.h"
#include "imports/ma2/CMA2_Effect.h"
#include "imports/ma2/CMA2_EffectData.h"
#include "imports/ma2/CMA2_Form.h"
#include "photos/reference/CReferenceImage.h"
#include "records/CVersionInfo.h"
#include "records/activerecord/KE_FieldTable.h"
#include "records/console/CConsoleFixtureProfile.h"
#include "records/console/CConsolePatch.h"
#include "records/console/CConsolePatch1.h"
#include "records/console/CEOS_Effect.h"
#include "records/console/CFixtureType.h"
#include "records/console/CGroup.h"
#include "records/console/CTimecodeList.h"
#include "records/cues/CCueData.h"
#include "records/presets/CPresetData.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/CFixtureProfileRowID.h"
#include "records/profiles/CGobo.h"
#include "records/rig/CPosition.h"
#include "records/rig/CSystem.h"
#include "records/rig/CUniverse.h"
#include "reports/CReportTemplate.h"

#include <QImage>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

// A value of the field's kind that differs with `round`.
QVariant valueOf(const KE_FieldInfo& f, int index, int round)
{
    switch (f.kind) {
    case KE_FieldKind::String: return QStringLiteral("text %1.%2").arg(index).arg(round);
    case KE_FieldKind::Int32:
    case KE_FieldKind::Int64: return QVariant::fromValue<qint64>(index * 10 + round);
    case KE_FieldKind::Double: return index + 0.25 * round;
    case KE_FieldKind::Boolean: return round % 2 == 1;
    case KE_FieldKind::Picture: {
        QImage image(2 + round, 2, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return FwPicture::fromImage(image).bytes();
    }
    }
    return {};
}

void fill(KE_FieldHost& record, int round)
{
    const auto& fields = record.FieldTable().Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        ASSERT_TRUE(record.SetFieldValue(fields[i].name, valueOf(fields[i], int(i), round))) << fields[i].name.toStdString();
}

QVariantList values(const KE_FieldHost& record)
{
    QVariantList out;
    for (const KE_FieldInfo& f : record.FieldTable().Fields())
        out << record.GetFieldValue(f.name);
    return out;
}

template <class T>
class RecordClone : public ::testing::Test {};

using Records
    = ::testing::Types<KE_ActiveRecord_Base, KE_ActiveRecord_BaseRowID, CVersionInfo, CConsoleFixtureProfile, CConsolePatch,
                       CConsolePatch1, CEOS_Effect, CFixtureType, CGroup, CTimecodeList, CCueData, CPresetData, CFixtureProfile,
                       CFixtureProfileRowID, CGobo, CPosition, CSystem, CUniverse, CCueList_Cue, CRigCheck, CMA2_Effect,
                       CMA2_EffectData, CMA2_EffectLine, CMA2_Form, CReferenceImage, CReportTemplate>;
TYPED_TEST_SUITE(RecordClone, Records);

TYPED_TEST(RecordClone, IsOfTheSameClassWithTheSameValuesAndOwnsItsCopy)
{
    auto db = SQLiteDatabase::create();
    ASSERT_TRUE(db->CreateDatabase());
    TypeParam source(db, QStringLiteral("Somewhere"));
    source.SetRowID(7);
    fill(source, 1);
    const QVariantList before = values(source);

    const auto copy = source.Clone();
    ASSERT_TRUE(copy);
    EXPECT_EQ(typeid(*copy), typeid(TypeParam));
    auto* same = dynamic_cast<TypeParam*>(copy.get());
    ASSERT_TRUE(same);
    EXPECT_EQ(values(*same), before);
    EXPECT_EQ(same->Database(), db);
    EXPECT_EQ(same->DatabaseTable(), QStringLiteral("Somewhere"));
    EXPECT_EQ(same->GetRowID(), 7);
    EXPECT_FALSE(same->IsNew());
    if constexpr (std::is_base_of_v<KE_ActiveRecord_Base, TypeParam>) {
        EXPECT_FALSE(source.GetUUID().isEmpty());
        EXPECT_EQ(same->GetUUID(), source.GetUUID());
    }

    // Changing every field of the copy, slots included, leaves the source as it was.
    fill(*same, 2);
    EXPECT_EQ(values(source), before);
    if (!before.isEmpty()) {
        EXPECT_NE(values(*same), before);
    }
    same->SetRowID(-1);
    EXPECT_TRUE(same->IsNew());
    EXPECT_FALSE(source.IsNew());
}

} // namespace
