#pragma once

#include "photos/copy/ICuePhotoTarget.h"

#include <QStringList>
#include <optional>

class cntCueList;

// The cue list as the cue photo copy dialog's destination. With one cue
// selected the copy goes through the list's own photo places, which hold
// that cue's photos. With several selected those places are empty and
// belong to no cue, so the copy goes into each selected cue's record, into
// the one place copied (for a new photo: each cue's own first free place),
// and every other place of those cues stays as it is. The destination is the
// cues selected when the target was made: once a go from the console or a
// script selects others while the dialog is open, there is no cue to copy to.
class CueListPhotoTarget final : public ICuePhotoTarget {
public:
    explicit CueListPhotoTarget(cntCueList& view);

    std::shared_ptr<CCueList_CueInfo> GetFirstCurrentInfoObject() const override;
    int64_t AddPhoto(const FwPicture& picture, const QString& caption, const QString& vectorData, bool scale) override;
    void SetPhotoData_Photo(int64_t photoNumber, const QByteArray& jpeg) override;
    void SetPhotoData_Vector(int64_t photoNumber, const QString& vectorData) override;
    void SetPhotoData_Caption(int64_t photoNumber, const QString& caption) override;
    void UserActionDispatch(const QString& action, const QString& parameter) override;

private:
    bool severalSelected() const;
    QStringList selectedCues() const;
    bool stillSelected() const { return !mCues.isEmpty() && selectedCues() == mCues; }

    cntCueList& mView;
    QStringList mCues;
    // What the copy puts into each cue when several are selected.
    bool mAdd = false;
    std::optional<FwPicture> mPicture;
    std::optional<QString> mCaption;
    std::optional<QString> mVector;
};
