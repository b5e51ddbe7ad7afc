/*
 * Turns Qt's toggled signal, raised on switching on and off alike, into UserAction, held back
 * while this button's own quiet flag is up.
 */
#include "common/controls/KERadioButton.h"

#include "common/controls/QuietScope.h"

KERadioButton::KERadioButton(QWidget* parent) : KERadioButton(QString(), parent) {}

KERadioButton::KERadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool) {
        if (!mIgnoreChangeEvent)
            Q_EMIT UserAction();
    });
}

void KERadioButton::SetValueNoEvent(bool value)
{
    QuietScope quiet(mIgnoreChangeEvent);
    setChecked(value);
}
