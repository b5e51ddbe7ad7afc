#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// A freshly generated UUID, as the record layer's key maker expects it:
// constructing one generates the value.
class UUIDMBS {
public:
    // Makes the 16 bytes of a new value; tests install one to drive failures.
    using Generator = std::function<QByteArray()>;

    UUIDMBS();

    // True when the value holds 16 bytes and is not all zeros.
    bool Valid() const;
    // The 16 bytes as 32 upper-case hexadecimal digits, no separators.
    QString ValueHexString() const;
    // The hyphenated 8-4-4-4-12 form.
    QString ValueFormattedString() const;

    // Installs a generator (empty: random version-4 values); returns the previous one.
    static Generator SetGenerator(Generator generator);

private:
    QByteArray mValue;
};
