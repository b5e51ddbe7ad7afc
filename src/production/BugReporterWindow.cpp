// The report window's frame, controls and behaviour between its opening and
// the moment the user sends, saves or cancels.

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/FocusOrder.h"
#include "platform/desktop/WindowFrame.h"
#include "production/BugReporter.h"

#include "platform/desktop/KeyboardState.h"
#include "platform/graphics/AppFonts.h"
#include "platform/runtime/EventGuard.h"
#include "platform/desktop/SystemInfo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

namespace {

// Every rectangle in _CreateControls0 is drawn for a window of this size, and placeControls
// measures growth against it, so these numbers and the rectangles must change together.
constexpr int kDesignWidth = 600;
constexpr int kDesignHeight = 500;

// The description field of a feature request, grown over the hidden steps.
constexpr int kDescriptionHeightWithoutSteps = 269;

} // namespace

// Builds in a fixed order: frame, then controls, then the opening handlers that fill them. The
// handlers and DialogKeys::Set use pointers that CreateControls assigns, so neither can move above
// it. Event_Open comes last and starts the automatic send countdown once the presets are in.
BugReporter::BugReporter(QWidget* parent) : QDialog(parent), mSettings(DefaultSettings())
{
    Layout();
    CreateControls();
    // There is no default button: Return presses nothing, Escape Cancel.
    DialogKeys::Set(this, nullptr, mCancelButton);
    // The controls open before the window, as the framework opens them.
    iDescription_Open();
    iSteps_Open();
    iName_Open(mName);
    iCompany_Open(mCompany);
    iEmail_Open(mEmail);
    iComputer_Open(mComputer);
    iProduct_Open(mProduct);
    Tab_Open();
    Event_Open();
}

// Destroying the window without going through closeWindow still ends a running upload.
BugReporter::~BugReporter() { abortUpload(); }

void BugReporter::Layout()
{
    setObjectName(QStringLiteral("BugReporter"));
    setWindowTitle(kBugReporterTitle());
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(kDesignWidth, kDesignHeight), QSize(kDesignWidth, kDesignHeight));
    setSizeGripEnabled(true);
}

void BugReporter::CreateControls() { _CreateControls0(); }

// Registers a control for placeControls: the rectangle is kept in window coordinates with the
// edges it is anchored to. The geometry set here is provisional for a control on a tab page, as Qt
// reads it relative to the page, and placeControls corrects it.
template <class W>
W* BugReporter::place(W* widget, const char* name, QRect rect, unsigned anchors)
{
    widget->setObjectName(QString::fromLatin1(name));
    mPlacements.append(Placement{widget, rect, anchors});
    widget->setGeometry(rect);
    return widget;
}

