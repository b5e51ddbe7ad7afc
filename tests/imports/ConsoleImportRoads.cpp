/*
 * Gives the import tests one way to name, feed and run the different console imports. A test picks
 * a road, writes the small export that belongs to it to a file and passes that path to the run,
 * which builds the matching importer or dialog on the given host and context. The result is true
 * only where an importer reports that it stored its data, so false does not prove that nothing was
 * imported.
 */
#include "ConsoleImportRoads.h"

#include "imports/DocContext.h"
#include "imports/eos/dlogConsoleImportProgressEOS.h"
#include "imports/hog/Hog2CueListImporter.h"
#include "imports/hog/dlogConsoleImportProgressHog4.h"
#include "imports/ma1/dlogConsoleImportProgress.h"
#include "imports/ma2/dlogConsoleImportProgressMA2.h"
#include "imports/ma3/dlogConsoleImportProgressMA3.h"
#include "imports/vx76/dlogConsoleImportProgressVx76.h"
#include "imports/vx76/stream/Vx76StreamImportCommand.h"

namespace ConsoleImportRoads {

// Returns a fixed string, so the pointer stays valid for the whole run.
const char* Name(Road road)
{
    switch (road) {
    case Road::Eos: return "Eos";
    case Road::GrandMA1: return "GrandMA1";
    case Road::GrandMA2: return "GrandMA2";
    case Road::GrandMA3: return "GrandMA3";
    case Road::Hog2: return "Hog2";
    case Road::Hog4: return "Hog4";
    case Road::Vx76Stream: return "Vx76Stream";
    case Road::Vx76Document: return "Vx76Document";
    case Road::CueListText: return "CueListText";
    case Road::ImportShow: return "ImportShow";
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets a
    // compiler warn when a new road is left out.
    return "?";
}

// Returns a file name together with its content. Both Vx76 roads share one export, so the
// streaming and the document import can be compared on the same input.
Export SmallExport(Road road)
{
    switch (road) {
    case Road::Eos: return {"show.csv", "START_CHANNELS\nCHANNEL\n1\nEND_CHANNELS\n"};
    case Road::GrandMA1: return {"Devices 1 Spots.csv", "Name;Type;Channel;Fixture;DMX\nSpot 1;Spot;1;1;1.001\n"};
    case Road::GrandMA2: return {"groups.xml", "<MA><Info showfile=\"Show\"/><Group index=\"0\" name=\"New A\"/></MA>"};
    case Road::GrandMA3:
        return {
            "orv_sequence_1_Main.xml",
            "<GMA3 DataVersion=\"1.9.3.3\"><Sequence Name=\"Main\" Guid=\"S1\"><Cue No=\"1\"><Part/></Cue></Sequence></GMA3>"};
    case Road::Hog2: return {"Main.txt", ",,,1,2\n,,,a,b\n,,,0,0\nWash A\n,4,Intensity,100,50\n"};
    case Road::Hog4:
        return {"show.xml", R"(<Hog><Show name="S"><Cuelist number="1" name="Main"><Cue number="1"/></Cuelist>
                <Schedule><Fixture product="Spot" number="101"/></Schedule></Show></Hog>)"};
    case Road::Vx76Stream:
    case Road::Vx76Document:
        return {"export.xml", "<?xml version=\"1.0\"?>\n<vx76 control_type=\"Tracking\"><patch><devices><device channel=\"7\" "
                              "name=\"Spot\"/></devices></patch><stacks><stack num=\"1\" label1=\"Main\"><cue num=\"1\">"
                              "<cue_data><fixture chan=\"7\"><int val=\"50\"/></fixture></cue_data></cue></stack></stacks>"
                              "</vx76>"};
    case Road::CueListText: return {"cues.txt", "1,5,3\n1,6,4\n"};
    // Only a name is given: the content stays empty, so a caller that needs a real show file has
    // to make it itself.
    case Road::ImportShow: return {"other.orv", {}};
    }
    return {"", {}};
}

// Runs the import to its end before returning; each dialog is local, so its outcome is read while
// it still exists. `replace` reaches the Eos, Hog2, Hog4 and Vx76 roads, while the GrandMA roads
// do not use it.
bool Run(Road road, ConsoleHoldingHost& host, DocContext& ctx, const QString& path, bool replace)
{
    switch (road) {
    case Road::Eos: {
        dlogConsoleImportProgressEOS dialog(host);
        dialog.ProcessFile(path, ctx, replace, false);
        return dialog.Stored();
    }
    case Road::GrandMA1: {
        dlogConsoleImportProgress dialog(host, ctx, {});
        dialog.ProcessFileList({path});
        // The outcome is not passed on for this road or for GrandMA2: false comes back even after
        // a good import, so a caller has to look into the show itself.
        return false;
    }
    case Road::GrandMA2: {
        dlogConsoleImportProgressMA2 dialog(host, ctx);
        dialog.ProcessFileList({path});
        return false;
    }
    case Road::GrandMA3: {
        dlogConsoleImportProgressMA3 dialog(host, ctx);
        return dialog.ProcessFileList({path});
    }
    case Road::Hog2: {
        // This importer gets only the context, so the host is not involved and its counters stay
        // as they were.
        Hog2CueListImporter importer(ctx);
        return importer.Import(path, replace) == Hog2CueListImporter::Outcome::Stored;
    }
    case Road::Hog4: {
        dlogConsoleImportProgressHog4 dialog(host);
        dialog.ProcessFile(path, ctx, replace);
        return dialog.Stored();
    }
    case Road::Vx76Stream:
        // The streaming road runs as a single command without a dialog object, and its outcome is
        // reduced to whether the data was stored.
        return Vx76StreamImportCommand::Run(host, ctx, path, replace, nullptr) == Vx76StreamImportCommand::Outcome::Stored;
    case Road::Vx76Document: {
        dlogConsoleImportProgressVx76 dialog(host);
        dialog.ProcessFile(path, ctx, replace);
        return dialog.Stored();
    }
    // These two roads have a sample export but are not run here: the path is not opened and the
    // result is false.
    case Road::CueListText:
    case Road::ImportShow: break;
    }
    return false;
}

} // namespace ConsoleImportRoads
