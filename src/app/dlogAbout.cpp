/*
 * Builds the About box at fixed coordinates and fills it from the application object.
 * ImplicitInstance makes the box on demand and centres it, the constructor lays out the widgets
 * and ends by calling Event_Open for the version texts. The two link labels are plain labels:
 * eventFilter gives them a hand cursor and passes presses to the MouseDown methods, which close
 * the box once the link has opened.
 */
#include "app/dlogAbout.h"

#include "app/App.h"
#include "platform/files/AppResources.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/SystemLinks.h"
#include "platform/desktop/WindowFrame.h"

#include <QGuiApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QUrl>

namespace {

// The guarded pointer turns null by itself when the closed dialog is deleted, which is how
// ImplicitInstance knows that it must build a new one.
QPointer<dlogAbout>& implicitInstance()
{
    static QPointer<dlogAbout> instance;
    return instance;
}

// The picture is loaded on the first call and kept for the rest of the run, so reopening the box
// does not load it again.
const QImage& splashLogo()
{
    static const QImage logo = AppResources::Picture(QStringLiteral("SplashLogo.png"), false);
    return logo;
}

// With points left at 0 the label keeps the font it would have anyway; only a positive value sets
// a size. The object name is set from the same call, so the widget can be found by name.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& r, int points = 0,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    l->setAlignment(align);
    if (points > 0) {
        QFont f = l->font();
        f.setPointSize(points);
        l->setFont(f);
    }
    return l;
}

// This gives only the look of a link. The label reacts to the mouse because the constructor
// installs the dialog as its event filter; a new link needs that step and a branch in eventFilter
// as well.
QLabel* link(QWidget* parent, const char* name, const QString& text, const QRect& r)
{
    QLabel* l = label(parent, name, text, r);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setAttribute(Qt::WA_Hover);
    return l;
}

} // namespace

// Lines are joined with CR LF, and the constructor turns these into plain line feeds for the text
// area. Each empty entry yields a blank line between paragraphs.
QString dlogAbout::CreditsText()
{
    const QString eol = QStringLiteral("\r\n");
    QStringList lines;
    lines << QStringLiteral("Built with Qt - https://www.qt.io");
    lines << QStringLiteral("Orvane uses the following libraries and code\u2026");
    lines << QStringLiteral("    SQLite - https://www.sqlite.org");
    lines << QStringLiteral("    Lua - https://www.lua.org");
    lines << QStringLiteral("    zlib - https://zlib.net");
    lines << QStringLiteral("    libcurl - https://curl.se");
    lines << QStringLiteral("    QtKeychain - https://github.com/frankosterfeld/qtkeychain");
    lines << QStringLiteral("    RtMidi - https://www.music.mcgill.ca/~gary/rtmidi");
    lines << QStringLiteral("User manual by the Orvane team.");
    lines << QString();
    lines << QStringLiteral("This software is based in part on the work of the Independent JPEG Group.");
    lines << QString();
    lines << QStringLiteral("Lua: Copyright \u00a9 1994\u20132022 Lua.org, PUC-Rio.");
    lines << QString();
    lines << QStringLiteral(
        "Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated "
        "documentation files (the \"Software\"), to deal in the Software without restriction, including without "
        "limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the "
        "Software, and to permit persons to whom the Software is furnished to do so, subject to the following "
        "conditions:");
    lines << QString();
    lines << QStringLiteral("The above copyright notice and this permission notice shall be included in all copies or "
                            "substantial portions of the Software.");
    lines << QString();
    lines << QStringLiteral(
        "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT "
        "LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO "
        "EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN "
        "AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE "
        "OR OTHER DEALINGS IN THE SOFTWARE.");
    return lines.join(eol);
}

