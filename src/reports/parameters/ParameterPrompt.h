#pragma once

// Installs the dialog table entry "dlgParameterAskUser". Its arguments: the
// data source (shared_ptr<DBWrapper>), whose description's run-time
// conditions are asked; or the conditions (QueryConditionList) and then the
// data source. The answer is a bool: True when the user confirmed answers
// that passed the rows' checks and are now in the conditions' Tag. A data
// source without a description answers False without a window.
void InstallParameterPrompt();
