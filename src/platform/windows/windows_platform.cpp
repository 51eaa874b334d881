/*
 * Gathers the Windows implementations of the services into the one Platform that the program works
 * with; the clock alone comes from outside the win32 namespace.
 */
#include "platform/steady_clock.h"
#include "platform/windows/services.h"

namespace zomi::platform {

Platform createPlatform() {
    return {.clock = createSteadyClock(),
            .files = win32::createFiles(),
            .xml = win32::createXmlParser(),
            .images = win32::createImageLoader(),
            .waves = win32::createWaveFiles(),
            .sound = win32::createSoundOutput(),
            .speech = win32::createSpeech(),
            .desktop = win32::createDesktop(),
            .text = win32::createTextPainter(),
            .dialogs = win32::createDialogs()};
}

} // namespace zomi::platform
