#include "platform/prompts/QtPrompts.h"

#include "platform/desktop/DialogOwner.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/QueuedCall.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

QString filterText(const QList<Prompts::FileFilter>& filters)
{
    QStringList parts;
    for (const auto& f : filters)
        parts << QStringLiteral("%1 (%2)").arg(f.name, f.patterns.join(QLatin1Char(' ')));
    return parts.join(QStringLiteral(";;"));
}

// The window a box or chooser stands over when its caller names none: the window the user
// works in, also in the moment after a modal dialog or a file chooser has closed.
QWidget* parentWindow() { return DialogOwner::Current(); }

// The window a box whose caller named `parent` stands over: a window that asks before it is
// on screen (a progress dialog starting its work) has the box stand over the window it
// belongs to, not over the corner where its hidden frame lies.
QWidget* ownerOf(QWidget* parent) { return parent ? DialogOwner::Shown(parent) : parentWindow(); }

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void logFromWorker(const QString& what, const QString& text)
{
    DebugLog::write(QStringLiteral("QtPrompts - ") + what + QStringLiteral(" : ") + text);
}

QString logText(const Prompts::Dialog& d)
{
    return d.explanation.isEmpty() ? d.message : d.message + QLatin1Char(' ') + d.explanation;
}

// The widest a box's text column is made for its explanation, in pixels: a
// longer explanation wraps there. Qt sizes a box by its message and buttons and
// lets the explanation wrap into that, which folds a short question's
// explanation over several narrow lines.
constexpr int kExplanationWidth = 440;

// Widens the box's text column so that the explanation shows on as few lines
// as its length allows. Runs after the icon is set: setting it rebuilds the layout.
void fitExplanation(QMessageBox& box)
{
    auto* explanation = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!explanation || !grid || explanation->text().isEmpty())
        return;
    const int at = grid->indexOf(explanation);
    if (at < 0)
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
    const QFontMetrics metrics(explanation->font());
    int widest = 0;
    for (const QString& line : explanation->text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QMargins margins = explanation->contentsMargins();
    const int width = std::min(widest + margins.left() + margins.right() + 2, kExplanationWidth);
    // In the explanation's own cell, so that no row and no spacing is added.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), row, column, rowSpan, columnSpan);
}

// The least room a box leaves above and below itself on its screen, in pixels: the
// window's frame and title bar stand outside the box's own height.
constexpr int kScreenMargin = 48;

// The fewest lines of text a scroll area shows: an explanation with less room scrolls
// together with its message.
constexpr int kFewestScrolledLines = 4;

// Puts `labels`, the box's text in the grid cells from `row` over `rowSpan` rows, into a
// scroll area in those cells, `height` pixels tall. The labels keep their text, wrapping,
// selection and width: the scroll bar is added beside them.
QScrollArea* scrollInPlace(QMessageBox& box, QGridLayout& grid, const QList<QLabel*>& labels, int row, int rowSpan, int column,
                           int height)
{
    auto* scroll = new QScrollArea(&box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The buttons keep the keyboard, so Return and Escape answer as in any box.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget;
    auto* stack = new QVBoxLayout(page);
    // The text keeps off the scroll bar as it keeps off the box's edge.
    const int gap = std::max(grid.horizontalSpacing(), 0);
    stack->setContentsMargins(0, 0, gap, 0);
    stack->setSpacing(grid.verticalSpacing());
    int width = 0;
    for (QLabel* label : labels) {
        width = std::max(width, label->width());
        grid.removeWidget(label);
        stack->addWidget(label);
    }
    scroll->setWidget(page);
    scroll->setMinimumWidth(width + gap + scroll->verticalScrollBar()->sizeHint().width());
    scroll->setFixedHeight(std::max(height, kFewestScrolledLines * labels.front()->fontMetrics().lineSpacing()));
    grid.addWidget(scroll, row, column, rowSpan, 1);
    // The box is being shown: a widget added now would show only a turn later, and the
    // layout would size the box without it.
    scroll->show();
    for (QLabel* label : labels)
        label->show();
    return scroll;
}

// Keeps a box that Qt made taller than its screen within it: the explanation scrolls
// under its message, or, when the message leaves it too little room, both scroll together.
// A box that fits is left as it is. Answers whether the box was changed.
bool fitToScreen(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* message = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : box.screen();
    if (!grid || !message || !screen || grid->indexOf(message) < 0)
        return false;
    const QRect available = screen->availableGeometry();
    const int tallest = available.height() - 2 * kScreenMargin;
    const int overflow = box.height() - tallest;
    if (overflow <= 0)
        return false;
    // The labels are measured at the box's size, which Qt may have fixed after its layout ran.
    grid->setGeometry(box.rect());
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(message), &row, &column, &rowSpan, &columnSpan);
    auto* explanation = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    if (explanation && (explanation->text().isEmpty() || grid->indexOf(explanation) < 0))
        explanation = nullptr;
    QScrollArea* scroll = nullptr;
    if (!explanation) {
        scroll = scrollInPlace(box, *grid, {message}, row, rowSpan, column, message->height() - overflow);
    } else {
        int below = 0;
        grid->getItemPosition(grid->indexOf(explanation), &below, &column, &rowSpan, &columnSpan);
        const int room = explanation->height() - overflow;
        if (room >= kFewestScrolledLines * explanation->fontMetrics().lineSpacing())
            scroll = scrollInPlace(box, *grid, {explanation}, below, rowSpan, column, room);
        else
            scroll = scrollInPlace(box, *grid, {message, explanation}, row, below + rowSpan - row, column,
                                   explanation->geometry().bottom() - message->geometry().top() + 1 - overflow);
    }
    const int width = std::min(std::max(box.width(), grid->totalMinimumSize().width()), available.width());
    const auto heightAt
        = [&] { return grid->hasHeightForWidth() ? grid->totalHeightForWidth(width) : grid->totalMinimumSize().height(); };
    // Laid out anew, the rows around the text may take a few pixels more than Qt measured.
    if (const int excess = heightAt() - tallest; excess > 0)
        scroll->setFixedHeight(std::max(scroll->maximumHeight() - excess, message->fontMetrics().lineSpacing()));
    box.setFixedSize(width, heightAt());
    return true;
}

