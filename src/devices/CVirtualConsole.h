#pragma once

#include "common/CMessageSubject.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace VirtualConsole {

// The channel selection of the console a show's data came from, fed by the
// console's command lines. One per open show, owned by its main window.
// Windows that follow the console's selection observe it.
class CVirtualConsole : public CMessageSubject {
public:
    // Console types: 1 Eos, 2 grandMA2, 3 Hog 4, 4 Vx76.
    explicit CVirtualConsole(int64_t consoleType);

    int64_t ConsoleType() const { return mConsoleType; }
    const QList<int64_t>& SelectedChannels() const { return mSelectedChannels; }
    int64_t SelectedChannelPointer() const { return mSelectedChannelPointer; }
    QString LastPresetRecall() const { return mLastPresetRecall; }

    // Empties the selection and forgets the walking position; the console
    // type and the last recalled preset stay.
    void Reset();
    // A command line the console reports, for the parser of the model's
    // console type. The parsers come with the OSC link; until then the line
    // is counted and the selection left as it is.
    void ProcessCommandLine(const QString& line);
    int64_t CommandLinesSeen() const { return mCommandLinesSeen; }

private:
    QList<int64_t> mSelectedChannels;
    int64_t mConsoleType = 0;
    int64_t mSelectedChannelPointer = -1;
    QString mLastPresetRecall;
    int64_t mCommandLinesSeen = 0;
};

} // namespace VirtualConsole
