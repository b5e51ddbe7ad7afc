/*
 * Shows the kit's message boxes, looks up toolbar actions and turns C++ type information into
 * dotted class names. A box is described in a Prompts::Dialog, shown through the shared Prompts
 * instance, and its pressed button is read back as a number. The functions keep no state between
 * calls.
 */
#include "reports/kit/ReportKitHelpers.h"

#include "platform/prompts/Prompts.h"

#include <QAction>
#include <QToolBar>

#include <cstdlib>
#include <cxxabi.h>

int ShowMessageBoxEx(int kind, const QString& message, const QString& explanation, const QString& actionCaption,
                     const QString& cancelCaption, const QString& alternateCaption, QWidget* parent,
                     std::optional<int> escapeAnswer)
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
    // An empty caption hides the button, so a caller leaves a button out by passing an empty text.
    d.cancelVisible = !cancelCaption.isEmpty();
    d.alternateCaption = alternateCaption;
    d.alternateVisible = !alternateCaption.isEmpty();
    d.parent = parent;
    // Without an answer of the caller's own, Escape keeps pressing a visible
    // Cancel, and any other way of closing the box answers 0.
    d.escapePressesCancel = !escapeAnswer;
    const std::optional<Prompts::Button> pressed = Prompts::instance().ShowDialogOrDismiss(d);
    if (!pressed)
        return escapeAnswer ? *escapeAnswer : 0;
    switch (*pressed) {
    case Prompts::Button::Action: return 1;
    case Prompts::Button::Cancel: return 2;
    case Prompts::Button::Alternate: return 3;
    }
    // Reached only for a button value outside the three cases.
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

QAction* FindToolItemByName(const QToolBar* toolbar, const QString& name)
{
    if (!toolbar)
        return nullptr;
    for (QAction* item : toolbar->actions())
        if (item->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

QString ClassNameOfType(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete. On failure it returns null, which free accepts, and the raw type name is used
    // instead.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString name = (status == 0 && demangled) ? QString::fromUtf8(demangled) : QString::fromUtf8(type.name());
    std::free(demangled);
    // The kit's names are module paths: "A::B" reads "A.B".
    name.replace(QLatin1String("::"), QLatin1String("."));
    return name;
}
