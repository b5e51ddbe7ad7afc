/*
 * Ties each function to one entry among the localized strings: it passes its own qualified name as
 * the key, an English default and the caller's language to LocalizedStrings::Lookup, and returns
 * the answer unchanged. The functions share no state and do not call one another, so they can be
 * called in any order. The key is plain text that the compiler cannot check against the function
 * name, so a rename has to change both, and the stored translations as well. Column headings stand
 * in two groups, before and after the dialog captions.
 */
#include "common/strings/modRigDataLanguageStrings.h"

#include "platform/text/LocalizedStrings.h"

namespace modRigDataLanguageStrings {

// The same word is part of two duplicate dialog captions below, which have keys of their own; a
// new translation here does not reach them.
QString kRigDataColumnHeading_Position(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_Position"),
                                    QStringLiteral("Position"), language);
}

QString kRigDataColumnHeading_Repeater(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_Repeater"),
                                    QStringLiteral("Repeater"), language);
}

// Two words in one literal: the text is not built from the Repeater heading, so the two must be
// kept in step by hand.
QString kRigDataColumnHeading_RepeaterPort(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_RepeaterPort"),
                                    QStringLiteral("Repeater Port"), language);
}

// The key ends in Name but the heading shown is "Label"; code that looks for a column must not
// assume the two agree.
QString kRigDataColumnHeading_Name(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_Name"),
                                    QStringLiteral("Label"), language);
}

QString kRigDataColumnHeading_Lamp(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_Lamp"),
                                    QStringLiteral("Lamp"), language);
}

QString kRigDataColumnHeading_Lens(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_Lens"),
                                    QStringLiteral("Lens"), language);
}

// Told apart from the plain Lens heading by its first word alone, so a translation must keep the
// two distinct.
QString kRigDataColumnHeading_InternalLens(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_InternalLens"),
                                    QStringLiteral("Internal Lens"), language);
}

QString kRigDataColumnHeading_Purpose(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_Purpose"),
                                    QStringLiteral("Purpose"), language);
}

// The general heading; the four below put a word in front of it for intensity, colour, beam and
// supply.
QString kRigDataColumnHeading_Address(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_Address"),
                                    QStringLiteral("Address"), language);
}

QString kRigDataColumnHeading_IntensityAddress(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_IntensityAddress"),
                                    QStringLiteral("Intensity Address"), language);
}

// British spelling in both key and default. Writing "Color" in the key would make it a different
// key, and translations stored under the old one would no longer be found.
QString kRigDataColumnHeading_ColourAddress(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_ColourAddress"),
                                    QStringLiteral("Colour Address"), language);
}

QString kRigDataColumnHeading_BeamAddress(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_BeamAddress"),
                                    QStringLiteral("Beam Address"), language);
}

QString kRigDataColumnHeading_SupplyAddress(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_SupplyAddress"),
                                    QStringLiteral("Supply Address"), language);
}

// The main window's rig toolbar has the same English words under its own key, so a change of
// wording has to be made in both places to match.
QString kRigData_DuplicateDialog_Title(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_DuplicateDialog_Title"),
                                    QStringLiteral("Duplicate Fixtures"), language);
}

QString kRigData_DuplicateDialog_ckbxChannelClear(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxChannelClear"),
                                    QStringLiteral("Clear Channel/Fixture numbers"), language);
}

QString kRigData_DuplicateDialog_ckbxAssignPosition(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxAssignPosition"),
                                    QStringLiteral("Assign Position"), language);
}

QString kRigData_DuplicateDialog_ckbxReverseUnitNumbers(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxReverseUnitNumbers"),
                                    QStringLiteral("Reverse Unit Numbers"), language);
}

// Ends in a colon with a space before it and none after, an open phrase that reads on into a
// starting number.
QString kRigData_DuplicateDialog_ckbxRenumberUnitNumbers(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxRenumberUnitNumbers"),
                                    QStringLiteral("Renumber Unit Numbers starting at :"), language);
}

QString kRigData_DuplicateDialog_ckbxAssignUniverse(const QString& language)
{
    // The default ends in a space after the colon, unlike the renumber caption above. It is part
    // of the returned text, and nothing here trims it.
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxAssignUniverse"),
                                    QStringLiteral("Assign to Universe : "), language);
}

// The key speaks of unpatching, the user reads "Clear Patch"; the patch dialog uses "Unpatch" in
// its own caption.
QString kRigData_DuplicateDialog_ckbxUnpatch(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxUnpatch"),
                                    QStringLiteral("Clear Patch"), language);
}

// Together with radoPosition below, states what gets duplicated: the selected fixtures or a
// position.
QString kRigData_DuplicateDialog_radoSelectedFixtures(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_DuplicateDialog_radoSelectedFixtures"),
                                    QStringLiteral("Duplicate Selected Fixtures"), language);
}

QString kRigData_DuplicateDialog_radoPosition(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_DuplicateDialog_radoPosition"),
                                    QStringLiteral("Duplicate Position"), language);
}

// The wording promises an offset, whereas the renumber caption promises a starting number; a
// translation must not blur the two.
QString kRigData_DuplicateDialog_ckbxNewChanNumber(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxNewChanNumber"),
                                    QStringLiteral("Offset new Channel/Fixture by :"), language);
}

// The phrase "selected fixtures" is written out here and again in radoUnpatch, so a changed term
// must be altered in both.
QString kRigData_PatchDialog_radoPatch(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_PatchDialog_radoPatch"),
                                    QStringLiteral("Patch selected fixtures"), language);
}

QString kRigData_PatchDialog_ckbxPatchReverse(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_PatchDialog_ckbxPatchReverse"),
                                    QStringLiteral("Patch Reverse"), language);
}

QString kRigData_PatchDialog_radoUnpatch(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_PatchDialog_radoUnpatch"),
                                    QStringLiteral("Unpatch selected fixtures"), language);
}

QString kRigData_PatchDialog_radoClickPatch(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_PatchDialog_radoClickPatch"),
                                    QStringLiteral("Click Patch"), language);
}

// Shares the word "Universe" with a caption of the duplicate dialog, but the two texts are
// separate entries.
QString kRigData_PatchDialog_radoChangeUniverse(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigData_PatchDialog_radoChangeUniverse"),
                                    QStringLiteral("Change Universe"), language);
}

// The bay number is written into both key and default rather than filled in, so a third bay would
// need a function, a key and a text of its own.
QString kRigDataColumnHeading_OptionBay1(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_OptionBay1"),
                                    QStringLiteral("Option Bay 1"), language);
}

QString kRigDataColumnHeading_OptionBay2(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_OptionBay2"),
                                    QStringLiteral("Option Bay 2"), language);
}

QString kRigDataColumnHeading_UnitNumber(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_UnitNumber"),
                                    QStringLiteral("Unit Number"), language);
}

// Names no unit of measure, and neither does Weight below, so the heading alone does not tell the
// reader which one the values use.
QString kRigDataColumnHeading_LampPower(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_LampPower"),
                                    QStringLiteral("Lamp Power"), language);
}

QString kRigDataColumnHeading_Weight(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modRigDataLanguageStrings.kRigDataColumnHeading_Weight"),
                                    QStringLiteral("Weight"), language);
}

} // namespace modRigDataLanguageStrings
