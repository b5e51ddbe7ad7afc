/*
 * Gives the main window its tab, toolbar and section texts, one function for each. Control runs
 * the same way throughout: a function hands a fixed key, an English default and the caller's
 * language to LocalizedStrings::Lookup and returns what comes back. No function keeps a result or
 * depends on another, so the order of calls does not matter. The key is the namespace and function
 * name written out as a string, which the compiler cannot compare with the real name. Functions
 * for one toolbar are partly scattered, so look through the whole namespace before adding one.
 */
#include "common/strings/modWindMainLanguageStrings.h"

#include "platform/text/LocalizedStrings.h"

namespace modWindMainLanguageStrings {

QString kRigToolbarAddFixtures(const QString& language)
{
    // QStringLiteral builds its data at compile time, so the key and the default cost no
    // allocation at each call.
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kRigToolbarAddFixtures"),
                                    QStringLiteral("Add Fixtures"), language);
}

QString kRigToolbarDeleteFixtures(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kRigToolbarDeleteFixtures"),
                                    QStringLiteral("Delete Fixtures"), language);
}

// One label for two things, joined by a slash; it is a single text, so neither half can be looked
// up alone.
QString kRigToolbarMenuDIP(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kRigToolbarMenuDIP"), QStringLiteral("Menu/DIP"),
                                    language);
}

QString kRigToolbarPatch(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kRigToolbarPatch"), QStringLiteral("Patch"),
                                    language);
}

// The cue list toolbar has the same English text under kCueListToolbarColumns; a change meant for
// both must be made twice.
QString kRigToolbarColumns(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kRigToolbarColumns"), QStringLiteral("Columns"),
                                    language);
}

QString kLoadToolbarAddLoad(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kLoadToolbarAddLoad"), QStringLiteral("Add Load"),
                                    language);
}

QString kLoadToolbarDeleteLoad(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kLoadToolbarDeleteLoad"),
                                    QStringLiteral("Delete Load"), language);
}

QString kLoadToolbarCopyLoad(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kLoadToolbarCopyLoad"),
                                    QStringLiteral("Copy Load"), language);
}

QString kLoadToolbarRenameLoad(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kLoadToolbarRenameLoad"),
                                    QStringLiteral("Rename Load"), language);
}

// The text is "Wheel Load" though the key ends in SectionLoad. The singular here and the plural on
// the tab are separate defaults, so neither follows the other.
QString kLoadToolbarSectionLoad(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kLoadToolbarSectionLoad"),
                                    QStringLiteral("Wheel Load"), language);
}

// Shares its prefix with the load texts, so the gobo entries from here to kLoadToolbarEditGobo are
// found under kLoadToolbar, not under a prefix of their own.
QString kLoadToolbarSectionGoboLibrary(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kLoadToolbarSectionGoboLibrary"),
                                    QStringLiteral("Gobo Library"), language);
}

QString kLoadToolbarAddGobo(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kLoadToolbarAddGobo"), QStringLiteral("Add Gobo"),
                                    language);
}

QString kLoadToolbarDeleteGobo(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kLoadToolbarDeleteGobo"),
                                    QStringLiteral("Delete Gobo"), language);
}

QString kLoadToolbarEditGobo(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kLoadToolbarEditGobo"),
                                    QStringLiteral("Edit Gobo"), language);
}

// In Qt captions an ampersand marks the next character as the keyboard mnemonic, so a control that
// honours it shows "(&1)" as "(1)" and answers to 1. The six kToolTab texts use 1 to 6 once each;
// a translation that drops or repeats a digit would lose a shortcut or make two tabs share one.
QString kToolTabRigData(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kToolTabRigData"), QStringLiteral("Rig Data (&1)"),
                                    language);
}

// Mnemonic 2. The brackets hold only the marked digit, so the words in front can be translated
// without disturbing it.
QString kToolTabLoad(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kToolTabLoad"), QStringLiteral("Wheel Loads (&2)"),
                                    language);
}

