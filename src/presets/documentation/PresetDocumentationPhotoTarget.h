#pragma once

#include "photos/copy/IPresetPhotoTarget.h"

class cntPresetDocumentation;

// The preset documentation view as the photo copy dialog's source and
// destination: its current preset, its channel list and its preset photo
// places. The destination is the preset shown when the target was made: once
// a console or a script has the view show another one while the dialog is
// open, there is no preset and no channel to copy to.
class PresetDocumentationPhotoTarget final : public IPresetPhotoTarget {
public:
    explicit PresetDocumentationPhotoTarget(cntPresetDocumentation& view);

    std::shared_ptr<CPresetData_PresetInfo> GetCurrentPresetObject() const override;
    int64_t ChannelRowCount() const override;
    QString ChannelCell(int64_t row, int64_t column) const override;
    QByteArray ChannelPicture(int64_t row, int64_t photoNumber) const override;
    QStringList SelectedChannelUUIDs() const override;
    // One preset documentation edit group of column-limited channel edits,
    // so the view and the swap-out view refresh once, after all of them.
    void EditChannelEntries(const QString& actionText, const std::vector<ChannelEntryEdit>& edits) override;
    // The copy keeps the source's bytes: the view's own add encodes afresh.
    int64_t AddPhoto(const FwPicture& picture, const QString& caption, const QString& vectorData, bool scale) override;
    void SetPhotoData_Photo(int64_t photoNumber, const QByteArray& jpeg) override;
    void SetPhotoData_Vector(int64_t photoNumber, const QString& vectorData) override;
    void SetPhotoData_Caption(int64_t photoNumber, const QString& caption) override;
    void UserActionDispatch(const QString& action, const QString& parameter) override;

private:
    bool stillShown() const;

    cntPresetDocumentation& mView;
    QString mPresetUUID;
};
