#pragma once

// Installs the ReportKitDialogs entries of the style editor, the band editor
// and the duplicate-right dialog:
//   "winStyleEditor"    no arguments; answers true once the window has closed.
//   "winBandEditor"     the data source (std::shared_ptr<PAF_DatabaseKit::DBWrapper>,
//                       may be null) and the bands (PAF_PrintKit::BandList);
//                       answers the new BandList after OK, else nothing. Called
//                       without a band list it opens nothing and answers nothing,
//                       so a caller can never lose its bands to an empty list.
//   "winDuplicateRight" the data source; answers a QStringList, empty unless OK.
void InstallBandScriptDialogs();
