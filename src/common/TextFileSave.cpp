#include "common/TextFileSave.h"

#include "platform/files/FolderItem.h"
#include "platform/prompts/Prompts.h"
#include "platform/text/FwText.h"

#include <QFile>

bool TextFileSave::ReplaceInPlace(const QString& path, const QByteArray& bytes, const QString& overwriteError)
{
    FolderItem target(path);
    if (target.Exists() && !target.Remove()) {
        Prompts::instance().MsgBox(overwriteError + QString::number(target.LastErrorCode()));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()) {
        Prompts::instance().MsgBox(QStringLiteral("Exception occured during save.") + fw::EndOfLine() + file.errorString());
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        Prompts::instance().MsgBox(QStringLiteral("Exception occured during save.") + fw::EndOfLine() + file.errorString());
        return false;
    }
    return true;
}