void BugReporter::_CreateControls0()
{
    auto label = [this](QWidget* in, const char* name, const QString& text, QRect rect, unsigned anchors) {
        auto* l = place(new QLabel(text, in), name, rect, anchors);
        l->setAutoFillBackground(true);
        return l;
    };
    auto textArea = [this](QWidget* in, const char* name, QRect rect, unsigned anchors) {
        auto* t = place(new QPlainTextEdit(in), name, rect, anchors);
        // Tab moves on to the next field instead of typing a tab character, so the keyboard can
        // leave the area.
        t->setTabChangesFocus(true);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Background and text colour are fixed as a pair; with only the background set, a dark
        // desktop theme could leave light text on white.
        QPalette colours = t->palette();
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, Qt::black);
        t->setPalette(colours);
        return t;
    };
    auto textField = [this](QWidget* in, const char* name, QRect rect) {
        auto* f = place(new QLineEdit(in), name, rect, L | T | R);
        QPalette colours = f->palette();
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, Qt::black);
        f->setPalette(colours);
        return f;
    };
    auto button = [this](const char* name, const QString& caption, QRect rect) {
        return place(new QPushButton(caption, this), name, rect, R | B);
    };

    mStatus = label(this, "Status", QString(), QRect(20, 460, 346, 20), L | B);
    QFont small = AppFonts::SystemFont();
    small.setPointSize(AppFonts::kSystemPointSize - 1);
    mStatus->setFont(small);
    mStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mSendButton = button("SendButton", kSend(), QRect(485, 460, 95, 20));
    mCancelButton = button("CancelButton", kCancel(), QRect(378, 460, 95, 20));

    mTimer1 = new QTimer(this);
    mTimer1->setObjectName(QStringLiteral("Timer1"));
    mTimer1->setInterval(mSettings.captionRefreshMs);
    mSock = new QNetworkAccessManager(this);
    mSock->setObjectName(QStringLiteral("sock"));
    mAutoSendTimer = new QTimer(this);
    mAutoSendTimer->setObjectName(QStringLiteral("AutoSendTimer"));
    mAutoSendTimer->setInterval(1000);
    mAutoSendTimer->setSingleShot(true);

    mTab = place(new QTabWidget(this), "Tab", QRect(20, 14, 560, 434), L | T | R | B);
    // Both pages are made without a parent and pass to the tab panel in addTab. Their order
    // matters, because Tab_Open addresses them as 0 and 1.
    auto* description = new QWidget;
    description->setObjectName(QStringLiteral("TabPage0"));
    auto* details = new QWidget;
    details->setObjectName(QStringLiteral("TabPage1"));
    mTab->addTab(description, QStringLiteral("Description"));
    mTab->addTab(details, QStringLiteral("Your Details"));
    mTab->setCurrentIndex(0);

    // Extra window height on this page goes to the description, which is tied to top and bottom,
    // while the steps and their label are tied to the bottom only. In a window 600 high it grows
    // from 136 to 236 and ends at 370, and the label moves from 282 to 382, so the gap of 12
    // stays.
    mDescription = textArea(description, "iDescription", QRect(40, 134, 520, 136), L | T | R | B);
    mStaticText4 = label(description, "StaticText4", kDescription(), QRect(40, 102, 520, 20), L | T | R);
    mStepLabel = label(description, "StepLabel", kReproduce(), QRect(40, 282, 520, 20), L | R | B);
    mSteps = textArea(description, "iSteps", QRect(40, 314, 520, 117), L | R | B);
    mReason = label(description, "Reason", QStringLiteral("Reason..."), QRect(40, 55, 520, 35), L | T | R);
    mReason->setWordWrap(true);
    mReason->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    mName = textField(details, "iName", QRect(187, 55, 373, 22));
    mLabelName = label(details, "LabelName", kNameLabel(), QRect(40, 57, 135, 20), L | T);
    mCompany = textField(details, "iCompany", QRect(187, 89, 373, 22));
    mLabelCompany = label(details, "LabelCompany", kCompanyLabel(), QRect(40, 90, 135, 20), L | T);
    mEmail = textField(details, "iEmail", QRect(187, 122, 373, 22));
    mLabelEmail = label(details, "LabelEmail", kEmailLabel(), QRect(40, 123, 135, 20), L | T);
    mComputer = textField(details, "iComputer", QRect(187, 155, 373, 22));
    mLabelComputer = label(details, "LabelComputer", kComputer(), QRect(40, 156, 135, 20), L | T);
    mProduct = textField(details, "iProduct", QRect(187, 188, 373, 22));
    mLabelProduct = label(details, "LabelProduct", kProduct(), QRect(40, 189, 135, 20), L | T);
    mClassification = place(new QComboBox(details), "iClassification", QRect(187, 221, 373, 20), L | T | R);
    mLabelClassification = label(details, "LabelClassification", kClassification(), QRect(40, 222, 135, 20), L | T);
    mLabelComment = label(details, "LabelComment", QStringLiteral("Comments:"), QRect(40, 255, 135, 20), L | T);
    mComment = textArea(details, "iComment", QRect(187, 254, 373, 177), L | T | R | B);

    // The focus runs Cancel, Send, the tab panel, then the page's fields.
    FocusOrder::Set({mCancelButton, mSendButton, mTab, mDescription, mSteps, mName, mCompany, mEmail, mComputer, mProduct,
                     mClassification, mComment});

    connect(mSendButton, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("BugReporter.SendButton_Action"), [this] { SendButton_Action(); }));
    connect(mCancelButton, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("BugReporter.CancelButton_Action"), [this] { CancelButton_Action(); }));
    connect(mTimer1, &QTimer::timeout, this,
            EventGuard::Guarded(QStringLiteral("BugReporter.Timer1_Action"), [this] { Timer1_Action(); }));
    connect(mAutoSendTimer, &QTimer::timeout, this,
            EventGuard::Guarded(QStringLiteral("BugReporter.AutoSendTimer_Action"), [this] { AutoSendTimer_Action(); }));
    // Connected only after the pages are added, because adding the first page changes the current
    // index and would run this handler during building. The controls are placed again because
    // placeControls measures the origin of the page now showing.
    connect(mTab, &QTabWidget::currentChanged, this, EventGuard::Guarded(QStringLiteral("BugReporter.Tab_Change"), [this] {
                Tab_Change();
                placeControls();
            }));
    connect(mDescription, &QPlainTextEdit::textChanged, this,
            EventGuard::Guarded(QStringLiteral("BugReporter.iDescription_TextChange"), [this] { iDescription_TextChange(); }));
    connect(mSteps, &QPlainTextEdit::textChanged, this,
            EventGuard::Guarded(QStringLiteral("BugReporter.iSteps_TextChange"), [this] { iSteps_TextChange(); }));
    mTimer1->start();
}

