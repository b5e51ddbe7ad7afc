#include "reports/kit/dialogs/winInput.h"

#include "platform/Prompts.h"
#include "reports/kit/strings/mStrings.h"

QString winInput::GetInput(const QString& prompt, const QString& defaultCaption, const QString& cancelCaption,
                           const QString& noValueWarning, bool masked)
{
    Prompts::TextRequest request;
    request.prompt = prompt;
    request.actionCaption = defaultCaption;
    request.cancelCaption = cancelCaption;
    if (!noValueWarning.isEmpty())
        request.emptyValueWarning = mStrings::Validation_Error() + QStringLiteral("\n\n") + noValueWarning;
    request.masked = masked;
    const Prompts::TextAnswer answer = Prompts::instance().AskText(request);
    bCancelled = answer.cancelled;
    return answer.text;
}
