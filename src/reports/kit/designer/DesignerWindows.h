#pragma once

// Installs the report kit's dialog entries of the designer's windows
// ("winPreferences", modal; "winImageViewer", shown without waiting; a new
// "winReportDesigner", shown) and loads the report designer preferences,
// which these windows and the mail export read from their first moment.
// Called once at start-up.
void InstallDesignerWindows();
