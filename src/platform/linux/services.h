/*
 * Declares the factories for the platform's services, so that callers own each one through its
 * interface and need not know the class behind it.
 */
#pragma once

#include "platform/platform.h"

namespace zomi::platform {

std::unique_ptr<Files> createFiles();
std::unique_ptr<XmlParser> createXmlParser();
std::unique_ptr<WaveFiles> createWaveFiles();
std::unique_ptr<SoundOutput> createSoundOutput();
std::unique_ptr<Speech> createSpeech();
std::unique_ptr<ImageLoader> createImageLoader();
std::unique_ptr<Desktop> createDesktop();
std::unique_ptr<TextPainter> createTextPainter();
std::unique_ptr<Dialogs> createDialogs();

} // namespace zomi::platform
