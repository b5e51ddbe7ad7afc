/*
 * Ties the three field names of a system record to its members.
 */
#include "records/rig/CSystem.h"

KE_FIELD_TABLE(CSystem)
{
    f.int64("System_Number", &CSystem::System_Number);
    f.text("System_Name", &CSystem::System_Name);
    f.text("UUID", &CSystem::UUID);
}
