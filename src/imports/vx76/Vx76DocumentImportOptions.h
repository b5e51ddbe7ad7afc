#pragma once

// The kinds of data a whole-document Vx76 import takes from its file. The
// options dialog writes them on confirmation; the import reads the copy it was
// handed. False until the first confirmation.
struct Vx76DocumentImportOptions {
    bool ImportPatch = false;
    bool ImportGroups = false;
    bool ImportPresets = false;
    bool ImportColorPalettes = false;
    bool ImportBeamPalettes = false;
    bool ImportCueData = false;
};
