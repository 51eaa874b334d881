#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zomi::bench {

/// One side of a figure. It is taken several times, and the lowest value counts: whatever else the
/// machine does can only add to it.
struct Measure {
    std::function<void(benchmark::State&)> benchmark;
    /// Empty for a time.
    std::string unit;
};

/// The wall time of one turn of the benchmark's loop. A benchmark that cannot do its work calls
/// State::SkipWithError().
Measure timed(std::function<void(benchmark::State&)> benchmark);

/// Something that is not a time, such as peak memory; nothing when it could not be taken.
Measure amount(std::string unit, std::function<std::optional<double>()> take);

/// A program found through PATH, and its arguments.
using Command = std::vector<std::string>;

/// Runs the command to its end with its output discarded; true when it succeeded.
[[nodiscard]] bool run(const Command& command);

/// A whole benchmark loop that runs the command.
void repeat(benchmark::State& state, const Command& command);

/// A row of the table, met when the subject is at most limit times the reference. Define it as a
/// constant in any source file of this folder:
///
///     const Figure kSorting{"Sorting a list", timed(ourSort), "sort", timed(systemSort), 1.5};
struct Figure {
    Figure(std::string label, Measure subject, std::string referenceLabel, Measure reference,
           double limit);
};

} // namespace zomi::bench
