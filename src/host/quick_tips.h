#pragma once

#include "description/settings.h"
#include "description/tables.h"
#include "elements/stage.h"
#include "elements/user_input.h"
#include "platform/desktop.h"

namespace zomi {

/// The box of help text that appears when the pointer has rested on an element.
class QuickTips {
public:
    QuickTips(Tables& tables, const Settings& settings, Stage& stage, UserInput& input,
              platform::Desktop& desktop, platform::TextPainter& text)
        : tables_(tables), settings_(settings), stage_(stage), input_(input), desktop_(desktop),
          text_(text) {}

    bool QuickTipsEnabled = false;

    /// Takes the look that the application asks for; what cannot be read stays the system's.
    void sceneOpens(const AppInfo& application);
    void sceneCloses();

    /// The tick's share: shows and hides the box.
    void update(platform::Milliseconds now);

private:
    void SetQuicktipForeColor(std::string_view color);
    void SetQuicktipBackColor(std::string_view color);
    void SetQuicktipFont(const std::string& fontName);
    void SetQuicktipFontSize(Long size);
    std::optional<Color> toColor(std::string_view text) const;

    void ShowQuicktip(const ButtonInfo& element);
    void HideQuickTip();
    Point placeFor(Size box) const;
    bool pointerHasLeft(platform::Milliseconds now);

    Tables& tables_;
    const Settings& settings_;
    Stage& stage_;
    UserInput& input_;
    platform::Desktop& desktop_;
    platform::TextPainter& text_;

    std::unique_ptr<platform::Canvas> HelpPic;
    platform::TextStyle style_;
    bool QuickTipVisible = false;
    platform::Milliseconds lastLook_ = 0;
};

} // namespace zomi
