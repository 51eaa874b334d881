#pragma once

namespace zomi {

/// Base of every abstract interface: destroyed through its base, never copied.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

} // namespace zomi
