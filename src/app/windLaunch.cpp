/*
 * Builds the start window from hand-placed widgets, fills it from the App singleton and the stored
 * preferences, and passes each button press on to App. The constructor creates and wires
 * everything and ends in Event_Open, whose UpdateControls writes the version line, the recent
 * show's name and the state of the buttons. Nothing appears until DisplayLaunchDialog is called.
 * New, load and load recent close the window before App takes over, and closing also deletes it,
 * so a caller must not keep using its pointer afterwards.
 */
#include "app/windLaunch.h"

#include "app/App.h"
#include "common/preferences/modPreferences.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/files/AppResources.h"
#include "platform/runtime/EventGuard.h"
#include "platform/files/FolderItem.h"
#include "platform/prompts/Prompts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// The parent owns the label and deletes it with itself, so the members that keep these pointers
// never delete them. The object name lets Qt's findChild reach a widget that has no member.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& r,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    l->setAlignment(align);
    return l;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QRect& r)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    return b;
}

void separator(QWidget* parent, const char* name, const QRect& r)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(r);
}

} // namespace

QString windLaunch::RightsNotice() { return QStringLiteral("Copyright \u00a9 Kelm. All rights reserved."); }

windLaunch::windLaunch() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("windLaunch"));
    // Qt deletes the object itself after a close, so the window has to be created with new and not
    // on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Splash"));
    WindowFrame::Apply(this, WindowFrame::Kind::PlainBox, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(733, 288));

    mCanvas1 = makeLabel(this, "Canvas1", QString(), QRect(20, 14, 400, 210), Qt::AlignCenter);
    mCanvas1->setFocusPolicy(Qt::NoFocus);
    const QImage logo = AppResources::Picture(QStringLiteral("SplashLogo.png"), false);
    // Without a picture the label just stays empty. The scaling keeps the proportions inside 400 x
    // 210: an 800 x 210 picture becomes 400 x 105 and is centred by the label's alignment.
    if (!logo.isNull())
        mCanvas1->setPixmap(QPixmap::fromImage(logo.scaled(400, 210, Qt::KeepAspectRatio, Qt::SmoothTransformation)));

    // 130 x 54 rather than 110 x 50, keeping the right edge: bold 36 point
    // Liberation Sans needs 128 x 54 for "BETA".
    mLablBeta = makeLabel(mCanvas1, "lablBeta", QStringLiteral("BETA"), QRect(268, 121, 130, 54), Qt::AlignCenter);
    // The label is a child of the logo label, so its position counts from the logo's corner: 268,
    // 121 there is 288, 135 in the window. That also keeps it in front of the picture.
    QFont beta = mLablBeta->font();
    beta.setBold(true);
    beta.setPointSize(36);
    mLablBeta->setFont(beta);
    QPalette red = mLablBeta->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    mLablBeta->setPalette(red);
    // Hidden until UpdateControls finds a StageCode that calls for it.
    mLablBeta->hide();

    separator(this, "Separator1", QRect(432, 80, 281, 1));
    mPushNew = makeButton(this, "pushNew", QStringLiteral("New Show"), QRect(468, 93, 90, 20));
    mPushLoad = makeButton(this, "pushLoad", QStringLiteral("Load Show"), QRect(585, 93, 90, 20));
    separator(this, "Separator2", QRect(432, 125, 281, 1));
    mPushLoadRecent = makeButton(this, "pushLoadRecent", QStringLiteral("Load Recent"), QRect(522, 140, 100, 20));
    // Starts disabled, because UpdateControls only ever enables it, once a recent show is known.
    mPushLoadRecent->setEnabled(false);

    mTextVersion = makeLabel(this, "textVersion", QStringLiteral("version"), QRect(20, 228, 400, 16), Qt::AlignCenter);
    QFont helvetica = mTextVersion->font();
    helvetica.setFamily(QStringLiteral("Helvetica"));
    mTextVersion->setFont(helvetica);

    makeLabel(this, "StaticText2", QStringLiteral("Recent :"), QRect(432, 172, 74, 20), Qt::AlignRight | Qt::AlignVCenter);
    mTextRecentFile
        = makeLabel(this, "textRecentFile", QStringLiteral("Untitled"), QRect(518, 172, 195, 52), Qt::AlignLeft | Qt::AlignTop);
    mTextRecentFile->setWordWrap(true);

    mBevlExit = makeButton(this, "bevlExit", QStringLiteral("Exit"), QRect(633, 246, 80, 22));

    mTextCopyright1 = makeLabel(this, "textCopyright1", RightsNotice(), QRect(20, 254, 400, 14), Qt::AlignCenter);
    // Copied from the version line's font, so the family carries over and only the size differs.
    QFont small = helvetica;
    small.setPointSize(9);
    mTextCopyright1->setFont(small);

    // Each call links one pair, so the three together give the order New, Load, Load Recent, Exit.
    setTabOrder(mPushNew, mPushLoad);
    setTabOrder(mPushLoad, mPushLoadRecent);
    setTabOrder(mPushLoadRecent, mBevlExit);
    // Enter presses Load Recent once there is a recent show; nothing is the
    // cancel button.
    DialogKeys::Set(this, mPushLoadRecent, nullptr);

    // Passing `this` as the context ends the connection with the window, so the lambda never runs
    // on a deleted object.
    connect(mPushNew, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("windLaunch.pushNew_Action"), [this] { pushNew_Action(); }));
    connect(mPushLoad, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("windLaunch.pushLoad_Action"), [this] { pushLoad_Action(); }));
    connect(mPushLoadRecent, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("windLaunch.pushLoadRecent_Action"), [this] { pushLoadRecent_Action(); }));
    connect(mBevlExit, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("windLaunch.bevlExit_Action"), [this] { bevlExit_Action(); }));

    // Has to come after all the widgets exist, since UpdateControls writes to them without testing
    // for null.
    Event_Open();
}

