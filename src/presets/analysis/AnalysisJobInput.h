#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>

class SQLiteDatabase;

// The lines a show analysis writes for the document that started it, in the
// order written. The worker pushes; a main-thread timer takes them and hands
// them to the import log. Any thread.
class AnalysisLineQueue {
public:
    void Push(const QString& line)
    {
        std::lock_guard lock(mMutex);
        mLines << line;
    }
    QStringList Take()
    {
        std::lock_guard lock(mMutex);
        QStringList lines;
        lines.swap(mLines);
        return lines;
    }

private:
    std::mutex mMutex;
    QStringList mLines;
};

// What a show analysis job is handed on the main thread when it starts: it
// never reads the document or a window itself.
struct AnalysisJobInput {
    std::shared_ptr<SQLiteDatabase> show;
    QStringList sequences;
    QStringList presetTypes;
    // The user's Cancel, read after each sequence.
    std::shared_ptr<std::atomic<bool>> abortOperation = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<AnalysisLineQueue> log = std::make_shared<AnalysisLineQueue>();
};
