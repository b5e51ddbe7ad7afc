#pragma once

#include "platform/runtime/EventGuard.h"
#include "platform/widgets/PlacedWidget.h"

#include <QFont>
#include <QPushButton>
#include <QToolButton>

// A push button of a dialog laid out by places. It never becomes the default
// on focus, so Return always reaches the dialog's default button; its clicks
// run `handler` under the event guard "<dialog's object name>.<name>_Action".
template <class D>
QPushButton* PlacedPushButton(D* dialog, const char* name, const QString& text, const QRect& at, void (D::*handler)())
{
    auto* button = Placed(new QPushButton(text, dialog), name, at);
    button->setAutoDefault(false);
    const QString where = QStringLiteral("%1.%2_Action").arg(dialog->objectName(), QLatin1String(name));
    QObject::connect(button, &QPushButton::clicked, dialog,
                     EventGuard::Guarded(where, [dialog, handler] { (dialog->*handler)(); }));
    return button;
}

// A flat text button beside a list, kept out of the tab order; `bold` gives
// the small bold face of the "+" and "-" buttons.
inline QToolButton* PlacedBevelButton(QWidget* parent, const char* name, const QString& text, const QString& tip, const QRect& at,
                                      bool bold = false)
{
    auto* button = Placed(new QToolButton(parent), name, at);
    button->setText(text);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (bold) {
        QFont font = button->font();
        font.setBold(true);
        font.setPointSize(9);
        button->setFont(font);
    }
    return button;
}