// A box text with a word longer than any line of the box (a path or a key of thousands of
// characters): Qt's labels break lines between words only, so such a word ran on past the
// box's right edge with the rest of the text out of reach. This label breaks a word where
// the line ends when it is too long for the line; other lines still break between words.
class WordBreakingLabel : public QLabel {
public:
    using QLabel::QLabel;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const QMargins m = contentsMargins();
        QTextLayout layout;
        return int(std::ceil(layOut(layout, width - m.left() - m.right()))) + m.top() + m.bottom();
    }
    QSize minimumSizeHint() const override
    {
        const int least = 4 * fontMetrics().horizontalAdvance(QLatin1Char('W'));
        return {least, heightForWidth(least)};
    }
    QSize sizeHint() const override { return {width(), heightForWidth(width())}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        QTextLayout layout;
        layOut(layout, contentsRect().width());
        layout.draw(&painter, contentsRect().topLeft());
    }

private:
    // Lays the text out in lines `width` pixels wide; answers the height of the lines.
    qreal layOut(QTextLayout& layout, int width) const
    {
        QString lines = text();
        lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
        layout.setText(lines);
        layout.setFont(font());
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(width, 1));
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        return height;
    }
};

// Puts a word-breaking label in the place of each of the box's texts that has a word wider
// than the box gives it, and sizes the box for the new lines within its screen's width. Qt's
// label stays, hidden, holding the box's text. Answers whether the box was changed.
bool breakOverlongWords(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : box.screen();
    if (!grid || !screen)
        return false;
    // The window's frame stands outside the box's own width.
    const int narrower = std::max(0, box.width() - (screen->availableGeometry().width() - 2 * kScreenMargin));
    bool changed = false;
    for (const QString& name : {QStringLiteral("qt_msgbox_label"), QStringLiteral("qt_msgbox_informativelabel")}) {
        auto* label = box.findChild<QLabel*>(name);
        if (!label || label->text().isEmpty() || grid->indexOf(label) < 0)
            continue;
        const bool rich
            = label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        // Qt's wrapping label is at least as wide as its longest word.
        if (rich || label->minimumSizeHint().width() <= label->width())
            continue;
        auto* breaking = new WordBreakingLabel(label->text(), &box);
        breaking->setTextFormat(Qt::PlainText);
        breaking->setWordWrap(true);
        breaking->setFont(label->font());
        breaking->setAlignment(label->alignment());
        breaking->setContentsMargins(label->contentsMargins());
        breaking->setSizePolicy(label->sizePolicy());
        // Qt sizes the box anew from its layout at every relayout: the label's width holds
        // the box at the width it has now, since the label no longer asks for its longest word.
        breaking->setFixedWidth(std::max(label->width() - narrower, breaking->minimumSizeHint().width()));
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
        grid->removeWidget(label);
        label->hide();
        label->setObjectName(QString());
        breaking->setObjectName(name);
        grid->addWidget(breaking, row, column, rowSpan, columnSpan);
        breaking->show();
        changed = true;
    }
    if (changed) {
        const int width = grid->totalMinimumSize().width();
        box.setFixedSize(width, grid->totalHeightForWidth(width));
    }
    return changed;
}

