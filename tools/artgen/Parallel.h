#pragma once
// Runs fn(0 .. n-1) on all cores. Painters use it for sets of independent pictures; each call must
// touch only its own canvases (Output is safe to call from several threads).
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

template <class F>
void ParallelFor(int n, F&& fn) {
    int workers = std::max(1, std::min(n, static_cast<int>(std::thread::hardware_concurrency())));
    std::atomic<int> next{0};
    std::exception_ptr error;
    std::mutex errorLock;
    auto run = [&] {
        for (int k; (k = next.fetch_add(1)) < n;) {
            try {
                fn(k);
            } catch (...) {
                std::lock_guard<std::mutex> g(errorLock);
                if (!error) error = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < workers; ++t) pool.emplace_back(run);
    run();
    for (auto& t : pool) t.join();
    if (error) std::rethrow_exception(error);
}
