#pragma once

#include "imports/vx76/stream/Vx76ImportOptions.h"
#include "imports/vx76/stream/Vx76Objects.h"

#include <QDialog>
#include <optional>
#include <vector>

class FwListBox;
class QCheckBox;
class QGroupBox;
class QPushButton;

// Before a streaming Vx76 import: which kinds of data to import and, from the
// stacks the pre-analysis found, whose cues. Every choice is accepted. OK
// confirms; Cancel, Escape and the close box do not.
class dlogVx76ImportOptions : public QDialog {
    Q_OBJECT
public:
    explicit dlogVx76ImportOptions(std::vector<Vx76AnalysisStackObject> stacks, QWidget* parent = nullptr);

    // The options once the dialog has closed.
    std::optional<Vx76ImportOptions> ShowDialog();
    void UserActionDispatch(const QString& action, const QString& parameter = {});

    QGroupBox* grpbImport;
    QCheckBox* ckbxImportPatch;
    QCheckBox* ckbxImportGroups;
    QCheckBox* ckbxImportPresets;
    QCheckBox* ckbxImportColorPalettes;
    QCheckBox* ckbxImportBeamPalettes;
    QCheckBox* ckbxImportCueData;
    FwListBox* listStacks;
    QPushButton* pushOK;
    QPushButton* pushCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PopulateStackList();
    void Action_ConfirmDialog();
    void Action_CancelDialog();

    std::vector<Vx76AnalysisStackObject> mStacks;
    Vx76ImportOptions mDialogOptions;
    bool mButtonsSwapped = false;
};
