/*
 * Keeps the constants in a single macro table whose rows do nothing until a caller passes in three
 * macros saying what each kind of row becomes. The expansion below turns the rows into
 * declarations, and the source file expands the same rows into definitions and name lists, so
 * these can't drift apart. A row name must be a valid C++ identifier and unique across all three
 * kinds, since the functions share one namespace. Row order sets the order of the name lists. The
 * rows are joined by backslashes into one logical line, so a // comment placed among them would
 * swallow the rows after it.
 */
#pragma once

#include <QString>
#include <QStringList>

// Every text of the report kit: one function per constant, named as the callers
// know it (`mStrings::Cancel()`). Each call asks LocalizedStrings afresh for
// "mStrings.<name>" in the given language (empty: the language in force) and
// falls back to the English default below, so the functions keep no state and
// may be called from any thread (the report thread reads `Page`). The defaults
// are the texts users see, character for character: misspellings, tabs, line
// feeds, double spaces and the placeholders "%1" and "%2", which callers fill
// with fw::Replace (first occurrence only; every "%1" of
// Do_you_want_to_save_changes_Before_Closing), never by chained QString::arg,
// so a value holding "%1" goes in unchanged.
//
// The table: TEXT(name, default) for the interface texts, SAME(name, other) for
// a constant that reads another's entry (so a translation keeps the two alike),
// COMPILER(name, default) for the band-script compiler's messages, which
// CompilerMessage pairs with error numbers.
// clang-format off
#define ORV_MSTRINGS_TABLE(TEXT, SAME, COMPILER) \
    TEXT(Database_Connection, "Database Connection") \
    TEXT(Data_Filter_Conditions, "Data Filter Conditions") \
    TEXT(Edit_Property, "Edit Property") \
    TEXT(Load_Report, "Load Report") \
    TEXT(Open_Database, "Open Database") \
    TEXT(Report_Bands_Editor, "Report Bands Editor") \
    TEXT(Doriza_Report_Designer, "Report Designer") \
    TEXT(Stored_Images, "Manage Stored Images") \
    TEXT(Style_Editor, "Style Editor") \
    TEXT(Table_Relations, "Table Relations") \
    TEXT(UID_Cannot_be_Blank, "UID Cannot be Blank") \
    TEXT(UID_is_not_Unique, "UID is not Unique") \
    TEXT(Validation_Error, "Validation Error") \
    TEXT(A4, "A4") \
    TEXT(Add_Field, "Add Field") \
    TEXT(Add_HTML_Page_Links, "Insert HTML Page Control Links") \
    TEXT(Add_Oval, "Add Oval") \
    TEXT(Add_Picture, "Add Picture") \
    TEXT(Add_Rect, "Add Rect") \
    TEXT(Add_Text, "Add Text") \
    TEXT(Align_Bottom_Edges, "Align Bottom Edges") \
    TEXT(Align_Left_Edges, "Align Left Edges") \
    TEXT(Align_Right_Edges, "Align Right Edges") \
    TEXT(Align_Top_Edges, "Align Top Edges") \
    TEXT(Bands_2, "Bands...") \
    TEXT(Copy, "&Copy") \
    TEXT(Create_Field_Labels_Abov, "Create Field Labels Above") \
    TEXT(Create_Field_Labels_In_H, "Create Field Labels In Header") \
    TEXT(Create_Field_Labels_Left, "Create Field Labels Left") \
    TEXT(Create_Field_Label_Above, "Create Field Label Above") \
    TEXT(Create_Field_Label_In_He, "Create Field Label In Header") \
    TEXT(Create_Field_Label_Left, "Create Field Label Left") \
    TEXT(Cut, "Cu&t") \
    TEXT(Design, "Design") \
    TEXT(Distribute_Horizontally, "Distribute Horizontally") \
    TEXT(Distribute_Vertically, "Distribute Vertically") \
    TEXT(Duplicate, "Duplicate") \
    TEXT(Duplicate_Right, "Create Multiple Fields on Right") \
    TEXT(Edit, "&Edit") \
    TEXT(Edit_Bands, "Edit Bands") \
    TEXT(Email_PDF, "Email PDF\u2026") \
    TEXT(Export, "Export") \
    TEXT(File, "&File") \
    TEXT(Filter_Data, "Filter Data...") \
    TEXT(Help, "Help") \
    TEXT(HTML, "HTML...") \
    TEXT(Invisible_Items, "Invisible Items") \
    TEXT(Landscape, "Landscape") \
    TEXT(Manage_Relations, "Relationships\u2026") \
    TEXT(Margins, "Margins") \
    TEXT(Minimize, "Minimize") \
    TEXT(Minimize_Band_Size, "Minimize Band Size") \
    TEXT(Move_Backward, "Move Backward") \
    TEXT(Move_Forward, "Move Forward") \
    TEXT(Move_To_Back, "Move To Back") \
    TEXT(Move_To_Front, "Move To Front") \
    TEXT(New_, "New") \
    TEXT(New_Window, "New Window") \
    TEXT(Open, "Open...") \
    TEXT(Orientation, "Orientation") \
    TEXT(Other, "Other") \
    TEXT(Page_Setup, "Page Setup") \
    TEXT(Paste, "&Paste") \
    TEXT(PDF, "PDF...") \
    TEXT(Portrait, "Portrait") \
    TEXT(Print_2, "Print...") \
    TEXT(Redo, "Redo") \
    TEXT(Run, "Run") \
    TEXT(Save, "Save") \
    TEXT(Save_As, "Save As...") \
    TEXT(Select_All, "Select &All") \
    TEXT(Size_TB, "Size") \
    TEXT(Stored_Images_2, "Manage Stored Images...") \
    TEXT(Text_Borders, "Text Borders") \
    TEXT(Tools, "Tools") \
    TEXT(Undo, "Undo") \
    TEXT(US_Letter, "US Letter") \
    TEXT(View, "View") \
    TEXT(Window, "Window") \
    TEXT(Zoom, "Zoom") \
    TEXT(Add, "Add") \
    TEXT(Bands, "Bands") \
    TEXT(Cancel, "Cancel") \
    TEXT(Clear_All_Groupings, "Clear All Groupings") \
    TEXT(Connect, "Connect") \
    TEXT(Delete, "Delete") \
    TEXT(Done, "Done") \
    TEXT(Dont_Save, "Don't Save") \
    TEXT(Filter, "Filter") \
    TEXT(Go_To_Images_Folder, "Go To Images Folder") \
    TEXT(New_Report, "New Report") \
    TEXT(No, "No") \
    TEXT(OK, "OK") \
    TEXT(Open_Report, "Open Report") \
    TEXT(Print, "Print") \
    TEXT(Relations, "Relations") \
    TEXT(Remove_Group, "Remove Group") \
    TEXT(Replace, "Replace") \
    TEXT(Reset, "Reset") \
    TEXT(Save_Report, "Save Report") \
    TEXT(Select_, "Select") \
    TEXT(Shape, "Shape") \
    TEXT(Store, "Store") \
    TEXT(Styles, "Styles") \
    SAME(Text, kText) \
    TEXT(Update, "Update") \
    TEXT(Add_Edit_Condition, "Add / Edit Condition") \
    TEXT(Add_to_favorites, "Add to favorites") \
    TEXT(Alignment, "Alignment:") \
    TEXT(And_, "And") \
    TEXT(Band_Script, "Band Script") \
    TEXT(Bold, "Bold") \
    TEXT(Condition, "Condition") \
    TEXT(Corner_Height, "Corner Height:") \
    TEXT(Corner_Width, "Corner Width:") \
    TEXT(Database, "Database") \
    TEXT(Data_Type, "Data Type:") \
    TEXT(Double_click_field_a_fie, "Double-click a field in the list on the left to use it as a group on the report.") \
    TEXT(EMail_Connection_Type, "EMail Connection Type:") \
    TEXT(EMail_Password, "EMail Password:") \
    TEXT(EMail_Secure_Connection, "Use Secure Connection") \
    TEXT(EMail_Server_Address, "EMail Server Address:") \
    TEXT(EMail_Server_Port, "EMail Server Port:") \
    TEXT(EMail_Username, "EMail Username:") \
    TEXT(Favorites, "Favorites") \
    TEXT(Field, "Field:") \
    TEXT(Field_Name, "Field Name:") \
    TEXT(Fill_Color, "Fill Color:") \
    TEXT(Font, "Font:") \
    TEXT(Generating_Report, "Generating Report...") \
    TEXT(Host, "Host") \
    TEXT(Input_the_Email_address, "Input the email address to send this report to.") \
    TEXT(Interface_Type, "Interface Type:") \
    TEXT(Italic, "Italic") \
    TEXT(kOptional, "Optional") \
    TEXT(Limit_to_tables_in_repor, "Limit to tables in report") \
    TEXT(Line_Color, "Line Color:") \
    TEXT(Line_Width, "Line Width:") \
    TEXT(Max_Value, "Max Value:") \
    TEXT(Min_Value, "Min Value:") \
    TEXT(Name, "Name:") \
    TEXT(no_document, "(no document)") \
    TEXT(Operator, "Operator:") \
    TEXT(OptionalSelection, "Optional Selection") \
    TEXT(Or_, "Or") \
    TEXT(Password, "Password") \
    TEXT(Port, "Port") \
    TEXT(Report_Fields, "Report Fields") \
    SAME(Report_Fields_2, Report_Fields) \
    TEXT(Right_Click_in_the_Edito, "Right-Click in the Editor to get a list of commands...") \
    TEXT(Row, "Row") \
    TEXT(Runtime_Data, "Runtime Data:") \
    TEXT(Save_Report_As, "Save Report As") \
    TEXT(Scale, "Scale:") \
    TEXT(Select_Report_to_Load, "Select Report to Load") \
    TEXT(Show, "Show:") \
    TEXT(Size, "Size:") \
    TEXT(SQL_Query_, "SQL Query:") \
    TEXT(Table_1, "Table 1") \
    TEXT(Table_2, "Table 2") \
    TEXT(Tag, "Tag") \
    TEXT(Text_Color, "Text Color:") \
    TEXT(The_SQL_Query_Must_Bring_back, "The SQL query must bring back exactly two fields:  Text, and Tag.\nText is the value displayed to the user.\nTag is the value placed in the filter.") \
    TEXT(This_Report_Has_Required_Parameters, "This report has required parameters that need to be filled in before it can be generated.  When done entering parameters select OK to proceed.") \
    TEXT(Underline, "Underline") \
    TEXT(Username, "Username") \
    TEXT(Username_2, "Username:") \
    TEXT(User_Label, "User Label:") \
    TEXT(ALL, "ALL") \
    TEXT(All_Report_Table_Fields, "All Report Table Fields\nReport Fields\nAll Fields") \
    TEXT(Barcode, "Barcode") \
    TEXT(Center, "Center") \
    TEXT(Constants, "Constants") \
    TEXT(Default, "Default") \
    TEXT(Dynamic, "Dynamic") \
    TEXT(Dynamic_Edit, "Dynamic Edit") \
    TEXT(Fields_to_add, "Fields to add") \
    TEXT(Fit_Page, "Fit Page") \
    TEXT(Fit_Width, "Fit Width") \
    TEXT(Image, "Image") \
    TEXT(Images, "Images") \
    TEXT(kText, "Text") \
    TEXT(Left, "Left") \
    TEXT(Line, "Line") \
    TEXT(Objects, "Objects") \
    TEXT(Oval, "Oval") \
    TEXT(Query_List, "Query List") \
    TEXT(Rect, "Rect") \
    TEXT(Report, "Report") \
    TEXT(Right, "Right") \
    TEXT(Tables, "Tables") \
    TEXT(Table_Key_Related_Table, "Table\tKey\tRelated Table\tRelated Key") \
    TEXT(Type_Group, "Type\tGroup") \
    TEXT(User_Supplied_List, "User Supplied List") \
    TEXT(Views, "Views") \
    TEXT(connection_error, "Connection Error") \
    TEXT(Database_type_not_suppor, "Database type not supported at this time") \
    TEXT(Do_you_want_to_save_chan_2, "Do you want to save changes to this report before closing? Any pending changes will be lost.") \
    TEXT(Drill_down_report_no_dynamic_queries, "Drill down report does not have any dynamic queries.") \
    TEXT(Drill_down_report_no_parameters, "Drill down report did not get any parameters") \
    TEXT(Email_Required, "An email address is required to send the message.") \
    TEXT(Error, "Error") \
    TEXT(Error_Missing_Schema, "Error:  Missing Schema") \
    TEXT(Error_Reading_Schema, "Error Reading Schema") \
    TEXT(Have_Value_But_Missing_Key, "Have value but missing key.") \
    TEXT(If_you_dont_save_your, "If you don't save, your changes will be lost.") \
    TEXT(Invalid_Margin, "Invalid Margin") \
    TEXT(Invalid_Page_Size, "Invalid Page Size") \
    TEXT(Items_extended_beyond_th, "Items extended beyond the visible area") \
    TEXT(Items_have_been_moved_to, "Items have been moved to fit the new orientation") \
    TEXT(Item_extended_beyond_the, "Item extended beyond the visible area") \
    TEXT(It_has_been_confined_to, "It has been confined to the available space") \
    TEXT(kUseTheBandsEditor, "Use the Bands Editor to delete these types of bands.  Alternatively, you can make this band invisible using the properties list.") \
    TEXT(kYouCannotDeleteTheseGroups, "You cannot delete these types of groups.") \
    TEXT(No_file_selected, "No file selected") \
    TEXT(That_UID_is_not_unique, "That UID is not unique.  Reverting to the old UID.") \
    TEXT(There_is_already_a_favor, "There is already a favorite with that name") \
    TEXT(The_Field_Does_Not_Exist, "The field \u2018%1\u2019 does not exist but is referenced in the report") \
    TEXT(The_IN_Clause_Cannot_be_used_Dynamically, "The IN clause cannot currently be used dynamicly.  This will be enabled in a future version.") \
    TEXT(The_Max_value_Is_Not_A_Numeric_Value, "The max value is not a numeric value.") \
    TEXT(The_Max_Value_Not_Recognized_DateTime_Format, "The max value is not a recognized date format.  Use SQLDate format YYYY-MM-DD HH:MM:SS.") \
    TEXT(The_Max_Value_Not_Recognized_Date_Format, "The max value is not a recognized date format.  Use SQLDate format YYYY-MM-DD.") \
    TEXT(The_Min_value_Is_Not_A_Numeric_Value, "The min value is not a numeric value.") \
    TEXT(The_Min_Value_Not_Recognized_DateTime_Format, "The min value is not a recognized date format.  Use SQLDate format YYYY-MM-DD HH:MM:SS.") \
    TEXT(The_Min_Value_Not_Recognized_Date_Format, "The min value is not a recognized date format.  Use SQLDate format YYYY-MM-DD.") \
    TEXT(The_Popup_has_no_selection, "The popup has no selection.") \
    TEXT(The_SQL_Query_Is_Missing_Select, "The SQL Query is missing a 'SELECT'") \
    TEXT(The_SQL_Query_Is_Missing_the_From, "The SQL Query is missing the 'FROM'") \
    TEXT(The_SQL_Query_Must_Have_Two_Fields_In_the_Query, "The SQL query must have two fields in the query.  Has %1.") \
    TEXT(The_Table_or_VIew_Does_Not_Exist, "The Table or View \u2018%1\u2019 does not exist but is referenced in the report.") \
    TEXT(The_User_List_Has_No_members, "The user list has no members.") \
    TEXT(The_user_tax_Cannot_Be_Blank, "The user tag cannot be blank.") \
    TEXT(The_user_Text_Cannot_Be_Blank, "The user text cannot be blank.") \
    TEXT(The_value_entered_is_less_than_the_minimum_value, "The value entered is less than the minimum value (%1)") \
    TEXT(UIDs_must_have_a_name, "UID's must have a name.") \
    TEXT(What_you_entered_is_Not_a_Numeric_value, "What you entered is not a numeric value.") \
    TEXT(You_are_not_connected_to, "You are not connected to a database.") \
    TEXT(You_cannot_have_Duplicate_keys, "You cannot have duplicate keys.") \
    TEXT(You_must_enter_a_key_or, "You must enter a key or press cancel to continue") \
    TEXT(You_must_have_an_interface_type, "You must have an interface type.") \
    TEXT(You_need_to_enter_a_name, "You need to enter a name or select cancel") \
    TEXT(Any_report_items_using_i, "Report items using removed styles will revert to the default style. Are you sure you wish to delete the selected style?") \
    TEXT(An_image_with_that_name, "An image with that name already exists.  Do you want to replace it?") \
    TEXT(Are_you_sure_you_want_to, "Are you sure you want to delete this favorite?") \
    TEXT(Are_you_sure_you_want_to_5, "Are you sure you want to delete this style?") \
    TEXT(Delete_this_Band, "Delete this Band?") \
    TEXT(Do_wish_to_delete_the_im, "Do wish to delete the image from the stored images folder?") \
    TEXT(Do_you_want_to_save_changes_Before_Closing, "Do you want to save changes to %1 before closing?") \
    TEXT(Do_you_want_to_save_chan_4, "Do you want to save changes to this report before closing?") \
    TEXT(Please_enter_the_key, "Please enter the key.") \
    TEXT(Please_name_this_favorit, "Please name this favorite") \
    TEXT(Please_name_this_image, "Please name this image") \
    TEXT(Remove_Image, "Remove Image?") \
    TEXT(Replace_Existing_Image, "Replace Existing Image?") \
    TEXT(Are_you_sure_you_want_to_6, "Are you sure you want to delete the") \
    TEXT(band_, "band?") \
    TEXT(before_closing, "before closing?") \
    TEXT(Do_you_want_to_save_chan_3, "Do you want to save changes to") \
    TEXT(Page, "Page") \
    TEXT(They_have_been_confined, "They have been confined to the available space") \
    TEXT(The_database_appears_to, "The database appears to be encrypted.") \
    TEXT(This_report_uses_a_table, "This report uses a table named") \
    TEXT(which_does_not_exist, "which does not exist.") \
    TEXT(which_is_not_present_in, "which is not present in the database schema.") \
    TEXT(You_have_a_script_refere, "You have a script referencing a style named") \
    TEXT(Add_Bands, "Add Band(s)") \
    TEXT(Add_Constant, "Add Constant") \
    TEXT(Add_Line, "Add Line") \
    TEXT(Change_Data_Filter, "Change Data Filter") \
    TEXT(Delete_Items, "Delete Items") \
    TEXT(Header_Label_s, "Header Label(s)") \
    TEXT(Label_s_Left, "Label(s) Left") \
    TEXT(Nudge_Down, "Nudge Down") \
    TEXT(Nudge_Left, "Nudge Left") \
    TEXT(Nudge_Right, "Nudge Right") \
    TEXT(Nudge_Up, "Nudge Up") \
    TEXT(Page_Size, "Page Size") \
    TEXT(New_Image, "New Image") \
    TEXT(New_Line, "New Line") \
    TEXT(New_Oval, "New Oval") \
    TEXT(New_Rect, "New Rect") \
    TEXT(New_Text, "New Text") \
    TEXT(Bottom, "Bottom") \
    SAME(Right_2, Right) \
    TEXT(Top, "Top") \
    TEXT(The_value_entered_is_greater_than_the_maximum_value, "The value entered is greater than the maximum value (%1)") \
    COMPILER(Syntax_does_not_make_sen, "Syntax does not make sense.") \
    COMPILER(Type_mismatch, "Type mismatch.") \
    COMPILER(The_parsers_internal_st, "The parser's internal stack has overflowed.") \
    COMPILER(Too_many_parameters_for, "Too many parameters for this function.") \
    COMPILER(Not_enough_parameters_fo, "Not enough parameters for this function call.") \
    COMPILER(Wrong_number_of_paramete, "Wrong number of parameters for this function call.") \
    COMPILER(Parameters_are_incompati, "Parameters are incompatible with this function.") \
    COMPILER(Assignment_of_an_incompa, "Assignment of an incompatible data type.") \
    COMPILER(Undefined_identifier, "Undefined identifier.") \
    COMPILER(Undefined_operator, "Undefined operator.") \
    COMPILER(Logic_operations_require, "Logic operations require Boolean operands.") \
    COMPILER(Array_bounds_must_be_int, "Array bounds must be integers.") \
    COMPILER(Cant_call_a_non_functio, "Can't call a non-function.") \
    COMPILER(Cant_get_an_element_fro, "Can't get an element from something that isn't an array.") \
    COMPILER(Not_enough_subscripts_fo, "Not enough subscripts for this array's dimensions.") \
    COMPILER(Too_many_subscripts_for, "Too many subscripts for this array's dimensions.") \
    COMPILER(Cant_assign_an_entire_a, "Can't assign an entire array.") \
    COMPILER(Cant_use_an_entire_arra, "Can't use an entire array in an expression.") \
    COMPILER(Cant_pass_an_expression, "Can't pass an expression as a ByRef parameter.") \
    COMPILER(Duplicate_identifier, "Duplicate identifier.") \
    COMPILER(The_backend_code_generat, "The backend code generator failed.") \
    COMPILER(Ambiguous_call_to_overlo, "Ambiguous call to overloaded method.") \
    COMPILER(Multiple_inheritance_is, "Multiple inheritance is not allowed.") \
    COMPILER(Cannot_create_an_instanc, "Cannot create an instance of an interface.") \
    COMPILER(Cannot_implement_a_class, "Cannot implement a class as though it were an interface.") \
    COMPILER(Cannot_inherit_from_some, "Cannot inherit from something that is not a class.") \
    COMPILER(This_class_does_not_full, "This class does not fully implement the specified interface.") \
    COMPILER(Event_handlers_cannot_li, "Event handlers cannot live outside of a class.") \
    COMPILER(It_is_not_legal_to_ignor, "It is not legal to ignore the result of a function call.") \
    COMPILER(Cant_use_Self_keyword, "Can't use \"Self\" keyword outside of a class.") \
    COMPILER(Cant_use_Me_keyword_o, "Can't use \"Me\" keyword outside of a class.") \
    COMPILER(Cant_return_a_value_fro, "Can't return a value from a Sub.") \
    COMPILER(An_exception_object_requ, "An exception object required here.") \
    COMPILER(The_function_declares_a, "The function declares a different return type than the interface function it is implementing.") \
    COMPILER(The_method_uses_the_Han, "The method uses the \"Handles\" clause to specify that it is an event handler, but the method cannot handle events. For example, the method may not be in a class or may be a shared method.") \
    COMPILER(Destructors_cant_have_p, "Destructors can't have parameters.") \
    COMPILER(Cant_use_Super_keywor, "Can't use \"Super\" keyword outside of a class.") \
    COMPILER(This_else_does_not_have, "This #else does not have a matching #if preceding it.") \
    COMPILER(This_endif_does_not_hav, "This #endif does not have a matching #if preceding it.") \
    COMPILER(Only_Boolean_constants_c, "Only Boolean constants can be used with #if.") \
    COMPILER(The_variable_specified_a, "The variable specified after the Next statement does not match the loop's counter variable. For example, if you declare the For loop as using \"i\" as its counter, the loop must end in \"Next\" or \"Next i\".") \
    COMPILER(The_size_of_an_array_mus, "The size of an array must be a constant or number.") \
    COMPILER(You_cant_pass_an_array, "You can't pass an array to an external function.") \
    COMPILER(External_functions_canno, "External functions cannot use objects as parameters.") \
    COMPILER(This_kind_of_array_can_n, "This kind of array can not be sorted.") \
    COMPILER(This_property_is_protect, "This property is protected. It can only be used from within its class.") \
    COMPILER(This_method_is_protected, "This method is protected. It can only be called from within its class.") \
    COMPILER(This_local_variable_or_c, "This local variable or constant has the same name as a Declare in this method. You must resolve this conflict.") \
    COMPILER(This_global_variable_has, "This global variable has the same name as a global function. You must resolve this conflict.") \
    COMPILER(This_property_has_the_sa, "This property has the same name as a method. You must resolve this conflict.") \
    COMPILER(This_global_variable_has_3, "This global variable has the same name as a module. You must change one of them.") \
    COMPILER(This_local_variable_or_p, "This local variable or parameter has the same name as a constant. You must resolve this conflict.") \
    COMPILER(This_identifier_is_reser, "This identifier is reserved and can't be used as a variable or property name.") \
    COMPILER(There_is_no_class_with_t, "There is no class with this name.") \
    COMPILER(The_library_name_must_be, "The library name must be a string constant.") \
    COMPILER(This_Declare_Function_st, "This Declare Function statement is missing its return type.") \
    COMPILER(You_cant_use_the_New_op, "You can't use the New operator with this class.") \
    COMPILER(This_method_doesnt_retu, "This method doesn't return a value.") \
    COMPILER(End_quote_missing, "End quote missing.") \
    COMPILER(A_class_cannot_be_its_ow, "A class cannot be its own superclass.") \
    COMPILER(Cannot_assign_a_value_to, "Cannot assign a value to this property.") \
    COMPILER(Cannot_get_this_property, "Cannot get this property's value.") \
    COMPILER(The_If_statement_is_miss, "The If statement is missing its condition.") \
    COMPILER(The_current_function_mus, "The current function must return a value, but this Return statement does not specify any value.") \
    COMPILER(A_method_parameter_has_o, "A method parameter has options that are mutually exclusive. For example, the \"ByRef\" and \"ByVal\" options cannot be used together.") \
    COMPILER(This_parameter_option_ha, "This parameter option has already been specified. For example, this occurs if you declare a parameter as \"ByRef ByRef i As Integer\".") \
    COMPILER(A_parameter_passed_by_re, "A parameter passed by reference cannot have a default value.") \
    COMPILER(A_ParamArray_cannot_have, "A ParamArray cannot have a default value.") \
    COMPILER(An_Assigns_parameter_can, "An Assigns parameter cannot have a default value.") \
    COMPILER(An_Extends_parameter_can, "An Extends parameter cannot have a default value.") \
    COMPILER(Only_the_first_parameter, "Only the first parameter may use the Extends option.") \
    COMPILER(Only_the_last_parameter, "Only the last parameter may use the Assigns option.") \
    COMPILER(An_ordinary_parameter_ca, "An ordinary parameter cannot follow a ParamArray.") \
    COMPILER(Only_one_parameter_may_u, "Only one parameter may use the Assigns option.") \
    COMPILER(The_keyword_Then_is_ex, "The keyword \"Then\" is expected after this If statement's condition.") \
    COMPILER(Constants_must_be_define, "Constants must be defined with constant values.") \
    COMPILER(Illegal_use_of_the_Call, "Illegal use of the Call keyword.") \
    COMPILER(No_cases_may_follow_the, "No cases may follow the Else block.") \
    COMPILER(A_computed_property_can, "A computed property can only contain \"Get\" and \"Set\" blocks") \
    COMPILER(A_computed_property_gett, "A computed property getter or setter block ends with the wrong \"end\" line. For example, if you start the block with \"Get\", it must end with \"End Get\".") \
    COMPILER(Duplicate_method_definit, "Duplicate method definition.") \
    COMPILER(The_library_name_for_thi, "The library name for this declaration is blank.") \
    COMPILER(This_If_statement_is_mis, "This If statement is missing an End If statement.") \
    COMPILER(This_Select_Case_stateme, "This Select Case statement is missing an End Select statement.") \
    COMPILER(This_For_loop_is_missing, "This For loop is missing its Next statement.") \
    COMPILER(This_While_loop_is_missi, "This While loop is missing its Wend statement.") \
    COMPILER(This_Try_statement_is_mi, "This Try statement is missing an End Try statement.") \
    COMPILER(This_Do_loop_is_missing, "This Do loop is missing its Loop statement.") \
    COMPILER(Too_few_parentheses, "Too few parentheses.") \
    COMPILER(Too_many_parentheses, "Too many parentheses.") \
    COMPILER(The_Continue_statement_o, "The Continue statement only works inside a loop.") \
    COMPILER(There_is_no_1_block_t, "There is no (%1) block to (%2) here.") \
    COMPILER(Shared_methods_cannot_ac, "Shared methods cannot access instance properties.") \
    COMPILER(Shared_computed_property, "Shared computed property accessors cannot access instance properties.") \
    COMPILER(The_Constructor_of_this, "The Constructor of this class is protected, and can only be called from within this class.") \
    COMPILER(This_String_field_needs, "This String field needs to specify its length.") \
    COMPILER(Structures_cannot_contai, "Structures cannot contain fields of this type.") \
    COMPILER(Enumerated_types_can_onl, "Enumerated types can only contain integers.") \
    COMPILER(An_enumerations_cannot_b, "An enumerations cannot be defined in terms of another enumeration.") \
    COMPILER(This_is_a_constant_its, "This is a constant; its value can't be changed.") \
    COMPILER(A_String_field_must_be_a, "A String field must be at least 1 byte long.") \
    COMPILER(The_storage_size_specifi, "The storage size specifier only applies to String fields.") \
    COMPILER(A_Structure_cannot_conta, "A Structure cannot contain itself.") \
    COMPILER(A_structure_is_not_a_cla, "A structure is not a class, and cannot be instantiated with New.") \
    COMPILER(An_enumeration_is_not_a, "An enumeration is not a class, and cannot be instantiated with New.") \
    COMPILER(This_type_is_private_an, "This type is private, and can only be used within its module.") \
    COMPILER(Class_members_cannot_be, "Class members cannot be global.") \
    COMPILER(Module_members_must_be_p, "Module members must be public or private; they cannot be protected.") \
    COMPILER(Members_of_inner_modules, "Members of inner modules cannot be global.") \
    COMPILER(A_Dim_statement_creates, "A Dim statement creates only one new object at a time.") \
    COMPILER(A_constant_was_expected, "A constant was expected here, but this is some other kind of expression.") \
    COMPILER(This_module_is_private, "This module is private, and can only be used within its containing module.") \
    COMPILER(Duplicate_property_defin, "Duplicate property definition.") \
    COMPILER(This_datatype_cannot_be, "This datatype cannot be used as an array element.") \
    COMPILER(Delegate_parameters_cann, "Delegate parameters cannot be optional.") \
    COMPILER(Delegates_cannot_use_Ext, "Delegates cannot use Extends, Assigns, or ParamArray.") \
    COMPILER(The_Declare_statement_is, "The Declare statement is illegal in OrvScript.") \
    COMPILER(It_is_not_legal_to_deref, "It is not legal to dereference a Ptr value in an OrvScript.") \
    COMPILER(Delegate_creation_from_P, "Delegate creation from Ptr values is not allowed in OrvScript.") \
    COMPILER(Delegate_constant_defini, "Delegate constant definition.") \
    COMPILER(Ambiguous_interface_meth, "Ambiguous interface method implementation.") \
    COMPILER(Illegal_explicit_interfa, "Illegal explicit interface method implementation. The class does not claim to implement this interface.") \
    COMPILER(The_interface_does_not_d, "The interface does not declare this method.") \
    COMPILER(This_method_contains_a, "This method contains a #If without a closing #endif statement.") \
    COMPILER(This_interface_contains, "This interface contains a cyclical interface aggregation.") \
    COMPILER(The_Extends_modifier_can, "The Extends modifier cannot be used on a class method.") \
    COMPILER(You_cannot_assign_a_non, "You cannot assign a non-value type to a value.") \
    COMPILER(Duplicate_attribute_name, "Duplicate attribute name.") \
    COMPILER(Delegates_cannot_return, "Delegates cannot return structures.") \
    COMPILER(You_cannot_use_AddressOf, "You cannot use AddressOf on this method. Possible causes include using AddressOf on event declarations or soft declares.") \
    COMPILER(You_cannot_use_an_Operat, "You cannot use an Operator_Convert method to perform a convert-to operation on an interface.") \
    COMPILER(The_ElseIf_statement_is, "The ElseIf statement is missing its condition.") \
    COMPILER(This_type_cannot_be_used, "This type cannot be used as an explicit constant type.") \
    COMPILER(Recursive_constant_decla, "Recursive constant declaration error.") \
    COMPILER(Custom_error_created_usi, "Custom error created using \"Error\" pragma.") \
    COMPILER(The_second_operand_to_th, "The second operand to the \"Unused\" pragma must be a local variable or parameter.") \
    COMPILER(The_maximum_units_in_las, "The maximum units in last position parameter must be a constant.") \
    COMPILER(The_StructureAlignment_a, "The StructureAlignment attribute's value must be of the following: 1, 2, 4, 8, 16, 32, 64, or 128.") \
    COMPILER(Pair_creation_via_the, "Pair creation via the \":\" operator is not allowed in OrvScript.") \
    COMPILER(Introspection_via_the_Ge, "Introspection via the GetTypeInfo operator is not allowed in OrvScript.") \
    COMPILER(The_For_statement_is_mis, "The For statement is missing its condition.") \
    COMPILER(The_While_statement_is_m, "The While statement is missing its condition.") \
    COMPILER(Unsigned_integer_used_in, "Unsigned integer used in negative step loops can cause an infinite loop.") \
    COMPILER(Only_objects_can_be_used, "Only objects can be used with the Is operator") \
    COMPILER(The_object_you_are_passi, "The object you are passing to AddHandler does not have the specified event") \
    COMPILER(Converting_Delegates_to, "Converting Delegates to Ptrs is not allowed in OrvScript.") \
    COMPILER(WeakAddressOf_can_only_b, "WeakAddressOf can only be used on instance methods.") \
    COMPILER(Declares_directly_into_t, "Declares directly into the runtime via Lib \"\" are no longer allowed.") \
    COMPILER(Objective_C_declares_mus, "Objective-C declares must have at least one parameter (the target of the message send).") \
    COMPILER(The_property_being_decla, "The property being declared has a different type than the property it is shadowing.") \
    COMPILER(A_GoTo_statement_is_tryi, "A GoTo statement is trying to jump to a non-existent label.") \
    COMPILER(pragma_warning_requir, "'#pragma warning' requires a warning message.") \
    COMPILER(pragma_error_requires, "'#pragma error' requires an error message.") \
    COMPILER(Unknown_Script_Error, "Unknown Script Error")
