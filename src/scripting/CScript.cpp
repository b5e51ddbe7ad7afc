#include "scripting/CScript.h"

#include "common/TextFileSave.h"
#include "platform/files/FolderItem.h"
#include "platform/prompts/Prompts.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/windScriptOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace {

// The whole number at the start of a text (sign and digits; a fraction is
// cut off), 0 when the text does not begin with one.
int64_t leadingWholeNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?\\d+"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(0).toLongLong() : 0;
}

// The text after the first "=", up to the second one.
QString secondField(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char('='));
    return fields.size() > 1 ? fields.at(1) : QString();
}

} // namespace

bool CScript::LoadScript(const QString& filePath)
{
    if (filePath.isEmpty() || !QFile::exists(filePath))
        return false;
    mNonDB_File = filePath;
    // Only a plain file is read: a pipe or device named like a script would
    // block or never end.
    if (!QFileInfo(filePath).isFile())
        return false;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    QString content = QString::fromUtf8(bytes);
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = content.split(lineEnd);
    // A last line with a line end reads the same as one without.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QString text;
    for (const QString& line : std::as_const(lines))
        text += ProcessForCommentOptions(line) + QLatin1Char('\r');
    if (!text.isEmpty())
        ScriptText = text;
    return true;
}

QString CScript::ProcessForCommentOptions(const QString& line)
{
    QString squeezed = line;
    squeezed.remove(QLatin1Char(' '));
    const QString folded = squeezed.toLower();
    if (!folded.startsWith(QLatin1String("--")) || !folded.contains(QLatin1Char('=')))
        return line;
    // A line that opens a block comment stays: without its opener the rest
    // of the block would run as code, and a save would write it so.
    static const QRegularExpression blockOpener(QStringLiteral("^ *--\\[=*\\["));
    if (blockOpener.match(line).hasMatch())
        return line;
    // Only "--" directly followed by a key and "=" makes a header: a key
    // word inside an ordinary comment ("-- The desk's macro = 5 runs this as
    // well") would otherwise turn that comment into settings and drop it on
    // save.
    static const char* const keys[]
        = {"triggertype", "triggerkeyvalue", "triggerkey", "macro", "triggerbuttonname", "displayoutputwindow", "outputfiletype"};
    QString key;
    for (const char* k : keys)
        if (folded.startsWith(QLatin1String("--") + QLatin1String(k) + QLatin1Char('='))) {
            key = QString::fromLatin1(k);
            break;
        }
    if (key.isEmpty())
        return line;

    const bool keepsCase = key == QLatin1String("triggerkey") || key == QLatin1String("triggerbuttonname");
    const QString value = secondField(keepsCase ? squeezed : folded);

    if (key == QLatin1String("triggertype")) {
        static const char* const words[] = {"menu",
                                            "key",
                                            "midi_note",
                                            "eos_macro",
                                            "ma1_macro",
                                            "ma2_macro",
                                            "presetdoc_preset_selection",
                                            "presetdoc_channel_selection",
                                            "touchbar"};
        for (int i = 0; i < 9; ++i)
            if (value == QLatin1String(words[i]))
                TriggerType = i + 1;
    } else if (key == QLatin1String("triggerkeyvalue") || key == QLatin1String("macro")) {
        TriggerValue = leadingWholeNumber(value);
        TriggerValueString = value;
    } else if (key == QLatin1String("triggerkey")) {
        TriggerValue = value.isEmpty() ? 0 : int64_t(value.toUcs4().value(0));
        TriggerValueString = value;
    } else if (key == QLatin1String("triggerbuttonname")) {
        TriggerValueString = value;
    } else if (key == QLatin1String("displayoutputwindow")) {
        DisplayOutputWindow = value == QLatin1String("true");
    } else if (key == QLatin1String("outputfiletype")) {
        OutputFileType = value;
    }
    return QString();
}

namespace {

std::function<QWidget*()>& documentProvider()
{
    static std::function<QWidget*()> provider;
    return provider;
}

// The word of each trigger type 1 to 9, as written in the type line.
const char* const kTypeWords[] = {"Menu",
                                  "Key",
                                  "MIDI_Note",
                                  "EOS_Macro",
                                  "MA1_Macro",
                                  "MA2_Macro",
                                  "PresetDoc_Preset_Selection",
                                  "PresetDoc_Channel_Selection",
                                  "TouchBar"};

} // namespace