// A message box that stays within the screen it opens on, its buttons in reach of the
// mouse: Qt sizes a box to its whole text, and a long one (a library upgrade listing a
// hundred database errors) stood taller than the screen with its buttons below the edge.
class ScreenBoundBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        // Sizes the box to its text and places it for that size.
        QMessageBox::showEvent(event);
        const bool broken = breakOverlongWords(*this);
        if ((fitToScreen(*this) || broken) && !event->spontaneous() && !testAttribute(Qt::WA_Moved)) {
            adjustPosition(parentWidget());
            setAttribute(Qt::WA_Moved, false);
        }
    }
};

struct BoxButtons {
    QPushButton* action = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* alternate = nullptr;
};

BoxButtons fillBox(QMessageBox& box, const Prompts::Dialog& d)
{
    if (!d.title.isEmpty())
        box.setWindowTitle(d.title);
    box.setText(d.message);
    box.setInformativeText(d.explanation);
    switch (d.icon) {
    case Prompts::Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Prompts::Icon::Note: box.setIcon(QMessageBox::Information); break;
    case Prompts::Icon::Caution: box.setIcon(QMessageBox::Warning); break;
    case Prompts::Icon::Stop: box.setIcon(QMessageBox::Critical); break;
    case Prompts::Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    BoxButtons b;
    b.action = box.addButton(d.actionCaption, QMessageBox::AcceptRole);
    if (d.cancelVisible)
        b.cancel = box.addButton(d.cancelCaption, QMessageBox::RejectRole);
    if (d.alternateVisible)
        b.alternate = box.addButton(d.alternateCaption, QMessageBox::DestructiveRole);
    box.setDefaultButton(b.action);
    if (b.cancel)
        box.setEscapeButton(b.cancel);
    fitExplanation(box);
    return b;
}

// Runs on the GUI thread at a later turn of its event loop. The box shows without exec():
// a nested loop started from a posted event would run whatever else is queued under it.
void showWithoutWaiting(const Prompts::Dialog& d)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    auto* box = new ScreenBoundBox(parentWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    fillBox(*box, d);
    box->show();
}

void postToGuiThread(Prompts::Dialog d)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // A window handed in by a worker may be gone by the time the box shows.
    d.parent = nullptr;
    PostQueuedCall(app, [d] { showWithoutWaiting(d); });
}

// The one-line text prompt. Accepting an empty field is refused with the
// request's warning while it has one, and the window stays open.
class TextPromptDialog : public QDialog {
public:
    TextPromptDialog(const Prompts::TextRequest& request, QWidget* parent) : QDialog(parent), mWarning(request.emptyValueWarning)
    {
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setText(request.prompt);
        layout->addWidget(label);
        mField = new QLineEdit(this);
        mField->setText(request.initialText);
        if (request.masked)
            mField->setEchoMode(QLineEdit::Password);
        layout->addWidget(mField);
        auto* buttons = new QDialogButtonBox(this);
        QPushButton* action = buttons->addButton(request.actionCaption, QDialogButtonBox::AcceptRole);
        action->setDefault(true);
        if (!request.cancelCaption.isEmpty())
            buttons->addButton(request.cancelCaption, QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        mField->setFocus();
    }

    QString Text() const { return mField->text(); }

    void accept() override
    {
        if (!mWarning.isEmpty() && mField->text().trimmed().isEmpty()) {
            ScreenBoundBox box(this);
            box.setText(mWarning);
            box.setStandardButtons(QMessageBox::Ok);
            box.exec();
            return;
        }
        QDialog::accept();
    }

private:
    QString mWarning;
    QLineEdit* mField = nullptr;
};

} // namespace

