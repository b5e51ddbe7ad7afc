#pragma once

#include <QDialog>

class FwListBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
class dlogPhotoEdit;

// Lays channel labels and pools out on the photo being annotated: one row per
// channel of the photo with a "Text" and a "Pool" box, a pool width and the
// choice of flat oval or round pools. Add places, for every ticked row in
// order, its label and then its pool in columns from (50, 50) down the
// canvas, each tied to the number the channel's text begins with; Cancel,
// Escape and the close box add nothing. Made anew for every use; the editor
// outlives it. Main thread only.
class dlogAddChannelsToImage : public QDialog {
public:
    explicit dlogAddChannelsToImage(QWidget* parent = nullptr);

    // Fills the rows from the "," separated list and shows the dialog modally;
    // without an editor it shows nothing.
    void ShowAddChannelsToImageDialog(const QString& channelList, dlogPhotoEdit* photoEdit);
    void AddTextAndPools();
    void pushAdd_Action();
    void SetColumn(int column, bool ticked);

    FwListBox* listChannels() const { return mListChannels; }
    QLineEdit* textPoolWidth() const { return mTextPoolWidth; }
    QCheckBox* ckbxPoolIsOval() const { return mCkbxPoolIsOval; }

private:
    dlogPhotoEdit* mPhotoEditDialog = nullptr;
    FwListBox* mListChannels = nullptr;
    QLineEdit* mTextPoolWidth = nullptr;
    QCheckBox* mCkbxPoolIsOval = nullptr;
};
