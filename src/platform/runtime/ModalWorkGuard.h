#pragma once

// A hold that a modal dialog or driver takes for as long as it works on the
// open show (reads it into its controls, writes it back, runs a nested
// question). While any hold lives, the paths that close, replace or open a
// show — new, open, recent files, rebuild, quit, the show window's close box,
// and the scripts and remote inputs that reach them — do nothing instead of
// pulling the show away underneath the dialog.
//
// Holds nest: the guard counts, and IsHeld() is true until the last one goes.
// Main thread only (the paths it guards are the main thread's); a hold is
// neither copied nor moved, so it always ends where it began.
class ModalWorkGuard {
public:
    ModalWorkGuard();
    ~ModalWorkGuard();
    ModalWorkGuard(const ModalWorkGuard&) = delete;
    ModalWorkGuard& operator=(const ModalWorkGuard&) = delete;
    ModalWorkGuard(ModalWorkGuard&&) = delete;
    ModalWorkGuard& operator=(ModalWorkGuard&&) = delete;

    static bool IsHeld();
};
