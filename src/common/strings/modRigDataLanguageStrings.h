/*
 * Lets callers fetch rig data wording with nothing but QString in view; the lookup stays behind
 * the implementation. Each function returns its text by value, so the caller's copy does not
 * follow a later change of language and has to be fetched again. The default argument is given
 * here alone, since C++ does not allow the definitions to repeat it. A function added here needs a
 * definition with the same signature in this namespace, or calls to it will not link.
 */
#pragma once

#include <QString>

// Rig data column headings and the captions of the duplicate-fixtures and patch dialogs.
// Each text is looked up afresh for the given language (empty: the language
// in force) and falls back to its English default.
namespace modRigDataLanguageStrings {

QString kRigDataColumnHeading_Position(const QString& language = {});
QString kRigDataColumnHeading_Repeater(const QString& language = {});
QString kRigDataColumnHeading_RepeaterPort(const QString& language = {});
// The English text is "Label", despite the function's name.
QString kRigDataColumnHeading_Name(const QString& language = {});
QString kRigDataColumnHeading_Lamp(const QString& language = {});
QString kRigDataColumnHeading_Lens(const QString& language = {});
QString kRigDataColumnHeading_InternalLens(const QString& language = {});
QString kRigDataColumnHeading_Purpose(const QString& language = {});
QString kRigDataColumnHeading_Address(const QString& language = {});
QString kRigDataColumnHeading_IntensityAddress(const QString& language = {});
QString kRigDataColumnHeading_ColourAddress(const QString& language = {});
QString kRigDataColumnHeading_BeamAddress(const QString& language = {});
QString kRigDataColumnHeading_SupplyAddress(const QString& language = {});
// The names from here to ckbxNewChanNumber belong to the duplicate dialog, the five after them to
// the patch dialog.
QString kRigData_DuplicateDialog_Title(const QString& language = {});
QString kRigData_DuplicateDialog_ckbxChannelClear(const QString& language = {});
QString kRigData_DuplicateDialog_ckbxAssignPosition(const QString& language = {});
QString kRigData_DuplicateDialog_ckbxReverseUnitNumbers(const QString& language = {});
QString kRigData_DuplicateDialog_ckbxRenumberUnitNumbers(const QString& language = {});
QString kRigData_DuplicateDialog_ckbxAssignUniverse(const QString& language = {});
QString kRigData_DuplicateDialog_ckbxUnpatch(const QString& language = {});
QString kRigData_DuplicateDialog_radoSelectedFixtures(const QString& language = {});
QString kRigData_DuplicateDialog_radoPosition(const QString& language = {});
QString kRigData_DuplicateDialog_ckbxNewChanNumber(const QString& language = {});
QString kRigData_PatchDialog_radoPatch(const QString& language = {});
QString kRigData_PatchDialog_ckbxPatchReverse(const QString& language = {});
QString kRigData_PatchDialog_radoUnpatch(const QString& language = {});
QString kRigData_PatchDialog_radoClickPatch(const QString& language = {});
QString kRigData_PatchDialog_radoChangeUniverse(const QString& language = {});
// Column headings resume here, after the dialog captions.
QString kRigDataColumnHeading_OptionBay1(const QString& language = {});
QString kRigDataColumnHeading_OptionBay2(const QString& language = {});
QString kRigDataColumnHeading_UnitNumber(const QString& language = {});
QString kRigDataColumnHeading_LampPower(const QString& language = {});
QString kRigDataColumnHeading_Weight(const QString& language = {});

} // namespace modRigDataLanguageStrings
