/*
 * Replaces the services for images, text, dialogs and speech with ones that need no screen, user
 * or voice and give predictable results. The library calls them through the platform interfaces; a
 * test sets their public fields to choose the answers and reads others to see what was asked.
 * Dialogs call back while they are open, and speech goes on until the test calls end(), so a test
 * decides what happens in between.
 */
#pragma once

#include "base/text.h"
#include "platform/platform.h"

#include <functional>
#include <map>
#include <utility>

namespace zomi::test {

/// Where a pixel was copied from: the first letter of the image's file name, and the place in it.
struct Origin {
    char image = 0;
    int x = 0;
    int y = 0;

    bool operator==(const Origin&) const = default;
};

/// Every image exists, and each of its pixels tells its Origin. "tile" images are 8 pixels square.
struct FakeImages final : platform::ImageLoader {
    // Notes each request, even when the picture itself was already drawn.
    std::vector<std::string> loaded;

    std::optional<PixelBuffer> LoadRGBJPEG(std::string_view path) override {
        return LoadRGBBitmap(path);
    }

    std::optional<PixelBuffer> LoadRGBBitmap(std::string_view path) override {
        loaded.emplace_back(path);
        const auto name = FileNameOnly(path);
        // Images with the same first letter and size share one drawing. The side of 256 is the
        // largest whose coordinates still fit the 8 bits that each has in a pixel.
        const std::pair look(name[0], containsNoCase(name, "tile") ? 8 : 256);
        if (!drawn_.contains(look))
            drawn_[look] = draw(look.first, look.second);
        return drawn_[look];
    }

private:
    // Packs the origin into the colour, with the letter where red usually sits: 'b' (0x62) at x 3
    // and y 5 becomes 0xFF620305. Rig::shownAt unpacks it, so the two must change together.
    static PixelBuffer draw(std::uint8_t letter, Long side) {
        PixelBuffer image({side, side});
        for (Long y = 0; y < side; ++y)
            for (Long x = 0; x < side; ++x)
                image.row(y)[x] = 0xFF000000U | letter << 16 | x << 8 | y;
        return image;
    }

    std::map<std::pair<char, Long>, PixelBuffer> drawn_;
};

/// Each character is 10 pixels wide and 18 high. Fonts are made in whole pixels at the resolution
/// that it is given.
struct FakeText final : platform::TextPainter {
    // Keeps a reference, not a copy, so a later change of the resolution counts at once. The
    // number must outlive this object.
    explicit FakeText(const Long& dotsPerInch) : dpi(dotsPerInch) {}

    const Long& dpi;
    std::string lastText;
    platform::Font lastFont;
    Color lastColor;

    double madeSize(Long points) override { return platform::madeFontSize(points, dpi); }

    // Font and layout don't matter: three characters are 30 by 18 in any font.
    Size measure(std::string_view text, const platform::Font&, platform::TextLayout) override {
        return {10 * static_cast<Long>(characterCount(text)), 18};
    }

    // Leaves the pixels alone and remembers just the latest call.
    void draw(PixelBuffer&, Rect, std::string_view text, const platform::Font& font, Color color,
              platform::TextLayout) override {
        lastText = text;
        lastFont = font;
        lastColor = color;
    }
};

struct FakeDialogs final : platform::Dialogs {
    std::vector<std::string> messages;
    platform::FileRequest lastRequest;
    // Answers both opening and saving; empty means that the user cancelled.
    std::optional<std::string> choice;
    /// What happens while a box is open.
    std::function<void()> meanwhile = [] {};

    void showMessage(std::string text) override {
        messages.push_back(std::move(text));
        meanwhile();
    }

    std::optional<std::string> chooseFileToOpen(platform::FileRequest request) override {
        // The request is noted before the callback runs and the choice is read after it, so the
        // callback can inspect the one and still set the other.
        lastRequest = std::move(request);
        meanwhile();
        return choice;
    }

    std::optional<std::string> chooseFileToSave(platform::FileRequest request) override {
        return chooseFileToOpen(std::move(request));
    }
};

/// An utterance lasts until the test ends it.
struct FakeSpeech final : platform::Speech {
    std::vector<std::string> voices{"One", "Two", "Three"};
    std::vector<platform::Utterance> spoken;
    bool speaking = false;
    std::optional<platform::SpeechEnding> ending;
    int synthesizers = 0;

    // Does nothing when idle. An ending that was not fetched yet is overwritten: Completed
    // followed by a stop is reported as Stopped.
    void end(platform::SpeechEnding how = platform::SpeechEnding::Completed) {
        if (std::exchange(speaking, false) || ending)
            ending = how;
    }

    std::unique_ptr<platform::Synthesizer> createSynthesizer() override {
        return std::make_unique<Synthesizer>(*this);
    }

private:
    struct Synthesizer final : platform::Synthesizer {
        explicit Synthesizer(FakeSpeech& owner) : speech(owner) { ++speech.synthesizers; }

        // Clears the shared state, so that the next synthesizer doesn't receive an ending that
        // belonged to this one.
        ~Synthesizer() override {
            --speech.synthesizers;
            speech.speaking = false;
            speech.ending.reset();
        }

        std::vector<std::string> voices() override { return speech.voices; }
        platform::VoiceRanges ranges() override {
            return {{100, 300}, {50, -50}, {0, 10}, {0, 100}};
        }
        void stop() override { speech.end(platform::SpeechEnding::Stopped); }

        // Drops an ending that nobody fetched, so it can't be taken for the end of the new
        // utterance. Without voices it fails and notes nothing.
        bool start(const platform::Utterance& utterance) override {
            speech.ending.reset();
            speech.speaking = !speech.voices.empty();
            if (speech.speaking)
                speech.spoken.push_back(utterance);
            return speech.speaking;
        }

        // Hands out each ending once; the next call finds none.
        std::optional<platform::SpeechEnding> takeEnding() override {
            return std::exchange(speech.ending, std::nullopt);
        }

        FakeSpeech& speech;
    };
};

} // namespace zomi::test
