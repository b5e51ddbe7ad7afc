#pragma once

#include "reports/kit/layout/PrintBand.h"

#include <QDialog>
#include <QPointer>
#include <optional>

class AlternatingList;
class ccOKCancel;
class QCheckBox;
class QLabel;
class QPushButton;

namespace PAF_DatabaseKit {
class DBWrapper;
}

// The band editor: the report's bands in layout order on the right, the data
// source's tables (only those the bands' field items use while "Limit to
// tables in report" is ticked) on the left. A double-click on a field adds a
// group around the body band, Remove Group takes a group away after asking,
// rows can be dragged into another order. It works on copies of the bands it
// is given: OK answers the listed bands stacked anew from the first band's
// top, Cancel, Escape and the close box answer none. Main thread only.
class winBandEditor : public QDialog {
    Q_OBJECT
public:
    explicit winBandEditor(QWidget* parent = nullptr);
    ~winBandEditor() override;

    // Fill, the modal run and the Result.
    std::optional<PAF_PrintKit::BandList> Setup(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource,
                                                const PAF_PrintKit::BandList& bands);
    // Copies the bands, lists them and fills the field list.
    void Fill(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, const PAF_PrintKit::BandList& bands);
    const std::optional<PAF_PrintKit::BandList>& Result() const { return aroNewBands; }

    PAF_PrintKit::BandList aroBands;
    std::optional<PAF_PrintKit::BandList> aroNewBands = PAF_PrintKit::BandList();
    int64_t iFieldRow = 0;
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> oDBWrapper;
    QPointer<QWidget> winParent;

    void FillFieldListbox();
    int64_t GetBodyPosition() const;
    void InsertBand(const std::shared_ptr<PAF_PrintKit::PrintBand>& band);
    void RemoveBand();
    void Save();
    void lbFields_DoubleClick();
    void lbFields_ExpandRow(int64_t row);
    bool lbFields_MouseDown(int64_t x, int64_t y);
    void lbGroups_Change();
    void cbLimit_Action();
    void ccOKCancel1_CancelClicked();

    AlternatingList* lbFields() const { return mFields; }
    AlternatingList* lbGroups() const { return mGroups; }
    QLabel* Label1() const { return mHint; }
    QCheckBox* cbLimit() const { return mLimit; }
    QPushButton* btnRemoveGroup() const { return mRemove; }
    ccOKCancel* ccOKCancel1() const { return mBar; }

    // The band a row of lbGroups carries.
    std::shared_ptr<PAF_PrintKit::PrintBand> BandOfRow(int64_t row) const;

    // Cancel, Escape and the close box: no bands.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addGroupRow(int64_t at, const std::shared_ptr<PAF_PrintKit::PrintBand>& band);

    AlternatingList* mFields = nullptr;
    AlternatingList* mGroups = nullptr;
    QCheckBox* mLimit = nullptr;
    QPushButton* mRemove = nullptr;
    ccOKCancel* mBar = nullptr;
    QLabel* mHint = nullptr;
};
