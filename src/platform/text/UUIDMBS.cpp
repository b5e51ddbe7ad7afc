#include "platform/text/UUIDMBS.h"

#include <QRandomGenerator>
#include <QUuid>
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <random>

namespace {

std::mutex& generatorMutex()
{
    static std::mutex m;
    return m;
}

UUIDMBS::Generator& installedGenerator()
{
    static UUIDMBS::Generator g;
    return g;
}

// Whether a generator is installed: the usual case, none, takes no lock.
std::atomic<bool> gInstalled{false};

// A random version-4 value. The engine of each thread is seeded once from the system's
// source; asking that source for every value (a processor instruction on most machines)
// cost about a microsecond per record of a big import. Keys need to be unique, not secret.
QByteArray randomVersion4()
{
    thread_local std::mt19937_64 engine = [] {
        std::array<quint32, 8> seed{};
        QRandomGenerator::system()->fillRange(seed.data(), qsizetype(seed.size()));
        std::seed_seq sequence(seed.begin(), seed.end());
        return std::mt19937_64(sequence);
    }();
    const uint64_t words[2] = {engine(), engine()};
    QByteArray bytes(16, Qt::Uninitialized);
    std::memcpy(bytes.data(), words, sizeof words);
    bytes[6] = char((uchar(bytes[6]) & 0x0F) | 0x40); // version 4
    bytes[8] = char((uchar(bytes[8]) & 0x3F) | 0x80); // RFC 4122 variant
    return bytes;
}

} // namespace

UUIDMBS::UUIDMBS()
{
    if (!gInstalled.load(std::memory_order_acquire)) {
        mValue = randomVersion4();
        return;
    }
    UUIDMBS::Generator generator;
    {
        std::lock_guard lock(generatorMutex());
        generator = installedGenerator();
    }
    mValue = generator ? generator() : randomVersion4();
}

bool UUIDMBS::Valid() const { return mValue.size() == 16 && mValue.count('\0') != 16; }

QString UUIDMBS::ValueHexString() const
{
    // Written straight into the text: every record constructed asks for one.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    QString out(mValue.size() * 2, Qt::Uninitialized);
    QChar* o = out.data();
    for (const char c : mValue) {
        const auto u = uchar(c);
        *o++ = QLatin1Char(kDigits[u >> 4]);
        *o++ = QLatin1Char(kDigits[u & 0x0F]);
    }
    return out;
}

QString UUIDMBS::ValueFormattedString() const
{
    if (mValue.size() != 16)
        return ValueHexString();
    return QUuid::fromRfc4122(mValue).toString(QUuid::WithoutBraces).toUpper();
}

UUIDMBS::Generator UUIDMBS::SetGenerator(Generator generator)
{
    std::lock_guard lock(generatorMutex());
    Generator previous = std::move(installedGenerator());
    installedGenerator() = std::move(generator);
    gInstalled.store(bool(installedGenerator()), std::memory_order_release);
    return previous;
}
