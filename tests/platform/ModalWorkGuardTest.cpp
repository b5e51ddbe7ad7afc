// The program-wide hold that a modal dialog takes while it works on the show.

#include "platform/runtime/ModalWorkGuard.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

TEST(ModalWorkGuard, HoldsNestAndEndWithTheLastOne)
{
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
    {
        ModalWorkGuard outer;
        EXPECT_TRUE(ModalWorkGuard::IsHeld());
        {
            ModalWorkGuard inner;
            EXPECT_TRUE(ModalWorkGuard::IsHeld());
        }
        // The inner guard is gone by now, so the first release must not end the hold that the
        // outer guard still has.
        EXPECT_TRUE(ModalWorkGuard::IsHeld());
    }
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
}

TEST(ModalWorkGuard, IsHeldOnTheMainThreadOnly)
{
    bool refused = false;
    std::thread worker([&] {
        // The exception has to be caught inside the thread, because one that leaves a thread's
        // function ends the program.
        try {
            ModalWorkGuard hold;
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    worker.join();
    EXPECT_TRUE(refused);
    EXPECT_FALSE(ModalWorkGuard::IsHeld());
}

} // namespace
