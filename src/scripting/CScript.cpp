#include "scripting/CScript.h"

#include "common/modAppGlobals.h"

#include <QFile>
#include <QFileInfo>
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
    for (const QString& line : lines)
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

    // The first key the line contains decides; "triggerkeyvalue" comes before
    // "triggerkey", which it contains.
    static const char* const keys[]
        = {"triggertype", "triggerkeyvalue", "triggerkey", "macro", "triggerbuttonname", "displayoutputwindow", "outputfiletype"};
    QString key;
    for (const char* k : keys)
        if (folded.contains(QLatin1String(k))) {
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

void CScript::RunScript(bool quiet)
{
    (void)quiet;
    modAppGlobals::WriteDebugLog(QStringLiteral("CScript: CScriptRuntime is not available yet (") + Name + QStringLiteral(")"),
                                 true);
}

void CScript::StopScript() {}

int CScript::SortDelegate(const CScript& a, const CScript& b)
{
    const int c = a.Name.compare(b.Name, Qt::CaseInsensitive);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}
