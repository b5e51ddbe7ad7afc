/*
 * Checks that each listed text constant returns its built-in English wording and, when a
 * translation source is installed, asks that source under its own name. One table drives most of
 * the work: two parameterised tests run against every row and call the constant through a function
 * pointer, while two plain tests call chosen constants directly. The translation source is shared
 * state set through LocalizedStrings::SetSource, so a test that installs one has to clear it again
 * before another test reads a default. The checks on default wording depend on no source being
 * installed when they start.
 */
#include "common/strings/modCopyrightNotices.h"
#include "common/strings/modMenuLanguageStrings.h"
#include "common/strings/modWindMainLanguageStrings.h"
#include "common/strings/modGlobalLanguageStrings.h"
#include "common/strings/modRigDataLanguageStrings.h"
#include "platform/text/LocalizedStrings.h"

#include <gtest/gtest.h>

namespace {

// One row ties together a constant's lookup name, the function that reads it and the text expected
// from it. The members are plain pointers, so when GoogleTest copies a row as a test parameter the
// strings are shared and not duplicated. That works because the table fills them with string
// literals and functions, which live as long as the program; a pointer into a temporary string
// would dangle by the time the test runs.
struct ConstantCase {
    // The key as the translation source receives it: module name, a dot, constant name. The lookup
    // test compares it exactly, including case, so renaming a constant or moving it to another
    // module means changing this text in step. It also becomes the visible test name.
    const char* qualifiedName;
    // A function pointer carries no default arguments, so a call through it must pass the language
    // explicitly, whereas a direct call such as kCueListToolbarTrigger() may leave it out. A
    // constant whose signature does not match this type cannot be added to the table, as its row
    // would not compile.
    QString (*read)(const QString&);
    const char* utf8;
};

// GoogleTest finds this overload by argument-dependent lookup, which is why it sits in the same
// namespace as the struct. Without it a failing case would be shown as the raw bytes of three
// pointers, which say nothing about the constant and can change from run to run.
void PrintTo(const ConstantCase& c, std::ostream* os) { *os << c.qualifiedName; }

// Each row yields one case of every parameterised test, so a new constant is covered by adding a
// row, and the order of rows does not matter. The name in the first column has to be unique, since
// test names are made from it, but texts may repeat: "Columns", "Documentation" and "Follow
// Console" each occur more than once. Spaces at the end of a text, as in "Assign to Universe : ",
// and the ampersands in the tab captions are part of the expected bytes. The text need not
// resemble the name; kRigDataColumnHeading_Name reads "Label".
const ConstantCase kConstants[] = {
    {"modCopyrightNotices.kCopyright_Martin_Gobo_Library", &modCopyrightNotices::kCopyright_Martin_Gobo_Library,
     "\xC2\xA9 Martin Professional A/S, Reproduced with permission from Martin Professional A/S."},
    {"modCopyrightNotices.kCopyright_Varilite_Gobo_Library", &modCopyrightNotices::kCopyright_Varilite_Gobo_Library,
     "\xC2\xA9 Vari-Lite, Gobo images used by permission of Philips Vari-Lite, unauthorized use is prohibited."},
    {"modCopyrightNotices.kCopyright_Rosco_Gobo_Library", &modCopyrightNotices::kCopyright_Rosco_Gobo_Library,
     "\xC2\xA9 Rosco Laboratories."},
    {"modMenuLanguageStrings.kEditMenuClearChangedFieldFlags", &modMenuLanguageStrings::kEditMenuClearChangedFieldFlags,
     "Clear Changed Field Flags"},
    {"modMenuLanguageStrings.kEditMenuShowChangedFieldFlags", &modMenuLanguageStrings::kEditMenuShowChangedFieldFlags,
     "Show Changed Field Flags"},
    {"modMenuLanguageStrings.kEditMenuHideChangedFieldFlags", &modMenuLanguageStrings::kEditMenuHideChangedFieldFlags,
     "Hide Changed Field Flags"},
    {"modMenuLanguageStrings.kReportsMenuManageReports", &modMenuLanguageStrings::kReportsMenuManageReports,
     "Manage Report Templates..."},
    {"modMenuLanguageStrings.kReportsMenuRefreshReportList", &modMenuLanguageStrings::kReportsMenuRefreshReportList,
     "Refresh Report List"},
    {"modMenuLanguageStrings.kManageMenuConsoleData", &modMenuLanguageStrings::kManageMenuConsoleData, "Console Data..."},
    {"modMenuLanguageStrings.kFileMenuRebuildShowDocument", &modMenuLanguageStrings::kFileMenuRebuildShowDocument,
     "Clean Up Show Document..."},
    {"modMenuLanguageStrings.kEditMenuDeselectAll", &modMenuLanguageStrings::kEditMenuDeselectAll, "Deselect All"},
    {"modMenuLanguageStrings.kEditMenuClearReconciliationState", &modMenuLanguageStrings::kEditMenuClearReconciliationState,
     "Clear Reconciliation State"},
    {"modMenuLanguageStrings.kViewMenu", &modMenuLanguageStrings::kViewMenu, "View"},
    {"modWindMainLanguageStrings.kRigToolbarAddFixtures", &modWindMainLanguageStrings::kRigToolbarAddFixtures, "Add Fixtures"},
    {"modWindMainLanguageStrings.kRigToolbarDeleteFixtures", &modWindMainLanguageStrings::kRigToolbarDeleteFixtures,
     "Delete Fixtures"},
    {"modWindMainLanguageStrings.kRigToolbarMenuDIP", &modWindMainLanguageStrings::kRigToolbarMenuDIP, "Menu/DIP"},
    {"modWindMainLanguageStrings.kRigToolbarPatch", &modWindMainLanguageStrings::kRigToolbarPatch, "Patch"},
    {"modWindMainLanguageStrings.kRigToolbarColumns", &modWindMainLanguageStrings::kRigToolbarColumns, "Columns"},
    {"modWindMainLanguageStrings.kLoadToolbarAddLoad", &modWindMainLanguageStrings::kLoadToolbarAddLoad, "Add Load"},
    {"modWindMainLanguageStrings.kLoadToolbarDeleteLoad", &modWindMainLanguageStrings::kLoadToolbarDeleteLoad, "Delete Load"},
    {"modWindMainLanguageStrings.kLoadToolbarCopyLoad", &modWindMainLanguageStrings::kLoadToolbarCopyLoad, "Copy Load"},
    {"modWindMainLanguageStrings.kLoadToolbarRenameLoad", &modWindMainLanguageStrings::kLoadToolbarRenameLoad, "Rename Load"},
    {"modWindMainLanguageStrings.kLoadToolbarSectionLoad", &modWindMainLanguageStrings::kLoadToolbarSectionLoad, "Wheel Load"},
    {"modWindMainLanguageStrings.kLoadToolbarSectionGoboLibrary", &modWindMainLanguageStrings::kLoadToolbarSectionGoboLibrary,
     "Gobo Library"},
    {"modWindMainLanguageStrings.kLoadToolbarAddGobo", &modWindMainLanguageStrings::kLoadToolbarAddGobo, "Add Gobo"},
    {"modWindMainLanguageStrings.kLoadToolbarDeleteGobo", &modWindMainLanguageStrings::kLoadToolbarDeleteGobo, "Delete Gobo"},
    {"modWindMainLanguageStrings.kLoadToolbarEditGobo", &modWindMainLanguageStrings::kLoadToolbarEditGobo, "Edit Gobo"},
    {"modWindMainLanguageStrings.kToolTabRigData", &modWindMainLanguageStrings::kToolTabRigData, "Rig Data (&1)"},
    {"modWindMainLanguageStrings.kToolTabLoad", &modWindMainLanguageStrings::kToolTabLoad, "Wheel Loads (&2)"},
    {"modWindMainLanguageStrings.kRigToolbarSectionEdit", &modWindMainLanguageStrings::kRigToolbarSectionEdit, "Edit"},
    {"modWindMainLanguageStrings.kToolTabPresetDocumentation", &modWindMainLanguageStrings::kToolTabPresetDocumentation,
     "Preset Documentation (&3)"},
    {"modWindMainLanguageStrings.kToolTabCueList", &modWindMainLanguageStrings::kToolTabCueList, "Cue List (&4)"},
    {"modWindMainLanguageStrings.kToolTabConsoleData", &modWindMainLanguageStrings::kToolTabConsoleData, "Console Data (&5)"},
    {"modWindMainLanguageStrings.kToolTabReportPreview", &modWindMainLanguageStrings::kToolTabReportPreview,
     "Report Preview (&6)"},
    {"modWindMainLanguageStrings.kPresetDocToolbarSectionView", &modWindMainLanguageStrings::kPresetDocToolbarSectionView,
     "View"},
    {"modWindMainLanguageStrings.kPresetDocToolbarSectionDocumentation",
     &modWindMainLanguageStrings::kPresetDocToolbarSectionDocumentation, "Documentation"},
    {"modWindMainLanguageStrings.kPresetDocToolbarPresets", &modWindMainLanguageStrings::kPresetDocToolbarPresets, "Presets"},
    {"modWindMainLanguageStrings.kPresetDocToolbarFixture", &modWindMainLanguageStrings::kPresetDocToolbarFixture, "Fixture"},
    {"modWindMainLanguageStrings.kPresetDocToolbarAddPresets", &modWindMainLanguageStrings::kPresetDocToolbarAddPresets,
     "Add Presets"},
    {"modWindMainLanguageStrings.kPresetDocToolbarDeletePresets", &modWindMainLanguageStrings::kPresetDocToolbarDeletePresets,
     "Delete Presets"},
    {"modWindMainLanguageStrings.kPresetDocToolbarAddChannels", &modWindMainLanguageStrings::kPresetDocToolbarAddChannels,
     "Add Channels"},
    {"modWindMainLanguageStrings.kPresetDocToolbarDeleteChannels", &modWindMainLanguageStrings::kPresetDocToolbarDeleteChannels,
     "Delete Channels"},
    {"modWindMainLanguageStrings.kPresetDocToolbarClearFocussed", &modWindMainLanguageStrings::kPresetDocToolbarClearFocussed,
     "Clear Focussed"},
    {"modWindMainLanguageStrings.kPresetDocToolbarHighlight", &modWindMainLanguageStrings::kPresetDocToolbarHighlight,
     "Highlight"},
    {"modWindMainLanguageStrings.kPresetDocToolbarHideOthers", &modWindMainLanguageStrings::kPresetDocToolbarHideOthers,
     "Hide Others"},
    {"modWindMainLanguageStrings.kPresetDocToolbarHighlightColour", &modWindMainLanguageStrings::kPresetDocToolbarHighlightColour,
     "Highlight Colour"},
    {"modWindMainLanguageStrings.kCueListToolbarSectionDocumentation",
     &modWindMainLanguageStrings::kCueListToolbarSectionDocumentation, "Documentation"},
    {"modWindMainLanguageStrings.kCueListToolbarColumns", &modWindMainLanguageStrings::kCueListToolbarColumns, "Columns"},
    {"modWindMainLanguageStrings.kConsoleDataToolbarSectionDataType",
     &modWindMainLanguageStrings::kConsoleDataToolbarSectionDataType, "Data Type"},
    {"modWindMainLanguageStrings.kConsoleDataToolbarSectionOther", &modWindMainLanguageStrings::kConsoleDataToolbarSectionOther,
     "Other"},
    {"modWindMainLanguageStrings.kConsoleDataToolbarCueData", &modWindMainLanguageStrings::kConsoleDataToolbarCueData,
     "Cue Data"},
    {"modWindMainLanguageStrings.kConsoleDataToolbarChannelData", &modWindMainLanguageStrings::kConsoleDataToolbarChannelData,
     "Channel Data"},
    {"modWindMainLanguageStrings.kConsoleDataToolbarPatchData", &modWindMainLanguageStrings::kConsoleDataToolbarPatchData,
     "Patch Data"},
    {"modWindMainLanguageStrings.kConsoleDataToolbarCueLinkedCommands",
     &modWindMainLanguageStrings::kConsoleDataToolbarCueLinkedCommands, "Cue Linked Commands"},
    {"modWindMainLanguageStrings.kConsoleDataToolbarChannelUsage", &modWindMainLanguageStrings::kConsoleDataToolbarChannelUsage,
     "Channel Usage"},
    {"modWindMainLanguageStrings.kConsoleDataToolbarImportLog", &modWindMainLanguageStrings::kConsoleDataToolbarImportLog,
     "Import Log"},
    {"modWindMainLanguageStrings.kReportPreviewToolbarSectionPreview",
     &modWindMainLanguageStrings::kReportPreviewToolbarSectionPreview, "Preview"},
    {"modWindMainLanguageStrings.kReportPreviewToolbarPrint", &modWindMainLanguageStrings::kReportPreviewToolbarPrint, "Print"},
    {"modWindMainLanguageStrings.kReportPreviewToolbarSaveAsPDF", &modWindMainLanguageStrings::kReportPreviewToolbarSaveAsPDF,
     "Save as PDF"},
    {"modWindMainLanguageStrings.kRigToolbarDuplicateFixtures", &modWindMainLanguageStrings::kRigToolbarDuplicateFixtures,
     "Duplicate Fixtures"},
    {"modWindMainLanguageStrings.kReportPreviewToolbarRefresh", &modWindMainLanguageStrings::kReportPreviewToolbarRefresh,
     "Refresh Preview"},
    {"modWindMainLanguageStrings.kPresetDocToolbarSetFirstUsedCue", &modWindMainLanguageStrings::kPresetDocToolbarSetFirstUsedCue,
     "Set First Used Cue"},
    {"modWindMainLanguageStrings.kCueListToolbarTrigger", &modWindMainLanguageStrings::kCueListToolbarTrigger, "Follow Console"},
    {"modWindMainLanguageStrings.kCueListToolbarSectionControl", &modWindMainLanguageStrings::kCueListToolbarSectionControl,
     "Control"},
    {"modWindMainLanguageStrings.kCueListToolbarSectionView", &modWindMainLanguageStrings::kCueListToolbarSectionView, "View"},
    {"modWindMainLanguageStrings.kCueListToolbarViewList", &modWindMainLanguageStrings::kCueListToolbarViewList, "List"},
    {"modWindMainLanguageStrings.kCueListToolbarViewCue", &modWindMainLanguageStrings::kCueListToolbarViewCue, "Cue"},
    {"modWindMainLanguageStrings.kCueListToolbarAutoPhoto", &modWindMainLanguageStrings::kCueListToolbarAutoPhoto,
     "Auto Photograph"},
    {"modWindMainLanguageStrings.kPresetDocToolbarSetFirstUsedCue_Selected",
     &modWindMainLanguageStrings::kPresetDocToolbarSetFirstUsedCue_Selected, "For Selected Channels"},
    {"modWindMainLanguageStrings.kPresetDocToolbarSetFirstUsedCue_Preset",
     &modWindMainLanguageStrings::kPresetDocToolbarSetFirstUsedCue_Preset, "For Channels in Selected Presets"},
    {"modWindMainLanguageStrings.kPresetDocToolbarSetFirstUsedCue_All",
     &modWindMainLanguageStrings::kPresetDocToolbarSetFirstUsedCue_All, "For Channels in All Presets"},
    {"modWindMainLanguageStrings.kPresetDocToolbarSetFirstUsedCue_AllPresets",
     &modWindMainLanguageStrings::kPresetDocToolbarSetFirstUsedCue_AllPresets, "For All Presets (Not Channels)"},
    {"modWindMainLanguageStrings.kCueListToolbarSelectCue", &modWindMainLanguageStrings::kCueListToolbarSelectCue, "Select Cue"},
    {"modWindMainLanguageStrings.kPresetDocToolbarReconcileWithConsoleData",
     &modWindMainLanguageStrings::kPresetDocToolbarReconcileWithConsoleData, "Reconcile with Console Data"},
    {"modWindMainLanguageStrings.kCueListToolbarHideCueParts", &modWindMainLanguageStrings::kCueListToolbarHideCueParts,
     "Hide Cue Parts"},
    {"modWindMainLanguageStrings.kCueListToolbarShowCueParts", &modWindMainLanguageStrings::kCueListToolbarShowCueParts,
     "Show Cue Parts"},
    {"modWindMainLanguageStrings.kCueListToolbarHidePhotoDrawing", &modWindMainLanguageStrings::kCueListToolbarHidePhotoDrawing,
     "Hide Photo Annotations"},
    {"modWindMainLanguageStrings.kCueListToolbarShowPhotoDrawing", &modWindMainLanguageStrings::kCueListToolbarShowPhotoDrawing,
     "Show Photo Annotations"},
    {"modWindMainLanguageStrings.kPresetDocToolbarFollowConsole", &modWindMainLanguageStrings::kPresetDocToolbarFollowConsole,
     "Follow Console"},
    {"modWindMainLanguageStrings.kReportPreviewToolbarSectionEditor",
     &modWindMainLanguageStrings::kReportPreviewToolbarSectionEditor, "Editor"},
    {"modWindMainLanguageStrings.kReportPreviewToolbarTemplateEditCurrent",
     &modWindMainLanguageStrings::kReportPreviewToolbarTemplateEditCurrent, "Edit current report template"},
    {"modWindMainLanguageStrings.kReportPreviewToolbarTemplateNew", &modWindMainLanguageStrings::kReportPreviewToolbarTemplateNew,
     "New report template..."},
    {"modWindMainLanguageStrings.kReportPreviewToolbarTemplateOpen",
     &modWindMainLanguageStrings::kReportPreviewToolbarTemplateOpen, "Open report template..."},
    {"modWindMainLanguageStrings.kReportPreviewToolbarTemplateEditor",
     &modWindMainLanguageStrings::kReportPreviewToolbarTemplateEditor, "Template Editor"},
    {"modWindMainLanguageStrings.kReportPreviewToolbarTemplateCopyAndEditCurrent",
     &modWindMainLanguageStrings::kReportPreviewToolbarTemplateCopyAndEditCurrent, "Copy current report template and edit "},
    {"modGlobalLanguageStrings.kGlobalLang_OK", &modGlobalLanguageStrings::kGlobalLang_OK, "OK"},
    {"modGlobalLanguageStrings.kGlobalLang_Cancel", &modGlobalLanguageStrings::kGlobalLang_Cancel, "Cancel"},
    {"modGlobalLanguageStrings.kGlobalLang_Save", &modGlobalLanguageStrings::kGlobalLang_Save, "Save"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_Position", &modRigDataLanguageStrings::kRigDataColumnHeading_Position,
     "Position"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_Repeater", &modRigDataLanguageStrings::kRigDataColumnHeading_Repeater,
     "Repeater"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_RepeaterPort",
     &modRigDataLanguageStrings::kRigDataColumnHeading_RepeaterPort, "Repeater Port"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_Name", &modRigDataLanguageStrings::kRigDataColumnHeading_Name, "Label"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_Lamp", &modRigDataLanguageStrings::kRigDataColumnHeading_Lamp, "Lamp"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_Lens", &modRigDataLanguageStrings::kRigDataColumnHeading_Lens, "Lens"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_InternalLens",
     &modRigDataLanguageStrings::kRigDataColumnHeading_InternalLens, "Internal Lens"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_Purpose", &modRigDataLanguageStrings::kRigDataColumnHeading_Purpose,
     "Purpose"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_Address", &modRigDataLanguageStrings::kRigDataColumnHeading_Address,
     "Address"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_IntensityAddress",
     &modRigDataLanguageStrings::kRigDataColumnHeading_IntensityAddress, "Intensity Address"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_ColourAddress",
     &modRigDataLanguageStrings::kRigDataColumnHeading_ColourAddress, "Colour Address"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_BeamAddress", &modRigDataLanguageStrings::kRigDataColumnHeading_BeamAddress,
     "Beam Address"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_SupplyAddress",
     &modRigDataLanguageStrings::kRigDataColumnHeading_SupplyAddress, "Supply Address"},
    {"modRigDataLanguageStrings.kRigData_DuplicateDialog_Title", &modRigDataLanguageStrings::kRigData_DuplicateDialog_Title,
     "Duplicate Fixtures"},
    {"modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxChannelClear",
     &modRigDataLanguageStrings::kRigData_DuplicateDialog_ckbxChannelClear, "Clear Channel/Fixture numbers"},
    {"modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxAssignPosition",
     &modRigDataLanguageStrings::kRigData_DuplicateDialog_ckbxAssignPosition, "Assign Position"},
    {"modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxReverseUnitNumbers",
     &modRigDataLanguageStrings::kRigData_DuplicateDialog_ckbxReverseUnitNumbers, "Reverse Unit Numbers"},
    {"modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxRenumberUnitNumbers",
     &modRigDataLanguageStrings::kRigData_DuplicateDialog_ckbxRenumberUnitNumbers, "Renumber Unit Numbers starting at :"},
    {"modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxAssignUniverse",
     &modRigDataLanguageStrings::kRigData_DuplicateDialog_ckbxAssignUniverse, "Assign to Universe : "},
    {"modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxUnpatch",
     &modRigDataLanguageStrings::kRigData_DuplicateDialog_ckbxUnpatch, "Clear Patch"},
    {"modRigDataLanguageStrings.kRigData_DuplicateDialog_radoSelectedFixtures",
     &modRigDataLanguageStrings::kRigData_DuplicateDialog_radoSelectedFixtures, "Duplicate Selected Fixtures"},
    {"modRigDataLanguageStrings.kRigData_DuplicateDialog_radoPosition",
     &modRigDataLanguageStrings::kRigData_DuplicateDialog_radoPosition, "Duplicate Position"},
    {"modRigDataLanguageStrings.kRigData_DuplicateDialog_ckbxNewChanNumber",
     &modRigDataLanguageStrings::kRigData_DuplicateDialog_ckbxNewChanNumber, "Offset new Channel/Fixture by :"},
    {"modRigDataLanguageStrings.kRigData_PatchDialog_radoPatch", &modRigDataLanguageStrings::kRigData_PatchDialog_radoPatch,
     "Patch selected fixtures"},
    {"modRigDataLanguageStrings.kRigData_PatchDialog_ckbxPatchReverse",
     &modRigDataLanguageStrings::kRigData_PatchDialog_ckbxPatchReverse, "Patch Reverse"},
    {"modRigDataLanguageStrings.kRigData_PatchDialog_radoUnpatch", &modRigDataLanguageStrings::kRigData_PatchDialog_radoUnpatch,
     "Unpatch selected fixtures"},
    {"modRigDataLanguageStrings.kRigData_PatchDialog_radoClickPatch",
     &modRigDataLanguageStrings::kRigData_PatchDialog_radoClickPatch, "Click Patch"},
    {"modRigDataLanguageStrings.kRigData_PatchDialog_radoChangeUniverse",
     &modRigDataLanguageStrings::kRigData_PatchDialog_radoChangeUniverse, "Change Universe"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_OptionBay1", &modRigDataLanguageStrings::kRigDataColumnHeading_OptionBay1,
     "Option Bay 1"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_OptionBay2", &modRigDataLanguageStrings::kRigDataColumnHeading_OptionBay2,
     "Option Bay 2"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_UnitNumber", &modRigDataLanguageStrings::kRigDataColumnHeading_UnitNumber,
     "Unit Number"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_LampPower", &modRigDataLanguageStrings::kRigDataColumnHeading_LampPower,
     "Lamp Power"},
    {"modRigDataLanguageStrings.kRigDataColumnHeading_Weight", &modRigDataLanguageStrings::kRigDataColumnHeading_Weight,
     "Weight"},
};

// Restores "no translations" whatever a test installed.
class LanguageStrings : public ::testing::TestWithParam<ConstantCase> {
protected:
    // Runs after the test body has returned, also when an expectation in it failed. The source
    // installed by the lookup test holds references to local variables of that body, which no
    // longer exist at this point, so it has to be removed before another constant is read.
    void TearDown() override { LocalizedStrings::SetSource({}); }
};

TEST_P(LanguageStrings, DefaultTextByteForByte)
{
    const ConstantCase& c = GetParam();
    // An empty language is passed by hand because the pointer type has no default argument. Both
    // sides are byte arrays, so length and content must agree; QByteArray measures the expected
    // text up to its terminating zero.
    EXPECT_EQ(c.read(QString()).toUtf8(), QByteArray(c.utf8));
    // Naming a language must not change the result while there is no source to ask: the constant
    // returns its default instead of an empty string or an error. The streamed words appear only
    // when the comparison fails.
    EXPECT_EQ(c.read(QStringLiteral("de")).toUtf8(), QByteArray(c.utf8)) << "unknown language falls back";
}

// Covers what the default text cannot show: which key the constant sends to the source. Had
// kCueListToolbarTrigger been written with the key of kPresetDocToolbarFollowConsole, the byte
// comparison would still pass, since both read "Follow Console", but the name recorded here would
// differ from the one in the row.
TEST_P(LanguageStrings, LooksUpItsOwnQualifiedName)
{
    const ConstantCase& c = GetParam();
    // Both start out empty and are filled from inside the source. If the constant answered without
    // asking, they would stay empty and the two comparisons at the end would fail.
    QString askedName, askedLanguage;
    // The locals are captured by reference so that the source can report back to the test. This
    // ties the source's useful life to this body; the fixture's TearDown takes it out afterwards.
    LocalizedStrings::SetSource([&](const QString& name, const QString& language) -> std::optional<QString> {
        // Each call overwrites what the previous one stored, so if a read were to ask more than
        // once, the last request is the one checked.
        askedName = name;
        askedLanguage = language;
        // The same answer is given for every key and language. The returned text therefore proves
        // that the source was heard, and the recorded arguments prove what it was asked.
        return QStringLiteral("translated");
    });
    // This read is what triggers the lookup, so it has to come before the checks on the recorded
    // values. It also shows that an answer from the source takes precedence over the built-in
    // text.
    EXPECT_EQ(c.read(QStringLiteral("fr")), QStringLiteral("translated"));
    // The table's names consist of ASCII characters, so reading them as Latin-1 gives the same
    // string that UTF-8 would. The comparison is exact, and the module prefix with its dot is part
    // of it.
    EXPECT_EQ(askedName, QString::fromLatin1(c.qualifiedName));
    // The language must reach the source unchanged. A constant that dropped its argument would
    // still return "translated" and be caught only here.
    EXPECT_EQ(askedLanguage, QStringLiteral("fr"));
}

// ValuesIn copies the rows and creates every parameterised test of the fixture once per row. The
// function passed last replaces the default numbering, so a case is called
// All/LanguageStrings.DefaultTextByteForByte/modMenuLanguageStrings_kViewMenu and can be picked
// with a test filter without counting rows.
INSTANTIATE_TEST_SUITE_P(All, LanguageStrings, ::testing::ValuesIn(kConstants),
                         [](const ::testing::TestParamInfo<ConstantCase>& info) {
                             // Taken as a copy because the name points to a string literal, which
                             // must not be written to.
                             std::string n = info.param.qualifiedName;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, and stops the test program when it meets another
                             // character. The dot between module and constant is the one character
                             // in the table's names that breaks this rule.
                             for (char& ch : n)
                                 if (ch == '.')
                                     ch = '_';
                             // The result has to be unique within the suite, or GoogleTest stops
                             // at registration. Entering the same constant twice would therefore
                             // prevent the whole program from running, not just fail one case.
                             return n;
                         });

// Two constants with the same English wording must remain separate entries for translation,
// because another language may need different words for each. The test translates one of the pair
// and checks that the other does not follow. A constant that was looked up by its text, or simply
// forwarded to its twin, would fail here.
TEST(LanguageStringsSharedText, ConstantsWithEqualDefaultsStaySeparate)
{
    // The return type is spelled out because the two return statements have different types,
    // QString and nullopt, and the compiler could not deduce a common one from them.
    LocalizedStrings::SetSource([](const QString& name, const QString& language) -> std::optional<QString> {
        // Both conditions matter: the language test keeps the last read in this function
        // untranslated, and the name test singles out one of the two constants that share a text.
        if (language == QLatin1String("de") && name == QLatin1String("modWindMainLanguageStrings.kCueListToolbarTrigger"))
            return QStringLiteral("Konsole folgen");
        // An empty optional means that the source has no entry, and the constant then uses its
        // built-in text. This differs from returning an empty string, which would be an answer in
        // its own right.
        return std::nullopt;
    });
    // Name and language both match, so the source's wording is returned.
    EXPECT_EQ(modWindMainLanguageStrings::kCueListToolbarTrigger(QStringLiteral("de")), QStringLiteral("Konsole folgen"));
    // Same language and same default wording, but a different key: the source has no entry for it,
    // and the English text comes back in spite of the German request.
    EXPECT_EQ(modWindMainLanguageStrings::kPresetDocToolbarFollowConsole(QStringLiteral("de")), QStringLiteral("Follow Console"));
    // Called directly, so the default language argument applies. The built-in text is expected
    // although the source is still installed and knows this name, which means the default must not
    // be "de".
    EXPECT_EQ(modWindMainLanguageStrings::kCueListToolbarTrigger(), QStringLiteral("Follow Console"));
    // A plain TEST has no fixture to tidy up after it, so the source is removed by hand. The
    // checks above are EXPECT and not ASSERT, so this line is reached even when one of them fails;
    // an ASSERT would return early and leave the German entry in place for later tests.
    LocalizedStrings::SetSource({});
}

// A caption can be matched by its text only while two reads in the same language give equal
// strings and neighbouring choices differ. Both halves of that condition are checked, with no
// source installed.
TEST(LanguageStringsSharedText, FreshReadingMatchesEarlierCaption)
{
    // A drop-down item set from a constant is recognised by reading the constant again.
    const QString caption = modWindMainLanguageStrings::kPresetDocToolbarSetFirstUsedCue_Preset();
    // The second read makes its own call, and the comparison is by content, so it does not matter
    // whether the two strings share storage.
    EXPECT_EQ(caption, modWindMainLanguageStrings::kPresetDocToolbarSetFirstUsedCue_Preset());
    // The closest sibling is used on purpose: "For Channels in Selected Presets" against "For
    // Channels in All Presets". If both had the same text, a choice recognised by its caption
    // could no longer be told apart.
    EXPECT_NE(caption, modWindMainLanguageStrings::kPresetDocToolbarSetFirstUsedCue_All());
}

} // namespace