// Works from the stored design rectangles each time, not from the current geometry, so repeated
// resizing adds up no drift. It uses mTab, so it may run only once CreateControls is done.
void BugReporter::placeControls()
{
    const int dx = width() - kDesignWidth;
    const int dy = height() - kDesignHeight;
    // The layout gives page controls in window coordinates; the pages share one place.
    const QWidget* page = mTab->currentWidget();
    // The origin can be read before the loop resizes the tab panel, because the panel's anchors
    // keep its top left corner at (20, 14) at any window size.
    const QPoint pageOrigin = page ? page->mapTo(this, QPoint(0, 0)) : QPoint(0, 0);
    for (const Placement& p : std::as_const(mPlacements)) {
        QRect r = p.rect;
        // Anchors on both sides stretch the control, the right one alone shifts it, and otherwise
        // it stays. At a window width of 700, dx is 100: the Send button moves from x 485 to 585
        // and keeps its margin of 20 to the right edge.
        if ((p.anchors & L) && (p.anchors & R))
            r.setWidth(r.width() + dx);
        else if (p.anchors & R)
            r.translate(dx, 0);
        if ((p.anchors & T) && (p.anchors & B))
            r.setHeight(r.height() + dy);
        else if (p.anchors & B)
            r.translate(0, dy);
        // Children of the window use its coordinates as they are; children of a page need the
        // page's origin taken off. With a page starting at (22, 44), a design position of (40,
        // 134) becomes (18, 90) inside it.
        const QPoint origin = p.widget->parentWidget() == this ? QPoint(0, 0) : pageOrigin;
        p.widget->setGeometry(r.translated(-origin));
    }
}

void BugReporter::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The tab panel places its pages only once it is shown.
    placeControls();
}

void BugReporter::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeControls();
}

// Qt calls this for Escape and for the window's close box, so both take the same path as the
// Cancel button instead of closing the dialog directly.
void BugReporter::reject() { CancelButton_Action(); }

// Ends the upload first, then closes through QDialog::done, which does not come back through
// reject, so CancelButton_Action is not run again. The result is Rejected whatever led here.
void BugReporter::closeWindow()
{
    abortUpload();
    QDialog::done(QDialog::Rejected);
}

// ===================================================================
// Opening
// ===================================================================

void BugReporter::Event_Open()
{
    // The period before the start: the countdown runs the full minute, not
    // the layout's second.
    mAutoSendTimer->setInterval(mSettings.autoSendPeriodMs);
    // Event_Open is called from the constructor, so the period counts from building the window,
    // not from showing it.
    mAutoSendTimer->start();
    FixLinuxButtons(this);
}

