/*
 * Shows a window in which the user picks a column to count and one to break it down by, and
 * displays the result as text that can be saved. The constructor builds the controls and ends with
 * Event_Open, which fills both popups. The Count button turns the chosen labels into column names,
 * clears the shared count list, counts, and shows the built text; Save writes what the text area
 * holds at that moment to a path asked for in a prompt.
 */
#include "production/windCountOutput.h"

#include "platform/desktop/WindowFrame.h"
#include "commands/CDocumentPreferences.h"
#include "commands/IDocumentWindow.h"
#include "common/FileTypes.h"
#include "common/TextFileSave.h"
#include "db/ShowDBToolsRig.h"
#include "platform/runtime/EventGuard.h"
#include "platform/files/FileType.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/TextViewPlace.h"
#include "production/modEquipmentCount.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// At 660 x 534 these constants give an output area of 660 - 20 - 20 = 620 by 534 - 52 - 52 = 430
// and a save button at (560, 494), the same figures the constructor sets; change them together.
constexpr int kOutputLeft = 20;
constexpr int kOutputTop = 52;
// What the output area leaves free to the right and below, and where the
// save button sits from the lower right corner, at the laid-out 660 x 534.
constexpr int kOutputRightMargin = 20;
constexpr int kOutputBottomMargin = 52;
constexpr int kSaveFromRight = 100;
constexpr int kSaveFromBottom = 40;

QStringList userColumnNames()
{
    QStringList names;
    IDocumentWindow* document = IDocumentWindow::Current();
    const CDocumentPreferencesPtr prefs = document ? document->mDocumentPreferences() : nullptr;
    // With no show, the names a new show starts with.
    const CDocumentPreferences defaults;
    // With no preferences p refers to defaults, which therefore has to stay in scope until the
    // last use of p.
    const CDocumentPreferences& p = prefs ? *prefs : defaults;
    names << p.User1ColumnName << p.User2ColumnName << p.User3ColumnName << p.User4ColumnName << p.User5ColumnName
          << p.User6ColumnName;
    return names;
}

QString chosenText(const QComboBox* popup) { return popup->currentIndex() < 0 ? QString() : popup->currentText(); }

// Every line end (CR, LF or CR LF) becomes the platform's own.
QString withNativeLineEnds(QString text)
{
    // Pairs go first; replacing a lone CR first would turn one CR LF into two line ends. The
    // platform's end goes in last, because it may itself contain CR and LF. Text with a CR LF and
    // a lone CR thus ends up with two line ends, not three.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), fw::EndOfLine());
    return text;
}

} // namespace

windCountOutput::windCountOutput(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("windCountOutput"));
    // Qt deletes the window once a close is accepted, so a plain pointer to it must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Equipment Count"));
    WindowFrame::Apply(this, WindowFrame::Kind::Document,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(660, 534));
    WindowFrame::PlaceStaggered(this);

    mTextOutput = new QPlainTextEdit(this);
    mTextOutput->setObjectName(QStringLiteral("textOutput"));
    mTextOutput->setGeometry(kOutputLeft, kOutputTop, 620, 430);
    mTextOutput->setTabChangesFocus(true);
    mTextOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
    mTextOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mTextOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = mTextOutput->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    // The selection shows only while the area has the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    mTextOutput->setPalette(palette);

    mPushSave = new QPushButton(QStringLiteral("Save..."), this);
    mPushSave->setObjectName(QStringLiteral("pushSave"));
    mPushSave->setGeometry(560, 494, 80, 20);
    mPushSave->setAutoDefault(false);

    mPopmCount = new QComboBox(this);
    mPopmCount->setObjectName(QStringLiteral("popmCount"));
    mPopmCount->setGeometry(83, 19, 150, 20);

    mLablCount = new QLabel(QStringLiteral("Count :"), this);
    mLablCount->setObjectName(QStringLiteral("lablCount"));
    mLablCount->setGeometry(20, 20, 51, 20);
    mLablCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    mLablBreakdown = new QLabel(QStringLiteral("Breakdown by :"), this);
    mLablBreakdown->setObjectName(QStringLiteral("lablBreakdown"));
    mLablBreakdown->setGeometry(261, 19, 97, 20);
    mLablBreakdown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    mPopmBreakdown = new QComboBox(this);
    mPopmBreakdown->setObjectName(QStringLiteral("popmBreakdown"));
    mPopmBreakdown->setGeometry(370, 19, 150, 20);

    mBevlCount = new QPushButton(QStringLiteral("Count"), this);
    mBevlCount->setObjectName(QStringLiteral("bevlCount"));
    mBevlCount->setGeometry(580, 19, 60, 22);
    mBevlCount->setAutoDefault(false);

    connect(mPushSave, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("windCountOutput.pushSave_Action"), [this] { pushSave_Action(); }));
    connect(mBevlCount, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("windCountOutput.bevlCount_Action"), [this] { bevlCount_Action(); }));

    // Comes last because Event_Open fills both popups, which have to exist by then.
    EventGuard::Run(QStringLiteral("windCountOutput.Event_Open"), [this] { Event_Open(); });
}

