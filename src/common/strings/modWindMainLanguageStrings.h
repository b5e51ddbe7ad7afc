/*
 * Gives callers one function per caption, all of the same shape: an optional language goes in and
 * a QString comes back by value. A text already set on a button therefore stays as it was when the
 * language changes; the caller has to call the function again and set the new result. The prefix
 * of a name tells its group, such as kRigToolbar or kCueListToolbar, while kToolTab marks the
 * tabs.
 */
#pragma once

#include <QString>

// Captions of the main window's ribbon: tabs, sections, buttons and drop-down items.
// Each text is looked up afresh for the given language (empty: the language
// in force) and falls back to its English default.
namespace modWindMainLanguageStrings {

// Despite the k prefix, these are functions and not constants, so they need the parentheses, as in
// kRigToolbarAddFixtures(). The default argument is not part of a function's type: a call through
// a pointer, say from a table of captions, must pass a language, or an empty QString for the one
// in force.
QString kRigToolbarAddFixtures(const QString& language = {});
QString kRigToolbarDeleteFixtures(const QString& language = {});
QString kRigToolbarMenuDIP(const QString& language = {});
QString kRigToolbarPatch(const QString& language = {});
QString kRigToolbarColumns(const QString& language = {});
QString kLoadToolbarAddLoad(const QString& language = {});
QString kLoadToolbarDeleteLoad(const QString& language = {});
QString kLoadToolbarCopyLoad(const QString& language = {});
QString kLoadToolbarRenameLoad(const QString& language = {});
QString kLoadToolbarSectionLoad(const QString& language = {});
QString kLoadToolbarSectionGoboLibrary(const QString& language = {});
QString kLoadToolbarAddGobo(const QString& language = {});
QString kLoadToolbarDeleteGobo(const QString& language = {});
QString kLoadToolbarEditGobo(const QString& language = {});
QString kToolTabRigData(const QString& language = {});
QString kToolTabLoad(const QString& language = {});
QString kRigToolbarSectionEdit(const QString& language = {});
QString kToolTabPresetDocumentation(const QString& language = {});
QString kToolTabCueList(const QString& language = {});
QString kToolTabConsoleData(const QString& language = {});
QString kToolTabReportPreview(const QString& language = {});
QString kPresetDocToolbarSectionView(const QString& language = {});
QString kPresetDocToolbarSectionDocumentation(const QString& language = {});
QString kPresetDocToolbarPresets(const QString& language = {});
QString kPresetDocToolbarFixture(const QString& language = {});
QString kPresetDocToolbarAddPresets(const QString& language = {});
QString kPresetDocToolbarDeletePresets(const QString& language = {});
QString kPresetDocToolbarAddChannels(const QString& language = {});
QString kPresetDocToolbarDeleteChannels(const QString& language = {});
QString kPresetDocToolbarClearFocussed(const QString& language = {});
QString kPresetDocToolbarHighlight(const QString& language = {});
QString kPresetDocToolbarHideOthers(const QString& language = {});
QString kPresetDocToolbarHighlightColour(const QString& language = {});
QString kCueListToolbarSectionDocumentation(const QString& language = {});
// Kept apart from kRigToolbarColumns, so that each ribbon tab can word its own caption.
QString kCueListToolbarColumns(const QString& language = {});
QString kConsoleDataToolbarSectionDataType(const QString& language = {});
QString kConsoleDataToolbarSectionOther(const QString& language = {});
QString kConsoleDataToolbarCueData(const QString& language = {});
QString kConsoleDataToolbarChannelData(const QString& language = {});
QString kConsoleDataToolbarPatchData(const QString& language = {});
QString kConsoleDataToolbarCueLinkedCommands(const QString& language = {});
QString kConsoleDataToolbarChannelUsage(const QString& language = {});
QString kConsoleDataToolbarImportLog(const QString& language = {});
QString kReportPreviewToolbarSectionPreview(const QString& language = {});
QString kReportPreviewToolbarPrint(const QString& language = {});
QString kReportPreviewToolbarSaveAsPDF(const QString& language = {});
// Stands away from the other kRigToolbar names: the declarations are not strictly grouped, so
// search by prefix before adding a caption.
QString kRigToolbarDuplicateFixtures(const QString& language = {});
QString kReportPreviewToolbarRefresh(const QString& language = {});
QString kPresetDocToolbarSetFirstUsedCue(const QString& language = {});
QString kCueListToolbarTrigger(const QString& language = {});
QString kCueListToolbarSectionControl(const QString& language = {});
QString kCueListToolbarSectionView(const QString& language = {});
QString kCueListToolbarViewList(const QString& language = {});
QString kCueListToolbarViewCue(const QString& language = {});
QString kCueListToolbarAutoPhoto(const QString& language = {});
// This and the next three add a suffix to kPresetDocToolbarSetFirstUsedCue. _All and _AllPresets
// are separate captions, and since the signatures are identical the compiler cannot catch one used
// in place of the other.
QString kPresetDocToolbarSetFirstUsedCue_Selected(const QString& language = {});
QString kPresetDocToolbarSetFirstUsedCue_Preset(const QString& language = {});
QString kPresetDocToolbarSetFirstUsedCue_All(const QString& language = {});
QString kPresetDocToolbarSetFirstUsedCue_AllPresets(const QString& language = {});
QString kCueListToolbarSelectCue(const QString& language = {});
QString kPresetDocToolbarReconcileWithConsoleData(const QString& language = {});
// Hide and Show are two captions, here and for PhotoDrawing below. Neither takes a state, so the
// caller must pick the one that fits and set it again after a toggle.
QString kCueListToolbarHideCueParts(const QString& language = {});
QString kCueListToolbarShowCueParts(const QString& language = {});
QString kCueListToolbarHidePhotoDrawing(const QString& language = {});
QString kCueListToolbarShowPhotoDrawing(const QString& language = {});
QString kPresetDocToolbarFollowConsole(const QString& language = {});
QString kReportPreviewToolbarSectionEditor(const QString& language = {});
QString kReportPreviewToolbarTemplateEditCurrent(const QString& language = {});
QString kReportPreviewToolbarTemplateNew(const QString& language = {});
QString kReportPreviewToolbarTemplateOpen(const QString& language = {});
QString kReportPreviewToolbarTemplateEditor(const QString& language = {});
QString kReportPreviewToolbarTemplateCopyAndEditCurrent(const QString& language = {});

} // namespace modWindMainLanguageStrings
