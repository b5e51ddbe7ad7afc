#include "platform/text/Dictionary.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

namespace {

TEST(Dictionary, KeysIgnoreCaseAndKeepFirstSpelling)
{
    Dictionary d;
    d.SetValue(QStringLiteral("Colour"), 1);
    d.SetValue(QStringLiteral("COLOUR"), 2);
    EXPECT_EQ(d.Count(), 1);
    EXPECT_TRUE(d.HasKey(QStringLiteral("colour")));
    EXPECT_EQ(d.Value(QStringLiteral("cOlOuR")).toInt(), 2);
    EXPECT_EQ(d.Keys(), QStringList{QStringLiteral("Colour")});
}

TEST(Dictionary, KeepsInsertionOrderThroughReplaceAndRemove)
{
    Dictionary d;
    for (const char* k : {"zeta", "alpha", "Mid", "beta"})
        d.SetValue(QString::fromLatin1(k), QString::fromLatin1(k).toUpper());
    d.SetValue(QStringLiteral("ALPHA"), 99); // replaced in place, not moved
    d.Remove(QStringLiteral("mid"));
    EXPECT_EQ(d.Keys(), (QStringList{QStringLiteral("zeta"), QStringLiteral("alpha"), QStringLiteral("beta")}));
    EXPECT_EQ(d.Values(), (QVariantList{QStringLiteral("ZETA"), 99, QStringLiteral("BETA")}));
    // Lookups after a removal still find the entries behind it.
    EXPECT_EQ(d.Value(QStringLiteral("Beta")).toString(), QStringLiteral("BETA"));
    EXPECT_EQ(d.Key(2), QStringLiteral("beta"));
    d.SetValue(QStringLiteral("mid"), 5);
    EXPECT_EQ(d.Key(3), QStringLiteral("mid"));
}

TEST(Dictionary, MissingKeysAndIndexes)
{
    Dictionary d;
    d.SetValue(QStringLiteral("a"), 1);
    EXPECT_THROW(d.Value(QStringLiteral("b")), KeyNotFoundException);
    EXPECT_THROW(d.Remove(QStringLiteral("b")), KeyNotFoundException);
    EXPECT_THROW(d.Key(1), OutOfBoundsException);
    EXPECT_THROW(d.Key(-1), OutOfBoundsException);
    EXPECT_EQ(d.Lookup(QStringLiteral("b"), 7).toInt(), 7);
    EXPECT_FALSE(d.Lookup(QStringLiteral("b")).isValid());
    d.RemoveAll();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.HasKey(QStringLiteral("a")));
}

TEST(Dictionary, TheEmptyKeyIsAKey)
{
    Dictionary d;
    d.SetValue(QString(), true);
    EXPECT_TRUE(d.HasKey(QString()));
    EXPECT_TRUE(d.Value(QString()).toBool());
}

} // namespace
