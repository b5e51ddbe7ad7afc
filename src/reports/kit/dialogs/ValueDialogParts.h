#pragma once

#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

// The pieces the page size and margins dialogs share: their controls, the
// number pattern they show values with, the leading-number reading, and the
// placement over the window in front.
namespace ValueDialogParts {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& r, bool bold = false);
QLineEdit* MakeField(QWidget* parent, const char* name, const QRect& r);
// "####0.0", a period whatever the locale.
QString Shown(double value);
// The number the text begins with (leading blanks skipped); 0 when none.
double Read(const QLineEdit* field);
bool IsBlank(const QLineEdit* field);
// The dialog's fixed size, its close box and its place over the window in front.
void Frame(QDialog* dialog, const QString& title, int width, int height);

} // namespace ValueDialogParts
