#pragma once

#include "platform/platform.h"

namespace zomi::platform {

std::unique_ptr<Files> createFiles();
std::unique_ptr<XmlParser> createXmlParser();
std::unique_ptr<WaveFiles> createWaveFiles();
std::unique_ptr<SoundOutput> createSoundOutput();
std::unique_ptr<Speech> createSpeech();

} // namespace zomi::platform
