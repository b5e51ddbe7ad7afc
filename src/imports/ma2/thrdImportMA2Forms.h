#pragma once

#include "imports/ma2/thrdImportMA2Frame.h"

// Imports a Form export: its effect forms replace the show's.
class thrdImportMA2Forms : public thrdImportMA2Frame {
public:
    using thrdImportMA2Frame::thrdImportMA2Frame;
    ~thrdImportMA2Forms() override { StopAndWait(); }

protected:
    QString ClassName() const override { return QStringLiteral("thrdImportMA2Forms"); }
    QString Kind() const override { return QStringLiteral("forms"); }
    QString ImportingLine(const QString& displayName) const override;
    modMA2::ParseStatus Parse(const QString& text) override;
    void RemoveReplaced() override;
    bool RemovesBeforeOpening() const override { return true; }
    int64_t Save() override;
    QString CountLine(int64_t count) const override;
    void Clear() override;
};
