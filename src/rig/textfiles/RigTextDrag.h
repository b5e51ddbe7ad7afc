#pragma once

// The drag type of a rig field dragged from a rig text dialog's offered list:
// the row's index as decimal text. The dialogs' target lists take only this
// type, so text dragged in from elsewhere is not read as a row.
inline constexpr char kRigTextFieldMimeType[] = "application/x-orvane-rig-text-field";
