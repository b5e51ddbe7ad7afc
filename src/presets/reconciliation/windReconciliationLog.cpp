/*
 * Shows a reconciliation log in a window of its own and saves the text on request. The constructor
 * builds and places the controls, shows the window and then fills in the text. The button hands
 * the area's current text, the user's edits included, to the save routine, which unifies the line
 * ends, asks for a path and writes UTF-8. A resize lays the two controls out again.
 */
#include "presets/reconciliation/windReconciliationLog.h"

#include "platform/desktop/WindowFrame.h"
#include "common/FileTypes.h"
#include "common/TextFileSave.h"
#include "platform/files/FileType.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

windReconciliationLog::windReconciliationLog(const QString& text, QWidget* parent)
    : QWidget(parent, Qt::Window), mTextOutput(new QPlainTextEdit(this)),
      mPushSave(new QPushButton(QStringLiteral("Save..."), this))
{
    setObjectName(QStringLiteral("windReconciliationLog"));
    // The window deletes itself when closed, so a pointer kept to it dangles from then on.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Reconciliation Log"));
    WindowFrame::Apply(this, WindowFrame::Kind::Document,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    mTextOutput->setObjectName(QStringLiteral("textOutput"));
    mTextOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
    mTextOutput->setTabChangesFocus(true);
    mTextOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mTextOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mPushSave->setObjectName(QStringLiteral("pushSave"));
    mPushSave->setAutoDefault(false);
    setTabOrder(mTextOutput, mPushSave);
    connect(mPushSave, &QPushButton::clicked, this, [this] { pushSave_Action(); });
    WindowFrame::Resizable(this, QSize(600, 400));
    layoutControls();
    // With no window manager X11 would open every run's log in the screen's corner, over the
    // show window's menus and over the log of the run before.
    WindowFrame::PlaceStaggered(this);
    show();
    mTextOutput->setPlainText(text);
}

void windReconciliationLog::pushSave_Action() { SaveOutput(mTextOutput->toPlainText()); }

void windReconciliationLog::SaveOutput(const QString& text)
{
    // The two-character ending stands first in the pattern, so "a\r\nb" gets one line end; with \r
    // tried first it would get two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QString content = text;
    content.replace(lineEnd, fw::EndOfLine());

    // These values stay in use when no text file type is found; the extension also stays when the
    // type lists none.
    QString extension = QStringLiteral(".txt");
    QString typeName = QStringLiteral("TextFile");
    if (const FileTypePtr type = FileTypesText::TextFile()) {
        typeName = type->Name;
        if (!type->ExtensionList().isEmpty())
            extension = type->ExtensionList().first();
    }
    // The platform's chooser has no prompt line, and its save button keeps
    // the platform's own caption.
    const QString path = Prompts::instance().SaveFile(QStringLiteral("Save Reconciliation Log"),
                                                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                      windowTitle() + extension, {{typeName, {QStringLiteral("*") + extension}}});
    // An empty path means that no file was chosen, so nothing is written.
    if (path.isEmpty())
        return;
    TextFileSave::Replace(path, content.toUtf8(), QStringLiteral("Save log File - Overwrite File error :"));
}

void windReconciliationLog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

// At 600 by 400 the text area is 560 by 334 and ends at y 348, 12 pixels above the button at (500,
// 360). The clamp to 0 keeps a very small window from giving the text area a negative size.
void windReconciliationLog::layoutControls()
{
    // The text follows every edge; the button keeps to the bottom right corner.
    mTextOutput->setGeometry(20, 14, std::max(0, width() - 40), std::max(0, height() - 66));
    mPushSave->setGeometry(width() - 100, height() - 40, 80, 20);
}
