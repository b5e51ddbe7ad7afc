/*
 * Passes Qt's toggled signal on as UserAction unless the quiet flag is up, as it is while
 * SetValueNoEvent runs its own setChecked.
 */
#include "common/controls/KECheckBox.h"

#include "common/controls/QuietScope.h"

KECheckBox::KECheckBox(QWidget* parent) : KECheckBox(QString(), parent) {}

KECheckBox::KECheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::toggled, this, [this](bool) {
        if (!mIgnoreChangeEvent)
            Q_EMIT UserAction();
    });
}

void KECheckBox::SetValueNoEvent(bool value)
{
    QuietScope quiet(mIgnoreChangeEvent);
    setChecked(value);
}
