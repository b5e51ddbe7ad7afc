#pragma once

#include <QHash>
#include <QString>
#include <mutex>

namespace EOS_CONSOLE {

// The labels that an Eos console gave its presets and palettes, by the
// reference text the cue data hold ("Preset 3", "IP 1.5", "CP 12"). The views
// ask it on the main thread while an import may refill it on its own thread.
class CEOSLabelCache {
public:
    CEOSLabelCache() = default;
    ~CEOSLabelCache();
    CEOSLabelCache(const CEOSLabelCache&) = delete;
    CEOSLabelCache& operator=(const CEOSLabelCache&) = delete;

    // The label stored under the reference; the reference itself when there
    // is none or the label is empty.
    QString GetLabel(const QString& key) const;
    void ClearCache();
    // Replaces an earlier label of the same reference.
    void AddLabel(const QString& key, const QString& label);
    int Count() const;
    // Puts a whole new set of labels in place at once, so a reader on another
    // thread sees either the old set or the new one, never a part.
    void ReplaceLabels(QHash<QString, QString> labels);

private:
    mutable std::mutex mMutex;
    QHash<QString, QString> mLabelDictionary;
};

} // namespace EOS_CONSOLE
