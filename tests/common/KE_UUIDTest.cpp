/*
 * Checks the key generator's format, uniqueness and error path, the UUID class beneath it, and the
 * debug assertion. The generator function is replaceable and shared by the process, so tests that
 * swap it keep the previous one and put it back at the end.
 */
#include "common/DebugAssert.h"
#include "common/KE_UUID.h"
#include "platform/runtime/OrvException.h"
#include "platform/text/UUIDMBS.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <mutex>
#include <thread>

namespace {

TEST(KE_UUID, ThirtyTwoUpperCaseHexDigits)
{
    const QRegularExpression form(QStringLiteral("^[0-9A-F]{32}$"));
    for (int i = 0; i < 50; ++i) {
        const QString key = KE_UUID::GetUUID();
        EXPECT_TRUE(form.match(key).hasMatch()) << key.toStdString();
    }
}

TEST(KE_UUID, RandomValuesAreVersionFourOfTheStandardVariant)
{
    for (int i = 0; i < 50; ++i) {
        const QString key = KE_UUID::GetUUID();
        // In the 32 digits without hyphens, index 12 is the version digit and index 16 starts the
        // variant, whose top bits 10 allow only 8, 9, A or B.
        EXPECT_EQ(key.at(12), QLatin1Char('4')) << key.toStdString();
        EXPECT_TRUE(QStringLiteral("89AB").contains(key.at(16))) << key.toStdString();
    }
}

TEST(KE_UUID, EveryCallDiffersAlsoAcrossThreads)
{
    std::mutex mutex;
    QSet<QString> keys;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                // Generated outside the lock so that calls from the threads can overlap; only the
                // set needs guarding.
                const QString key = KE_UUID::GetUUID();
                std::lock_guard lock(mutex);
                keys.insert(key);
            }
        });
    for (auto& th : threads)
        th.join();
    // 4 threads times 500 keys; any duplicate would make the set smaller.
    EXPECT_EQ(keys.size(), 2000);
}

TEST(KE_UUID, FailureReachesCallerWithItsName)
{
    auto previous = UUIDMBS::SetGenerator([]() -> QByteArray { throw IOException(QStringLiteral("no entropy")); });
    try {
        KE_UUID::GetUUID();
        // ADD_FAILURE does not return, unlike FAIL, so the generator is still restored below.
        ADD_FAILURE() << "expected an exception";
    } catch (const IOException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("KE_UUID.GetUUID"));
    }
    UUIDMBS::SetGenerator(previous);
}

TEST(UUIDMBS, ValidityAndForms)
{
    auto previous = UUIDMBS::SetGenerator([] { return QByteArray::fromHex("00112233445566778899aabbccddeeff"); });
    UUIDMBS uuid;
    EXPECT_TRUE(uuid.Valid());
    // The bytes come out in order and in upper case. The digit at index 12 is a 6, so Valid() does
    // not insist on version four.
    EXPECT_EQ(uuid.ValueHexString(), QStringLiteral("00112233445566778899AABBCCDDEEFF"));
    EXPECT_EQ(uuid.ValueFormattedString(), QStringLiteral("00112233-4455-6677-8899-AABBCCDDEEFF"));
    UUIDMBS::SetGenerator([] { return QByteArray(16, '\0'); });
    EXPECT_FALSE(UUIDMBS().Valid());
    UUIDMBS::SetGenerator(previous);
}

TEST(DebugAssert, FalseConditionReturnsNormally)
{
    // A false condition does not stop the caller, so code after an assertion still runs and has to
    // cope with the state it reported.
    EXPECT_NO_THROW(DebugAssert(false, QStringLiteral("mBaseDatabase is nil")));
    EXPECT_NO_THROW(DebugAssert(true, QString()));
}

} // namespace
