#pragma once

#include <QString>

// The text with every "&" doubled, so that a popup or menu row shows the ampersand
// itself instead of taking it as an accelerator mark.
QString EscapeAmpersands(const QString& text);
