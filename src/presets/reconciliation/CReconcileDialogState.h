#pragma once

#include <QString>

// The options of one reconciliation of the preset documentation with the
// console data, as the reconcile dialog leaves them. The preset documentation
// view keeps one for its lifetime, so each opening shows the choices of the
// last. Exactly one of each group's choices is True once the dialog saved it.
struct CReconcileDialogState {
    bool AddedPresets_DoNothing = false;
    bool AddedPresets_AddNew = false;
    bool AddedPresets_AddUndocumented = false;
    QString AddedPresets_PresetType;
    bool AddedPresets_AddOnlyUsedPresets = false;
    bool AddedPresets_AddOnlyUsedChannels = false;
    bool AddedPresets_IgnoreMulticellCells = false;
    bool DeletedPresets_DoNothing = false;
    bool DeletedPresets_IndicatePresets = false;
    bool DeletedPresets_DeletePresets = false;
    bool AddedChannels_DoNothing = false;
    bool AddedChannels_AddChannels = false;
    bool AddedChannels_AddOnlyUsedChannels = false;
    bool AddedChannels_IgnoreMulticellCells = false;
    bool DeletedChannels_DoNothing = false;
    bool DeletedChannels_IndicateChannels = false;
    bool DeletedChannels_DeleteChannels = false;
    bool UnusedPresets_DoNothing = false;
    bool UnusedPresets_SetToIgnore = false;
    bool UnusedChannels_IndicateChannels = false;
    bool UpdateFixtureType = false;
    bool UpdatePresetName = false;
    bool AllPresets = false;
    bool SelectedPresets = false;
    // False until the dialog saved its controls once.
    bool Initilised = false;
    // True only when OK closed the dialog and its check passed.
    bool DialogConfirmed = false;
};
