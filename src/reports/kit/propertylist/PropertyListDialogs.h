#pragma once

// Installs the property list's entry of the report kit's dialog table,
// "winEditTextProperty": arguments the text, the property name and optionally
// the data source (a std::shared_ptr<PAF_DatabaseKit::DBWrapper>); answers the
// text after OK and the incoming text otherwise.
void InstallPropertyListDialogs();
