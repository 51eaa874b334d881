#include "tools/robot_scene.h"

namespace zomi {

Zm_List* RobotScene::voiceList() const {
    return stage_.windowOf<Zm_List>(element("ROBOT_VOICELIST")).get();
}

platform::TextBox* RobotScene::textBox() const {
    const auto field = stage_.windowOf<Zm_TextFeld>(element("ROBOT_TEXTFELD"));
    return field ? field->Zm_Text.get() : nullptr;
}

bool RobotScene::focusTextBox() const {
    platform::TextBox* box = textBox();
    if (box)
        box->focus();
    return box != nullptr;
}

BitmapInfo* RobotScene::captionBitmap(std::string_view elementName) const {
    const ButtonInfo* found = element(elementName);
    return found ? tables_.Bitmaps.find(found->Passive) : nullptr;
}

std::optional<std::string> RobotScene::caption(std::string_view elementName) const {
    const BitmapInfo* bitmap = captionBitmap(elementName);
    return bitmap ? std::optional(bitmap->Text) : std::nullopt;
}

bool RobotScene::showCaption(std::string_view elementName, std::string text) {
    BitmapInfo* bitmap = captionBitmap(elementName);
    if (!bitmap)
        return false;
    bitmap->Text = std::move(text);
    painter_.PaintButton(elementName);
    return true;
}

bool RobotScene::ShowVoiceSampleName(std::string_view path) {
    return showCaption(kRobotSampleName, displayName(path));
}

} // namespace zomi
