#include "common/modWindMainLanguageStrings.h"

namespace modWindMainLanguageStrings {

QString kToolTabRigData() { return QStringLiteral("Rig Data (&1)"); }
QString kToolTabLoad() { return QStringLiteral("Wheel Loads (&2)"); }
QString kToolTabPresetDocumentation() { return QStringLiteral("Preset Documentation (&3)"); }
QString kToolTabCueList() { return QStringLiteral("Cue List (&4)"); }
QString kToolTabConsoleData() { return QStringLiteral("Console Data (&5)"); }
QString kToolTabReportPreview() { return QStringLiteral("Report Preview (&6)"); }
QString kRigToolbarSectionEdit() { return QStringLiteral("Edit"); }
QString kRigToolbarAddFixtures() { return QStringLiteral("Add Fixtures"); }
QString kRigToolbarDeleteFixtures() { return QStringLiteral("Delete Fixtures"); }
QString kRigToolbarDuplicateFixtures() { return QStringLiteral("Duplicate Fixtures"); }
QString kRigToolbarMenuDIP() { return QStringLiteral("Menu/DIP"); }
QString kRigToolbarPatch() { return QStringLiteral("Patch"); }
QString kRigToolbarColumns() { return QStringLiteral("Columns"); }
QString kLoadToolbarSectionLoad() { return QStringLiteral("Wheel Load"); }
QString kLoadToolbarAddLoad() { return QStringLiteral("Add Load"); }
QString kLoadToolbarDeleteLoad() { return QStringLiteral("Delete Load"); }
QString kLoadToolbarCopyLoad() { return QStringLiteral("Copy Load"); }
QString kLoadToolbarRenameLoad() { return QStringLiteral("Rename Load"); }
QString kLoadToolbarSectionGoboLibrary() { return QStringLiteral("Gobo Library"); }
QString kLoadToolbarAddGobo() { return QStringLiteral("Add Gobo"); }
QString kLoadToolbarDeleteGobo() { return QStringLiteral("Delete Gobo"); }
QString kLoadToolbarEditGobo() { return QStringLiteral("Edit Gobo"); }
QString kPresetDocToolbarSectionView() { return QStringLiteral("View"); }
QString kPresetDocToolbarPresets() { return QStringLiteral("Presets"); }
QString kPresetDocToolbarFixture() { return QStringLiteral("Fixture"); }
QString kPresetDocToolbarSectionDocumentation() { return QStringLiteral("Documentation"); }
QString kPresetDocToolbarAddPresets() { return QStringLiteral("Add Presets"); }
QString kPresetDocToolbarDeletePresets() { return QStringLiteral("Delete Presets"); }
QString kPresetDocToolbarAddChannels() { return QStringLiteral("Add Channels"); }
QString kPresetDocToolbarDeleteChannels() { return QStringLiteral("Delete Channels"); }
QString kPresetDocToolbarClearFocussed() { return QStringLiteral("Clear Focussed"); }
QString kPresetDocToolbarSetFirstUsedCue() { return QStringLiteral("Set First Used Cue"); }
QString kPresetDocToolbarSetFirstUsedCue_Selected() { return QStringLiteral("For Selected Channels"); }
QString kPresetDocToolbarSetFirstUsedCue_Preset() { return QStringLiteral("For Channels in Selected Presets"); }
QString kPresetDocToolbarSetFirstUsedCue_All() { return QStringLiteral("For Channels in All Presets"); }
QString kPresetDocToolbarSetFirstUsedCue_AllPresets() { return QStringLiteral("For All Presets (Not Channels)"); }
QString kPresetDocToolbarReconcileWithConsoleData() { return QStringLiteral("Reconcile with Console Data"); }
QString kPresetDocToolbarFollowConsole() { return QStringLiteral("Follow Console"); }
QString kPresetDocToolbarHighlight() { return QStringLiteral("Highlight"); }
QString kPresetDocToolbarHideOthers() { return QStringLiteral("Hide Others"); }
QString kPresetDocToolbarHighlightColour() { return QStringLiteral("Highlight Colour"); }
QString kCueListToolbarSectionView() { return QStringLiteral("View"); }
QString kCueListToolbarViewList() { return QStringLiteral("List"); }
QString kCueListToolbarViewCue() { return QStringLiteral("Cue"); }
QString kCueListToolbarSectionDocumentation() { return QStringLiteral("Documentation"); }
QString kCueListToolbarColumns() { return QStringLiteral("Columns"); }
QString kCueListToolbarSelectCue() { return QStringLiteral("Select Cue"); }
QString kCueListToolbarHideCueParts() { return QStringLiteral("Hide Cue Parts"); }
QString kCueListToolbarShowCueParts() { return QStringLiteral("Show Cue Parts"); }
QString kCueListToolbarHidePhotoDrawing() { return QStringLiteral("Hide Photo Annotations"); }
QString kCueListToolbarShowPhotoDrawing() { return QStringLiteral("Show Photo Annotations"); }
QString kCueListToolbarSectionControl() { return QStringLiteral("Control"); }
QString kCueListToolbarTrigger() { return QStringLiteral("Follow Console"); }
QString kCueListToolbarAutoPhoto() { return QStringLiteral("Auto Photograph"); }
QString kConsoleDataToolbarSectionDataType() { return QStringLiteral("Data Type"); }
QString kConsoleDataToolbarCueData() { return QStringLiteral("Cue Data"); }
QString kConsoleDataToolbarChannelData() { return QStringLiteral("Channel Data"); }
QString kConsoleDataToolbarPatchData() { return QStringLiteral("Patch Data"); }
QString kConsoleDataToolbarSectionOther() { return QStringLiteral("Other"); }
QString kConsoleDataToolbarCueLinkedCommands() { return QStringLiteral("Cue Linked Commands"); }
QString kConsoleDataToolbarChannelUsage() { return QStringLiteral("Channel Usage"); }
QString kConsoleDataToolbarImportLog() { return QStringLiteral("Import Log"); }
QString kReportPreviewToolbarSectionPreview() { return QStringLiteral("Preview"); }
QString kReportPreviewToolbarPrint() { return QStringLiteral("Print"); }
QString kReportPreviewToolbarSaveAsPDF() { return QStringLiteral("Save as PDF"); }
QString kReportPreviewToolbarRefresh() { return QStringLiteral("Refresh Preview"); }
QString kReportPreviewToolbarSectionEditor() { return QStringLiteral("Editor"); }
QString kReportPreviewToolbarTemplateEditor() { return QStringLiteral("Template Editor"); }
QString kReportPreviewToolbarTemplateNew() { return QStringLiteral("New report template..."); }
QString kReportPreviewToolbarTemplateOpen() { return QStringLiteral("Open report template..."); }
QString kReportPreviewToolbarTemplateEditCurrent() { return QStringLiteral("Edit current report template"); }
QString kReportPreviewToolbarTemplateCopyAndEditCurrent() { return QStringLiteral("Copy current report template and edit "); }

} // namespace modWindMainLanguageStrings
