#pragma once

#include <cstdint>
#include <QWidget>

// The cue view: one cue with its photos (page 13).
class cntCueView : public QWidget {
public:
    explicit cntCueView(QWidget* parent = nullptr);
    // Prepares the view for a show just created or opened.
    virtual void InitView() {}

    int64_t mCurrentPhotoNumber = 1;
};
