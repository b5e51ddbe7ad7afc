/*
 * Declares the patch variant of the MA2 import frame, supplying the texts and the parse, removal,
 * save and clear steps as overrides.
 */
#pragma once

#include "imports/ma2/thrdImportMA2Frame.h"

// Imports a Layers export: the file's devices replace the show's whole console patch.
class thrdImportMA2Layers : public thrdImportMA2Frame {
public:
    using thrdImportMA2Frame::thrdImportMA2Frame;
    // StopAndWait is called at this level because virtual calls no longer reach this class's
    // overrides once its destructor has finished.
    ~thrdImportMA2Layers() override { StopAndWait(); }

protected:
    QString ClassName() const override { return QStringLiteral("thrdImportMA2Layers"); }
    QString Kind() const override { return QStringLiteral("patch"); }
    QString ImportingLine(const QString& displayName) const override;
    modMA2::ParseStatus Parse(const QString& text) override;
    void RemoveReplaced() override;
    bool RemovesBeforeOpening() const override { return true; }
    int64_t Save() override;
    QString CountLine(int64_t count) const override;
    void Clear() override;
    bool LogsCountWhenCancelled() const override { return false; }
};
