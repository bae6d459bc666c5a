#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// What one measurement found. Times are in milliseconds, and memory in MiB.
using Figures = std::map<std::string, double>;

inline void print(const Figures& figures) {
    for (const auto& [name, value] : figures)
        std::cout << std::fixed << name << ' ' << value << '\n';
}

// On a clock that all processes share.
inline double nowMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

double timeOf(const auto& work) {
    const double start = nowMs();
    work();
    return nowMs() - start;
}

// What follows the heading in the first line of the file that begins with it.
inline std::string lineAfter(std::string_view heading, const char* file) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(heading)) return line.substr(heading.size());
    }
    return {};
}

// "VmRSS:" is what this process has resident now, and "VmHWM:" the most that it has had.
inline double memoryMib(std::string_view heading) {
    return std::stod(lineAfter(heading, "/proc/self/status")) / 1024;
}

// Many timings of one thing; at least one before any is asked for.
class Samples {
public:
    void add(double value) { values_.push_back(value); }

    double count() const { return static_cast<double>(values_.size()); }
    double mean() const { return std::reduce(values_.begin(), values_.end()) / count(); }
    double median() const { return percentile(50); }
    double worst() const { return percentile(100); }

    double percentile(std::size_t percent) const {
        std::vector<double> sorted = values_;
        std::ranges::sort(sorted);
        return sorted.at((sorted.size() * percent + 99) / 100 - 1);
    }

private:
    std::vector<double> values_;
};

}  // namespace bench
