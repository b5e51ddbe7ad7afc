/*
 * Describes the archive as JSON and pipes it to a short Python script that writes the file. A
 * failed start, a run of over 30 seconds or a non-zero exit code fails the test, the last with the
 * script's error output.
 */
#include "support/TestArchives.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

void WriteTarGz(const QString& path, const QList<ArchiveEntry>& entries)
{
    QJsonArray list;
    // Base64 carries arbitrary bytes through JSON, which holds only text; the script decodes them
    // again and ignores them for a folder.
    for (const ArchiveEntry& e : entries)
        list.append(QJsonObject{{"name", e.name}, {"data", QString::fromLatin1(e.data.toBase64())}, {"dir", e.folder}});
    const QByteArray spec = QJsonDocument(QJsonObject{{"path", path}, {"entries", list}}).toJson();
    const char* script = "import sys, json, tarfile, io, base64\n"
                         "spec = json.load(sys.stdin)\n"
                         "with tarfile.open(spec['path'], 'w:gz', format=tarfile.USTAR_FORMAT) as t:\n"
                         "    for e in spec['entries']:\n"
                         "        info = tarfile.TarInfo(e['name'])\n"
                         "        data = base64.b64decode(e['data'])\n"
                         "        if e['dir']:\n"
                         "            info.type = tarfile.DIRTYPE\n"
                         "            t.addfile(info)\n"
                         "        else:\n"
                         "            info.size = len(data)\n"
                         "            t.addfile(info, io.BytesIO(data))\n";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    ASSERT_TRUE(python.waitForStarted()) << "python3 is needed to write test archives";
    python.write(spec);
    // json.load reads to the end of its input, so the script would wait until the timeout if the
    // channel stayed open.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}
