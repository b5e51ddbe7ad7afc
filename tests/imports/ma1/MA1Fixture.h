#pragma once

#include "../ShowFixture.h"

#include "common/progress/ImportProgressState.h"
#include "imports/ma1/MA1ImportThread.h"

// A show plus a way to run one grandMA1 import thread to its end.
class MA1ShowTest : public ImportShowTest {
protected:
    ImportProgressState state;

    // Runs the thread on the file and answers its log.
    template <class Thread>
    QString runThread(const QString& path, Thread& thread)
    {
        state.LogText(QString()); // a marker: what follows is this run's log
        const qsizetype from = state.LogTextSoFar().size();
        EXPECT_TRUE(thread.ProcessFile(path, ctx));
        EXPECT_TRUE(thread.Wait(60000));
        return state.LogTextSoFar().mid(from);
    }
    template <class Thread>
    QString run(const QString& path, bool* stored = nullptr)
    {
        Thread thread(&state);
        const QString log = runThread(path, thread);
        if (stored)
            *stored = thread.Stored();
        return log;
    }
    QStringList logLines(const QString& log) const { return log.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};