void CScript::SetDocumentProvider(std::function<QWidget*()> provider) { documentProvider() = std::move(provider); }

void CScript::SaveScript()
{
    if (!mNonDB_Dirty || mNonDB_File.isEmpty())
        return;
    QStringList out;
    if (TriggerType >= 1 && TriggerType <= 9) {
        out << QStringLiteral("-- TriggerType=") + QString::fromLatin1(kTypeWords[TriggerType - 1]);
        if (TriggerType == TriggerKey) {
            // Code 0 too is written as its character; a code that is no
            // character leaves the value empty, which reads back as 0.
            QString key;
            if (TriggerValue >= 0 && TriggerValue <= 0x10FFFF) {
                const char32_t code = char32_t(TriggerValue);
                key = QString::fromUcs4(&code, 1);
            }
            out << QStringLiteral("-- TriggerKey=") + key;
        } else if (TriggerType == TriggerEOSMacro || TriggerType == TriggerMA2Macro) {
            out << QStringLiteral("-- Macro=") + QString::number(TriggerValue);
        } else if (TriggerType == TriggerTouchBar) {
            out << QStringLiteral("-- TriggerButtonName=") + TriggerValueString;
        }
    }
    if (DisplayOutputWindow)
        out << QStringLiteral("-- DisplayOutputWindow=true");
    if (!OutputFileType.isEmpty())
        out << QStringLiteral("--OutputFileType=") + OutputFileType;

    // The body as it stands, the empty lines that header lines left included.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList body = ScriptText.split(lineEnd);
    if (!body.isEmpty() && body.last().isEmpty())
        body.removeLast();
    out << body;
    const QByteArray bytes = (out.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();

    if (RefusesOverwrite(mNonDB_File))
        return;
    TextFileSave::Replace(mNonDB_File, bytes, OverwriteError());
    // Still dirty: each later save writes the file again.
}

bool CScript::RefusesOverwrite(const QString& path)
{
    if (!QFileInfo::exists(path) || (QFile::permissions(path) & QFileDevice::WriteOwner))
        return false;
    Prompts::instance().MsgBox(OverwriteError() + QString::number(int(FolderItem::AccessDenied)));
    return true;
}

void CScript::RunScript(bool quiet)
{
    bool running = false;
    {
        std::lock_guard lock(mRuntimeMutex);
        running = mNonDB_ScriptRuntime && !mNonDB_ScriptRuntime->IsScriptFinished();
    }
    // The message box runs its own event loop, whose timers ask this script
    // whether it has finished: the lock is given up before it is shown.
    if (running) {
        if (!quiet)
            Prompts::instance().MsgBox(QStringLiteral("Script : ") + Name + QLatin1Char('\n')
                                       + QStringLiteral("Is already running."));
        return;
    }
    QPlainTextEdit* outputArea = nullptr;
    if (DisplayOutputWindow)
        if (const std::shared_ptr<CScript> self = weak_from_this().lock()) {
            auto* window = new windScriptOutput(self);
            window->setWindowTitle(QStringLiteral("Script Output - ") + Name);
            window->show();
            outputArea = window->textOutput;
        }
    QWidget* document = documentProvider() ? documentProvider()() : nullptr;
    // Without a show or a text the runtime stays inert and never finishes:
    // the script counts as running until it is stopped.
    auto runtime = std::make_shared<CScriptRuntime>(ScriptText, document, outputArea);
    {
        std::lock_guard lock(mRuntimeMutex);
        mNonDB_ScriptRuntime = runtime;
    }
    runtime->RunScript();
    ScriptStarted = true;
}

void CScript::StopScript()
{
    std::shared_ptr<CScriptRuntime> runtime;
    {
        std::lock_guard lock(mRuntimeMutex);
        runtime = std::move(mNonDB_ScriptRuntime);
    }
    if (runtime)
        runtime->StopScript();
}

bool CScript::IsScriptFinished() const
{
    std::lock_guard lock(mRuntimeMutex);
    return !mNonDB_ScriptRuntime || mNonDB_ScriptRuntime->IsScriptFinished();
}

std::shared_ptr<CScriptRuntime> CScript::ScriptRuntime() const
{
    std::lock_guard lock(mRuntimeMutex);
    return mNonDB_ScriptRuntime;
}

int CScript::SortDelegate(const CScript& a, const CScript& b)
{
    const int c = a.Name.compare(b.Name, Qt::CaseInsensitive);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}
