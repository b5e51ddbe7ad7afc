#pragma once

#include "platform/prompts/ScriptedPrompts.h"

#include <QString>
#include <functional>

// Scripted prompts that let a test look at the program when a message box
// or a question comes up, before it is recorded and answered. A real box runs
// its own event loop meanwhile; a hook stands for what that loop lets happen.
class HookedPrompts : public ScriptedPrompts {
public:
    std::function<void(const QString&)> onMessage;
    std::function<void(const Dialog&)> onDialog;
    void MsgBox(const QString& text) override
    {
        if (onMessage)
            onMessage(text);
        ScriptedPrompts::MsgBox(text);
    }
    Button ShowDialog(const Dialog& dialog) override
    {
        if (onDialog)
            onDialog(dialog);
        return ScriptedPrompts::ShowDialog(dialog);
    }
};

// Puts the hooked prompts in place of the service in use for a scope, and that
// service back after it.
class HookedPromptsInUse {
public:
    explicit HookedPromptsInUse(HookedPrompts& hooked) : mBefore(&Prompts::instance()) { Prompts::setInstance(&hooked); }
    ~HookedPromptsInUse() { Prompts::setInstance(mBefore); }
    HookedPromptsInUse(const HookedPromptsInUse&) = delete;
    HookedPromptsInUse& operator=(const HookedPromptsInUse&) = delete;

private:
    Prompts* mBefore;
};