void QtPrompts::MsgBox(const QString& text)
{
    if (!onGuiThread()) {
        logFromWorker(QStringLiteral("message from a worker thread"), text);
        Dialog d;
        d.message = text;
        d.icon = Icon::None;
        postToGuiThread(d);
        return;
    }
    ScreenBoundBox box(parentWindow());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

Prompts::Button QtPrompts::ShowDialog(const Dialog& d)
{
    if (!onGuiThread()) {
        if (d.cancelVisible || d.alternateVisible) {
            logFromWorker(QStringLiteral("question from a worker thread answered ") + d.actionCaption, logText(d));
            return Button::Action;
        }
        logFromWorker(QStringLiteral("message from a worker thread"), logText(d));
        postToGuiThread(d);
        return Button::Action;
    }
    ScreenBoundBox box(ownerOf(d.parent));
    box.setWindowModality(d.parent ? Qt::WindowModal : Qt::ApplicationModal);
    const BoxButtons b = fillBox(box, d);
    box.exec();
    if (b.cancel && box.clickedButton() == b.cancel)
        return Button::Cancel;
    if (b.alternate && box.clickedButton() == b.alternate)
        return Button::Alternate;
    if (!box.clickedButton() && b.cancel)
        return Button::Cancel;
    return Button::Action;
}

std::optional<Prompts::Button> QtPrompts::ShowDialogOrDismiss(const Dialog& d)
{
    if (!onGuiThread())
        return ShowDialog(d);
    ScreenBoundBox box(ownerOf(d.parent));
    box.setWindowModality(d.parent ? Qt::WindowModal : Qt::ApplicationModal);
    const BoxButtons b = fillBox(box, d);
    // Escape presses a button nobody sees, so a dismissal never counts as the
    // button in the cancel place.
    QPushButton* dismiss = box.addButton(QString(), QMessageBox::RejectRole);
    dismiss->hide();
    box.setEscapeButton(dismiss);
    // The close box goes on pressing the hidden button; Escape goes to the
    // visible cancel button where the dialog asks for that.
    if (d.escapePressesCancel && b.cancel) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &box);
        QObject::connect(escape, &QShortcut::activated, b.cancel, &QAbstractButton::click);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == b.action)
        return Button::Action;
    if (b.cancel && clicked == b.cancel)
        return Button::Cancel;
    if (b.alternate && clicked == b.alternate)
        return Button::Alternate;
    return std::nullopt;
}

namespace {

// The folder a chooser starts in. Given one that does not exist (a home
// without Documents), the chooser would take its last name for a file name
// and offer it in the name field; it starts in the nearest folder that
// exists instead, and in the home folder rather than the root.
QString startFolder(const QString& folder)
{
    if (folder.isEmpty() || QFileInfo::exists(folder))
        return folder;
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    return QFileInfo(path).isDir() && !QDir(path).isRoot() ? path : QDir::homePath();
}

} // namespace

QString QtPrompts::OpenFile(const QString& title, const QString& initialFolder, const QList<FileFilter>& filters)
{
    if (!onGuiThread()) {
        logFromWorker(QStringLiteral("file chooser from a worker thread answered cancelled"), title);
        return {};
    }
    return QFileDialog::getOpenFileName(parentWindow(), title, startFolder(initialFolder), filterText(filters));
}

QString QtPrompts::SaveFile(const QString& title, const QString& initialFolder, const QString& suggestedName,
                            const QList<FileFilter>& filters)
{
    if (!onGuiThread()) {
        logFromWorker(QStringLiteral("file chooser from a worker thread answered cancelled"), title);
        return {};
    }
    const QString folder = startFolder(initialFolder);
    const QString start = folder.isEmpty() ? suggestedName : folder + QLatin1Char('/') + suggestedName;
    QFileDialog dialog(parentWindow(), title, start, filterText(filters));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets the one of the only file type
    // offered, as the desktop's own save dialogs do; without it the file is not
    // found again by its type (a template saved as "Rig" is listed nowhere).
    // The overwrite question is asked for the name with the extension.
    if (filters.size() == 1 && filters.front().patterns.size() == 1
        && filters.front().patterns.front().startsWith(QLatin1String("*.")))
        dialog.setDefaultSuffix(filters.front().patterns.front().mid(2));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QString QtPrompts::SelectFolder(const QString& title, const QString& initialFolder, const QString& actionCaption)
{
    if (!onGuiThread()) {
        logFromWorker(QStringLiteral("folder chooser from a worker thread answered cancelled"), title);
        return {};
    }
    QFileDialog dialog(parentWindow(), title, startFolder(initialFolder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!actionCaption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, actionCaption);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

std::optional<QColor> QtPrompts::SelectColor(const QString& title, const QColor& initial, bool showAlpha)
{
    if (!onGuiThread()) {
        logFromWorker(QStringLiteral("colour chooser from a worker thread answered cancelled"), title);
        return std::nullopt;
    }
    const QColor chosen = QColorDialog::getColor(initial, parentWindow(), title,
                                                 showAlpha ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions());
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QString> QtPrompts::AskSecret(const QString& message)
{
    if (!onGuiThread()) {
        logFromWorker(QStringLiteral("secret question from a worker thread answered cancelled"), message);
        return std::nullopt;
    }
    bool ok = false;
    const QString typed = QInputDialog::getText(parentWindow(), QString(), message, QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return typed;
}

Prompts::TextAnswer QtPrompts::AskText(const TextRequest& request)
{
    if (!onGuiThread()) {
        logFromWorker(QStringLiteral("text prompt from a worker thread answered cancelled"), request.prompt);
        return {true, request.initialText};
    }
    TextPromptDialog dialog(request, parentWindow());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    return {!accepted, dialog.Text()};
}
