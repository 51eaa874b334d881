/*
 * Gathers the Linux services into one Platform by calling a factory function for each, so that
 * callers get at them without naming the classes behind them.
 */
#include "platform/linux/services.h"
#include "platform/steady_clock.h"

namespace zomi::platform {

Platform createPlatform() {
    Platform platform;
    platform.clock = createSteadyClock();
    platform.files = createFiles();
    platform.xml = createXmlParser();
    platform.waves = createWaveFiles();
    platform.sound = createSoundOutput();
    platform.speech = createSpeech();
    platform.images = createImageLoader();
    platform.desktop = createDesktop();
    platform.text = createTextPainter();
    platform.dialogs = createDialogs();
    return platform;
}

} // namespace zomi::platform
