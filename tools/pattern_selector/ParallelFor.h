#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

// Runs body(i) for i in [0, count) on every core, in blocks handed out on demand.
template <typename Body>
void ParallelFor(size_t count, Body body) {
    const size_t workers = std::max(1u, std::thread::hardware_concurrency());
    const size_t block = std::max<size_t>(1, count / (workers * 16));
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (size_t w = 0; w < workers; ++w) {
        threads.emplace_back([&] {
            for (size_t begin; (begin = next.fetch_add(block)) < count;) {
                for (size_t i = begin; i < std::min(count, begin + block); ++i) body(i);
            }
        });
    }
    for (std::thread& t : threads) t.join();
}
