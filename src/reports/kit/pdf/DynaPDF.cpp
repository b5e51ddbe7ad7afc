/*
 * Answers the PDF engine's two events, page break and error. An error's type bits are first turned
 * into text, which then goes into a Yes/No dialog whose answer becomes the return value for the
 * engine. The name lookup tells which events are handled here.
 */
#include "reports/kit/pdf/DynaPDF.h"

#include "platform/prompts/Prompts.h"

#include <iterator>

namespace RKT_DorizaDynaPDF {

namespace {

struct ErrorKind {
    int bit;
    const char* heading;
};

// The warning must stay first, because ErrorExplanation treats entry 0 apart and loops over the
// rest in table order. Each bit lies below the sign bit of a 32-bit int, which the tests for a
// result above zero rely on.
constexpr ErrorKind kErrorKinds[] = {
    {0x02000000, "Warning. ErrorCode: "},    {0x04000000, "Syntax Error. ErrorCode: "}, {0x08000000, "Value Error. ErrorCode: "},
    {0x10000000, "Font Error. ErrorCode: "}, {0x20000000, "Fatal Error. ErrorCode: "},  {0x40000000, "File Error. ErrorCode: "},
};

// The engine events this class handles.
constexpr const char* kHandledEvents[] = {"Error", "PageBreak"};

} // namespace

int DynaPDF::Event_PageBreak(double lastPosX, double lastPosY, bool pageBreak)
{
    (void)lastPosX, (void)lastPosY;
    return pageBreak ? 0 : -1;
}

QString DynaPDF::ErrorExplanation(int errCode, const QString& errMessage, int errType)
{
    const QString code = QString::number(errCode);
    const QString lineBreak = QStringLiteral("\n");
    QString explanation;
    // Only a warning gets a hint for codes 116 and 300; the same code under another type shows
    // just the engine's message.
    if ((errType & kErrorKinds[0].bit) > 0) {
        explanation = QLatin1String(kErrorKinds[0].heading) + code + lineBreak + errMessage;
        if (errCode == 116)
            explanation += lineBreak
                           + QStringLiteral(
                               "This is most likely caused by the text being to long for the report text field. The text will be "
                               "shortened to fit the report text field");
        else if (errCode == 300)
            explanation += lineBreak
                           + QStringLiteral(
                               "This is most likely caused by a character supported not in the font. Invalid characters will "
                               "appear in the report as empty square.");
    }
    // Further bits add a heading and the code, but the message appears once. Type 0x06000000 with
    // code 5 and message "m" gives "Warning. ErrorCode: 5", "m" and "Syntax Error. ErrorCode: 5"
    // on three lines. With none of the six bits set the text stays empty.
    for (auto it = std::next(std::begin(kErrorKinds)); it != std::end(kErrorKinds); ++it) {
        if ((errType & it->bit) <= 0)
            continue;
        if (explanation.isEmpty())
            explanation = QLatin1String(it->heading) + code + lineBreak + errMessage;
        else
            explanation += lineBreak + QLatin1String(it->heading) + code;
    }
    return explanation;
}

int DynaPDF::Event_Error(int errCode, const QString& errMessage, int errType)
{
    // The return value depends on the answer, so the engine call that raised the error waits until
    // the dialog closes.
    Prompts::Dialog dialog;
    dialog.message = QStringLiteral("An error has occured generating the report\nDo you want to continue ?");
    dialog.explanation = ErrorExplanation(errCode, errMessage, errType);
    dialog.actionCaption = QStringLiteral("Yes");
    dialog.cancelVisible = true;
    dialog.cancelCaption = QStringLiteral("No");
    return Prompts::instance().ShowDialog(dialog) == Prompts::Button::Action ? 0 : 1;
}

bool DynaPDF::IsEventImplemented(const QString& eventName) const
{
    for (const char* handled : kHandledEvents)
        if (eventName.compare(QLatin1String(handled), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace RKT_DorizaDynaPDF
