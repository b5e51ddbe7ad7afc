#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

class ListBoxAltRows;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QResizeEvent;
class SQLiteDatabase;

// Writes stored cue or preset photos into a folder as new JPEG files. The
// list holds one row per stored photo: tick, name and thumbnail, then the
// record's UUID and the slot in hidden columns 3 and 4, so an export reloads
// exactly the photos that were ticked. Every thumbnail is made while the list
// is filled. Database failures raise; a photo that cannot be decoded,
// rendered or written is skipped and counted in the closing message instead,
// so one bad photo never loses the rest of an export.
class dlogExportPhotos : public QDialog {
public:
    struct Context {
        std::shared_ptr<SQLiteDatabase> db;
        // The show's sequence identifiers in sequence-index order.
        QStringList sequences;
    };

    explicit dlogExportPhotos(Context context, QWidget* parent = nullptr);

    void ShowDialog();
    void UserActionDispatch(const QString& action);
    void BuildSequencePopup();
    void PopulateList_Cues();
    void PopulateList_Presets();
    void ExportCueImages();
    void ExportPresetImages();

    QRadioButton* radoCues() const { return mRadoCues; }
    QRadioButton* radoPresets() const { return mRadoPresets; }
    QCheckBox* ckbxIncludeDrawings() const { return mCkbxIncludeDrawings; }
    ListBoxAltRows* listImages() const { return mListImages; }
    QPushButton* pushExport() const { return mPushExport; }
    QPushButton* pushCancel() const { return mPushCancel; }
    QComboBox* popmSequence() const { return mPopmSequence; }

    // What the last export wrote and skipped (tests read it).
    int LastWritten() const { return mWritten; }
    int LastFailed() const { return mFailed; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void dispatch(const QString& action);
    void listImages_CellAction(int64_t row, int64_t column);
    void AddPhotoRow(const QString& label, const QString& uuid, int slot);
    void startFill(const QString& table);
    void Export(bool cues);

    Context mContext;
    bool mSpreading = false;
    // The table the list's rows come from.
    QString mListTable;
    int mWritten = 0;
    int mFailed = 0;

    QRadioButton* mRadoCues = nullptr;
    QRadioButton* mRadoPresets = nullptr;
    QCheckBox* mCkbxIncludeDrawings = nullptr;
    ListBoxAltRows* mListImages = nullptr;
    QPushButton* mPushExport = nullptr;
    QPushButton* mPushCancel = nullptr;
    QComboBox* mPopmSequence = nullptr;
    QLabel* mLabel1 = nullptr;
};
