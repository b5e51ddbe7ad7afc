#pragma once

#include <QString>
#include <QStringList>

class SQLiteDatabase;

// The rows an import thread wrote whose commit the show refused (another
// program reading the file): they wait on the connection and go in with the
// thread's next commit that succeeds. Told after each commit, this knows from
// which step of the file the waiting rows run, so that when the file ends and
// they are refused once more it can say what is not stored.
class KeptImportRows {
public:
    // After the commit of `step` (as the log names it): a refusal that kept
    // the rows starts the waiting stretch there, unless one runs already; a
    // commit that went through (taking the waiting rows with it) ends it.
    void Committed(const SQLiteDatabase& db, const QString& step);
    // Ends what the thread still holds of refused commits before its file is
    // told finished: commits it, or, refused again, rolls it back and answers
    // the two log lines that say so. Nothing when nothing waits or it went in.
    QStringList End(SQLiteDatabase& db);

private:
    QString mFrom;
};
