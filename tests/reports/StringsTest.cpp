/*
 * Pins the texts of the report kit: which constants exist, what they say by default, how a
 * translation replaces them, and which message belongs to a script error number. A constant asks
 * the installed source for its key and language and falls back to its built-in text when the
 * source has no answer. That source is shared by the whole process, so a test that installs one
 * has to remove it again. The compiler messages use the same lookup, with one extra fallback for
 * numbers that have no message.
 */
#include "platform/text/FwText.h"
#include "platform/text/LocalizedStrings.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"

#include <gtest/gtest.h>

#include <QSet>

#include <thread>

namespace {

// Empty parts are skipped because the lists end in a blank, which would otherwise add an empty
// name at the end.
QStringList words(const char* text) { return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// The names callers use, as the report kit's windows know them.
const char* const kInterfaceNames
    = "Database_Connection Data_Filter_Conditions Edit_Property Load_Report Open_Database "
      "Report_Bands_Editor Doriza_Report_Designer Stored_Images Style_Editor Table_Relations "
      "UID_Cannot_be_Blank UID_is_not_Unique Validation_Error A4 Add_Field Add_HTML_Page_Links Add_Oval "
      "Add_Picture Add_Rect Add_Text Align_Bottom_Edges Align_Left_Edges Align_Right_Edges Align_Top_Edges "
      "Bands_2 Copy Create_Field_Labels_Abov Create_Field_Labels_In_H Create_Field_Labels_Left "
      "Create_Field_Label_Above Create_Field_Label_In_He Create_Field_Label_Left Cut Design "
      "Distribute_Horizontally Distribute_Vertically Duplicate Duplicate_Right Edit Edit_Bands Email_PDF "
      "Export File Filter_Data Help HTML Invisible_Items Landscape Manage_Relations Margins Minimize "
      "Minimize_Band_Size Move_Backward Move_Forward Move_To_Back Move_To_Front New_ New_Window Open "
      "Orientation Other Page_Setup Paste PDF Portrait Print_2 Redo Run Save Save_As Select_All Size_TB "
      "Stored_Images_2 Text_Borders Tools Undo US_Letter View Window Zoom Add Bands Cancel "
      "Clear_All_Groupings Connect Delete Done Dont_Save Filter Go_To_Images_Folder New_Report No OK "
      "Open_Report Print Relations Remove_Group Replace Reset Save_Report Select_ Shape Store Styles Text "
      "Update Add_Edit_Condition Add_to_favorites Alignment And_ Band_Script Bold Condition Corner_Height "
      "Corner_Width Database Data_Type Double_click_field_a_fie EMail_Connection_Type EMail_Password "
      "EMail_Secure_Connection EMail_Server_Address EMail_Server_Port EMail_Username Favorites Field "
      "Field_Name Fill_Color Font Generating_Report Host Input_the_Email_address Interface_Type Italic "
      "kOptional Limit_to_tables_in_repor Line_Color Line_Width Max_Value Min_Value Name no_document "
      "Operator OptionalSelection Or_ Password Port Report_Fields Report_Fields_2 Right_Click_in_the_Edito "
      "Row Runtime_Data Save_Report_As Scale Select_Report_to_Load Show Size SQL_Query_ Table_1 Table_2 Tag "
      "Text_Color The_SQL_Query_Must_Bring_back This_Report_Has_Required_Parameters Underline Username "
      "Username_2 User_Label ALL All_Report_Table_Fields Barcode Center Constants Default Dynamic "
      "Dynamic_Edit Fields_to_add Fit_Page Fit_Width Image Images kText Left Line Objects Oval Query_List "
      "Rect Report Right Tables Table_Key_Related_Table Type_Group User_Supplied_List Views "
      "connection_error Database_type_not_suppor Do_you_want_to_save_chan_2 "
      "Drill_down_report_no_dynamic_queries Drill_down_report_no_parameters Email_Required Error "
      "Error_Missing_Schema Error_Reading_Schema Have_Value_But_Missing_Key If_you_dont_save_your "
      "Invalid_Margin Invalid_Page_Size Items_extended_beyond_th Items_have_been_moved_to "
      "Item_extended_beyond_the It_has_been_confined_to kUseTheBandsEditor kYouCannotDeleteTheseGroups "
      "No_file_selected That_UID_is_not_unique There_is_already_a_favor The_Field_Does_Not_Exist "
      "The_IN_Clause_Cannot_be_used_Dynamically The_Max_value_Is_Not_A_Numeric_Value "
      "The_Max_Value_Not_Recognized_DateTime_Format The_Max_Value_Not_Recognized_Date_Format "
      "The_Min_value_Is_Not_A_Numeric_Value The_Min_Value_Not_Recognized_DateTime_Format "
      "The_Min_Value_Not_Recognized_Date_Format The_Popup_has_no_selection The_SQL_Query_Is_Missing_Select "
      "The_SQL_Query_Is_Missing_the_From The_SQL_Query_Must_Have_Two_Fields_In_the_Query "
      "The_Table_or_VIew_Does_Not_Exist The_User_List_Has_No_members The_user_tax_Cannot_Be_Blank "
      "The_user_Text_Cannot_Be_Blank The_value_entered_is_less_than_the_minimum_value UIDs_must_have_a_name "
      "What_you_entered_is_Not_a_Numeric_value You_are_not_connected_to You_cannot_have_Duplicate_keys "
      "You_must_enter_a_key_or You_must_have_an_interface_type You_need_to_enter_a_name "
      "Any_report_items_using_i An_image_with_that_name Are_you_sure_you_want_to Are_you_sure_you_want_to_5 "
      "Delete_this_Band Do_wish_to_delete_the_im Do_you_want_to_save_changes_Before_Closing "
      "Do_you_want_to_save_chan_4 Please_enter_the_key Please_name_this_favorit Please_name_this_image "
      "Remove_Image Replace_Existing_Image Are_you_sure_you_want_to_6 band_ before_closing "
      "Do_you_want_to_save_chan_3 Page They_have_been_confined The_database_appears_to "
      "This_report_uses_a_table which_does_not_exist which_is_not_present_in You_have_a_script_refere "
      "Add_Bands Add_Constant Add_Line Change_Data_Filter Delete_Items Header_Label_s Label_s_Left "
      "Nudge_Down Nudge_Left Nudge_Right Nudge_Up Page_Size New_Image New_Line New_Oval New_Rect New_Text "
      "Bottom Right_2 Top The_value_entered_is_greater_than_the_maximum_value ";

// Order matters as well as spelling, since the test compares whole lists. Neighbouring literals
// are joined as they stand, so each piece must end in a blank, or the last name of one line would
// run into the first of the next.
const char* const kDesignerNames
    = "About_Doriza_Designer Add_Barcode Connection_string_malformed Constants_Editor Couldnt_connect_to_db "
      "Drill_Down_report_Not_Enough_Parameters FileClose New_Barcode Preferences Preferences_2 Prop "
      "Report_menu Rescan_Schema Schema_Zapper Schema_Zapper_ Select_SQLite_Database Value ";

// Tests that install a source of translations belong on this fixture, which removes it afterwards.
class StringsTest : public ::testing::Test {
protected:
    // An empty source brings the default texts back. Without this, a later test could get
    // translated texts, or call a lambda whose captured local list is already gone.
    void TearDown() override { LocalizedStrings::SetSource({}); }
};

} // namespace

TEST_F(StringsTest, NamesArePinnedModuleByModule)
{
    EXPECT_EQ(mDesignerStrings::ConstantNames(), words(kDesignerNames));
    // The count is pinned apart from the names, so adding a constant takes a deliberate change in
    // two places.
    EXPECT_EQ(mDesignerStrings::ConstantNames().size(), 17);
    EXPECT_EQ(mStrings::InterfaceConstantNames(), words(kInterfaceNames));
    EXPECT_EQ(mStrings::InterfaceConstantNames().size(), 286);
    // Of the compiler names just the number and the last entry are pinned here; their texts are
    // covered by the CompilerMessagesTest cases.
    const QStringList compiler = mStrings::CompilerConstantNames();
    EXPECT_EQ(compiler.size(), 154);
    EXPECT_EQ(compiler.last(), "Unknown_Script_Error");
    QStringList all = mStrings::InterfaceConstantNames() + compiler;
    // The two lists share one set of names. Were a name in both, the joined list would shrink
    // below 286 + 154 = 440.
    all.removeDuplicates();
    EXPECT_EQ(all.size(), 286 + 154) << "a name is taken twice";
}

TEST_F(StringsTest, DefaultTextsKeepEveryCharacter)
{
    struct Case {
        QString actual;
        QString expected;
    };
    // Samples of what is easily lost when texts are edited or moved: tabs and line breaks that
    // separate columns and lines, double blanks after a full stop, curly quotes, and the ampersand
    // that marks a shortcut letter, as in "Cu&t". The ellipsis is a single character in "Email
    // PDF" but three dots in "Manage Stored Images...". A constant's name is no guide to its text:
    // Prop reads "Property".
    const Case cases[] = {
        {mStrings::Table_Key_Related_Table(), "Table\tKey\tRelated Table\tRelated Key"},
        {mStrings::All_Report_Table_Fields(), "All Report Table Fields\nReport Fields\nAll Fields"},
        {mStrings::Type_Group(), "Type\tGroup"},
        {mStrings::Email_PDF(), QString::fromUtf8("Email PDF\u2026")},
        {mStrings::Manage_Relations(), QString::fromUtf8("Relationships\u2026")},
        {mStrings::Stored_Images_2(), "Manage Stored Images..."},
        {mStrings::Edit(), "&Edit"},
        {mStrings::Cut(), "Cu&t"},
        {mStrings::An_image_with_that_name(), "An image with that name already exists.  Do you want to replace it?"},
        {mStrings::The_IN_Clause_Cannot_be_used_Dynamically(),
         "The IN clause cannot currently be used dynamicly.  This will be enabled in a future version."},
        {mStrings::Do_wish_to_delete_the_im(), "Do wish to delete the image from the stored images folder?"},
        {mStrings::The_Field_Does_Not_Exist(),
         QString::fromUtf8("The field \u2018%1\u2019 does not exist but is referenced in the report")},
        {mStrings::The_SQL_Query_Must_Bring_back(), "The SQL query must bring back exactly two fields:  Text, and Tag.\n"
                                                    "Text is the value displayed to the user.\n"
                                                    "Tag is the value placed in the filter."},
        {mStrings::Error_Missing_Schema(), "Error:  Missing Schema"},
        {mStrings::Select_(), "Select"},
        {mStrings::New_(), "New"},
        {mStrings::kOptional(), "Optional"},
        {mStrings::Align_Top_Edges(), "Align Top Edges"},
        {mStrings::Please_name_this_image(), "Please name this image"},
        {mStrings::Page(), "Page"},
        {mStrings::UID_is_not_Unique(), "UID is not Unique"},
        {mStrings::Doriza_Report_Designer(), "Report Designer"},
        {mDesignerStrings::Drill_Down_report_Not_Enough_Parameters(),
         "Drill down report did not get enough parameters.  Expected: %1 Got: %2"},
        {mDesignerStrings::Preferences_2(), QString::fromUtf8("Preferences\u2026")},
        {mDesignerStrings::Rescan_Schema(), "Rescan Schema"},
        {mDesignerStrings::Prop(), "Property"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST_F(StringsTest, PairedConstantsReadOneEntry)
{
    // Two constants with different names can share one entry, so the text is kept, and translated,
    // in one place.
    EXPECT_EQ(mStrings::Report_Fields_2(), mStrings::Report_Fields());
    EXPECT_EQ(mStrings::Report_Fields_2(), "Report Fields");
    EXPECT_EQ(mStrings::Right_2(), "Right");
    EXPECT_EQ(mStrings::Text(), "Text");

    // A translation of the first of a pair is the text of both.
    LocalizedStrings::SetSource([](const QString& name, const QString&) -> std::optional<QString> {
        // The source knows the keys Right and kText but not Right_2 or Text. If the second of a
        // pair were looked up under its own name, it would miss the translation and still read
        // "Right" or "Text" below.
        if (name == "mStrings.Right")
            return QStringLiteral("Rechts");
        if (name == "mStrings.kText")
            return QStringLiteral("Texte");
        // No value means that there is no translation, and the constant keeps its default text;
        // Left shows this below.
        return std::nullopt;
    });
    EXPECT_EQ(mStrings::Right_2(), "Rechts");
    EXPECT_EQ(mStrings::Right(), "Rechts");
    EXPECT_EQ(mStrings::Text(), "Texte");
    EXPECT_EQ(mStrings::Left(), "Left");
}

TEST_F(StringsTest, AnInstalledTranslationIsAnsweredForItsKeyAndLanguage)
{
    // Records each request as key, bar, language, so the test sees what was asked for and not just
    // what came back.
    QStringList asked;
    LocalizedStrings::SetSource([&](const QString& name, const QString& language) -> std::optional<QString> {
        asked << name + "|" + language;
        // The key is the module name, a dot and the constant's name. This entry answers for one
        // language, while the next one answers whatever the language is.
        if (name == "mStrings.Cancel" && language == "de")
            return QStringLiteral("Abbrechen");
        if (name == "mDesignerStrings.Value")
            return QStringLiteral("Wert");
        return std::nullopt;
    });
    EXPECT_EQ(mStrings::Cancel("de"), "Abbrechen");
    // Called without an argument, the constant asks with an empty language. The source has nothing
    // for that, so the English text comes back.
    EXPECT_EQ(mStrings::Cancel(), "Cancel");
    EXPECT_EQ(mDesignerStrings::Value(), "Wert");
    // Three reads make exactly three requests, in the order of the calls. Cancel is asked for
    // again in its second language setting and not answered from the first.
    EXPECT_EQ(asked, QStringList({"mStrings.Cancel|de", "mStrings.Cancel|", "mDesignerStrings.Value|"}));
}

TEST_F(StringsTest, PlaceholdersAreFilledByTheCallerWithoutRescanning)
{
    const QString question = mStrings::Do_you_want_to_save_changes_Before_Closing();
    EXPECT_EQ(fw::ReplaceAll(question, "%1", "Sales"), "Do you want to save changes to Sales before closing?");
    // The inserted text contains the placeholder itself and must come through untouched. If
    // replaced text were searched again, a report named "a%1b" would be filled a second time.
    EXPECT_EQ(fw::ReplaceAll(question, "%1", "a%1b"), "Do you want to save changes to a%1b before closing?");
    // The inner call fills %1 first and the outer one then fills %2, giving "Expected: 3 Got: 2".
    // The order is visible in the result, so swapped arguments would be caught.
    EXPECT_EQ(fw::Replace(fw::Replace(mDesignerStrings::Drill_Down_report_Not_Enough_Parameters(), "%1", "3"), "%2", "2"),
              "Drill down report did not get enough parameters.  Expected: 3 Got: 2");
}

TEST_F(StringsTest, ConstantsAreReadSafelyFromOtherThreads)
{
    // Written by the worker alone and read here after the join, so the string needs no lock of its
    // own.
    QString fromWorker;
    std::thread worker([&] {
        // Reads a constant over and over while the main thread keeps replacing the source. The
        // last round has i = 999, which gives the text expected at the end.
        for (int i = 0; i < 1000; ++i)
            fromWorker = mStrings::Page() + " " + QString::number(i);
    });
    // Odd rounds remove the source and even rounds install one that has no answer. Both lead to
    // the default text, so the worker must read "Page" whichever source it meets.
    for (int i = 0; i < 1000; ++i)
        LocalizedStrings::SetSource(i % 2 ? LocalizedStrings::Source()
                                          : LocalizedStrings::Source([](auto&, auto&) { return std::optional<QString>(); }));
    // The join has to come before the check: it ends the worker's writes and makes its last value
    // visible to this thread.
    worker.join();
    EXPECT_EQ(fromWorker, "Page 999");
}

TEST(CompilerMessagesTest, NumbersAnswerTheirPairOrTheFallback)
{
    struct Case {
        int number;
        QString expected;
    };
    // The last six numbers get the fallback for two reasons: 3, 4 and 87 lie within the range but
    // have no message, while 0, -1 and 171 lie outside 1 to 170. Message 104 keeps its %1 and %2,
    // because the lookup does not fill placeholders.
    const Case cases[] = {
        {1, "Syntax does not make sense."},
        {2, "Type mismatch."},
        {32, "Can't use \"Self\" keyword outside of a class."},
        {104, "There is no (%1) block to (%2) here."},
        {132, "The Declare statement is illegal in OrvScript."},
        {165, "Declares directly into the runtime via Lib \"\" are no longer allowed."},
        {170, "'#pragma error' requires an error message."},
        {3, "Unknown Script Error"},
        {4, "Unknown Script Error"},
        {87, "Unknown Script Error"},
        {0, "Unknown Script Error"},
        {-1, "Unknown Script Error"},
        {171, "Unknown Script Error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mStrings::CompilerMessage(c.number), c.expected) << c.number;
}

TEST(CompilerMessagesTest, TheTableHoldsOnePairPerNumberWithFourteenSharedMessages)
{
    int count = 0;
    const mStrings::CompilerMessagePair* pairs = mStrings::CompilerMessagePairs(&count);
    // The numbers 1 to 170 without 3, 4 and 87 leave 170 - 3 = 167 pairs. The test stops here on a
    // mismatch, as the checks below build on that count.
    ASSERT_EQ(count, 167);
    QList<int> numbers;
    QSet<QString> texts;
    for (int i = 0; i < count; ++i) {
        numbers << pairs[i].number;
        // The pair holds a function and not a finished text, so the message is looked up at the
        // time of the call; the empty argument asks for no particular language.
        texts.insert(pairs[i].text({}));
    }
    QList<int> expected;
    for (int n = 1; n <= 170; ++n)
        if (n != 3 && n != 4 && n != 87)
            expected << n;
    // Comparing the lists in order also proves that the table is sorted by number and holds no
    // number twice.
    EXPECT_EQ(numbers, expected);
    // Fourteen pairs of numbers share a message, so 167 - 14 = 153 different texts remain. With
    // the fallback that makes 154, the number of compiler names pinned above.
    EXPECT_EQ(texts.size(), 153);

    // The numbers that share a message need not be neighbours: 56 goes with 59 around the pair 57
    // and 58, and 77 goes with 85.
    const std::pair<int, int> shared[] = {{36, 37}, {38, 39}, {41, 42},   {45, 46},   {50, 51},   {56, 59},   {57, 58},
                                          {77, 85}, {83, 84}, {105, 106}, {107, 108}, {111, 112}, {152, 153}, {160, 161}};
    for (const auto& [a, b] : shared)
        EXPECT_EQ(mStrings::CompilerMessage(a), mStrings::CompilerMessage(b)) << a << " and " << b;
    // The number just after the shared pair 50 and 51 has a message of its own, so the sharing
    // does not reach too far.
    EXPECT_NE(mStrings::CompilerMessage(50), mStrings::CompilerMessage(52));
}

TEST(CompilerMessagesTest, MessagesAreLookedUpInTheLanguageInForce)
{
    LocalizedStrings::SetSource([](const QString& name, const QString&) -> std::optional<QString> {
        if (name == "mStrings.Unknown_Script_Error")
            return QStringLiteral("Unbekannt");
        return std::nullopt;
    });
    // Number 87 has no message, and the fallback it gets goes through the source like any other
    // constant. Number 1 has no translation here and keeps its English text.
    EXPECT_EQ(mStrings::CompilerMessage(87), "Unbekannt");
    EXPECT_EQ(mStrings::CompilerMessage(1), "Syntax does not make sense.");
    // This test does not use the StringsTest fixture, so it has to remove the source itself.
    LocalizedStrings::SetSource({});
}
