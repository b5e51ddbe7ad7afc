/*
 * Builds the window in its constructor and turns button clicks into calls on the current
 * diagnostics host. Each click runs through EventGuard::Run into a public action method, and the
 * host is looked up afresh by openShow, so no host pointer is kept between clicks. GetCueList is
 * the one longer path: database rows become commands in the host's queue. Geometry is computed by
 * hand in layoutControls, which resizeEvent calls again.
 */
#include "common/webserver/dlogWebServer.h"

#include "platform/desktop/WindowFrame.h"
#include "common/webserver/CIPCCommand.h"
#include "common/diagnostics/IDiagnosticsHost.h"
#include "platform/runtime/EventGuard.h"

#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

namespace {

IDiagnosticsHost* openShow()
{
    IDiagnosticsHost* host = IDiagnosticsHost::Current();
    return host && host->HasDocument() ? host : nullptr;
}

// Without focus or auto-default a button leaves the keyboard to the text area, and Enter presses
// none of them.
QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

dlogWebServer::dlogWebServer(QWidget* parent)
    : QWidget(parent), mText(new QTextEdit(this)), mGetXML(button(this, "BevelButton1", QStringLiteral("Get XML"))),
      mLaunch(button(this, "bevlLaunch", QStringLiteral("Launch"))), mKill(button(this, "bevlKill", QStringLiteral("Kill")))
{
    setObjectName(QStringLiteral("dlogWebServer"));
    // Closing deletes the object, so it has to be made with new, and a plain pointer to it is
    // dangling afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Web Server"));
    WindowFrame::Apply(this, WindowFrame::Kind::Floating, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    mText->setObjectName(QStringLiteral("TextArea1"));
    mText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mText->setTabChangesFocus(true);
    connect(mGetXML, &QPushButton::clicked, this,
            [this] { EventGuard::Run(QStringLiteral("dlogWebServer.BevelButton1_Action"), [this] { BevelButton1_Action(); }); });
    connect(mLaunch, &QPushButton::clicked, this,
            [this] { EventGuard::Run(QStringLiteral("dlogWebServer.bevlLaunch_Action"), [this] { bevlLaunch_Action(); }); });
    connect(mKill, &QPushButton::clicked, this,
            [this] { EventGuard::Run(QStringLiteral("dlogWebServer.bevlKill_Action"), [this] { bevlKill_Action(); }); });
    WindowFrame::Resizable(this, QSize(600, 400));
    WindowFrame::PlaceStaggered(this);
    layoutControls();
    show();
}

void dlogWebServer::BevelButton1_Action() { GetCueList(QStringLiteral("Seq 1 <MAIN> ")); }

void dlogWebServer::bevlLaunch_Action()
{
    if (IDiagnosticsHost* host = openShow())
        host->LaunchWebServer();
}

void dlogWebServer::bevlKill_Action()
{
    if (IDiagnosticsHost* host = openShow())
        host->KillWebServer();
}

void dlogWebServer::GetCueList(const QString& sequenceID)
{
    if (sequenceID.isEmpty())
        return;
    IDiagnosticsHost* host = openShow();
    const auto db = host ? host->Database(QStringLiteral("showDB")) : nullptr;
    if (!db)
        return;
    // Plain text equality: letter case and trailing spaces count.
    const IDiagnosticsDatabase::Result rows
        = db->Select(QStringLiteral("SELECT UUID FROM CueList WHERE SequenceID = ?"), {sequenceID});
    // A failed query and a sequence without cues end alike, with nothing queued.
    if (!rows.ok || rows.rows.empty())
        return;
    for (const QStringList& row : rows.rows)
        host->AddIPCCommandToQueue(std::make_shared<CIPCCommand>(QStringLiteral("rpQL"), host->CueListRecordXML(row.value(0))));
}

void dlogWebServer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void dlogWebServer::layoutControls()
{
    // The text area grows with the window; the buttons keep to the bottom
    // corners they stand in.
    const int w = width();
    const int h = height();
    // At 600 by 400 the text area is 560 by 332 and ends at 346, the buttons start at 358, and
    // Kill ends at 580, 20 from the right edge. The clamp at 0 prevents a negative size in a very
    // small window.
    mText->setGeometry(20, 14, std::max(0, w - 40), std::max(0, h - 68));
    mGetXML->setGeometry(20, h - 42, 60, 22);
    mLaunch->setGeometry(w - 152, h - 42, 60, 22);
    mKill->setGeometry(w - 80, h - 42, 60, 22);
}
