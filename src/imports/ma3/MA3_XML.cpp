/*
 * Classifies export files before they are imported. The name tests split a file name into type,
 * number and name, the version functions decide whether a number inside the file takes precedence,
 * and ImportOrder sorts the chosen files by kind. The analysis pass reads a file piece by piece,
 * sends each piece through a ChunkRewriter and on to the XML reader, whose handler fills the
 * returned record. The import dialog uses that record to choose the import and to look for rows
 * already in the show.
 */
#include "imports/ma3/MA3_XML.h"

#include "common/modAppGlobals.h"
#include "imports/ma3/MA3XML_AnalysisHandlers.h"
#include "imports/vx76/XMLReaderPlus.h"
#include "platform/text/FwText.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstring>

namespace MA3_XML {

namespace {

// Removes the first match wherever it stands in the text, not just at the end, and ignores letter
// case.
QString removeFirst(QString text, const QString& find)
{
    const qsizetype at = text.indexOf(find, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.remove(at, find.size());
    return text;
}

// A missing piece does not fail the test: "orv.xml" fails because its first piece is not "orv",
// but a bare "orv" passes for every type word.
bool leadingPiecesMatch(const QStringList& pieces, const QString& typeWord)
{
    bool result = true;
    if (pieces.size() > 0 && !fw::TextEquals(pieces.at(0), "orv"))
        result = false;
    if (pieces.size() > 1 && !fw::TextEquals(pieces.at(1), typeWord))
        result = false;
    return result;
}

bool numberAndName(const QString& fileName, const QString& typeWord, QString& number, QString& name)
{
    const QStringList pieces = fileName.split('_');
    const bool result = leadingPiecesMatch(pieces, typeWord);
    if (pieces.size() > 2)
        number = pieces.at(2);
    // Everything from the fourth piece on is the name, joined again with "_":
    // "orv_sequence_12_Main_Show.xml" gives number "12" and name "Main_Show". With fewer than
    // three pieces the caller's number stays untouched.
    name = removeFirst(pieces.size() > 3 ? pieces.mid(3).join('_') : QString(), ".xml");
    return result;
}

bool startsWithWord(const char* at, const char* word, size_t length) { return qstrnicmp(at, word, length) == 0; }

} // namespace

bool IsSequenceFile(const QString& fileName, QString& number, QString& name)
{
    return numberAndName(fileName, "sequence", number, name);
}

bool IsStageFile(const QString& fileName, QString& number, QString& name)
{
    return numberAndName(fileName, "stage", number, name);
}

bool IsFixtureTypeFile(const QString& fileName, QString& number, QString& name)
{
    const QStringList pieces = fileName.split('_');
    const bool result = leadingPiecesMatch(pieces, "fixturetype");
    if (pieces.size() > 2)
        number = pieces.at(2);
    name = removeFirst(removeFirst(pieces.size() > 3 ? pieces.mid(3).join('_') : QString(), ".pxml"), ".xml");
    return result;
}

bool IsPresetFile(const QString& fileName, QString& poolNumber, QString& poolName, QString& presetNumber)
{
    const QStringList pieces = fileName.split('_');
    const bool result = leadingPiecesMatch(pieces, "preset");
    if (pieces.size() > 2)
        poolNumber = pieces.at(2);
    QString pool;
    if (pieces.size() > 3) {
        pool = pieces.at(3);
        // The pool name may itself hold "_", so the last piece is left out here and becomes the
        // preset number: "orv_preset_4_My_Pool_7.xml" gives pool "My_Pool" and preset "7".
        for (qsizetype i = 4; i < pieces.size() - 1; ++i)
            pool += "_" + pieces.at(i);
        if (pieces.size() > 4)
            presetNumber = pieces.last();
    }
    presetNumber = removeFirst(presetNumber, ".xml");
    poolName = pool;
    return result;
}

int64_t DataVersionToInteger(const QString& version)
{
    if (version.isEmpty())
        return 0;
    const QStringList pieces = version.split('.');
    // Also keeps the index below within the four weights.
    if (pieces.size() > 4)
        return 0;
    static constexpr int64_t kWeights[] = {1000, 100, 10, 1};
    int64_t result = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i)
        result += pieces.at(i).toLongLong() * kWeights[i];
    return result;
}

// 1722 itself does not count, 1723 does. The dialog builds the label it searches the cue lists for
// with this test, so another limit would change which old rows it finds.
bool NumberAttributeCounts(int64_t dataVersionAsInteger) { return dataVersionAsInteger > 1722; }

QStringList ImportOrder(const QStringList& files)
{
    QStringList fixtureTypes, stages, rest;
    for (const QString& file : files) {
        if (file.isEmpty())
            continue;
        // Only the file name is tested, so a folder called "orv_stage" does not affect the order.
        const QString name = QFileInfo(file).fileName();
        if (name.contains(QLatin1String("orv_stage"), Qt::CaseInsensitive))
            stages << file;
        else if (name.contains(QLatin1String("orv_fixturetype"), Qt::CaseInsensitive))
            fixtureTypes << file;
        else
            rest << file;
    }
    return fixtureTypes + stages + rest;
}

QByteArray ChunkRewriter::Feed(const QByteArray& piece, bool isFinal)
{
    static constexpr char kSelectable[] = "3DSelectable";
    static constexpr char kVisible[] = "3DVisible";
    static constexpr qsizetype kLongest = sizeof(kSelectable) - 1;

    // Bytes held back from the last call come first, so a name cut by the piece edge is whole
    // again.
    const QByteArray text = mCarry + piece;
    mCarry.clear();
    QByteArray out;
    out.reserve(text.size() + 16);
    const char* data = text.constData();
    const qsizetype size = text.size();
    qsizetype done = 0;
    qsizetype at = 0;
    while (at < size) {
        const void* found = std::memchr(data + at, '3', size_t(size - at));
        if (!found)
            break;
        at = static_cast<const char*>(found) - data;
        const qsizetype left = size - at;
        // With fewer than 12 bytes left, the longer name might be cut. A piece ending in "3DSel"
        // is returned without those 5 bytes; when "ectable" follows, the joined text matches and
        // comes out as "_3DSelectable".
        if (left < kLongest && !isFinal) {
            // Too short to tell: the rest waits for the next piece.
            out.append(data + done, at - done);
            mCarry = text.mid(at);
            return out;
        }
        // In the last piece fewer bytes than a name may remain, so each length is checked before
        // its comparison.
        if ((left >= kLongest && startsWithWord(data + at, kSelectable, kLongest))
            || (left >= qsizetype(sizeof(kVisible) - 1) && startsWithWord(data + at, kVisible, sizeof(kVisible) - 1))) {
            out.append(data + done, at - done);
            out.append('_');
            // The next copy starts at the "3" itself, so the name follows its "_" with its letter
            // case kept.
            done = at;
        }
        ++at;
    }
    out.append(data + done, size - done);
    return out;
}

std::shared_ptr<CMA3XMLAnalysisInfo> DetermineMA3XMLFileData(const QString& path)
{
    if (path.isEmpty()) {
        modAppGlobals::WriteDebugLog("MA3_XML.DetermineMA3XMLFileData - Open file failed.", true);
        return nullptr;
    }
    XMLReaderPlus reader;
    auto info = std::make_shared<CMA3XMLAnalysisInfo>();
    info->FileName = QFileInfo(path).fileName();
    reader.Handler = std::make_shared<MA3XML_AnalysisDefaultHandler>(info);

    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw IOException(file.errorString(), int(file.error()));
        ChunkRewriter rewriter;
        while (!file.atEnd()) {
            const QByteArray piece = file.read(kChunkBytes);
            // An empty read alone is no failure; only the file's error state tells a broken read
            // from the end.
            if (piece.isEmpty() && file.error() != QFileDevice::NoError)
                throw IOException(file.errorString(), int(file.error()));
            // Asked after the read, so the piece that reaches the end is marked last and the
            // rewriter holds nothing back from it.
            const bool last = file.atEnd();
            // No piece is announced to the reader as final, not even the last; closing the
            // document is a separate step that depends on what the analysis found.
            reader.Parse(rewriter.Feed(piece, last), false);
        }
        // A grandMA3 document the file does not close is an export cut short:
        // refused here, before the replace check removes the rows it replaces.
        if (info->IsMA3Data)
            reader.Parse(QByteArray(), true);
    } catch (const XmlReaderException& e) {
        modAppGlobals::WriteDebugLog("XmlReaderException - Error Number = " + QString::number(e.errorNumber()), true);
        modAppGlobals::WriteDebugLog("XmlReaderException - Message = " + e.message(), true);
        modAppGlobals::WriteDebugLog("XmlReaderException - Current Line Number = " + QString::number(e.LineNumber()), true);
        reader.Handler.reset();
        return nullptr;
    } catch (const OrvException& e) {
        // A nil object or a read failure is logged and becomes an empty result, which the dialog
        // reports as no grandMA3 file. Every other kind goes on to the caller.
        if (e.kind() == OrvException::Kind::NilObject) {
            modAppGlobals::WriteDebugLog("NilObjectException - " + QString::number(e.errorNumber()) + " " + e.message(), true);
        } else if (e.kind() == OrvException::Kind::IO) {
            modAppGlobals::WriteDebugLog("IOException - " + QString::number(e.errorNumber()) + " " + e.message(), true);
        } else {
            reader.Handler.reset();
            throw;
        }
        reader.Handler.reset();
        return nullptr;
    }
    reader.Handler.reset();
    return info;
}

} // namespace MA3_XML
