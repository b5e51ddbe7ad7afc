#pragma once

class KE_ActiveRecord_Base;

// Marks `record` stored when its table (in the main database) holds a row of
// its UUID now, and new when it holds none; its UUID and values stay as they
// are. Its next Save then updates that row or inserts one, and never adds a
// second row of the UUID.
//
// For a command that keeps one record across its runs: a save or delete sets
// the record's mark as it goes, and when the transaction of that step is then
// rolled back (a commit the disk refused), the mark no longer says what the
// store holds. The command reads it back before its next save.
//
// False, with the record left as it was, when there is no database or UUID,
// or the row could not be looked up.
bool MatchStoredRow(KE_ActiveRecord_Base& record);
