#pragma once
// Many threads at once: each runs its body with its own number, all
// released together so that their first steps meet.
#include <atomic>
#include <thread>
#include <vector>

namespace fielddef::testing {

// Runs body(t) for t from 0 to count - 1, each on a thread of its own, and
// returns when every one has finished.
template <class Body>
void runTogether(int count, Body body)
{
    std::atomic<bool> go = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < count; ++t) {
        threads.emplace_back([&go, &body, t] {
            while (!go)
                std::this_thread::yield();
            body(t);
        });
    }
    go = true;
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace fielddef::testing
