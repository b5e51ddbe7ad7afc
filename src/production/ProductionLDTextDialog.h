#pragma once

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;
class QPushButton;
class dlogProductionInfo;

// The design the lighting designer's disclaimer and copyright dialogs share: a
// window-modal sheet over the production information dialog with one plain
// text area, OK and Cancel. The opener fills the text and opens it; OK hands
// the text, as the text area gives it (its line breaks are LF), to the
// production information dialog it was given; Cancel, Escape and the close
// box leave that dialog's text as it was. Each closing ends the instance.
// Main thread only.
class ProductionLDTextDialog : public QDialog {
public:
    QPlainTextEdit* TextArea() const { return mText; }
    QPushButton* pushOK() const { return mPushOK; }
    QPushButton* pushCancel() const { return mPushCancel; }

    // Shows `text` in the text area, replacing what it held.
    void SetText(const QString& text);
    // The text as OK hands it on: the text area's, unchanged.
    QString Text() const;

    void pushOK_Action();
    void pushCancel_Action();
    // True once the dialog has closed (it goes at the next event-loop turn).
    bool Closed() const { return mClosed; }

protected:
    ProductionLDTextDialog(dlogProductionInfo* target, const char* className, const QString& title, const char* textAreaName,
                           const QString& toolTip);
    // Gives the accepted text to the production information dialog.
    virtual void Accept(dlogProductionInfo& target, const QString& text) = 0;
    void done(int result) override;

private:
    void Event_Open();

    QPointer<dlogProductionInfo> mTarget;
    QPlainTextEdit* mText = nullptr;
    QPushButton* mPushOK = nullptr;
    QPushButton* mPushCancel = nullptr;
    bool mClosed = false;
};
