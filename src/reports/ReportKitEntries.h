#pragma once

// Installs the entries of the report kit's dialogs and windows in the
// ReportKitDialogs table, once at start-up. Each part of the kit that builds a
// dialog adds the installer of its entries here.
namespace ReportKitEntries {

void InstallAll();

} // namespace ReportKitEntries
