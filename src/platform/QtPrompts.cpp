/*
 * Turns each prompt into a modal Qt dialog and the user's choice into a return value. Prompts
 * attach to the active window unless a dialog names its own parent. File choosers return an empty
 * string when cancelled.
 */
#include "platform/QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString filterText(const QList<Prompts::FileFilter>& filters)
{
    QStringList parts;
    // Gives Qt's filter syntax, such as "Images (*.png *.jpg);;Text (*.txt)". The two-argument arg
    // fills both markers in one pass, so a "%2" inside a name stays as it is.
    for (const auto& f : filters)
        parts << QStringLiteral("%1 (%2)").arg(f.name, f.patterns.join(QLatin1Char(' ')));
    return parts.join(QStringLiteral(";;"));
}

QWidget* parentWindow() { return QApplication::activeWindow(); }

} // namespace

void QtPrompts::MsgBox(const QString& text)
{
    QMessageBox box(parentWindow());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

Prompts::Button QtPrompts::ShowDialog(const Dialog& d)
{
    QMessageBox box(d.parent ? d.parent : parentWindow());
    // With a parent given, only that window and those above it are blocked; otherwise the whole
    // application is.
    box.setWindowModality(d.parent ? Qt::WindowModal : Qt::ApplicationModal);
    if (!d.title.isEmpty())
        box.setWindowTitle(d.title);
    box.setText(d.message);
    box.setInformativeText(d.explanation);
    switch (d.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Note: box.setIcon(QMessageBox::Information); break;
    case Icon::Caution: box.setIcon(QMessageBox::Warning); break;
    case Icon::Stop: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    QPushButton* action = box.addButton(d.actionCaption, QMessageBox::AcceptRole);
    // A hidden button is never created, so its pointer stays null and the tests after exec()
    // depend on that.
    QPushButton* cancel = d.cancelVisible ? box.addButton(d.cancelCaption, QMessageBox::RejectRole) : nullptr;
    QPushButton* alternate = d.alternateVisible ? box.addButton(d.alternateCaption, QMessageBox::DestructiveRole) : nullptr;
    box.setDefaultButton(action);
    // Makes Escape and the window's close button count as a click on cancel.
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    // The null test matters: if no button was clicked, clickedButton() is null and would equal a
    // missing cancel button.
    if (cancel && box.clickedButton() == cancel)
        return Button::Cancel;
    if (alternate && box.clickedButton() == alternate)
        return Button::Alternate;
    // A box that closed without a click counts as Cancel if that button exists, and as Action
    // otherwise.
    if (!box.clickedButton() && cancel)
        return Button::Cancel;
    return Button::Action;
}

QString QtPrompts::OpenFile(const QString& title, const QString& initialFolder, const QList<FileFilter>& filters)
{
    return QFileDialog::getOpenFileName(parentWindow(), title, initialFolder, filterText(filters));
}

QString QtPrompts::SaveFile(const QString& title, const QString& initialFolder, const QString& suggestedName,
                            const QList<FileFilter>& filters)
{
    // "/shows" and "a.txt" give "/shows/a.txt". Without a folder the bare name is passed, not
    // "/a.txt", which would point at the root.
    const QString start = initialFolder.isEmpty() ? suggestedName : initialFolder + QLatin1Char('/') + suggestedName;
    return QFileDialog::getSaveFileName(parentWindow(), title, start, filterText(filters));
}

QString QtPrompts::SelectFolder(const QString& title, const QString& initialFolder)
{
    return QFileDialog::getExistingDirectory(parentWindow(), title, initialFolder);
}
