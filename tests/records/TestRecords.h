#pragma once

#include "platform/graphics/FwPicture.h"
#include "records/activerecord/KE_ActiveRecord_Base.h"
#include "records/activerecord/KE_ActiveRecord_BaseRowID.h"

#include <memory>

class SQLiteDatabase;

struct TestSlot {
    QString Name;
    int64_t Level = 0;
    bool Active = false;
    bool operator==(const TestSlot&) const = default;
};

// Every stored kind, a never-stored field, a name with "mBase" inside, and a slot family.
class CTestRecord : public KE_ActiveRecord_Base {
    KE_RECORD(CTestRecord)
public:
    QString Title;
    int32_t Count = 0;
    int64_t Big = 0;
    double Level = 0.0;
    bool Flag = false;
    FwPicture Photo;
    QString mNonDB_Scratch;
    QString PartmBaseName;
    KE_SlotFamily<TestSlot> Slots;
};

class CTestRowRecord : public KE_ActiveRecord_BaseRowID {
    KE_ROWID_RECORD(CTestRowRecord)
public:
    QString Name;
    int64_t Number = 0;
    FwPicture Photo;
    QString UUID;
    void DeleteByUUID(const QString& uuid) { DeleteUsingUUID(uuid); }
};

// The tables of the records above; slots 1 to 3.
std::shared_ptr<SQLiteDatabase> MakeTestDatabase();
FwPicture TestPicture(int w = 12, int h = 8);
