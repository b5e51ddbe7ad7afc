#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class ListSheet;

// The cue view: one cue with its photos (page 13).
class cntCueView : public QWidget {
public:
    explicit cntCueView(QWidget* parent = nullptr);
    // Prepares the view for a show just created or opened.
    virtual void InitView() {}
    // The grid of the cue view's cues, row for row as the cue list view's grid.
    ListSheet* listViewCueList() const { return mListViewCueList; }
    // The cue list the cue list view shows.
    virtual void SetSelectedCueList(const QString& sequenceID) { mSelectedCueList = sequenceID; }
    QString SelectedCueList() const { return mSelectedCueList; }

    int64_t mCurrentPhotoNumber = 1;

private:
    ListSheet* mListViewCueList = nullptr;
    QString mSelectedCueList;
};
