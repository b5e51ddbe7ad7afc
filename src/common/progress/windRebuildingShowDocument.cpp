/*
 * Keeps the single notice that goes up before a long rebuild on the main thread and comes down
 * when the caller closes it. ShowPainted leads through ImplicitInstance to the shared pointer in
 * openInstance; CloseInstance leads through closeEvent, which empties that pointer again. A caller
 * puts its work between those two calls.
 */
#include "common/progress/windRebuildingShowDocument.h"

#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace {

QPointer<windRebuildingShowDocument>& openInstance()
{
    static QPointer<windRebuildingShowDocument> window;
    return window;
}

} // namespace

windRebuildingShowDocument::windRebuildingShowDocument()
    : QDialog(nullptr),
      mStaticText1(new QLabel(
          QStringLiteral("Rebuilding Show Document") + fw::EndOfLine() + QStringLiteral("This may take a few moments."), this))
{
    setObjectName(QStringLiteral("windRebuildingShowDocument"));
    setWindowTitle(QStringLiteral("Deleting Data"));
    WindowFrame::Apply(this, WindowFrame::Kind::Modal, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    setAttribute(Qt::WA_DeleteOnClose);
    WindowFrame::Resizable(this, QSize(239, 64));
    mStaticText1->setObjectName(QStringLiteral("StaticText1"));
    // The margins match on opposite sides: 20 + 199 + 20 fills the width of 239, and 14 + 36 + 14
    // the height of 64.
    mStaticText1->setGeometry(20, 14, 199, 36);
    mStaticText1->setAlignment(Qt::AlignCenter);
    mStaticText1->setWordWrap(true);
}

windRebuildingShowDocument* windRebuildingShowDocument::ImplicitInstance()
{
    QPointer<windRebuildingShowDocument>& window = openInstance();
    if (!window) {
        // Stored before it is shown, so a call made while it is appearing finds this notice.
        window = new windRebuildingShowDocument();
        DialogOwner::StandOver(window);
        window->show();
    }
    return window;
}

windRebuildingShowDocument* windRebuildingShowDocument::OpenInstance() { return openInstance(); }

windRebuildingShowDocument* windRebuildingShowDocument::ShowPainted()
{
    windRebuildingShowDocument* window = ImplicitInstance();
    WindowFrame::ShowPainted(window);
    return window;
}

void windRebuildingShowDocument::CloseInstance()
{
    if (windRebuildingShowDocument* window = openInstance())
        window->close();
}

void windRebuildingShowDocument::closeEvent(QCloseEvent* event)
{
    // The base class runs first, because it may refuse the close; the test below reads its
    // verdict.
    QDialog::closeEvent(event);
    // Closed is gone at once, though the object itself goes a turn later.
    if (event->isAccepted() && openInstance() == this)
        openInstance().clear();
}
