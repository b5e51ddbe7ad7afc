#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRect>

// The number of lines a message box's explanation takes at the width the box
// gives it (0 for a box without one), as the label wraps its words.
inline int ExplanationLines(const QMessageBox& box)
{
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    if (!label || !label->isVisible() || label->text().isEmpty())
        return 0;
    const QFontMetrics metrics(label->font());
    const QRect wrapped
        = metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 100000), Qt::TextWordWrap, label->text());
    return (wrapped.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing();
}
