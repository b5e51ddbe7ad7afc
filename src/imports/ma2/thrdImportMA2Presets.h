#pragma once

#include "imports/ma2/thrdImportMA2Frame.h"

// Imports a Preset export: the presets of the file's preset type (from its name,
// "1.Dimmer" for presets_dimmer_1) replace the show's presets of that type; the
// other types stay. The presets as they stood are kept for reconciliation first.
class thrdImportMA2Presets : public thrdImportMA2Frame {
public:
    using thrdImportMA2Frame::thrdImportMA2Frame;
    ~thrdImportMA2Presets() override { StopAndWait(); }

protected:
    QString ClassName() const override { return QStringLiteral("thrdImportMA2Presets"); }
    QString Kind() const override { return QStringLiteral("presets"); }
    QString ImportingLine(const QString& displayName) const override;
    modMA2::ParseStatus Parse(const QString& text) override;
    void RemoveReplaced() override;
    int64_t Save() override;
    QString CountLine(int64_t count) const override;
    void Clear() override;
    QString FailureLine() const override { return QStringLiteral("An Exception occured during the Preset Import."); }

private:
    QString presetType() const;
};
