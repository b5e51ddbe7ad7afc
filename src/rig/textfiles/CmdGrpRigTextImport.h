#pragma once

#include "commands/CmdGrpModifyFixturesTable.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CFixture;

// The one undoable step of a rig text import. It can hold the import log's
// lines until the show has taken the step: a line that names a change of a
// matched fixture is written only when the show holds that change, so a step
// another program's read or a full disk refused, or a fixture row the show
// refused, leaves no line in the log that names a modification the show does
// not hold. The file's other lines (its warnings, ignored records) are written
// either way, in the order the file gave them. Main thread only.
class CmdGrpRigTextImport : public CmdGrpModifyFixturesTable {
public:
    explicit CmdGrpRigTextImport(std::function<void(const QString&)> log);

    // Keeps a line for the log; `changed` is the matched fixture whose change
    // it names, else empty.
    void HoldLine(const QString& line, std::shared_ptr<CFixture> changed = {});
    // After the history ran the step: writes the lines still held (the step
    // the show refused writes none of its changes).
    void EndLog();

    void Execute() override;

private:
    struct Line {
        QString text;
        std::shared_ptr<CFixture> changed;
    };
    void writeLog(bool stepKept);

    std::function<void(const QString&)> mLog;
    std::vector<Line> mHeld;
    bool mLogged = false;
};
