/*
 * Keeps JSON members in a vector in insertion order and turns them into text or plain Qt JSON.
 * Nested ordered containers are stored as shared constant copies, so later changes to the caller's
 * object do not reach the stored one. For text, toJson hands the content to OrderedJsonWriter,
 * which walks ordered and plain values with parallel functions and appends to one byte array. For
 * plain Qt JSON, toJsonObject and toJsonArray convert recursively through the plain function.
 */
#include "common/OrderedJsonObject.h"

#include <algorithm>

namespace {

// The pointers come from make_shared in the inserts and appends, so they are followed without a
// null check.
QJsonValue plain(const OrderedJsonObject::Value& value)
{
    if (const auto* v = std::get_if<QJsonValue>(&value))
        return *v;
    if (const auto* o = std::get_if<std::shared_ptr<const OrderedJsonObject>>(&value))
        return (*o)->toJsonObject();
    return std::get<std::shared_ptr<const OrderedJsonArray>>(value)->toJsonArray();
}

// A scalar as Qt writes it (escapes, number digits): the one element of a compact array.
QByteArray scalarText(const QJsonValue& value)
{
    // A QJsonDocument holds an array or an object, not a lone scalar, so the value is wrapped and
    // the brackets are cut off again: 5 becomes "[5]", and mid(1, 1) leaves "5".
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

} // namespace

// Writes values in the layout of Qt's JSON writer: four blanks per level,
// "key": value, a line end after every element and none inside an empty container.
struct OrderedJsonWriter {
    // The caller's buffer, which has to outlive the writer; text is only ever appended to it.
    QByteArray& out;
    bool compact;

    void indent(int level)
    {
        if (!compact)
            out += QByteArray(4 * level, ' ');
    }

    // The level is that of the line on which the value's closing bracket stands; its content goes
    // one level deeper.
    void value(const OrderedJsonObject::Value& v, int level)
    {
        if (const auto* o = std::get_if<std::shared_ptr<const OrderedJsonObject>>(&v)) {
            container(
                '{', '}', [&] { objectContent(**o, level + 1); }, level);
        } else if (const auto* a = std::get_if<std::shared_ptr<const OrderedJsonArray>>(&v)) {
            container(
                '[', ']', [&] { arrayContent((*a)->mElements, level + 1); }, level);
        } else {
            plainValue(std::get<QJsonValue>(v), level);
        }
    }

    // Plain objects and arrays are taken apart here instead of being handed to Qt whole, so that
    // their lines are indented for the depth at which they are nested.
    void plainValue(const QJsonValue& v, int level)
    {
        if (v.isObject()) {
            const QJsonObject object = v.toObject();
            container(
                '{', '}', [&] { plainObjectContent(object, level + 1); }, level);
        } else if (v.isArray()) {
            const QJsonArray array = v.toArray();
            container(
                '[', ']', [&] { plainArrayContent(array, level + 1); }, level);
        } else {
            out += scalarText(v);
        }
    }

    template <class F>
    void container(char open, char close, F&& content, int level)
    {
        out += open;
        // Written even when no content follows: in the indented form an empty object is "{", a
        // line end, the indent and "}".
        if (!compact)
            out += '\n';
        content();
        indent(level);
        out += close;
    }

    void member(const QString& key, int level)
    {
        indent(level);
        // A key goes through the scalar writer to get its quotes and escapes.
        out += scalarText(QJsonValue(key));
        out += compact ? ":" : ": ";
    }

    void separator(bool last)
    {
        // The last element gets no comma but still ends its line in the indented form, so the
        // closing bracket starts on a new one.
        if (!last)
            out += ',';
        if (!compact)
            out += '\n';
    }

    void objectContent(const OrderedJsonObject& object, int level)
    {
        for (size_t i = 0; i < object.mMembers.size(); ++i) {
            member(object.mMembers[i].key, level);
            value(object.mMembers[i].value, level);
            separator(i + 1 == object.mMembers.size());
        }
    }

    void arrayContent(const std::vector<OrderedJsonObject::Value>& elements, int level)
    {
        for (size_t i = 0; i < elements.size(); ++i) {
            indent(level);
            value(elements[i], level);
            separator(i + 1 == elements.size());
        }
    }

