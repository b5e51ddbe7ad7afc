#pragma once

#include <QString>

class IConsoleDataHost;
class QWidget;
struct DocContext;

// The streaming road of the Vx76 XML import command: the pre-analysis behind
// its progress window, the refusal of a file that is not a complete Vx76
// export, the options, then the import behind its own progress window.
namespace Vx76StreamImportCommand {

enum class Outcome { NotRun, Stored, Failed };

Outcome Run(IConsoleDataHost& host, DocContext& ctx, const QString& path, bool replace, QWidget* parent);

} // namespace Vx76StreamImportCommand