// Sits between the tab texts but belongs to the rig toolbar; it has no mnemonic and must not be
// counted among the tabs.
QString kRigToolbarSectionEdit(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kRigToolbarSectionEdit"), QStringLiteral("Edit"),
                                    language);
}

// Mnemonic 3. The key spells out PresetDocumentation, while the toolbar entries use the short
// prefix kPresetDoc, so a search for one form misses the other.
QString kToolTabPresetDocumentation(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kToolTabPresetDocumentation"),
                                    QStringLiteral("Preset Documentation (&3)"), language);
}

// Mnemonic 4. Putting a new tab before this one means renumbering this text and the later ones, in
// the stored translations too.
QString kToolTabCueList(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kToolTabCueList"), QStringLiteral("Cue List (&4)"),
                                    language);
}

// Mnemonic 5. The menu item with the same words ends in dots instead and comes from
// modMenuLanguageStrings.
QString kToolTabConsoleData(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kToolTabConsoleData"),
                                    QStringLiteral("Console Data (&5)"), language);
}

// Mnemonic 6, the last in use here; a further tab needs a digit not yet taken.
QString kToolTabReportPreview(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kToolTabReportPreview"),
                                    QStringLiteral("Report Preview (&6)"), language);
}

// The same English "View" also comes from kCueListToolbarSectionView and from kViewMenu in the
// menu strings, each under its own key.
QString kPresetDocToolbarSectionView(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarSectionView"),
                                    QStringLiteral("View"), language);
}

QString kPresetDocToolbarSectionDocumentation(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarSectionDocumentation"),
                                    QStringLiteral("Documentation"), language);
}

QString kPresetDocToolbarPresets(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarPresets"),
                                    QStringLiteral("Presets"), language);
}

QString kPresetDocToolbarFixture(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarFixture"),
                                    QStringLiteral("Fixture"), language);
}

QString kPresetDocToolbarAddPresets(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarAddPresets"),
                                    QStringLiteral("Add Presets"), language);
}

QString kPresetDocToolbarDeletePresets(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarDeletePresets"),
                                    QStringLiteral("Delete Presets"), language);
}

QString kPresetDocToolbarAddChannels(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarAddChannels"),
                                    QStringLiteral("Add Channels"), language);
}

QString kPresetDocToolbarDeleteChannels(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarDeleteChannels"),
                                    QStringLiteral("Delete Channels"), language);
}

// British double s in key and default alike; respelling the key would cut it off from translations
// stored under it.
QString kPresetDocToolbarClearFocussed(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarClearFocussed"),
                                    QStringLiteral("Clear Focussed"), language);
}

// This name is also the beginning of kPresetDocToolbarHighlightColour; take care that a search and
// replace on it does not change the other.
QString kPresetDocToolbarHighlight(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarHighlight"),
                                    QStringLiteral("Highlight"), language);
}

QString kPresetDocToolbarHideOthers(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarHideOthers"),
                                    QStringLiteral("Hide Others"), language);
}

QString kPresetDocToolbarHighlightColour(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarHighlightColour"),
                                    QStringLiteral("Highlight Colour"), language);
}

// Separate from the preset toolbar's "Documentation", which allows the two to be worded
// differently in a language that needs it.
QString kCueListToolbarSectionDocumentation(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kCueListToolbarSectionDocumentation"),
                                    QStringLiteral("Documentation"), language);
}

QString kCueListToolbarColumns(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kCueListToolbarColumns"),
                                    QStringLiteral("Columns"), language);
}

QString kConsoleDataToolbarSectionDataType(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kConsoleDataToolbarSectionDataType"),
                                    QStringLiteral("Data Type"), language);
}

QString kConsoleDataToolbarSectionOther(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kConsoleDataToolbarSectionOther"),
                                    QStringLiteral("Other"), language);
}