dlogAbout::dlogAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogAbout"));
    setWindowTitle(QStringLiteral("About"));
    // An ordinary window; its one caller shows it modally.
    WindowFrame::Apply(this, WindowFrame::Kind::Document, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(440, 567));

    // The logo is stretched to this 400 x 207 box whatever the size of the picture. The BETA label
    // is its child, so that label's coordinates count from the logo's corner: 270 + 130 = 400 puts
    // its right edge on the logo's right edge.
    canvAppIcon = label(this, "canvAppIcon", QString(), QRect(20, 14, 400, 207));
    canvAppIcon->setPixmap(QPixmap::fromImage(splashLogo()));
    canvAppIcon->setScaledContents(true);
    // 130 x 54 rather than 110 x 50, keeping the right edge: bold 36 point
    // Liberation Sans needs 128 x 54 for "BETA".
    lablBeta = label(canvAppIcon, "lablBeta", QStringLiteral("BETA"), QRect(270, 120, 130, 54), 36, Qt::AlignCenter);
    {
        QFont f = lablBeta->font();
        f.setBold(true);
        lablBeta->setFont(f);
        QPalette p = lablBeta->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        lablBeta->setPalette(p);
    }
    // Stays hidden until Event_Open, at the end of the constructor, decides by the stage code.
    lablBeta->hide();

    tabpAbout = new QTabWidget(this);
    tabpAbout->setObjectName(QStringLiteral("tabpAbout"));
    tabpAbout->setGeometry(10, 233, 420, 180);
    auto* aboutPage = new QWidget;
    auto* creditsPage = new QWidget;
    tabpAbout->addTab(aboutPage, QStringLiteral("About"));
    tabpAbout->addTab(creditsPage, QStringLiteral("Credits"));
    // Window coordinates of the layout, mapped into the tab pages.
    const QPoint pageOrigin(10 + 2, 233 + 26);
    // Children of a tab page are placed relative to that page, so the origin is subtracted from
    // the window position. For example, (30, 354) less (12, 259) gives (18, 95) on the page, with
    // the size unchanged.
    auto onPage = [&](int l, int t, int w, int h) { return QRect(QPoint(l, t) - pageOrigin, QSize(w, h)); };
    Label2
        = label(aboutPage, "Label2", QStringLiteral("Version :"), onPage(30, 354, 68, 14), 9, Qt::AlignRight | Qt::AlignVCenter);
    textVersion = label(aboutPage, "textVersion", QString(), onPage(114, 354, 282, 14), 9);
    Label3 = label(aboutPage, "Label3", QStringLiteral("Build :"), onPage(30, 380, 68, 14), 9, Qt::AlignRight | Qt::AlignVCenter);
    textBuild = label(aboutPage, "textBuild", QString(), onPage(114, 380, 127, 14), 9);
    Label9 = label(aboutPage, "Label9", QStringLiteral("Qt :"), onPage(243, 380, 30, 14), 9, Qt::AlignRight | Qt::AlignVCenter);
    textFrameworkVersion = label(aboutPage, "textFrameworkVersion", QString(), onPage(285, 380, 138, 14), 9);
    TextArea1 = new QTextEdit(creditsPage);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setGeometry(onPage(15, 271, 408, 135));
    TextArea1->setReadOnly(true);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Set as plain text, so the addresses in the credits are not clickable and nothing in them is
    // read as markup.
    TextArea1->setPlainText(QString(CreditsText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    Label7 = label(this, "Label7", QStringLiteral("Support :"), QRect(48, 425, 60, 20), 0, Qt::AlignRight | Qt::AlignVCenter);
    textSupportMail = link(this, "textSupportMail", SupportMailAddress(), QRect(120, 425, 229, 20));
    Label5 = label(this, "Label5", QStringLiteral("Web :"), QRect(48, 457, 60, 20), 0, Qt::AlignRight | Qt::AlignVCenter);
    textWebLink = link(this, "textWebLink", WebAddressHost(), QRect(120, 457, 229, 20));
    Label4 = label(this, "Label4", QStringLiteral("\u00a9 2024\u20132026 Kelm Lighting Software\nAll rights reserved."),
                   QRect(56, 489, 329, 36), 11, Qt::AlignCenter); // 36 high, not 26: two lines at 11 points
    Label4->setWordWrap(true);

    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(340, 527, 80, 20);
    connect(pushOK, &QPushButton::clicked, this, &dlogAbout::pushOK_Action);
    // Return presses OK; there is no cancel button, so Escape leaves the box open.
    DialogKeys::Set(this, pushOK, nullptr);

    // QLabel has no clicked signal, so the dialog watches both labels' events itself. Without
    // these two calls the links would neither change the cursor nor open.
    textWebLink->installEventFilter(this);
    textSupportMail->installEventFilter(this);
    // Has to come last, since it writes into labels created above.
    Event_Open();
}

// Hands out the one shared box, building it when none exists. The dialog has no parent, and
// delete-on-close is set here rather than in the constructor, so a box constructed directly is not
// deleted by closing it. Ask again after each close instead of keeping the pointer.
dlogAbout* dlogAbout::ImplicitInstance()
{
    if (!implicitInstance()) {
        // Centred on the main screen, whichever window it is opened from.
        implicitInstance() = new dlogAbout(nullptr);
        implicitInstance()->setAttribute(Qt::WA_DeleteOnClose);
        // Subtracting half the box from the screen's centre gives its top left corner. With an
        // available area of 1920 x 1040 at the origin, (959, 519) less (219, 283) is (740, 236).
        // If there is no screen the window system places the box.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            implicitInstance()->move(screen->availableGeometry().center() - implicitInstance()->rect().center());
    }
    return implicitInstance();
}

// Copies the current values into the labels. It runs once per box, from the constructor, so a box
// that is already open does not follow later changes unless this is called again.
void dlogAbout::Event_Open()
{
    const App& app = App::instance();
    textVersion->setText(app.Version);
    textBuild->setText(QString::number(app.NonReleaseVersion) + App::PlatformText());
    // qVersion gives the Qt library loaded at run time, which may differ from the one compiled
    // against.
    textFrameworkVersion->setText(QString::fromLatin1(qVersion()));
    // Stage codes up to 2 show the BETA mark; 3 and above hide it.
    lablBeta->setVisible(app.StageCode < 3);
}

// The box closes only when the link was opened, so after a failure the address stays readable. The
// answer is true either way, which makes eventFilter swallow the press.
bool dlogAbout::textWebLink_MouseDown(int, int)
{
    if (SystemLinks::ShowURL(QUrl(QStringLiteral("http://") + WebAddressHost() + QStringLiteral("/"))))
        close();
    return true;
}

// Works as textWebLink_MouseDown does, with a mailto address that leaves the message to the user's
// mail program.
bool dlogAbout::textSupportMail_MouseDown(int, int)
{
    if (SystemLinks::ShowURL(QUrl(QStringLiteral("mailto:") + SupportMailAddress())))
        close();
    return true;
}

// Sees the events of both link labels before they do. Enter and Leave only adjust the cursor and
// still go on to the base class; a press ends here with the handler's answer.
bool dlogAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == textWebLink || watched == textSupportMail) {
        switch (event->type()) {
        // The cursor is set on the dialog, not on the label; the label shows it because it has no
        // cursor of its own. Leave must therefore put the arrow back, or the hand would remain
        // over the whole box.
        case QEvent::Enter: setCursor(Qt::PointingHandCursor); break;
        case QEvent::Leave: setCursor(Qt::ArrowCursor); break;
        case QEvent::MouseButtonPress:
            // Any mouse button counts as a click. The handlers ignore the position, so zeros are
            // passed.
            return watched == textWebLink ? textWebLink_MouseDown(0, 0) : textSupportMail_MouseDown(0, 0);
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void dlogAbout::pushOK_Action() { close(); }
