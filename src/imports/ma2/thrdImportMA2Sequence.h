#pragma once

#include "imports/ma2/thrdImportMA2Frame.h"

#include <QStringList>

class CCueData;

// Imports a sequence export: the whole file is read, then its cue-list rows
// and its cue data rows are added, each table in a transaction of its own. A
// sequence the show held is removed by the replace question before the thread
// starts.
class thrdImportMA2Sequence : public thrdImportMA2Frame {
public:
    using thrdImportMA2Frame::thrdImportMA2Frame;
    ~thrdImportMA2Sequence() override { StopAndWait(); }

protected:
    QString ClassName() const override { return QStringLiteral("thrdImportMA2Sequence"); }
    QString ImportingLine(const QString& displayName) const override;
    modMA2::ParseStatus Parse(const QString& text) override;
    modMA2::ParseStatus ParseFile(const QByteArray& bytes) override;
    int64_t Save() override;
    QString CountLine(int64_t count) const override;
    void Clear() override;
    void LogCountLines(int64_t count) override;
    QString FailureLine() const override { return QStringLiteral("An Exception occured during the Cue List/Data Import."); }

private:
    bool saveCueData(CCueData& record);

    int64_t mCueListCount = 0;
    QStringList mCueDataErrors; // the cue data's error lines, logged after the cue lists' count
};