// The word "Data" is repeated in this text and the next two. Each is a full phrase with nothing
// joined at run time, so other languages are free to choose their own word order.
QString kConsoleDataToolbarCueData(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kConsoleDataToolbarCueData"),
                                    QStringLiteral("Cue Data"), language);
}

QString kConsoleDataToolbarChannelData(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kConsoleDataToolbarChannelData"),
                                    QStringLiteral("Channel Data"), language);
}

QString kConsoleDataToolbarPatchData(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kConsoleDataToolbarPatchData"),
                                    QStringLiteral("Patch Data"), language);
}

QString kConsoleDataToolbarCueLinkedCommands(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kConsoleDataToolbarCueLinkedCommands"),
                                    QStringLiteral("Cue Linked Commands"), language);
}

QString kConsoleDataToolbarChannelUsage(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kConsoleDataToolbarChannelUsage"),
                                    QStringLiteral("Channel Usage"), language);
}

// Written with a space, unlike the import log window's own title "ImportLog", which is a literal
// in windImportLog and does not pass through this lookup.
QString kConsoleDataToolbarImportLog(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kConsoleDataToolbarImportLog"),
                                    QStringLiteral("Import Log"), language);
}

QString kReportPreviewToolbarSectionPreview(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kReportPreviewToolbarSectionPreview"),
                                    QStringLiteral("Preview"), language);
}

QString kReportPreviewToolbarPrint(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kReportPreviewToolbarPrint"),
                                    QStringLiteral("Print"), language);
}

// The key has a capital A in "As", the text a small one; only the text can be restyled without
// touching stored translations.
QString kReportPreviewToolbarSaveAsPDF(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kReportPreviewToolbarSaveAsPDF"),
                                    QStringLiteral("Save as PDF"), language);
}

// Stands apart from the other kRigToolbar functions. Its English words equal those of
// kRigData_DuplicateDialog_Title, but the two are looked up separately.
QString kRigToolbarDuplicateFixtures(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kRigToolbarDuplicateFixtures"),
                                    QStringLiteral("Duplicate Fixtures"), language);
}

QString kReportPreviewToolbarRefresh(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kReportPreviewToolbarRefresh"),
                                    QStringLiteral("Refresh Preview"), language);
}

// Four texts further down, with this name plus a suffix, begin with "For" and read on from this
// one: "Set First Used Cue", then "For Selected Channels". If this one is reworded, they must
// still fit.
QString kPresetDocToolbarSetFirstUsedCue(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarSetFirstUsedCue"),
                                    QStringLiteral("Set First Used Cue"), language);
}

// The key says Trigger, the text "Follow Console". kPresetDocToolbarFollowConsole gives the same
// words for the other toolbar, so the defaults agree although the names do not.
QString kCueListToolbarTrigger(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kCueListToolbarTrigger"),
                                    QStringLiteral("Follow Console"), language);
}

QString kCueListToolbarSectionControl(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kCueListToolbarSectionControl"),
                                    QStringLiteral("Control"), language);
}

QString kCueListToolbarSectionView(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kCueListToolbarSectionView"),
                                    QStringLiteral("View"), language);
}

// Paired with kCueListToolbarViewCue. Single words give a translator little to go on, and the View
// in the key is the hint to how they are used.
QString kCueListToolbarViewList(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kCueListToolbarViewList"), QStringLiteral("List"),
                                    language);
}

QString kCueListToolbarViewCue(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kCueListToolbarViewCue"), QStringLiteral("Cue"),
                                    language);
}

QString kCueListToolbarAutoPhoto(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kCueListToolbarAutoPhoto"),
                                    QStringLiteral("Auto Photograph"), language);
}

// First of the four continuations; this one is limited to the channels that are selected.
QString kPresetDocToolbarSetFirstUsedCue_Selected(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarSetFirstUsedCue_Selected"),
                                    QStringLiteral("For Selected Channels"), language);
}