    void plainObjectContent(const QJsonObject& object, int level)
    {
        // The iterator carries no position, so a counter runs beside it to recognise the last
        // member.
        qsizetype i = 0;
        for (auto it = object.begin(); it != object.end(); ++it, ++i) {
            member(it.key(), level);
            plainValue(it.value(), level);
            separator(i + 1 == object.size());
        }
    }

    void plainArrayContent(const QJsonArray& array, int level)
    {
        for (qsizetype i = 0; i < array.size(); ++i) {
            indent(level);
            plainValue(array.at(i), level);
            separator(i + 1 == array.size());
        }
    }
};

void OrderedJsonObject::set(const QString& key, Value value)
{
    // A linear search, so each insert costs more as the object grows. A key that was removed and
    // is set again goes to the end, as its old place is gone.
    auto it = std::find_if(mMembers.begin(), mMembers.end(), [&](const Member& m) { return m.key == key; });
    if (it != mMembers.end())
        it->value = std::move(value);
    else
        mMembers.push_back({key, std::move(value)});
}

void OrderedJsonObject::insert(const QString& key, const QJsonValue& value) { set(key, value); }

void OrderedJsonObject::insert(const QString& key, const OrderedJsonObject& object)
{
    set(key, std::make_shared<const OrderedJsonObject>(object));
}

void OrderedJsonObject::insert(const QString& key, const OrderedJsonArray& array)
{
    set(key, std::make_shared<const OrderedJsonArray>(array));
}

bool OrderedJsonObject::remove(const QString& key)
{
    auto it = std::find_if(mMembers.begin(), mMembers.end(), [&](const Member& m) { return m.key == key; });
    if (it == mMembers.end())
        return false;
    mMembers.erase(it);
    return true;
}

bool OrderedJsonObject::contains(const QString& key) const
{
    return std::any_of(mMembers.begin(), mMembers.end(), [&](const Member& m) { return m.key == key; });
}

QStringList OrderedJsonObject::keys() const
{
    QStringList out;
    out.reserve(size());
    for (const Member& m : mMembers)
        out << m.key;
    return out;
}

QJsonValue OrderedJsonObject::value(const QString& key) const
{
    for (const Member& m : mMembers)
        if (m.key == key)
            return plain(m.value);
    // Undefined tells an absent key apart from a member that holds null.
    return QJsonValue(QJsonValue::Undefined);
}

QJsonObject OrderedJsonObject::toJsonObject() const
{
    QJsonObject out;
    for (const Member& m : mMembers)
        out.insert(m.key, plain(m.value));
    return out;
}

QByteArray OrderedJsonObject::toJson(QJsonDocument::JsonFormat format) const
{
    QByteArray out;
    OrderedJsonWriter writer{out, format == QJsonDocument::Compact};
    // Content starts at level 1 and the closing bracket stands at level 0: a member "a" holding 1
    // gives "{", then four blanks and "a": 1, then "}" on its own line.
    writer.container(
        '{', '}', [&] { writer.objectContent(*this, 1); }, 0);
    if (!writer.compact)
        out += '\n';
    return out;
}

void OrderedJsonArray::append(const QJsonValue& value) { mElements.emplace_back(value); }

void OrderedJsonArray::append(const OrderedJsonObject& object)
{
    // The copy is taken now, so the array keeps the object as it was at this call.
    mElements.emplace_back(std::make_shared<const OrderedJsonObject>(object));
}

void OrderedJsonArray::append(const OrderedJsonArray& array)
{
    mElements.emplace_back(std::make_shared<const OrderedJsonArray>(array));
}

QJsonArray OrderedJsonArray::toJsonArray() const
{
    QJsonArray out;
    for (const OrderedJsonObject::Value& v : mElements)
        out.append(plain(v));
    return out;
}

QByteArray OrderedJsonArray::toJson(QJsonDocument::JsonFormat format) const
{
    QByteArray out;
    OrderedJsonWriter writer{out, format == QJsonDocument::Compact};
    writer.container(
        '[', ']', [&] { writer.arrayContent(mElements, 1); }, 0);
    if (!writer.compact)
        out += '\n';
    return out;
}
