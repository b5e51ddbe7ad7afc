/*
 * Shows a log text that belongs to the current document, and keeps just the text last shown to
 * tell whether it changed. LogText writes to the document without touching the text area;
 * DisplayLog fetches the log and shows it if it is new. Clear asks first, then empties the
 * document's log, marks the show changed and calls DisplayLog itself.
 */
#include "presets/consoleviews/cntImportLog.h"

#include "commands/IDocumentWindow.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/TextViewPlace.h"
#include "presets/consoleviews/IConsoleViewsDocument.h"
#include "platform/widgets/ViewAnchors.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QSize kDesignSize(470, 547);

// Compares buffers, not characters, so the cost does not grow with the log. Equal texts in
// separate buffers count as different, which only causes another display.
bool sameText(const QString& a, const QString& b) { return a.size() == b.size() && a.constData() == b.constData(); }

} // namespace

cntImportLog::cntImportLog(QWidget* parent)
    : QWidget(parent), mEditLog(new QPlainTextEdit(this)), mBevlClear(new QPushButton(QStringLiteral("Clear"), this)),
      mAnchors(new ViewAnchors(this))
{
    setObjectName(QStringLiteral("cntImportLog"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kDesignSize);
    mEditLog->setObjectName(QStringLiteral("editLog"));
    mEditLog->setGeometry(20, 20, 430, 473);
    mEditLog->setReadOnly(true);
    // Lets Tab leave the text area, so the tab order set below reaches the Clear button.
    mEditLog->setTabChangesFocus(true);
    mEditLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    mBevlClear->setObjectName(QStringLiteral("bevlClear"));
    mBevlClear->setGeometry(20, 505, 60, 22);
    mBevlClear->setAutoDefault(false);
    mAnchors->Hold(mEditLog, ViewAnchors::kAll, kDesignSize);
    // Held at the left and bottom, the button keeps its margins of 20: 547 - 505 - 22 = 20 below
    // it, and 20 to its left.
    mAnchors->Hold(mBevlClear, ViewAnchors::kLeft | ViewAnchors::kBottom, kDesignSize);
    setTabOrder(mEditLog, mBevlClear);
    connect(mBevlClear, &QPushButton::clicked, this, [this] { bevlClear_Action(); });
}

void cntImportLog::LogText(const QString& text, bool isError)
{
    if (IConsoleViewsDocument* doc = IConsoleViewsDocument::Current())
        doc->LogImportText(text, isError);
}

void cntImportLog::DisplayLog()
{
    IConsoleViewsDocument* doc = IConsoleViewsDocument::Current();
    if (!doc)
        return;
    const QString log = doc->ImportLogText();
    if (sameText(log, mShownLog))
        return;
    TextViewPlace::ShowLog(mEditLog, log, mShownLog);
}

void cntImportLog::bevlClear_Action()
{
    IConsoleViewsDocument* doc = IConsoleViewsDocument::Current();
    if (!doc)
        return;
    Prompts::Dialog dialog;
    dialog.icon = Prompts::Icon::Caution;
    dialog.message = QStringLiteral("Are you sure you wish to clear the import log ?");
    dialog.explanation = QStringLiteral("You will not be able to undo this action.");
    dialog.actionCaption = QStringLiteral("OK");
    dialog.cancelVisible = true;
    // Any answer other than the action button leaves the log as it is.
    if (Prompts::instance().ShowDialog(dialog) != Prompts::Button::Action)
        return;
    doc->SetImportLogText(QString());
    // Marked changed, so the working copy's old log is not brought back at the next open.
    if (IDocumentWindow* window = IDocumentWindow::Current())
        window->MakeShowDocumentDirty();
    // Emptying the document's log does not change the text area, so it is refreshed here.
    DisplayLog();
}
