#include <cstdlib>

namespace {

/// Part of every test program, so that none is heard on the speakers of whoever runs it.
[[maybe_unused]] const int kNoServer = setenv("PULSE_SERVER", "unix:/dev/null", 1);

} // namespace
