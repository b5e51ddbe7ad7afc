/*
 * Expands the shared short column list into this record's field table.
 */
#include "records/console/CConsolePatch1.h"

KE_FIELD_TABLE(CConsolePatch1) { CONSOLE_PATCH_SHORT_COLUMNS(KE_LIST_FIELD) }