void windLaunch::Event_Open() { UpdateControls(); }

void windLaunch::UpdateControls()
{
    const App& app = App::instance();
    // With Version "1.2" and NonReleaseVersion 7 this reads "1.2 Build : 7", with the platform
    // text joined on directly.
    mTextVersion->setText(app.Version + QStringLiteral(" Build : ") + QString::number(app.NonReleaseVersion)
                          + App::PlatformText());
    if (!modPreferences::pRecentShowFile.isEmpty()) {
        mTextRecentFile->setText(FolderItem(modPreferences::pRecentShowFile).Name());
        mPushLoadRecent->setEnabled(true);
    } else {
        mTextRecentFile->setText(QStringLiteral("No recent files."));
    }
    mPushNew->setEnabled(true);
    // A StageCode of 2 shows the label, while 3 leaves it as the constructor did, hidden.
    if (app.StageCode < 3)
        mLablBeta->show();
    update();
}

void windLaunch::DisplayLaunchDialog()
{
    mBevlExit->setVisible(true);
    // The window must be visible before it can be activated, so show comes first.
    show();
    raise();
    activateWindow();
}

// Each action closes the window first; it stays closed whatever the action
// then does.
void windLaunch::pushNew_Action()
{
    // With delete-on-close Qt only schedules the deletion here, so this method can still finish.
    // The code after it uses no member of the window.
    close();
    App::instance().CreateNewDocument();
}

void windLaunch::pushLoad_Action()
{
    close();
    App::instance().OpenFile();
}

void windLaunch::pushLoadRecent_Action()
{
    // Copied once, so the check and the opening use the same path even if the preference changes
    // in between.
    const QString recent = modPreferences::pRecentShowFile;
    // Tested before the close: when the file is gone the user gets the message and keeps this
    // window, with the other ways on still available.
    if (recent.isEmpty() || !FolderItem(recent).Exists()) {
        Prompts::instance().MsgBox(QStringLiteral("Recent file could be not found."));
        return;
    }
    close();
    App::instance().DoOpenDocument(FolderItem(recent), false);
}

void windLaunch::bevlExit_Action() { App::instance().Quit(); }
