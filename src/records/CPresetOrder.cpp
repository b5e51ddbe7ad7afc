/*
 * Pairs the stored fields of a preset order with their members, key first.
 */
#include "records/CPresetOrder.h"

KE_FIELD_TABLE(CPresetOrder)
{
    f.uuid();
    f.text("PresetList", &CPresetOrder::PresetList);
    f.text("Name", &CPresetOrder::Name);
    f.text("Options", &CPresetOrder::Options);
    f.int64("Priority", &CPresetOrder::Priority);
}
