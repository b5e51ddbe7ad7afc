#pragma once

#include "platform/prompts/ScriptedPrompts.h"

#include <QString>
#include <functional>

// Scripted prompts that let a test look at the program when a message box
// comes up, before it is recorded.
class HookedPrompts : public ScriptedPrompts {
public:
    std::function<void(const QString&)> onMessage;
    void MsgBox(const QString& text) override
    {
        if (onMessage)
            onMessage(text);
        ScriptedPrompts::MsgBox(text);
    }
};
