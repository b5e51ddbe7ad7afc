#pragma once

#include "platform/runtime/WorkerThread.h"

#include <chrono>
#include <thread>

// A worker that runs until it is asked to stop, standing in for the tracking
// computation and the analyses a window waits for.
class EndlessWorker : public WorkerThread {
public:
    ~EndlessWorker() override { StopAndWait(); }

protected:
    void Run() override
    {
        while (!ShouldStop())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
};
