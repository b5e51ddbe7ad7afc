#pragma once

// Installs the kit's dialog-table entries of the input prompt, the constants
// editor and the page size and margins dialogs. Each entry makes a new
// dialog over the given parent and answers an invalid QVariant when the user
// cancels:
// - "winInput" (prompt, OK caption, cancel caption, warning, masked[, text
//   the field starts with]) -> QVariantList {text, cancelled};
// - "winConstants" (std::shared_ptr<Dictionary>) -> std::shared_ptr<Dictionary>
//   (the argument itself when the close box ended it);
// - "dlgPageSize" (width, height) -> QVariantList {width, height};
// - "dlgMargins" (left, right, top, bottom) -> QVariantList of the four.
void InstallSmallDialogs();
