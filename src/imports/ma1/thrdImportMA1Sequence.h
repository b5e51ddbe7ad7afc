#pragma once

#include "imports/ma1/MA1ImportThread.h"

#include <QString>

namespace MA1 {
// A value field of a sequence's parameter line, as "preset (value)": "abc (50)"
// gives preset "abc" and value "50", "(50)" value "50" alone, and a field
// without a bracketed token fills both with its text.
void SplitValueCell(const QString& field, QString& preset, QString& value);
// The text without its first double quote.
QString withoutFirstQuote(const QString& text);
} // namespace MA1

// Imports one grandMA1 sequence export into CueData and CueList. With
// replacing agreed, the sequence's old CueList and CueData rows go first; the
// whole file is one transaction, each channel block a savepoint of it.
class thrdImportMA1Sequence : public MA1ImportThread {
public:
    using MA1ImportThread::MA1ImportThread;
    ~thrdImportMA1Sequence() override { StopAndWait(); }

    // The user agreed to replace the sequence the show already holds.
    void SetReplaceSequence(bool replace) { mReplaceSequence = replace; }

    static constexpr int kMaxCues = 2000;
    static constexpr int kMaxParameters = 100;

protected:
    void Event_Run() override;
    QString WorkerName() const override { return QStringLiteral("thrdImportMA1Sequence"); }

private:
    bool mReplaceSequence = false;
};
