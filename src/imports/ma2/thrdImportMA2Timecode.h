/*
 * Declares the timecode variant of the MA2 import frame; its overrides share the parsed lists
 * through the session.
 */
#pragma once

#include "imports/ma2/thrdImportMA2Frame.h"

// Imports a Timecode export: its timecode lists replace the show's.
class thrdImportMA2Timecode : public thrdImportMA2Frame {
public:
    using thrdImportMA2Frame::thrdImportMA2Frame;
    // Must happen here: by the time the base destructor runs, Parse, Save and the other overrides
    // can no longer be called.
    ~thrdImportMA2Timecode() override { StopAndWait(); }

protected:
    QString ClassName() const override { return QStringLiteral("thrdImportMA2Timecode"); }
    QString Kind() const override { return QStringLiteral("timecode lists"); }
    QString ImportingLine(const QString& displayName) const override;
    modMA2::ParseStatus Parse(const QString& text) override;
    void RemoveReplaced() override;
    bool RemovesBeforeOpening() const override { return true; }
    int64_t Save() override;
    QString CountLine(int64_t count) const override;
    void Clear() override;
};