void windCountOutput::Event_Open()
{
    const QStringList labels = modEquipmentCount::FieldLabels(userColumnNames());
    mPopmCount->addItems(labels);
    // Offered in this popup alone; bevlCount_Action recognises the text and takes it as no
    // breakdown.
    mPopmBreakdown->addItem(QStringLiteral("None"));
    mPopmBreakdown->addItems(modEquipmentCount::FieldLabels(userColumnNames()));
    // Nothing is chosen until the user picks.
    mPopmCount->setCurrentIndex(-1);
    mPopmBreakdown->setCurrentIndex(-1);
}

void windCountOutput::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The floor of 0 keeps a very small window from giving a negative size. Neither child is
    // checked for null, so both have to exist before the first resize event arrives.
    mTextOutput->setGeometry(kOutputLeft, kOutputTop, std::max(0, width() - kOutputLeft - kOutputRightMargin),
                             std::max(0, height() - kOutputTop - kOutputBottomMargin));
    mPushSave->move(width() - kSaveFromRight, height() - kSaveFromBottom);
}

// False lets the close go ahead; true would make closeEvent ignore it and keep the window open.
bool windCountOutput::Event_CancelClose(bool appQuitting)
{
    (void)appQuitting;
    return false;
}

void windCountOutput::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose(false))
        event->ignore();
    else
        event->accept();
}

// A new count leaves the user where they were in the text; Qt's setter would scroll back to the top.
void windCountOutput::SetText(const QString& text) { TextViewPlace::SetPlainText(mTextOutput, text); }

void windCountOutput::bevlCount_Action()
{
    // The count reads the current show; with none there is nothing to count.
    if (!IDocumentWindow::Current()) {
        // Returning before the list is cleared leaves the earlier count and its text in place.
        Prompts::instance().MsgBox(QStringLiteral("No show document is open."));
        return;
    }
    const QString countColumn = ShowDBTools::GetRigColumnForDisplayName(chosenText(mPopmCount));
    const QString breakdownText = chosenText(mPopmBreakdown);
    // An empty column asks CountByField for no breakdown. A popup nobody has touched gives an
    // empty text, which is not "None" and so goes through the label lookup.
    const QString breakdownColumn = fw::TextEquals(breakdownText, QStringLiteral("None"))
                                        ? QString()
                                        : ShowDBTools::GetRigColumnForDisplayName(breakdownText);
    // Counts append, so without this a second press would show the old items followed by the new.
    modEquipmentCount::ClearCountItems();
    // A query the show refuses is in the debug log and counts nothing: the
    // output is then shorter or empty, with nothing said.
    modEquipmentCount::CountByField(countColumn, breakdownColumn);
    SetText(modEquipmentCount::BuildCountOutput());
}

// Takes the text from the area rather than from the count items, so changes typed there are saved
// as well.
void windCountOutput::pushSave_Action() { SaveOutput(mTextOutput->toPlainText()); }

void windCountOutput::SaveOutput(const QString& text)
{
    // The text area hands over lines parted by LF, so the platform's ends are put in before
    // encoding.
    const QByteArray bytes = withNativeLineEnds(text).toUtf8();
    const FileTypePtr type = FileTypesText::TextFile();
    // With no file type or an empty extension list this is empty, and the suggested name falls
    // back to ".txt".
    const QString extension = type ? type->ExtensionList().value(0) : QString();
    const QString suggested = windowTitle() + (extension.isEmpty() ? QStringLiteral(".txt") : extension);
    const QString path = Prompts::instance().SaveFile(QStringLiteral("Save Text File"),
                                                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                      suggested, {{QStringLiteral("TextFile"), {QStringLiteral("*.txt")}}});
    if (path.isEmpty())
        return;
    TextFileSave::Replace(path, bytes, QStringLiteral("Save Text File - Overwrite File error :"));
}
