/*
 * Fits a Group export into the frame's run through its overrides.
 */
#pragma once

#include "imports/ma2/thrdImportMA2Frame.h"

// Imports a Group export: its groups replace all of the show's groups.
class thrdImportMA2Groups : public thrdImportMA2Frame {
public:
    using thrdImportMA2Frame::thrdImportMA2Frame;
    // Waits here because a run still going calls the overrides below, which are gone once this
    // destructor has finished.
    ~thrdImportMA2Groups() override { StopAndWait(); }

protected:
    QString ClassName() const override { return QStringLiteral("thrdImportMA2Groups"); }
    QString Kind() const override { return QStringLiteral("groups"); }
    QString ImportingLine(const QString& displayName) const override;
    modMA2::ParseStatus Parse(const QString& text) override;
    void RemoveReplaced() override;
    // Even a file that cannot be opened clears the old groups.
    bool RemovesBeforeOpening() const override { return true; }
    int64_t Save() override;
    QString CountLine(int64_t count) const override;
    void Clear() override;
};
