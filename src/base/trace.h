#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace zomi {

/// The debug trace. While it is off, tracing costs one test of a flag.
class Trace {
public:
    using Writer = std::function<void(std::string_view line)>;

    /// Once on, the trace stays on.
    void switchOn(Writer writer) { writer_ = std::move(writer); }

    bool DebugFlag() const { return static_cast<bool>(writer_); }

    void WriteTrace(std::string_view line) const {
        if (DebugFlag())
            writer_(line);
    }

private:
    Writer writer_;
};

/// Traces a name now, and "Leaving " with that name on every way out of the scope.
class TraceScope {
public:
    TraceScope(const Trace& trace, std::string_view name) : trace_(trace), name_(name) {
        trace_.WriteTrace(name_);
    }

    ~TraceScope() {
        if (trace_.DebugFlag())
            trace_.WriteTrace(std::string("Leaving ").append(name_));
    }

    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    const Trace& trace_;
    std::string_view name_;
};

} // namespace zomi
