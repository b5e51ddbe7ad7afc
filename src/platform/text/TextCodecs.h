#pragma once

#include <QByteArray>
#include <QString>

// Single-byte text encodings that several file formats use and Qt does not
// provide: Mac OS Roman (Windows code page 10000) and Windows-1252.
// Decoding never fails: every byte becomes one character. Encoding writes
// `replacement` for a character the encoding cannot hold.
namespace TextCodecs {

QString DecodeMacRoman(const QByteArray& bytes);
QByteArray EncodeMacRoman(const QString& text, char replacement = '?');

QString DecodeWindows1252(const QByteArray& bytes);
QByteArray EncodeWindows1252(const QString& text, char replacement = '?');

} // namespace TextCodecs
