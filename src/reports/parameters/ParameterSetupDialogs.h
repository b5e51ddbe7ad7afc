#pragma once

// Installs the kit's dialog-table entry of the parameter setup dialog:
// - "dlgDynamicParametersSetup" (the condition to edit, as
//   QVariant::fromValue(std::shared_ptr<PAF_DatabaseKit::QueryCondition>),
//   then the data source's std::shared_ptr<PAF_DatabaseKit::DBWrapper>, which
//   may be empty or left out) -> bool: true when OK passed the checks and the
//   settings were saved into that same condition; false after Cancel, Escape
//   or the close box, which leave the condition as it was. A missing or null
//   condition opens nothing and answers false.
void InstallParameterSetupDialog();
