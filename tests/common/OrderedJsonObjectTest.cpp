/*
 * Checks that JSON text built with the ordered containers follows insertion order at every depth
 * tested and otherwise matches what QJsonDocument writes. The tests fill objects and arrays by
 * hand and compare the resulting text. Converting to Qt's own QJsonObject gives up the order,
 * because Qt sorts keys, so order can be checked only on the text or on keys().
 */
#include "common/OrderedJsonObject.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

TEST(OrderedJsonObjectTest, MembersAreWrittenInInsertionOrder)
{
    OrderedJsonObject o;
    o.insert("b", 1);
    o.insert("a", "x");
    EXPECT_EQ(o.toJson(QJsonDocument::Compact), R"({"b":1,"a":"x"})");
    EXPECT_EQ(o.keys(), QStringList({"b", "a"}));

    // Setting a key again keeps its place.
    o.insert("b", true);
    EXPECT_EQ(o.toJson(QJsonDocument::Compact), R"({"b":true,"a":"x"})");
    // The first call finds the key and answers true; the second finds nothing and answers false.
    EXPECT_TRUE(o.remove("b"));
    EXPECT_FALSE(o.remove("b"));
    EXPECT_EQ(o.toJson(QJsonDocument::Compact), R"({"a":"x"})");
}

TEST(OrderedJsonObjectTest, NestedOrderedContainersKeepTheirOrderToo)
{
    OrderedJsonObject inner;
    inner.insert("z", 1);
    inner.insert("y", 2);
    OrderedJsonArray pair;
    pair.append(inner);
    OrderedJsonArray list;
    list.append(inner);
    list.append(QJsonValue("s"));
    list.append(pair);
    OrderedJsonObject o;
    o.insert("Items", list);
    o.insert("A", inner);
    EXPECT_EQ(o.toJson(QJsonDocument::Compact), R"({"Items":[{"z":1,"y":2},"s",[{"z":1,"y":2}]],"A":{"z":1,"y":2}})");
    const QJsonObject plain = o.toJsonObject();
    EXPECT_EQ(plain.value("A").toObject().value("y").toInt(), 2);
    EXPECT_EQ(plain.value("Items").toArray().size(), 3);
    // value() hands the nested object out as Qt's type, so the keys inserted as z, y come back
    // sorted as y, z.
    EXPECT_EQ(o.value("A").toObject().keys(), QStringList({"y", "z"}));
    EXPECT_TRUE(o.value("none").isUndefined());
}

// With keys already in sorted order the text is exactly Qt's, in both layouts.
TEST(OrderedJsonObjectTest, TheTextHasQtsLayout)
{
    QJsonObject plainNested{{"k", 1}, {"list", QJsonArray{1, QJsonObject{}}}};
    OrderedJsonObject nested;
    nested.insert("k", 1);
    OrderedJsonArray list;
    list.append(QJsonValue(1));
    list.append(OrderedJsonObject());
    nested.insert("list", list);

    // The keys go in from a to f because QJsonObject writes them sorted; another order here would
    // make the texts differ for a reason other than layout.
    OrderedJsonObject o;
    o.insert("a", "quote \" and \\ and \n and \u00e9");
    o.insert("b", 1.5);
    o.insert("c", QJsonValue::Null);
    o.insert("d", OrderedJsonArray());
    o.insert("e", nested);
    o.insert("f", QJsonValue(plainNested));
    const QJsonObject expected{{"a", "quote \" and \\ and \n and \u00e9"},
                               {"b", 1.5},
                               {"c", QJsonValue::Null},
                               {"d", QJsonArray()},
                               {"e", plainNested},
                               {"f", plainNested}};
    EXPECT_EQ(o.toJson(QJsonDocument::Indented).toStdString(),
              QJsonDocument(expected).toJson(QJsonDocument::Indented).toStdString());
    EXPECT_EQ(o.toJson(QJsonDocument::Compact), QJsonDocument(expected).toJson(QJsonDocument::Compact));
    // QJsonDocument::toJson() indents by default, so the ordered containers must have the same
    // default for this to match.
    EXPECT_EQ(OrderedJsonObject().toJson(), QJsonDocument(QJsonObject()).toJson());

    OrderedJsonArray top;
    top.append(o);
    EXPECT_EQ(top.toJson(), QJsonDocument(QJsonArray{expected}).toJson());
}
