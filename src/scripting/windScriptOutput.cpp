#include "scripting/windScriptOutput.h"

#include "common/FileTypes.h"
#include "common/TextFileSave.h"
#include "common/controls/KEPopupMenu.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/QuitInProgress.h"
#include "platform/runtime/EventGuard.h"
#include "platform/prompts/Prompts.h"
#include "scripting/CScript.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The platform's line end for text files the user opens elsewhere.
#ifdef Q_OS_WIN
const char* const kLineEnd = "\r\n";
#else
const char* const kLineEnd = "\n";
#endif

} // namespace

windScriptOutput::windScriptOutput(std::shared_ptr<CScript> script, QWidget* parent)
    : QWidget(parent, Qt::Window), mScript(std::move(script))
{
    setObjectName(QStringLiteral("windScriptOutput"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Script Output"));
    WindowFrame::Apply(this, WindowFrame::Kind::Document,
                       WindowFrame::CloseBox | WindowFrame::MinimiseBox | WindowFrame::MaximiseBox);
    WindowFrame::Resizable(this, QSize(600, 400));

    textOutput = new QPlainTextEdit(this);
    textOutput->setObjectName(QStringLiteral("textOutput"));
    textOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
    textOutput->setTabChangesFocus(true);
    textOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pushSave = new QPushButton(QStringLiteral("Save..."), this);
    pushSave->setObjectName(QStringLiteral("pushSave"));
    lablFileType = new QLabel(QStringLiteral("File Type :"), this);
    lablFileType->setObjectName(QStringLiteral("lablFileType"));
    popmFileType = new KEPopupMenu(this);
    popmFileType->setObjectName(QStringLiteral("popmFileType"));
    popmFileType->addItems({QStringLiteral("Text"), QStringLiteral("CSV"), QStringLiteral("XML")});
    popmFileType->SetListIndexNoEvent(0);
    setTabOrder(textOutput, pushSave);
    setTabOrder(pushSave, popmFileType);
    connect(pushSave, &QPushButton::clicked, this,
            [this] { EventGuard::Run(QStringLiteral("windScriptOutput.pushSave_Action"), [this] { pushSave_Action(); }); });

    const QString wanted = mScript ? mScript->OutputFileType : QString();
    for (int i = 0; i < popmFileType->count(); ++i)
        if (popmFileType->itemText(i).compare(wanted, Qt::CaseInsensitive) == 0) {
            popmFileType->SetListIndexNoEvent(i);
            break;
        }
    // Every run opens a window of its own: it covers neither the window the run was
    // started from (the editor's Run and Stop) nor an earlier run's.
    WindowFrame::PlaceBeside(this);
}

void windScriptOutput::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The text grows with the window; the controls keep to their corners.
    const int w = width();
    const int h = height();
    textOutput->setGeometry(20, 14, w - 40, h - 66);
    pushSave->setGeometry(w - 100, h - 40, 80, 20);
    lablFileType->setGeometry(20, h - 40, 61, 20);
    popmFileType->setGeometry(93, h - 41, 105, 20);
}

void windScriptOutput::pushSave_Action() { SaveOutput(textOutput->toPlainText(), popmFileType->currentText()); }

void windScriptOutput::SaveOutput(const QString& text, const QString& fileType)
{
    // The dialog's filter and the suggested name's extension: the file type's
    // own, or its name and extension while the types are not made yet.
    QString filterName = QStringLiteral("TextFile");
    QString extension = QStringLiteral(".txt");
    FileTypePtr type = FileTypesText::TextFile();
    if (fileType.compare(QLatin1String("CSV"), Qt::CaseInsensitive) == 0) {
        filterName = QStringLiteral("CommaSeperatedValues");
        extension = QStringLiteral(".csv");
        type = FileTypesText::CommaSeperatedValues();
    } else if (fileType.compare(QLatin1String("XML"), Qt::CaseInsensitive) == 0) {
        filterName = FileTypesXML::All();
        extension = XMLFileType() ? XMLFileType()->Extensions : QStringLiteral(".xml");
        type = nullptr;
    }
    if (type) {
        filterName = type->Name;
        extension = type->ExtensionList().value(0, extension);
    }
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QString content = text;
    content.replace(lineEnd, QString::fromLatin1(kLineEnd));

    const QString path = Prompts::instance().SaveFile(
        QStringLiteral("Save Script Output"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        windowTitle() + extension, {{filterName, {QStringLiteral("*") + extension}}});
    if (path.isEmpty())
        return;
    TextFileSave::Replace(path, content.toUtf8(), QStringLiteral("Save Script Output File - Overwrite File error :"));
}

bool windScriptOutput::Event_CancelClose(bool appQuitting)
{
    const bool finished = !mScript || mScript->IsScriptFinished();
    if (appQuitting || finished) {
        if (!finished)
            mScript->StopScript();
        return false;
    }
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = QStringLiteral("Closing the output window will stop the script.");
    d.explanation = QStringLiteral("You will lose the contents of the output window by closing it.");
    d.actionCaption = QStringLiteral("Close");
    d.cancelVisible = true;
    d.parent = this;
    if (Prompts::instance().ShowDialog(d) != Prompts::Button::Action)
        return true;
    if (!mScript->IsScriptFinished())
        mScript->StopScript();
    return false;
}

void windScriptOutput::closeEvent(QCloseEvent* event)
{
    bool keepOpen = false;
    const bool quitting = QuitInProgress::IsActive() || QCoreApplication::closingDown();
    EventGuard::Run(QStringLiteral("windScriptOutput.Event_CancelClose"), [&] { keepOpen = Event_CancelClose(quitting); });
    if (keepOpen)
        event->ignore();
    else
        event->accept();
}
