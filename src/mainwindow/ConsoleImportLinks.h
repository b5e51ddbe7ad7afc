#pragma once

// Hooks the console imports that run on the main window into its dialog table:
// "ImportHog2CueList" (argument: the file's path) imports the Whole Hog 2 cue
// list into the window's show, hands the import's log to the window and, when
// the import has run to its end, starts the tracking rebuild and marks the
// show changed; it answers true then, and nothing without a file. The Whole Hog 2
// command's run "ImportConsoleDataWholeHog2" is installed only where no other
// is: it hands the file to the cue list import. Installing twice changes
// nothing. "dlogManageConsoleData" shows the console data manager over the
// window's show; "dlogImportCueListCSV" maps a cue list text file's fields
// and hands them to the threaded import; "dlogMA2ChooseFiles" runs the grandMA2
// import and opens the import log page after it; "ImportConsoleDataVx76XML"
// (arguments: streaming, path, replace) runs the streaming Vx76 import.
namespace ConsoleImportLinks {

void Install();

} // namespace ConsoleImportLinks
