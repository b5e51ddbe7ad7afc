#pragma once

#include "reports/kit/layout/PrintStyle.h"

#include <QDialog>
#include <QString>
#include <memory>

class AlternatingList;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class QToolButton;

namespace PAF_PrintKit {
class ColorCanvas;
class ShapeCanvas;
} // namespace PAF_PrintKit

// The style editor: lists the kit-wide style dictionary (dStyles, created
// empty when absent) sorted by name, shows the selected style in disabled
// property controls, and adds, edits, deletes and saves styles in that
// dictionary at once. Nothing is committed on closing; an unsaved add or edit
// is dropped. No button answers Return and Escape closes nothing; the close
// box closes as Done does. Main thread only: report threads read their own
// snapshot of the dictionary, never this one.
class winStyleEditor : public QDialog {
    Q_OBJECT
public:
    explicit winStyleEditor(QWidget* parent = nullptr);
    ~winStyleEditor() override;

    // Fills the list and selects "DefaultStyle" (Fill), then runs the window modally.
    void Display();
    void Fill();

    // The style that Add made or Edit took; Save writes the controls into it.
    std::shared_ptr<PAF_PrintKit::PrintStyle> oSelectedStyle;

    void LoadStyle(const std::shared_ptr<PAF_PrintKit::PrintStyle>& style);
    void SetEdit(bool editing);
    void UpdateSample();
    void LoadList();
    void ClearAll();
    void Handle_Add();
    void Handle_Edit();
    void Handle_Delete();
    void Handle_Save();
    void segAddEditDelete_Action(int index);
    void btnCancel_Action();
    void btnDone_Action();
    void lst_Change();
    // The key filter of the three shape measures: True consumes the key.
    bool MeasureKeyDown(const QString& key);

    // Controls, under their names.
    AlternatingList* lst() const { return mList; }
    QWidget* cvsControls() const { return mPanel; }
    QLabel* lblLabel(int index) const;
    QLineEdit* tfName() const { return mName; }
    QPushButton* btnSave() const { return mSave; }
    QPushButton* btnCancel() const { return mCancel; }
    QPushButton* btnDone() const { return mDone; }
    QRadioButton* rbText() const { return mText; }
    QRadioButton* RbShape() const { return mShape; }
    QStackedWidget* PagePanel1() const { return mPages; }
    QComboBox* pmFonts() const { return mFonts; }
    QComboBox* pmAlignment() const { return mAlignment; }
    QLineEdit* tfSize() const { return mSize; }
    QCheckBox* cbBold() const { return mBold; }
    QCheckBox* cbItalic() const { return mItalic; }
    QCheckBox* cbUnderline() const { return mUnderline; }
    PAF_PrintKit::ColorCanvas* cvTextColor() const { return mTextColor; }
    PAF_PrintKit::ColorCanvas* cvFillColorText() const { return mFillText; }
    PAF_PrintKit::ColorCanvas* cvFillColorShape() const { return mFillShape; }
    PAF_PrintKit::ColorCanvas* cvLineColor() const { return mLineColor; }
    QLineEdit* tfLineWidth() const { return mLineWidth; }
    QLineEdit* tfCornerWidth() const { return mCornerWidth; }
    QLineEdit* tfCornerHeight() const { return mCornerHeight; }
    QTextEdit* taSample() const { return mSample; }
    PAF_PrintKit::ShapeCanvas* cvShapeSample() const { return mShapeSample; }
    QToolButton* segment(int index) const;

    static QString SampleText() { return QStringLiteral("The quick brown fox jumps over the lazy dog."); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Event_Open();
    void selectDefaultStyle();
    int selectedCount() const;
    QLabel* addLabel(int index, const QString& caption, QWidget* parent, int x, int y, int w, bool enabled);

    AlternatingList* mList = nullptr;
    QWidget* mSegments = nullptr;
    QToolButton* mSegment[3] = {};
    QWidget* mPanel = nullptr;
    QLabel* mLabels[23] = {};
    QLineEdit* mName = nullptr;
    QPushButton* mSave = nullptr;
    QPushButton* mCancel = nullptr;
    QPushButton* mDone = nullptr;
    QRadioButton* mText = nullptr;
    QRadioButton* mShape = nullptr;
    QStackedWidget* mPages = nullptr;
    QComboBox* mFonts = nullptr;
    QComboBox* mAlignment = nullptr;
    QLineEdit* mSize = nullptr;
    QCheckBox* mBold = nullptr;
    QCheckBox* mItalic = nullptr;
    QCheckBox* mUnderline = nullptr;
    PAF_PrintKit::ColorCanvas* mTextColor = nullptr;
    PAF_PrintKit::ColorCanvas* mFillText = nullptr;
    PAF_PrintKit::ColorCanvas* mFillShape = nullptr;
    PAF_PrintKit::ColorCanvas* mLineColor = nullptr;
    QLineEdit* mLineWidth = nullptr;
    QLineEdit* mCornerWidth = nullptr;
    QLineEdit* mCornerHeight = nullptr;
    QTextEdit* mSample = nullptr;
    PAF_PrintKit::ShapeCanvas* mShapeSample = nullptr;
};
