#pragma once

#include "platform/prompts/ScriptedPrompts.h"

#include <functional>

// Scripted prompts that let a show analysis test look at the search's
// progress at each box, while the search waits for it.
class AnalysisPrompts : public ScriptedPrompts {
public:
    std::function<void()> onMessage;
    void MsgBox(const QString& text) override
    {
        if (onMessage)
            onMessage();
        ScriptedPrompts::MsgBox(text);
    }
};
