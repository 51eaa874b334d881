#pragma once

#include "event.h"

#include <zomi/zomi.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace example {

struct Drop;

/// What a role works with.
struct Workplace {
    zomi::Client& zomi;
    /// The application's folder.
    std::filesystem::path folder;
    /// Tells the user, in one line.
    std::function<void(const std::string&)> note;
};

/// The host's side of one of Zomi's tools.
class Role {
public:
    explicit Role(Workplace workplace) : workplace_(std::move(workplace)) {}
    virtual ~Role() = default;

    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;

    /// At the start, and again after each F1.
    virtual void sceneOpened() = 0;
    virtual void sceneClosed() {}
    virtual void receive(const Event& event) = 0;
    virtual void drop(const Drop&) {}
    /// Before each ZomiLoop.
    virtual void tick() {}
    /// Before ZomiEnd.
    virtual void finish() {}

protected:
    zomi::Client& zomi() const { return workplace_.zomi; }
    std::string inFolder(std::string_view name) const { return workplace_.folder / name; }
    void note(const std::string& text) const { workplace_.note(text); }

    /// A file in the folder "recordings" that does not exist yet.
    std::filesystem::path newRecording(const std::string& stem) const;
    void reportRecording(const std::filesystem::path& file, bool written) const;

    /// Zomi replaces a rendered wave with the next one, so keeping it means copying it.
    void keep(const std::filesystem::path& wave, const std::string& stem) const;

private:
    Workplace workplace_;
};

std::unique_ptr<Role> makePatternRole(Workplace workplace);
std::unique_ptr<Role> makeScratchRole(Workplace workplace);
std::unique_ptr<Role> makeVocoderRole(Workplace workplace);
std::unique_ptr<Role> makeRobotVoiceRole(Workplace workplace);

} // namespace example
