#pragma once

#include "imports/ma2/thrdImportMA2Frame.h"

// Imports a FixtureType export: each type replaces the stored type of the same index.
class thrdImportMA2FixtureTypes : public thrdImportMA2Frame {
public:
    using thrdImportMA2Frame::thrdImportMA2Frame;
    ~thrdImportMA2FixtureTypes() override { StopAndWait(); }

protected:
    QString ClassName() const override { return QStringLiteral("thrdImportMA2FixtureTypes"); }
    QString Kind() const override { return QStringLiteral("fixture types"); }
    QString ImportingLine(const QString& displayName) const override;
    modMA2::ParseStatus Parse(const QString& text) override;
    int64_t Save() override;
    QString CountLine(int64_t count) const override;
    void Clear() override;
};
