#pragma once

#include <QByteArray>

class QTextDocument;

// Reads a rich-text (RTF) document into styled text: paragraphs, bold, italic,
// underline, font size, font table names and paragraph alignment. Unknown
// control words and destinations are skipped. Returns false for text that is
// not RTF ("{\rtf" missing), leaving the document empty.
bool ReadRtf(const QByteArray& rtf, QTextDocument* document);
