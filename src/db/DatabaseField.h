#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>

class RecordSet;
class FwPicture;

// One column of the current row of a record set. Reads convert: NULL reads as the
// empty text, 0, 0.0 or False; a value that is no date gives an invalid date. The
// setters change the row only between RecordSet::Edit and RecordSet::Update.
class DatabaseField {
public:
    DatabaseField(RecordSet* owner, int column) : mOwner(owner), mColumn(column) {}

    QString Name() const;
    bool IsNull() const;
    QString StringValue() const;
    int64_t IntegerValue() const;
    double DoubleValue() const;
    bool BooleanValue() const;
    QDateTime DateValue() const;    // invalid when the value is no date
    QByteArray BlobValue() const;   // text as UTF-8, numbers as their text
    FwPicture PictureValue() const; // the stored bytes; no picture when empty
    QVariant Value() const;         // null, qint64, double, QString or QByteArray

    void SetStringValue(const QString& v);
    void SetIntegerValue(int64_t v);
    void SetDoubleValue(double v);
    void SetBooleanValue(bool v);
    void SetBlobValue(const QByteArray& v);
    void SetPictureValue(const FwPicture& v); // as a blob
    void SetValue(const QVariant& v);
    void SetNull();

private:
    RecordSet* mOwner;
    int mColumn;
};
