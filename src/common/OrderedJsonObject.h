#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <memory>
#include <variant>
#include <vector>

class OrderedJsonArray;

// A JSON object that writes its members in the order they were first inserted,
// for files whose key order a reader or a person sees (QJsonObject sorts its
// keys). Members hold plain JSON values or nested ordered objects and arrays;
// plain QJsonObject values nested inside are written with Qt's sorted keys.
// The text has Qt's own layout (QJsonDocument::Indented or Compact), so an
// object whose keys happen to be sorted writes exactly what QJsonDocument
// writes. A plain value type: copies are independent; not shared between
// threads while one writes to it.
class OrderedJsonObject {
public:
    // Sets a member. A key already present keeps its place and takes the new
    // value; keys are told apart by letter case, as in JSON.
    void insert(const QString& key, const QJsonValue& value);
    void insert(const QString& key, const OrderedJsonObject& object);
    void insert(const QString& key, const OrderedJsonArray& array);
    bool remove(const QString& key);

    bool contains(const QString& key) const;
    qsizetype size() const { return qsizetype(mMembers.size()); }
    bool isEmpty() const { return mMembers.empty(); }
    // The keys in insertion order.
    QStringList keys() const;
    // A member as plain Qt JSON (nested ordered values converted); undefined when absent.
    QJsonValue value(const QString& key) const;

    // The plain Qt object: same members, key order lost.
    QJsonObject toJsonObject() const;
    // The JSON text in insertion order, UTF-8, laid out as QJsonDocument::toJson does.
    QByteArray toJson(QJsonDocument::JsonFormat format = QJsonDocument::Indented) const;

    // One stored value: plain JSON or a nested ordered container.
    using Value = std::variant<QJsonValue, std::shared_ptr<const OrderedJsonObject>, std::shared_ptr<const OrderedJsonArray>>;

private:
    friend class OrderedJsonArray;
    friend struct OrderedJsonWriter;
    struct Member {
        QString key;
        Value value;
    };
    void set(const QString& key, Value value);

    std::vector<Member> mMembers;
};

// A JSON array whose elements may be ordered objects, written like OrderedJsonObject.
class OrderedJsonArray {
public:
    void append(const QJsonValue& value);
    void append(const OrderedJsonObject& object);
    void append(const OrderedJsonArray& array);

    qsizetype size() const { return qsizetype(mElements.size()); }
    bool isEmpty() const { return mElements.empty(); }

    QJsonArray toJsonArray() const;
    QByteArray toJson(QJsonDocument::JsonFormat format = QJsonDocument::Indented) const;

private:
    friend class OrderedJsonObject;
    friend struct OrderedJsonWriter;
    std::vector<OrderedJsonObject::Value> mElements;
};
