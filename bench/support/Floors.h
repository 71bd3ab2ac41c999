#pragma once
// A benchmark measured against its floors in the same run: each iteration times the measured pass
// (the benchmark's own figure) and then, with the benchmark's timing paused, one pass of every
// floor. The counters give each floor's median time ("NAME_ms") and the ratio of the medians
// ("x_NAME": how many times the floor the measured pass costs). Passes alternate, so that a noisy,
// shared machine slows both sides alike.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qvbench {

struct Floor
{
    std::string name;
    std::function<void()> pass;
};

inline double Median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <typename F> double Seconds(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <typename F>
void RunAgainstFloors(benchmark::State& state, F&& measured, const std::vector<Floor>& floors)
{
    std::vector<double> own;
    std::vector<std::vector<double>> theirs(floors.size());
    for (auto _ : state) {
        own.push_back(Seconds(measured));
        state.PauseTiming();
        for (size_t i = 0; i < floors.size(); ++i) theirs[i].push_back(Seconds(floors[i].pass));
        state.ResumeTiming();
    }
    const double mine = Median(own);
    state.counters["ms"] = mine * 1e3;
    for (size_t i = 0; i < floors.size(); ++i) {
        const double floor = Median(theirs[i]);
        state.counters[floors[i].name + "_ms"] = floor * 1e3;
        state.counters["x_" + floors[i].name] = floor > 0 ? mine / floor : 0;
    }
}

// The floor of reading a whole file: one open, one sized read. Returns the bytes read.
inline size_t SizedRead(const std::string& path, std::vector<uint8_t>& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return 0;
    struct stat st
    {
    };
    ::fstat(fd, &st);
    bytes.resize(static_cast<size_t>(st.st_size));
    const ssize_t got = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    return got > 0 ? static_cast<size_t>(got) : 0;
}

} // namespace qvbench
