#pragma once

#include "imports/ma2/thrdImportMA2Frame.h"

// Imports an Effect export: its effects, lines and data replace the show's.
class thrdImportMA2Effects : public thrdImportMA2Frame {
public:
    using thrdImportMA2Frame::thrdImportMA2Frame;
    ~thrdImportMA2Effects() override { StopAndWait(); }

protected:
    QString ClassName() const override { return QStringLiteral("thrdImportMA2Effects"); }
    QString Kind() const override { return QStringLiteral("effects"); }
    QString ImportingLine(const QString& displayName) const override;
    modMA2::ParseStatus Parse(const QString& text) override;
    void RemoveReplaced() override;
    bool RemovesBeforeOpening() const override { return true; }
    int64_t Save() override;
    QString CountLine(int64_t count) const override;
    void Clear() override;
    QString FailureLine() const override { return QStringLiteral("thrdImportMA2Effects.ProcessFile"); }
};
