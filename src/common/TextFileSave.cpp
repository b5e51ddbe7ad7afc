/*
 * Clears a folder from the target path, has WholeFileWriter write the bytes and reports a failure
 * in one message box.
 */
#include "common/TextFileSave.h"

#include "platform/files/FolderItem.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/prompts/Prompts.h"
#include "platform/text/FwText.h"

#include <QFileInfo>

TextFileSave::Result TextFileSave::Replace(const QString& path, const QByteArray& bytes, const QString& overwriteError)
{
    int code = RemoveFolderInTheWay(path);
    if (code == FolderItem::NoError) {
        const WholeFileWriter::Outcome written = WholeFileWriter::Write(path, bytes);
        if (written.Ok())
            return Result::Saved;
        // NoError here means the write failed for some reason other than a refused replacement, so
        // its own error text is shown; other codes go on to the overwrite message.
        code = written.ReplaceRefusedCode();
        if (code == FolderItem::NoError) {
            Prompts::instance().MsgBox(QStringLiteral("Exception occured during save.") + fw::EndOfLine() + written.errorText);
            return Result::Failed;
        }
    }
    Prompts::instance().MsgBox(overwriteError + QString::number(code));
    return Result::OverwriteRefused;
}

int TextFileSave::RemoveFolderInTheWay(const QString& path)
{
    FolderItem target(path);
    // isDir follows links, so a link to a folder is singled out and left in place; Remove runs
    // only for a real folder.
    if (!QFileInfo(path).isDir() || QFileInfo(path).isSymLink() || target.Remove())
        return FolderItem::NoError;
    return target.LastErrorCode();
}
