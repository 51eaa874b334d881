#include "platform/platform.h"

namespace zomi::platform {

Platform createPlatform() {
    Platform platform;
    return platform;
}

} // namespace zomi::platform
