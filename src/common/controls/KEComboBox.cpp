#include "common/controls/KEComboBox.h"

#include "common/controls/QuietScope.h"
#include "platform/text/FwText.h"

#include <QFocusEvent>
#include <QLineEdit>

KEComboBox::KEComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString&) { Change(); });
}

void KEComboBox::Change()
{
    if (mIgnoreChangeEvent)
        return;
    if (!fw::TextEquals(currentText(), mOriginalText))
        Q_EMIT UserChanged();
}

void KEComboBox::LostFocus()
{
    if (!fw::TextEquals(currentText(), mOriginalText))
        Q_EMIT UserChanged();
}

void KEComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The line edit inside passes its focus loss on to the combo box; a popup
    // opening from the box itself is not leaving the control.
    if (event->reason() != Qt::PopupFocusReason)
        LostFocus();
}

void KEComboBox::SetTextNoEvent(const QString& text)
{
    QuietScope quiet(mIgnoreChangeEvent);
    setEditText(text);
    mOriginalText = text;
}

void KEComboBox::ClearPopupRows()
{
    // Removing the rows must not clear the text the user sees.
    const QString text = currentText();
    QuietScope quiet(mIgnoreChangeEvent);
    clear();
    setEditText(text);
}
