#pragma once

// Which way a command on the show window's list of positions last ran. The
// history runs a command the same way twice in a row only when the show
// rolled the first run back at its commit by itself (a full disk): the list in
// memory, which no rollback reaches, is then already as that run leaves it,
// and changing it again would drop or double positions.
class PositionArrayRun {
public:
    // Whether a run this way is to change the list; it becomes the last run.
    bool Begin(bool forward)
    {
        const Way way = forward ? Way::Execute : Way::Unexecute;
        const bool again = mLast == way;
        mLast = way;
        return !again;
    }

private:
    enum class Way { None, Execute, Unexecute };
    Way mLast = Way::None;
};
