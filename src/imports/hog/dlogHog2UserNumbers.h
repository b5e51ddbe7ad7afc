#pragma once

#include <QDialog>
#include <memory>

class ListSheet;
class ListStyle;
class QLabel;
class QPushButton;
struct DocContext;

// The user numbers of the show's Whole Hog 2 channels: one row per pair of
// Hog2UserNums, new rows cyan, rows without a number red. Done checks every
// row and writes each in a transaction of its own (the dialog stays open when
// the show refused to store some of them); Cancel writes nothing.
class dlogHog2UserNumbers : public QDialog {
    Q_OBJECT
public:
    explicit dlogHog2UserNumbers(DocContext& ctx, QWidget* parent = nullptr);
    ~dlogHog2UserNumbers() override;

    // Fills the list from the table, shows the dialog modally and answers
    // whether it was left with Done.
    bool RunDialog();
    void PopulateList();
    // Whether `text` may stand as the user number of `row`: wholly a number,
    // not negative, and (above 0) no other row's number.
    bool IsChannelValid(const QString& text, int64_t row) const;
    void listUserNums_CellTextChanged(int64_t row, int64_t column, const QString& text);
    // Writes every row's number and clears the new marks, each row on its
    // own; a row the show no longer holds is passed over, and a refused
    // commit is shown while the other rows are still written, the refused one
    // with the next. False, shown, when the show refused the last of them
    // again: those are not stored.
    bool SaveUserNumbers();
    void pushDone_Action();

    ListSheet* listUserNums;
    QLabel* textStatus;
    QPushButton* pushCancel;
    QPushButton* pushDone;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DocContext& mCtx;
    bool mDone = false;
    bool mOpened = false;
    std::shared_ptr<ListStyle> mDefaultStyle;
    std::shared_ptr<ListStyle> mHighlightStyle;
};
