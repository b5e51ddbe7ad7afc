/*
 * Creates controls at fixed rectangles, converts numbers to field text and back, and sets up the
 * dialog's frame. Shown and Read form a pair, so a change to the number pattern must stay readable
 * for Read.
 */
#include "reports/kit/dialogs/ValueDialogParts.h"

#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"
#include "platform/widgets/PlacedWidget.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace ValueDialogParts {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& r, bool bold)
{
    auto* label = Placed(new QLabel(text, parent), name, r);
    // Plain text keeps Qt from interpreting a caption as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        label->setWordWrap(true);
    }
    return label;
}

QLineEdit* MakeField(QWidget* parent, const char* name, const QRect& r) { return Placed(new QLineEdit(parent), name, r); }

// One decimal is shown: 12 becomes 12.0, and finer digits do not survive the trip through a field.
QString Shown(double value) { return fw::Format(value, QStringLiteral("####0.0")); }

double Read(const QLineEdit* field) { return fw::Val(field->text()); }

// Needed beside Read, which gives 0 both for an empty field and for a typed 0.
bool IsBlank(const QLineEdit* field) { return field->text().trimmed().isEmpty(); }

void Frame(QDialog* dialog, const QString& title, int width, int height)
{
    dialog->setWindowTitle(title);
    WindowFrame::Apply(dialog, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    WindowFrame::Fixed(dialog, QSize(width, height));
    // Only a dialog without a parent is centred by hand: over a front window centred at (500,
    // 400), a 268 by 266 dialog goes to (366, 267).
    if (!dialog->parentWidget())
        if (const QWidget* front = DialogOwner::Current())
            dialog->move(front->geometry().center() - QPoint(width / 2, height / 2));
}

} // namespace ValueDialogParts
