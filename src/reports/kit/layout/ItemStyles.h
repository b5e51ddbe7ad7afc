#pragma once

#include "reports/kit/layout/PrintStyle.h"

#include <QJsonValue>
#include <QString>

#include <memory>

namespace PAF_PrintKit {

class StyleDictionary;

// Where the item constructors find their named styles. A report run installs
// a snapshot (deep copies, StyleDictionary::Snapshot) on its thread for the
// run's duration; without one, the main thread reads the kit's global
// dictionary, and no other thread ever reads that live one.

// The style stored under the name (letter case ignored), or null when there
// is none. Raises NilObjectException when there is no dictionary to read: on
// the main thread before the kit's dictionary exists, on another thread
// without an installed snapshot.
std::shared_ptr<const PrintStyle> FindItemStyle(const QString& name);
// The style stored under the name, else a new NewDefaultStyle (the items'
// fallback for a name the dictionary does not hold).
std::shared_ptr<const PrintStyle> ItemStyleOrDefault(const QString& name);

// Installs a snapshot on the calling thread while it lives; the one it
// replaced comes back after. A null snapshot installs nothing.
class ScopedStyleSnapshot {
public:
    explicit ScopedStyleSnapshot(std::shared_ptr<const StyleDictionary> snapshot);
    ~ScopedStyleSnapshot();
    ScopedStyleSnapshot(const ScopedStyleSnapshot&) = delete;
    ScopedStyleSnapshot& operator=(const ScopedStyleSnapshot&) = delete;

    // The snapshot installed on the calling thread; null when none is.
    static std::shared_ptr<const StyleDictionary> Installed();

private:
    bool mInstalled = false;
    std::shared_ptr<const StyleDictionary> mPrevious;
};

// The styles of a template's "Styles" array as a dictionary of their own, the
// first record of a name winning; elements that are no objects, and records
// without a name, are passed over. For a run that was handed no snapshot.
std::shared_ptr<const StyleDictionary> TemplateStyleSnapshot(const QJsonValue& styles);

} // namespace PAF_PrintKit
