/*
 * Moves the robot voice settings between the scene and a text file, in a fixed order of lines that
 * writer and reader must share. Writing takes the values from the scene's elements; reading sets
 * the scrollers, picks the voice, fills the text box and at last has the voice driver apply the
 * settings. The two dialogs wrap these operations with a choice of path, and a dialog that yields
 * no path changes nothing.
 */
#include "tools/speech_files.h"

#include "platform/text_files.h"

namespace zomi {
namespace {

constexpr std::string_view kScrollerLines[] = {kRobotSpeed, kRobotTune, kRobotVolume};
constexpr std::string_view kListScroller = "ROBOT_VOICE_SCROLLER";

/// Some twenty hours of speech. A text box would take minutes to lay out much more.
constexpr std::uint64_t kLargestFile = 1 << 20;

} // namespace

bool SpeechFiles::WriteSpeachFile(std::string_view path) {
    // All lines are gathered before the file is touched, so a missing scroller, list or text box
    // leaves an existing file as it was.
    std::vector<std::string> lines;
    for (const std::string_view name : kScrollerLines) {
        const ButtonInfo* scroller = scene_.element(name);
        if (!scroller)
            return false;
        lines.push_back(std::to_string(scroller->StartWert));
    }
    const Zm_List* list = scene_.voiceList();
    platform::TextBox* box = scene_.textBox();
    if (!list || !box)
        return false;
    lines.push_back(std::to_string(list->ListIndex()));
    // The text goes last because it may hold line breaks of its own: the reader takes everything
    // after the fourth line as text.
    lines.push_back(box->text());
    return platform::writeLines(files_, path, lines);
}

bool SpeechFiles::ReadSpeachFile(const std::string& path, bool readFile) {
    // The order matters: the file has to reach the scene before the voice driver applies the
    // settings. Without readFile the scene's present values are used.
    return scene_.voiceList() && scene_.textBox() && (!readFile || applyFile(path)) &&
           scene_.focusTextBox() && voice_.applyVoiceAndSettings();
}

bool SpeechFiles::applyFile(const std::string& path) {
    const auto lines =
        files_.size(path) <= kLargestFile ? platform::readLines(files_, path) : std::nullopt;
    if (!lines)
        return false;

    auto line = lines->begin();
    // Yields nothing at the end of the file as well as for a line that is no number, so a short
    // file fails like a malformed one.
    const auto nextNumber = [&] { return line != lines->end() ? toLong(*line++) : std::nullopt; };
    for (const std::string_view name : kScrollerLines) {
        const auto position = nextNumber();
        if (!position || !scrollers_.SetScrollerPosition(name, *position))
            return false;
    }
    const auto index = nextNumber();
    // At least one line must follow the index, even if it is blank; a file of four lines is
    // refused, though its scrollers and voice have been applied by then.
    if (!index || !applyVoice(*index) || line == lines->end())
        return false;

    std::string text = *line++;
    // Lines are joined with the break between them and none at the end, so a single line of text
    // comes back without an added break.
    while (line != lines->end())
        text.append("\r\n").append(*line++);
    platform::TextBox* box = scene_.textBox();
    if (!box)
        return false;
    box->setText(text);
    return scene_.ShowVoiceSampleName(path);
}

bool SpeechFiles::applyVoice(Long index) {
    Zm_List* list = scene_.voiceList();
    return list && list->pick(index) && SyncListScroller(index) && ShowVoiceName();
}

bool SpeechFiles::SyncListScroller(Long index) {
    Zm_List* list = scene_.voiceList();
    const ButtonInfo* scroller = scene_.element(kListScroller);
    if (!list || !scroller)
        return false;
    // A file that was saved with no voice selected says -1, and its text is wanted all the same.
    list->setTopIndex(std::max(index, 0));
    return scrollers_.SetScrollerPosition(
        kListScroller,
        list->headPosition(ScrollerAxis::vertical(*scroller)).value_or(scroller->PointerMin));
}

bool SpeechFiles::ShowVoiceName() {
    const Zm_List* list = scene_.voiceList();
    return list && scene_.showCaption("ROBOT_VOICENAME", list->selectedEntry());
}

std::optional<platform::FileRequest> SpeechFiles::request(std::string_view titleKey,
                                                          std::string_view filterKey,
                                                          std::string_view fileName) const {
    // Installations keep VOICESAV beside a library folder whose name has nine letters.
    constexpr std::size_t kOwnFolder = 10;
    const std::string* title = tables_.DBTexte.find(titleKey);
    const std::string* filter = tables_.DBTexte.find(filterKey);
    // The length is checked before ten characters are cut off. "C:\Data\Libraries" loses
    // "\Libraries", and the folder becomes "C:\Data\VOICESAV\".
    if (!title || !filter || characterCount(settings_.AppPath) < kOwnFolder)
        return std::nullopt;
    std::string location(withoutLast(settings_.AppPath, kOwnFolder));
    return platform::FileRequest{*title, *filter, location.append("\\VOICESAV\\").append(fileName)};
}

void SpeechFiles::SaveSpeachFileDialog() {
    const auto name = scene_.caption(kRobotSampleName);
    const auto asked = name ? request("R_SAVE_TITLE", "R_SAVE_FILTER", *name) : std::nullopt;
    const auto path = asked ? dialogs_.chooseFileToSave(*asked) : std::nullopt;
    // The scene shows the new name only once the file has been written, so a failed save leaves
    // the old one standing.
    if (path && WriteSpeachFile(*path))
        scene_.ShowVoiceSampleName(*path);
}

void SpeechFiles::LoadSpeachFileDialog() {
    const auto asked = request("R_LOAD_TITLE", "R_LOAD_FILTER", "");
    if (const auto path = asked ? dialogs_.chooseFileToOpen(*asked) : std::nullopt)
        ReadSpeachFile(*path, true);
}

} // namespace zomi
