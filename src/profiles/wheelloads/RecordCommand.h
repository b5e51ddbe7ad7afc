#pragma once

#include "commands/CommandBase.h"

#include <functional>

class KE_ActiveRecord_Base;

// The shape every wheel load and gobo command shares: one record operation per run, the
// record's database error captured as a line of the command's error text, then the
// refresh of the view that shows the table. The refresh is handed in, so a command built
// by a test refreshes what the test watches.
class RecordCommand : public CommandBase {
public:
    using Refresh = std::function<void()>;

protected:
    // The caller's refresh, or the command's own when the caller gave none.
    RecordCommand(const QString& actionText, Refresh refresh, Refresh ownRefresh);

    enum class Operation { Load, Save, Delete };
    // Runs the operation; a database error the record reports becomes the command's
    // error. True when the record reported none.
    bool RunRecord(KE_ActiveRecord_Base& record, Operation operation);
    void RefreshView() const;

private:
    std::function<void()> mRefresh;
};
