#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

class CPresetOrder;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Names the current order of the documented presets and stores it as a user
// sort: every preset entry's UUID in PresetOrder order and, when asked, the
// view's filter. A name already used (letter case ignored, as the view's sort
// menu selects by name) is overwritten after a question, keeping its row. The
// store is one undoable command; once it has run the dialog closes with the
// name, also when the show refused the row (the history shows that). Main
// thread; questions go through Prompts.
class dlogAddUserSort : public QDialog {
public:
    explicit dlogAddUserSort(QWidget* parent = nullptr);

    // Shows the dialog modally; the name stored, or empty when cancelled.
    QString ShowDialog(const QString& currentSort, const QString& filterType, const QString& filter, int64_t filterMatch);
    // What ShowDialog keeps before showing, for a caller that opens the
    // dialog without blocking.
    void SetFilter(const QString& filterType, const QString& filter, int64_t filterMatch);

    void pushOK_Action();
    void pushCancel_Action();
    // True only when a store ran.
    bool Action_Save();
    // The UUID of the first user sort of that name (letter case ignored); empty when none.
    QString DoesNameExist(const QString& name) const;
    bool OverwriteName(const QString& name) const;
    const QString& SavedName() const { return mSavedName; }

private:
    QLineEdit* mTextName = nullptr;
    QCheckBox* mCkbxIncludeFilter = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
    QLabel* mLablName = nullptr;
    QString mSavedName;
    QString mFilter;
    QString mFilterType;
    int64_t mFilterMatch = 0;
};
