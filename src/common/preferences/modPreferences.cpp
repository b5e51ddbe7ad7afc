#include "common/preferences/modPreferences.h"

#include "common/modAppGlobals.h"
#include "common/text/modTextParsing.h"
#include "platform/desktop/CredentialStore.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <limits>

namespace modPreferences {

#define ORV_DEFINE_PREFERENCE(kind, name, def) Kind::kind name = def;
ORV_PREFERENCE_KEYS(ORV_DEFINE_PREFERENCE)
#undef ORV_DEFINE_PREFERENCE

namespace {

const QString kFileName = QStringLiteral("com.kelm.orvane.xml");
const QString kPasswordKey = QStringLiteral("pTelnet_LoginPassword");

enum class KindId { Integer, Boolean, BooleanLower, Text, File, Secret };

struct Key {
    const char* name;
    KindId kind;
    void* value;
};

#define ORV_KEY_ENTRY(kind, name, def) Key{#name, KindId::kind, &name},
const Key kKeys[] = {ORV_PREFERENCE_KEYS(ORV_KEY_ENTRY)};
#undef ORV_KEY_ENTRY

ScreenProvider gScreenProvider;

// What the credential store is known to hold after the last load or save, so a
// save neither rewrites an unchanged password nor overwrites a stored one that
// could not be read at start-up.
QString gPasswordAsKnown;
bool gPasswordFromFile = false;
bool gStoreUnavailableLogged = false;

void log(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }

void logStoreUnavailable()
{
    if (gStoreUnavailableLogged)
        return;
    gStoreUnavailableLogged = true;
    log(QStringLiteral("No credential store is available: the telnet password is kept in memory for this session only."));
}

const QHash<QString, const Key*>& keysByLowerName()
{
    static const QHash<QString, const Key*> map = [] {
        QHash<QString, const Key*> m;
        for (const Key& k : kKeys)
            m.insert(QString::fromLatin1(k.name).toLower(), &k);
        return m;
    }();
    return map;
}

QString preferencesFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        throw IOException(QStringLiteral("No preferences folder"));
    return folder;
}

// A NUL is the one character a path here cannot hold.
bool acceptablePath(const QString& text) { return !text.contains(QChar(0)); }

void apply(const Key& key, const QString& text)
{
    switch (key.kind) {
    case KindId::Integer: {
        const int64_t v = fw::ValInt(text);
        *static_cast<int64_t*>(key.value) = v;
        if (key.value == &pMainWinTop && v < 0)
            log(QStringLiteral("pMainWindowTop - reset"));
        else if (key.value == &pMainWinLeft && v < 0)
            log(QStringLiteral("pMainWinLeft - reset"));
        else if (key.value == &pMainWinHeight && v <= 0)
            log(QStringLiteral("pMainWinHeight - reset"));
        else if (key.value == &pMainWinWidth && v <= 0)
            log(QStringLiteral("pMainWinWidth - reset"));
        break;
    }
    case KindId::Boolean: *static_cast<bool*>(key.value) = fw::TextEquals(text, QStringLiteral("True")); break;
    case KindId::BooleanLower: *static_cast<bool*>(key.value) = fw::TextEquals(text, QStringLiteral("true")); break;
    case KindId::Text: *static_cast<QString*>(key.value) = text; break;
    case KindId::Secret:
        *static_cast<QString*>(key.value) = text;
        gPasswordFromFile = true;
        break;
    case KindId::File:
        if (text.isEmpty()) {
            static_cast<QString*>(key.value)->clear();
        } else if (!acceptablePath(text)) {
            static_cast<QString*>(key.value)->clear();
            log(QStringLiteral("pRecentShowFile generated an exception when creating FolderItem"));
        } else {
            *static_cast<QString*>(key.value) = QDir::toNativeSeparators(text);
        }
        break;
    }
}

struct Entry {
    QString name;
    QString text;
};

// Reads the root's child elements that begin with text, in document order. The
// whole document is checked before anything is applied, so a broken file
// changes no value. Whitespace-only text counts as no content.
QList<Entry> parse(const QByteArray& bytes)
{
    QXmlStreamReader r(bytes);
    QList<Entry> entries;
    int depth = 0;
    bool sawRoot = false;
    Entry current;
    bool firstChildSeen = false;
    bool hasText = false;
    bool textOpen = false;

    while (!r.atEnd()) {
        const auto token = r.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                sawRoot = true;
            } else if (depth == 2) {
                current = Entry{r.name().toString(), QString()};
                firstChildSeen = hasText = textOpen = false;
            } else if (depth == 3) {
                firstChildSeen = true;
                textOpen = false;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 2 && hasText)
                entries.append(current);
            --depth;
            textOpen = false;
            break;
        case QXmlStreamReader::Characters:
            if (depth != 2 || (r.isWhitespace() && !r.isCDATA()))
                break;
            if (!firstChildSeen) {
                firstChildSeen = hasText = textOpen = true;
                current.text = r.text().toString();
            } else if (textOpen) {
                current.text += r.text().toString();
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            if (depth == 2) {
                firstChildSeen = true;
                textOpen = false;
            }
            break;
        default: break;
        }
    }
    if (r.hasError())
        throw IOException(QStringLiteral("Preferences file: %1 (line %2)").arg(r.errorString()).arg(r.lineNumber()));
    if (!sawRoot)
        throw IOException(QStringLiteral("Preferences file has no root element"));
    return entries;
}

void readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IOException(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    const QList<Entry> entries = parse(file.readAll());
    const auto& keys = keysByLowerName();
    for (const Entry& e : entries) {
        auto it = keys.constFind(e.name.toLower());
        if (it != keys.constEnd())
            apply(**it, e.text);
    }
}

void readPasswordFromStore()
{
    QString value;
    switch (CredentialStore::instance().Read(kPasswordKey, value)) {
    case CredentialStore::Result::Ok:
        pTelnet_LoginPassword = value;
        gPasswordAsKnown = value;
        break;
    case CredentialStore::Result::NotFound: gPasswordAsKnown = pTelnet_LoginPassword; break;
    case CredentialStore::Result::Unavailable:
        gPasswordAsKnown = pTelnet_LoginPassword;
        logStoreUnavailable();
        break;
    }
}

void writePasswordToStore()
{
    if (!gPasswordFromFile && pTelnet_LoginPassword == gPasswordAsKnown)
        return;
    if (CredentialStore::instance().Write(kPasswordKey, pTelnet_LoginPassword) == CredentialStore::Result::Ok) {
        gPasswordAsKnown = pTelnet_LoginPassword;
        gPasswordFromFile = false;
    } else {
        logStoreUnavailable();
    }
}

// XML 1.0 cannot carry most control characters; writing one would make the
// whole file unreadable at the next start.
QString xmlSafe(const QString& text)
{
    // The stripping the XML readers share keeps NUL, which XML cannot carry either.
    return StripControlCharacters(text).remove(QChar(u'\0'));
}

QString writtenForm(const Key& key)
{
    switch (key.kind) {
    case KindId::Integer: return QString::number(*static_cast<const int64_t*>(key.value));
    case KindId::Boolean: return *static_cast<const bool*>(key.value) ? QStringLiteral("True") : QStringLiteral("False");
    case KindId::BooleanLower: return *static_cast<const bool*>(key.value) ? QStringLiteral("true") : QStringLiteral("false");
    case KindId::Text:
    case KindId::File:
    case KindId::Secret: return xmlSafe(*static_cast<const QString*>(key.value));
    }
    return QString();
}

void writeFile()
{
    const QString folder = preferencesFolder();
    if (!QDir().mkpath(folder))
        throw IOException(QStringLiteral("Cannot create the preferences folder %1").arg(folder));
    // The old file stays until the new one is whole: on a full disk the next
    // start still reads every setting.
    WholeFileWriter file(QDir(folder).filePath(kFileName));
    const auto failed
        = [&file] { return IOException(QStringLiteral("Cannot write %1: %2").arg(file.Target(), file.ErrorText())); };
    if (!file.open(QIODevice::WriteOnly))
        throw failed();
    QXmlStreamWriter w(&file);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("root"));
    for (const Key& k : kKeys) {
        if (k.kind == KindId::Secret)
            continue;
        if (k.kind == KindId::File && static_cast<const QString*>(k.value)->isEmpty())
            continue;
        w.writeTextElement(QString::fromLatin1(k.name), writtenForm(k));
    }
    w.writeEndElement();
    w.writeEndDocument();
    if (w.hasError())
        file.Cancel();
    if (!file.Commit())
        throw failed();
}

QList<QRect> systemScreens()
{
    QList<QRect> areas;
    for (QScreen* s : QGuiApplication::screens())
        areas.append(s->availableGeometry());
    return areas;
}

