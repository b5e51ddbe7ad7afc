#pragma once

#include <QString>
#include <cstdint>

// What an import shows of its progress: the progress dialog's second and
// third text lines and its item bar. The default bodies show nothing, so an
// import runs without a dialog (tests, scripts). Checkpoint is called at every
// point where the import lets the rest of the program have a turn.
class IImportProgress {
public:
    virtual ~IImportProgress() = default;
    virtual void SetLine2(const QString& text) { (void)text; }
    virtual void SetLine3(const QString& text) { (void)text; }
    virtual void SetMaximum(int64_t maximum) { (void)maximum; }
    virtual void SetValue(int64_t value) { (void)value; }
    virtual void Checkpoint() {}
};
