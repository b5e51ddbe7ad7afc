#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

// The OK and Cancel buttons every report dialog shows at its bottom right: OK
// on the left answers Return, Cancel on the right answers Escape. The bar only
// raises OKClicked or CancelClicked; the dialog that holds it decides what a
// press does, so a press nobody handles leaves the dialog as it was.
class ccOKCancel : public QWidget {
    Q_OBJECT
public:
    explicit ccOKCancel(QWidget* parent = nullptr);

    // The localised captions; an empty language code means the current one.
    static QString kOK(const QString& language = {});
    static QString kCancel(const QString& language = {});

    QString DefaultButtonCaption() const;
    void SetDefaultButtonCaption(const QString& caption);
    QString CancelButtonCaption() const;
    // An empty caption hides the Cancel button, any other shows it again.
    void SetCancelButtonCaption(const QString& caption);

    QPushButton* pbLeft() const { return mLeft; }
    QPushButton* pbRight() const { return mRight; }

    // The open step: the localised captions replace whatever the dialog's
    // layout gave, OK becomes the default button and Cancel the cancel button,
    // then Open is raised. The holding dialog calls it once its own settings
    // are in place and its handlers are connected.
    void OpenStep();

    // Places the bar at the dialog's bottom right, 20 points from the right
    // edge and `bottomGap` points from the bottom, and keeps it there when the
    // dialog is resized.
    void PlaceBottomRight(int bottomGap = 13);

Q_SIGNALS:
    void OKClicked();
    void CancelClicked();
    void Open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowParentSize();

    QPushButton* mLeft = nullptr;
    QPushButton* mRight = nullptr;
    int mBottomGap = -1;
};