QString messageOf(const std::exception& e)
{
    if (auto* o = dynamic_cast<const OrvException*>(&e))
        return o->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

QString PreferencesFilePath() { return QDir(preferencesFolder()).filePath(kFileName); }

QStringList KeyNames()
{
    QStringList names;
    for (const Key& k : kKeys)
        names.append(QString::fromLatin1(k.name));
    return names;
}

void ResetToDefaults()
{
#define ORV_RESET_PREFERENCE(kind, name, def) name = def;
    ORV_PREFERENCE_KEYS(ORV_RESET_PREFERENCE)
#undef ORV_RESET_PREFERENCE
    gPasswordAsKnown = pTelnet_LoginPassword;
    gPasswordFromFile = false;
    gStoreUnavailableLogged = false;
}

void SetScreenProvider(ScreenProvider provider) { gScreenProvider = std::move(provider); }

void LoadPreferences()
{
    bool fileFound = false;
    bool failed = false;
    const auto reportFailure = [&failed] {
        if (failed)
            return;
        failed = true;
        Prompts::instance().MsgBox(QStringLiteral("Exception occured while reading Preferences.") + fw::EndOfLine()
                                   + QStringLiteral("Preferences may be reset to defaults."));
    };

    gPasswordFromFile = false;
    try {
        const QString path = PreferencesFilePath();
        if (QFile::exists(path)) {
            fileFound = true;
            readFile(path);
        }
    } catch (const std::exception&) {
        reportFailure();
    }

    if (!gPasswordFromFile)
        readPasswordFromStore();

    // Only a file read to its end has a placement to check.
    if (!fileFound || failed)
        return;
    try {
        if (CheckMainWindowPlacement(pMainWinLeft, pMainWinTop, pMainWinWidth, pMainWinHeight)) {
            log(QStringLiteral("Main window location preference is in bounds"));
        } else {
            log(QStringLiteral("Main window location preference reset"));
            pMainWinLeft = 20;
            pMainWinTop = 115;
            pMainWinWidth = 992;
            pMainWinHeight = 665;
        }
    } catch (const std::exception&) {
        reportFailure();
    }
}

void SavePreferences()
{
    // A file that cannot be written is the caller's failure (the close
    // sequence's, which stops there): the user learns of it.
    writeFile();
    // The credential store stands in for the file's own password entry; a
    // store this desktop lacks must not stop every close.
    try {
        writePasswordToStore();
    } catch (const std::exception& e) {
        log(QStringLiteral("modPreferences.SavePreferences - ") + messageOf(e));
    }
}

bool CheckMainWindowPlacement(int64_t left, int64_t top, int64_t width, int64_t height)
{
    return CheckMainWindowPlacement(left, top, width, height, gScreenProvider ? gScreenProvider() : systemScreens());
}

bool CheckMainWindowPlacement(int64_t left, int64_t top, int64_t width, int64_t height, const QList<QRect>& availableScreenAreas)
{
    log(QStringLiteral("Main Window preference: Top=%1 Height=%2 Left=%3 Width=%4").arg(top).arg(height).arg(left).arg(width));

    int64_t maxLeft = 0, maxRight = 0, maxTop = 0, maxBottom = 0;
    for (qsizetype i = 0; i < availableScreenAreas.size(); ++i) {
        const QRect& a = availableScreenAreas[i];
        const int64_t aLeft = a.left(), aTop = a.top(), aWidth = a.width(), aHeight = a.height();
        if (aLeft < 0)
            maxLeft += aLeft;
        else
            maxRight += aLeft + aWidth;
        if (aTop < 0) {
            maxTop += aTop;
        } else {
            maxBottom += aTop + aHeight;
            if (i == 0)
                maxTop = aTop;
        }
        log(QStringLiteral("Screen %1: Available Top=%2: Available Height=%3: Available Left=%4: Available Width=%5")
                .arg(i)
                .arg(aTop)
                .arg(aHeight)
                .arg(aLeft)
                .arg(aWidth));
    }
    log(QStringLiteral("Screen range - maxLeft=%1: maxRight=%2: maxTop=%3: maxBottom=%4")
            .arg(maxLeft)
            .arg(maxRight)
            .arg(maxTop)
            .arg(maxBottom));

    const bool inBounds = maxLeft < left && left < maxRight && maxTop < top && top < maxBottom;
    log(inBounds ? QStringLiteral("Main window preference is in screen bounds")
                 : QStringLiteral("Main window preference is out of screen bounds"));
    return inBounds;
}

} // namespace modPreferences
