#pragma once
// Runs the independent nodes of a section on several threads while everything the caller
// observes happens in node order on the calling thread, as in a sequential run.

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Computes nNodes nodes: fnCompute(i) on worker threads (it must touch nothing shared but its
// own node's buffer) returns false when the run must stop at node i. On the calling thread, for
// i = 0, 1, ...: fnWaiting(i) before waiting for node i, fnCommit(i) once it is done. The loop
// ends after committing the first node that returned false; later nodes are abandoned and
// never committed. An exception thrown by fnCompute(i) is rethrown where node i would commit.
// Returns the number of nodes committed.
inline int RunNodesInOrder(int nNodes, const std::function<bool(int)>& fnCompute,
                           const std::function<void(int)>& fnWaiting,
                           const std::function<void(int)>& fnCommit) {
    enum class CState { Pending, Done, Stop, Failed };
    std::vector<CState> states(static_cast<std::size_t>(std::max(nNodes, 0)), CState::Pending);
    std::vector<std::exception_ptr> errors(states.size());
    std::mutex mutex;
    std::condition_variable done;
    int nNext = 0;
    int nStopAt = nNodes; // no node after the first stop needs computing

    // Computes the next node not yet taken; false when none is left.
    auto computeNext = [&] {
        int i = 0;
        {
            std::lock_guard lock(mutex);
            if (nNext >= nStopAt)
                return false;
            i = nNext++;
        }
        CState state = CState::Done;
        try {
            state = fnCompute(i) ? CState::Done : CState::Stop;
        } catch (...) {
            errors[static_cast<std::size_t>(i)] = std::current_exception();
            state = CState::Failed;
        }
        {
            std::lock_guard lock(mutex);
            states[static_cast<std::size_t>(i)] = state;
            if (state != CState::Done)
                nStopAt = std::min(nStopAt, i + 1);
        }
        done.notify_all();
        return true;
    };
    auto work = [&] {
        while (computeNext()) {
        }
    };

    const int nThreads =
        std::min(nNodes, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    std::vector<std::jthread> workers;
    for (int t = 1; t < nThreads; ++t)
        workers.emplace_back(work);

    // The calling thread computes too, between its waits, so that one node costs no thread.
    int nCommitted = 0;
    std::exception_ptr error;
    for (int i = 0; i < nNodes; ++i) {
        fnWaiting(i);
        std::unique_lock lock(mutex);
        while (states[static_cast<std::size_t>(i)] == CState::Pending) {
            if (nNext < nStopAt) {
                lock.unlock();
                computeNext();
                lock.lock();
            } else {
                done.wait(lock);
            }
        }
        const CState state = states[static_cast<std::size_t>(i)];
        if (state == CState::Failed) {
            error = errors[static_cast<std::size_t>(i)];
            nStopAt = 0;
            break;
        }
        lock.unlock();
        fnCommit(i);
        ++nCommitted;
        if (state == CState::Stop)
            break;
    }
    {
        std::lock_guard lock(mutex);
        nStopAt = 0;
    }
    workers.clear(); // joins
    if (error)
        std::rethrow_exception(error);
    return nCommitted;
}
