#pragma once

#include <QString>

// Captions of the main window's ribbon.
// Each constant answers its text in the current language; only the default
// language exists so far.
namespace modWindMainLanguageStrings {

QString kToolTabRigData();
QString kToolTabLoad();
QString kToolTabPresetDocumentation();
QString kToolTabCueList();
QString kToolTabConsoleData();
QString kToolTabReportPreview();
QString kRigToolbarSectionEdit();
QString kRigToolbarAddFixtures();
QString kRigToolbarDeleteFixtures();
QString kRigToolbarDuplicateFixtures();
QString kRigToolbarMenuDIP();
QString kRigToolbarPatch();
QString kRigToolbarColumns();
QString kLoadToolbarSectionLoad();
QString kLoadToolbarAddLoad();
QString kLoadToolbarDeleteLoad();
QString kLoadToolbarCopyLoad();
QString kLoadToolbarRenameLoad();
QString kLoadToolbarSectionGoboLibrary();
QString kLoadToolbarAddGobo();
QString kLoadToolbarDeleteGobo();
QString kLoadToolbarEditGobo();
QString kPresetDocToolbarSectionView();
QString kPresetDocToolbarPresets();
QString kPresetDocToolbarFixture();
QString kPresetDocToolbarSectionDocumentation();
QString kPresetDocToolbarAddPresets();
QString kPresetDocToolbarDeletePresets();
QString kPresetDocToolbarAddChannels();
QString kPresetDocToolbarDeleteChannels();
QString kPresetDocToolbarClearFocussed();
QString kPresetDocToolbarSetFirstUsedCue();
QString kPresetDocToolbarSetFirstUsedCue_Selected();
QString kPresetDocToolbarSetFirstUsedCue_Preset();
QString kPresetDocToolbarSetFirstUsedCue_All();
QString kPresetDocToolbarSetFirstUsedCue_AllPresets();
QString kPresetDocToolbarReconcileWithConsoleData();
QString kPresetDocToolbarFollowConsole();
QString kPresetDocToolbarHighlight();
QString kPresetDocToolbarHideOthers();
QString kPresetDocToolbarHighlightColour();
QString kCueListToolbarSectionView();
QString kCueListToolbarViewList();
QString kCueListToolbarViewCue();
QString kCueListToolbarSectionDocumentation();
QString kCueListToolbarColumns();
QString kCueListToolbarSelectCue();
QString kCueListToolbarHideCueParts();
QString kCueListToolbarShowCueParts();
QString kCueListToolbarHidePhotoDrawing();
QString kCueListToolbarShowPhotoDrawing();
QString kCueListToolbarSectionControl();
QString kCueListToolbarTrigger();
QString kCueListToolbarAutoPhoto();
QString kConsoleDataToolbarSectionDataType();
QString kConsoleDataToolbarCueData();
QString kConsoleDataToolbarChannelData();
QString kConsoleDataToolbarPatchData();
QString kConsoleDataToolbarSectionOther();
QString kConsoleDataToolbarCueLinkedCommands();
QString kConsoleDataToolbarChannelUsage();
QString kConsoleDataToolbarImportLog();
QString kReportPreviewToolbarSectionPreview();
QString kReportPreviewToolbarPrint();
QString kReportPreviewToolbarSaveAsPDF();
QString kReportPreviewToolbarRefresh();
QString kReportPreviewToolbarSectionEditor();
QString kReportPreviewToolbarTemplateEditor();
QString kReportPreviewToolbarTemplateNew();
QString kReportPreviewToolbarTemplateOpen();
QString kReportPreviewToolbarTemplateEditCurrent();
QString kReportPreviewToolbarTemplateCopyAndEditCurrent();

} // namespace modWindMainLanguageStrings
