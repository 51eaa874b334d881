/*
 * Collects declared comparisons, runs them as benchmarks and prints a table with a ratio and a
 * verdict per comparison. Constructing a figure stores a row and registers two benchmarks under
 * names made from its label. While the benchmarks run, the reporter gathers values and errors
 * under those same names, and at the end it joins them to the rows. Labels therefore have to be
 * unique, or two figures would share their results.
 */
#include "figures.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace zomi::bench {
namespace {

constexpr const char* kAmountCounter = "amount";

struct Row {
    std::string label;
    std::string referenceLabel;
    std::string unit;
    double limit = 0;

    std::string subjectName() const { return label + ": subject"; }
    std::string referenceName() const { return label + ": reference"; }
};

std::vector<Row>& rows() {
    // Built on first use, so figures in any source file can add rows during static initialization,
    // whatever the order of the files.
    static std::vector<Row> declared;
    return declared;
}

void enlist(const std::string& name, const Measure& measure) {
    auto* entry = benchmark::RegisterBenchmark(name.c_str(), measure.benchmark);
    // Wall time also counts what is spent in child processes and asleep.
    entry->UseRealTime();
    // A value with a unit is not a duration that more turns would refine, so one turn per
    // repetition is enough.
    if (!measure.unit.empty())
        entry->Iterations(1);
}

/// With three significant digits.
std::string number(double value) {
    std::ostringstream text;
    // 5.678 gives 5.68, 56.78 gives 56.8 and 567.8 gives 568.
    text << std::fixed << std::setprecision(value < 10 ? 2 : value < 100 ? 1 : 0) << value;
    return text.str();
}

std::string quantity(std::optional<double> value, const std::string& unit) {
    if (!value)
        return "-";
    if (!unit.empty())
        return number(*value) + " " + unit;
    // A value without a unit is in seconds. 0.00125 starts as 1,250,000 ns, becomes 1,250 us and
    // then 1.25 ms, where it is below 1000 and the loop returns.
    double scaled = *value * 1e9;
    for (const char* timeUnit : {" ns", " us", " ms"}) {
        if (scaled < 1000)
            return number(scaled) + timeUnit;
        scaled /= 1000;
    }
    return number(scaled) + " s";
}

// Holds everything back until Finalize(), because a row needs the results of two benchmarks that
// are reported separately.
class Table final : public benchmark::BenchmarkReporter {
public:
    // False would make the library stop before the first benchmark.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The name as registered, without the suffixes the library adds for repetitions or
            // real time, so it equals the one Row builds.
            const std::string& name = run.run_name.function_name;
            // Of several errors under one name the first is kept, as emplace() leaves an existing
            // entry alone. Aggregates over the repetitions, such as the mean, match neither
            // branch.
            if (run.error_occurred)
                failures_.emplace(name, run.error_message);
            else if (run.run_type == Run::RT_Iteration)
                values_[name].insert(valueOf(run));
        }
    }

    void Finalize() override {
        std::vector<Line> lines{{"figure", "value", "reference", "value", "ratio", "limit", "met"}};
        // The subject decides whether a row appears: if a filter leaves it out, there is no line
        // even when the reference ran.
        for (const Row& row : rows())
            if (wasRun(row.subjectName()))
                lines.push_back(lineOf(row));
        print(lines);
        for (const auto& [name, message] : failures_)
            GetErrorStream() << name << ": " << message << '\n';
    }

    bool complete() const { return failures_.empty(); }

private:
    using Line = std::array<std::string, 7>;

    static double valueOf(const Run& run) {
        const auto counter = run.counters.find(kAmountCounter);
        // The time covers all turns of the loop: 0.3 s over 100 turns is 3 ms.
        return counter != run.counters.end()
                   ? counter->second.value
                   : run.real_accumulated_time / static_cast<double>(run.iterations);
    }

    bool wasRun(const std::string& name) const {
        return values_.contains(name) || failures_.contains(name);
    }

    std::optional<double> lowest(const std::string& name) const {
        // One failed repetition voids the measure, even if others gave values. Otherwise the set
        // has at least one value, and being sorted it begins with the lowest.
        if (failures_.contains(name) || !values_.contains(name))
            return std::nullopt;
        return *values_.at(name).begin();
    }

    Line lineOf(const Row& row) const {
        const auto subject = lowest(row.subjectName());
        const auto reference = lowest(row.referenceName());
        std::string ratio = "-";
        std::string verdict = "not measured";
        if (subject && reference) {
            if (*reference > 0)
                ratio = number(*subject / *reference);
            // Multiplying instead of dividing also gives a verdict for a reference of zero, whose
            // ratio stays a dash. With a limit of 2, 150 against 100 shows 1.50 and yes.
            verdict = *subject <= row.limit * *reference ? "yes" : "NO";
        }
        return {row.label,
                quantity(subject, row.unit),
                row.referenceLabel,
                quantity(reference, row.unit),
                ratio,
                number(row.limit),
                verdict};
    }

    void print(const std::vector<Line>& lines) const {
        constexpr std::array kAlignments{std::left,  std::right, std::left, std::right,
                                         std::right, std::right, std::right};
        std::array<int, kAlignments.size()> widths{};
        for (const Line& line : lines)
            for (std::size_t i = 0; i < line.size(); ++i)
                widths[i] = std::max(widths[i], static_cast<int>(line[i].size()));

        std::ostream& out = GetOutputStream();
        for (const Line& line : lines)
            for (std::size_t i = 0; i < line.size(); ++i)
                out << kAlignments[i] << std::setw(widths[i]) << line[i]
                    << (i + 1 < line.size() ? "   " : "\n");
    }

    std::map<std::string, std::set<double>> values_;
    std::map<std::string, std::string> failures_;
};

} // namespace

Measure timed(std::function<void(benchmark::State&)> benchmark) {
    return {std::move(benchmark), ""};
}

Measure amount(std::string unit, std::function<std::optional<double>()> take) {
    // The value travels as a counter, which valueOf() prefers to the elapsed time.
    return {[take = std::move(take)](benchmark::State& state) {
                for ([[maybe_unused]] auto turn : state) {
                    if (const auto value = take())
                        state.counters[kAmountCounter] = *value;
                    else
                        state.SkipWithError("could not be taken");
                }
            },
            std::move(unit)};
}

Figure::Figure(std::string label, Measure subject, std::string referenceLabel, Measure reference,
               double limit) {
    // The unit is taken from the subject for both columns, so the two measures must share it. The
    // reference into the vector is used before another row can move its elements.
    const Row& row =
        rows().emplace_back(Row{std::move(label), std::move(referenceLabel), subject.unit, limit});
    enlist(row.subjectName(), subject);
    enlist(row.referenceName(), reference);
}

} // namespace zomi::bench

/// A missed limit is only shown, since it may be the machine's doing. A figure that could not be
/// measured at all is a failure.
int main(int count, char** given) {
    // Interleaving spreads a busy spell of the machine over subject and reference alike.
    std::array<std::string, 3> defaults{"--benchmark_repetitions=5", "--benchmark_min_time=0.2",
                                        "--benchmark_enable_random_interleaving=true"};
    // The defaults come before the given options, so an option on the command line overrides them.
    std::vector<char*> arguments{given[0]};
    for (std::string& option : defaults)
        arguments.push_back(option.data());
    arguments.insert(arguments.end(), given + 1, given + count);
    count = static_cast<int>(arguments.size());

    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;
    zomi::bench::Table table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return table.complete() ? 0 : 1;
}