// clang-format on

namespace mStrings {

// The variadic part accepts and drops a row's second argument, whether that is a default text or
// the name of another constant, so one macro serves every kind of row. For example, the
// Type_mismatch row becomes QString Type_mismatch(const QString& language = {}); and its text
// plays no part here. The default argument belongs in this declaration alone: C++ rejects a
// definition that repeats it, which is why the defining macros in the source file leave it out.
#define ORV_MSTRINGS_DECLARE(name, ...) QString name(const QString& language = {});
// The same macro is passed three times because callers see no difference between the kinds: an
// interface text, a forwarded constant and a compiler message have the same signature. That shared
// signature is also what lets any of them be stored in the text pointer of CompilerMessagePair. A
// new kind of row would need a fourth macro parameter in the table and a matching argument in
// every expansion of it.
ORV_MSTRINGS_TABLE(ORV_MSTRINGS_DECLARE, ORV_MSTRINGS_DECLARE, ORV_MSTRINGS_DECLARE)
#undef ORV_MSTRINGS_DECLARE

// The band-script compiler's message for an error number, read now in the
// language in force: the text of the number's pair, Unknown_Script_Error for
// 3, 4, 87 and every number outside 1 to 170.
QString CompilerMessage(int number);

// One pair of the compiler's message table.
struct CompilerMessagePair {
    // Look a pair up by this number, not by its position. With 3, 4 and 87 left out, 170 possible
    // numbers leave 167 pairs, and position and number drift apart early: 1 and 2 sit at indexes 0
    // and 1, but 5 already sits at index 2.
    int number;
    // A pair holds the function, not its text, so the translation is looked up when the pointer is
    // called, and a later change of language needs no rebuilding of the table. A default argument
    // is not part of a function pointer's type, so a call through this pointer must pass a
    // language explicitly, with an empty string for the language in force.
    QString (*text)(const QString& language);
};
// The 167 pairs, in ascending order of number.
const CompilerMessagePair* CompilerMessagePairs(int* count);

// The constant names in table order (the interface texts, SAME entries
// included, and the compiler messages), for tools and tests.
QStringList InterfaceConstantNames();
// The names come from the COMPILER rows alone, so the fallback Unknown_Script_Error is listed as
// well, as the last entry. These are bare constant names: a tool that looks for the translation
// entry has to put "mStrings." in front. The list is built anew on each call and follows the
// table, so it says nothing about error numbers.
QStringList CompilerConstantNames();

} // namespace mStrings
