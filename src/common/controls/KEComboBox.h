#pragma once

#include <QComboBox>

// An editable combo box that tells the owner only about texts the user made:
// UserChanged is raised when the text changes to something other than the
// text last set through SetTextNoEvent (letter case ignored), and again when
// the control loses the focus with such a text.
class KEComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit KEComboBox(QWidget* parent = nullptr);

    void SetTextNoEvent(const QString& text);
    void ClearPopupRows();
    QString OriginalText() const { return mOriginalText; }

Q_SIGNALS:
    void UserChanged();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Change();
    void LostFocus();

    bool mIgnoreChangeEvent = false;
    QString mOriginalText;
};
