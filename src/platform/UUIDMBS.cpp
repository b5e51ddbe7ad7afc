#include "platform/UUIDMBS.h"

#include <QUuid>
#include <mutex>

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

} // namespace

UUIDMBS::UUIDMBS()
{
    UUIDMBS::Generator generator;
    {
        std::lock_guard lock(generatorMutex());
        generator = installedGenerator();
    }
    mValue = generator ? generator() : QUuid::createUuid().toRfc4122();
}

bool UUIDMBS::Valid() const { return mValue.size() == 16 && mValue.count('\0') != 16; }

QString UUIDMBS::ValueHexString() const { return QString::fromLatin1(mValue.toHex()).toUpper(); }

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
    return previous;
}
