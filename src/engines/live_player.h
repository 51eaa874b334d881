#pragma once

#include "engines/groove.h"
#include "engines/motion_follower.h"
#include "engines/pickup.h"

#include <atomic>
#include <memory>

namespace zomi::engines {

/// Plays a clip along the positions it is given, for as long as it lives. Host thread only.
class LivePlayer final : platform::SoundSource {
public:
    LivePlayer(platform::SoundOutput& output, platform::Clock& clock,
               std::shared_ptr<const AudioClip> clip, Groove groove);

    /// If the record still sounds, this takes the few milliseconds that it needs to fade out.
    ~LivePlayer() override;

    void moveTo(Long position) { follower_.moveTo(position, clock_.now()); }

private:
    void render(std::span<float> block) noexcept override;

    platform::Clock& clock_;
    std::shared_ptr<const AudioClip> clip_;
    Groove groove_;
    MotionFollower follower_;
    Pickup pickup_;
    float fade_ = 1;
    std::atomic<bool> closing_ = false;
    std::atomic<bool> sounding_ = false;
    /// Last, so that the sound thread starts after everything else is there, and ends first.
    std::unique_ptr<platform::SoundStream> stream_;
};

} // namespace zomi::engines
