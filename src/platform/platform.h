#pragma once

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/images.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/text_painter.h"
#include "platform/waves.h"
#include "platform/xml.h"

#include <memory>

namespace zomi::platform {

/// Everything the core needs of a system. The services do not refer to one another's objects, so a
/// test can exchange any of them.
struct Platform {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Files> files;
    std::unique_ptr<XmlParser> xml;
    std::unique_ptr<ImageLoader> images;
    std::unique_ptr<WaveFiles> waves;
    std::unique_ptr<SoundOutput> sound;
    std::unique_ptr<Speech> speech;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<TextPainter> text;
    std::unique_ptr<Dialogs> dialogs;
};

/// Defined by the backend that is linked in. It is cheap: the display, the sound device and the
/// voices are opened when they are first used.
Platform createPlatform();

} // namespace zomi::platform