void BugReporter::FixLinuxButtons(QWidget* window) { (void)window; }

void BugReporter::Tab_Open()
{
    mTab->setTabText(0, kTabPanelDescription());
    mTab->setTabText(1, kTabPanelYourDetails());
}

void BugReporter::Tab_Change()
{
    // Any activity stops the automatic send for good: nothing starts it again.
    mAutoSendTimer->stop();
}

namespace {

// A name the system cannot give leaves its field empty: the report goes on.
QString systemName(QString (SystemInfo::*name)() const)
{
    // Fetching the instance is inside the try as well, so a failure there counts like a failure of
    // the getter.
    try {
        return (SystemInfo::instance().*name)();
    } catch (...) {
        return QString();
    }
}

} // namespace

void BugReporter::iName_Open(QLineEdit* field) { field->setText(systemName(&SystemInfo::UserName)); }

void BugReporter::iCompany_Open(QLineEdit* field)
{
    field->setText(CompanyName());
    field->setReadOnly(CompanyNameReadOnly());
}

void BugReporter::iEmail_Open(QLineEdit* field)
{
    // The e-mail preset is a convenience: a failure here never stops a report.
    try {
        // If the address throws, the field stays empty and editable; if only the second call
        // throws, the address stays and can be edited.
        field->setText(EmailAddress());
        field->setReadOnly(EmailAddressReadonly());
    } catch (...) {
    }
}

void BugReporter::iComputer_Open(QLineEdit* field) { field->setText(systemName(&SystemInfo::ComputerName)); }

void BugReporter::iProduct_Open(QLineEdit* field)
{
    if (const std::optional<ApplicationFacts> app = application())
        field->setText(app->longVersion);
}

// ===================================================================
// Configuration
// ===================================================================

void BugReporter::SetClassificationBugReport()
{
    // The blank first row is a choice of its own, distinct from kClassificationNotSet below it,
    // and is the one selected at the end. Rows are appended, so a second call would list them
    // twice.
    const QStringList rows = {QString(),
                              kClassificationNotSet(),
                              kClassificationCrash(),
                              kClassificationApplicationFreezed(),
                              kClassificationDataLoss(),
                              kClassificationSecurityProblem(),
                              kClassificationPerformance(),
                              kClassificationUserInterface(),
                              kClassificationUsability(),
                              kClassificationBug(),
                              kClassificationImportantBug()};
    mClassification->addItems(rows);
    mClassification->setCurrentIndex(0);
}

void BugReporter::SetClassificationFeatureRequest()
{
    // A combo box would choose the first row that arrives in an empty list; this
    // list keeps the selection it had, none on a new window.
    const int kept = mClassification->currentIndex();
    mClassification->addItems({QString(), kClassificationWish(), kClassificationFeatureRequest(), kClassificationFeatureOrder()});
    // On a new window kept is -1, so this undoes the jump to row 0 and leaves no row selected,
    // which differs from selecting the blank one.
    mClassification->setCurrentIndex(kept);
}

void BugReporter::DisableSteps()
{
    mStepLabel->setVisible(false);
    mSteps->setVisible(false);
    // Changing the text emits textChanged just as typing does, so iSteps_TextChange runs here too.
    mSteps->setPlainText(QStringLiteral("n/a"));
    // The stored rectangle is changed rather than the widget, since placeControls would overwrite
    // a geometry set directly. In a window 500 high the description now runs from 134 to 403; in
    // one 600 high its height is 369.
    for (Placement& p : mPlacements)
        if (p.widget == mDescription)
            p.rect.setHeight(kDescriptionHeightWithoutSteps);
    placeControls();
}

bool BugReporter::altKeyDown(bool atPress) const
{
    // A function in the settings overrides the keyboard and answers for both values of atPress.
    if (mSettings.altKeyDown)
        return mSettings.altKeyDown();
    return atPress ? KeyboardState::IsAltDown() : KeyboardState::Live().testFlag(Qt::AltModifier);
}
