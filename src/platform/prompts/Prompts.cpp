/*
 * Hands out the installed prompt service, or a QtPrompts built on first use while none is
 * installed.
 */
#include "platform/prompts/Prompts.h"

#include "platform/prompts/QtPrompts.h"

#include <atomic>

namespace {
std::atomic<Prompts*> gInstalled{nullptr};
}

Prompts& Prompts::instance()
{
    if (Prompts* p = gInstalled.load())
        return *p;
    static QtPrompts interactive;
    return interactive;
}

void Prompts::setInstance(Prompts* prompts) { gInstalled.store(prompts); }