// The selection here is of presets, but the text speaks of the channels inside them, not of the
// presets.
QString kPresetDocToolbarSetFirstUsedCue_Preset(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarSetFirstUsedCue_Preset"),
                                    QStringLiteral("For Channels in Selected Presets"), language);
}

// "All" refers to the presets, yet the target is still their channels; the next function, with the
// longer suffix, is the one for the presets themselves.
QString kPresetDocToolbarSetFirstUsedCue_All(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarSetFirstUsedCue_All"),
                                    QStringLiteral("For Channels in All Presets"), language);
}

// The bracketed "(Not Channels)" marks the difference from the choice above, so a translation that
// leaves it out makes the two hard to tell apart.
QString kPresetDocToolbarSetFirstUsedCue_AllPresets(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarSetFirstUsedCue_AllPresets"),
                                    QStringLiteral("For All Presets (Not Channels)"), language);
}

QString kCueListToolbarSelectCue(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kCueListToolbarSelectCue"),
                                    QStringLiteral("Select Cue"), language);
}

// The menu text "Clear Reconciliation State" is in modMenuLanguageStrings; a translation should
// use the same term for reconciling in both.
QString kPresetDocToolbarReconcileWithConsoleData(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarReconcileWithConsoleData"),
                                    QStringLiteral("Reconcile with Console Data"), language);
}

// Hide and Show are two whole texts, and neither function knows which state holds; the caller
// picks one of the pair.
QString kCueListToolbarHideCueParts(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kCueListToolbarHideCueParts"),
                                    QStringLiteral("Hide Cue Parts"), language);
}

QString kCueListToolbarShowCueParts(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kCueListToolbarShowCueParts"),
                                    QStringLiteral("Show Cue Parts"), language);
}

// The key speaks of a drawing, the user reads "Annotations"; the Show text below has to use the
// same noun.
QString kCueListToolbarHidePhotoDrawing(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kCueListToolbarHidePhotoDrawing"),
                                    QStringLiteral("Hide Photo Annotations"), language);
}

QString kCueListToolbarShowPhotoDrawing(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kCueListToolbarShowPhotoDrawing"),
                                    QStringLiteral("Show Photo Annotations"), language);
}

// Change it together with kCueListToolbarTrigger if both toolbars are to keep the same wording.
QString kPresetDocToolbarFollowConsole(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kPresetDocToolbarFollowConsole"),
                                    QStringLiteral("Follow Console"), language);
}

QString kReportPreviewToolbarSectionEditor(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kReportPreviewToolbarSectionEditor"),
                                    QStringLiteral("Editor"), language);
}

// From here on the report template texts have a capital only at the start, unlike the titles
// above; "Template Editor" is the exception.
QString kReportPreviewToolbarTemplateEditCurrent(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kReportPreviewToolbarTemplateEditCurrent"),
                                    QStringLiteral("Edit current report template"), language);
}

// Ends in three dots, as does the open text, while the two texts that edit the current template
// have none; keep that difference in translations.
QString kReportPreviewToolbarTemplateNew(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kReportPreviewToolbarTemplateNew"),
                                    QStringLiteral("New report template..."), language);
}

QString kReportPreviewToolbarTemplateOpen(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kReportPreviewToolbarTemplateOpen"),
                                    QStringLiteral("Open report template..."), language);
}

// Not to be confused with kReportPreviewToolbarSectionEditor, whose text is "Editor" alone.
QString kReportPreviewToolbarTemplateEditor(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kReportPreviewToolbarTemplateEditor"),
                                    QStringLiteral("Template Editor"), language);
}

QString kReportPreviewToolbarTemplateCopyAndEditCurrent(const QString& language)
{
    // The default ends in a space, which the lookup is given as it stands; code that compares or
    // joins this text has to allow for it.
    return LocalizedStrings::Lookup(QStringLiteral("modWindMainLanguageStrings.kReportPreviewToolbarTemplateCopyAndEditCurrent"),
                                    QStringLiteral("Copy current report template and edit "), language);
}

} // namespace modWindMainLanguageStrings
