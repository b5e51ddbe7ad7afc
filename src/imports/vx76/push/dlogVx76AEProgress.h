#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class FwProgressBar;
class QPushButton;
class QTimer;
class RecordSet;
class SQLiteDatabase;

// The progress of one Vx76 patch push: builds the whole list of patch command
// texts for the show's fixtures (all of them, or the rig view's selection)
// from the push settings, then sends one text per 200 ms tick through the
// Vx76 link while the bar follows, and closes after the last one or on
// Cancel (what was sent stays sent). A channel patched on several fixture
// rows gets its first row's full command set and, for each later row, one
// command adding the further patch point. Main thread only.
class dlogVx76AEProgress : public QDialog {
    Q_OBJECT
public:
    // The UUIDs of the fixtures selected in the rig view, in its row order.
    using SelectionSource = std::function<QStringList()>;

    dlogVx76AEProgress(std::shared_ptr<SQLiteDatabase> db, SelectionSource selection, QWidget* parent = nullptr);
    ~dlogVx76AEProgress() override;

    // Builds the list, then sends it with the window shown modally, or
    // closes at once when there is nothing to send.
    void StartProcessing();
    bool PrepareAEList();
    void TimerAction_ProcessEventList();
    void pushCancel_Action();

    // The fixture row's commands, by the push settings.
    void ProcessFixture(RecordSet& rs);
    // The further patch points of a channel the list already patches: true
    // when it appended any (the row then needs nothing more).
    bool MultiPatch(RecordSet& rs);
    // The same by extending the channel's patch commands in place ("... Address 101 + 201").
    bool MultiPatch1(RecordSet& rs);
    // Rounds a vector component up to the next 0.00001; what is left of zero goes.
    static double FormatValue(double value);

    const QStringList& AEList() const { return mAE_Array; }
    int64_t CurrentIndex() const { return mCurrentIndex; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void append(const QString& text);
    void noteAddressCommand(int64_t channel, bool dimmer);

    std::shared_ptr<SQLiteDatabase> mDb;
    SelectionSource mSelection;
    QStringList mAE_Array;
    int64_t mCurrentIndex = 0;
    // Per channel, where the list holds its address and its dimmer patch
    // commands (not the added points), so a later row finds them at once.
    QHash<int64_t, std::vector<int>> mAddressCommands;
    QHash<int64_t, std::vector<int>> mDimmerCommands;

    FwProgressBar* progProgress;
    QPushButton* pushCancel;
    QTimer* timrEventProcess;
};
