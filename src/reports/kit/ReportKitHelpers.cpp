#include "reports/kit/ReportKitHelpers.h"

#include "platform/Prompts.h"

int ShowMessageBoxEx(int kind, const QString& message, const QString& explanation, const QString& actionCaption,
                     const QString& cancelCaption, const QString& alternateCaption, QWidget* parent)
{
    Prompts::Dialog d;
    switch (kind) {
    case 0: d.icon = Prompts::Icon::Stop; break;
    case 1: d.icon = Prompts::Icon::Note; break;
    case 2: d.icon = Prompts::Icon::Caution; break;
    case 3: d.icon = Prompts::Icon::None; break;
    case 4: d.icon = Prompts::Icon::Question; break;
    default: break; // a new dialog's icon
    }
    d.message = message;
    d.explanation = explanation;
    d.actionCaption = actionCaption;
    d.cancelCaption = cancelCaption;
    d.cancelVisible = !cancelCaption.isEmpty();
    d.alternateCaption = alternateCaption;
    d.alternateVisible = !alternateCaption.isEmpty();
    d.parent = parent;
    switch (Prompts::instance().ShowDialog(d)) {
    case Prompts::Button::Action: return 1;
    case Prompts::Button::Cancel: return 2;
    case Prompts::Button::Alternate: return 3;
    }
    return 0;
}

void ShowMessageBox(const QString& message, const QString& explanation, QWidget* parent)
{
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Note;
    d.message = message;
    d.explanation = explanation;
    d.parent = parent;
    Prompts::instance().ShowDialog(d);
}
