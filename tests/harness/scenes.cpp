/*
 * Builds, as plain strings, the files of a small application that the library can load in a test.
 * One function writes the common shell of an element, and the helpers for buttons, scrollers,
 * captions and commands fill in its attributes and children. These are joined into the element
 * list of one mode, which can then be written out with the settings, texts, lists and sound that
 * go with it. The mode given for the list and the one given for the files must be the same.
 * Nothing is kept between calls.
 */
#include "harness/scenes.h"

#include "description/settings.h"
#include "engines/flow.h"

#include <sstream>

namespace zomi::test {
namespace {

// The fold streams the parts from left to right into one text, so strings and numbers mix:
// join("led", 3) gives led3.
template <typename... Parts>
std::string join(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

std::string bitmap(std::string_view name, std::string_view file) {
    return join("<", name, "><SOURCEPOSITION PATH='", file, "'/></", name, ">");
}

// Places the button in a grid of 20 columns that starts at y 260, with cells of 20 by 10. Slot 22
// is column 2 of row 1, so left 40 and top 270. Two buttons of one scene need different slots, or
// they cover each other. Tests press fixed places such as {45, 265}, which lies in slot 2, so
// moving a button to another slot affects them.
std::string onOff(std::string_view name, Long slot, std::string_view words = "",
                  std::string_view values = "", std::string_view attributes = "") {
    return element(name, join("SUBTYP='onoff' ", attributes),
                   {slot % 20 * 20, 260 + slot / 20 * 10, 20, 10}, command(words, values));
}

std::string patternElements() {
    std::string xml = element("Plixafeld", "SUBTYP='matrix' PERSISTENT='plixa'", {0, 0, 180, 120},
                              "<SPECIAL matrixleft='10' matrixtop='10' matrixwidth='160' "
                              "matrixheight='100'/>");
    // Runs on through all the buttons below, so that no two share a cell. It ends at 40, which
    // fills two rows, y 260 to 280, within the scene's height of 300.
    Long slot = 0;
    for (int k = 1; k <= 4; ++k) {
        // The first of the four starts active, the others passive. Both viewN and activeN use
        // these attributes, but only viewN adds a radio group to them.
        const auto kept = join("PERSISTENT='Preset' STATE='", k == 1 ? "active" : "passive", "'");
        xml +=
            onOff(join("view", k), slot++, "SetViewMatrix", join(k), kept + " RADIOGROUP='view'");
        xml += onOff(join("active", k), slot++, "SetActiveMatrix", join(k), kept);
        xml += onOff(join("led", k), slot++, "", "", "RADIOGROUP='RadioLed'");
    }
    for (int k = 1; k <= 16; ++k)
        xml += onOff(join("takt", k), slot++, "", "", "RADIOGROUP='takt'");
    for (const std::string_view name : {"loop", "cut", "rec", "wave", "Equalizer", "EQ5"})
        xml += onOff(name, slot++);
    xml += onOff("play", slot++, "StartTaktleiste");
    xml += onOff("EQ4", slot++, "GetEQPersistenz", "u1");
    for (const std::string_view name : {"MELLOW", "BASS", "ACID", "XTRA"})
        xml += onOff(name, slot++, "FillList", name,
                     join("PERSISTENT='Preset' RADIOGROUP='sound' STATE='",
                          name == "MELLOW" ? "active" : "passive", "'"));

    // The tag stays open while the loop adds value0 to value9; it is closed where the equalizer
    // element is put together.
    std::string bands = "<SPECIAL";
    for (int band = 0; band < 10; ++band)
        bands += join(" value", band, "='500'");
    return xml + captioned("SAMPLENAME", {0, 130, 150, 20}, "C1") +
           element("LEVEL", "SUBTYP='volumeslider'", {160, 130, 10, 10},
                   "<VALUES MIN='0' MAX='100' PHASES='10' ORIENTATION='horizontal'/>") +
           scroller("SCROLLER1", {380, 0, 8, 200}, 10, "<SPECIAL related='ZM_SAMPLELIST'/>") +
           element("ZM_EQUILIZER", "SUBTYP='Zm_Equilizer' PERSISTENT='Preset'", {0, 160, 200, 90},
                   bands + "/>") +
           element("ZM_SAMPLELIST", "SUBTYP='Zm_Samplelist' PERSISTENT='Preset'",
                   {220, 0, 150, 200}, "<SPECIAL related='SAMPLENAME'/>");
}

// The buttons take slots 0 to 6, all in the first row. The fader is wider than it is high, which
// makes it horizontal, and its start value of 110 is half its width of 220.
std::string scratchElements() {
    const std::string turning = "<VALUES MIN='0' MAX='360' POINTERMAX='360' PHASES='18'/>";
    return element("ZM_SCRATCH", "SUBTYP='Zm_Scratch'", {0, 0, 200, 100}) +
           element("TURNTABLECENTER_L", "SUBTYP='turn'", {0, 110, 10, 10}, turning) +
           element("TURNTABLECENTER_R", "SUBTYP='turn'", {20, 110, 10, 10}, turning) +
           element("SCRATCH_PEGEL_METER", "SUBTYP='slider'", {40, 110, 10, 10},
                   "<VALUES MIN='0' MAX='100' PHASES='10' ORIENTATION='horizontal'/>") +
           captioned("SCRATCH_SAMPLENAME", {0, 130, 150, 20}, "scratch_name_p") +
           scroller("FADER_SCROLLER", {0, 200, 220, 8}, 110) +
           scroller("SAMPLEVOL_SCROLLER", {300, 0, 8, 220}, 10) +
           scroller("MOUSESPEED_SCROLLER", {320, 0, 8, 220}, 10) + onOff("table_arm_L", 0) +
           onOff("table_arm_R", 1, "livescratchtable") + onOff("scratch_live", 2, "livescratch") +
           onOff("scratch_rec", 3, "recscratch") + onOff("scratch_play", 4, "playscratch") +
           onOff("scratch_save", 5, "savescratch") +
           onOff("scratch_stift", 6, "changecursor", "zm_scratch");
}

std::string vocoderElements() {
    // One word names both the element and its command: TONE gives VOCODER_TONE_SCROLLER and
    // setvocoderTONE. The upper limit goes into a second VALUES tag behind the one that scroller()
    // writes, so a reader has to take the two together.
    const auto parameter = [](std::string_view name, Long left, Long most) {
        return scroller(join("VOCODER_", name, "_SCROLLER"), {left, 0, 8, 220}, 110,
                        command(join("setvocoder", name)) + join("<VALUES MAX='", most, "'/>"));
    };
    return element("ZM_WAVESHOW1", "SUBTYP='Zm_WaveShow'", {0, 0, 200, 60}) +
           element("ZM_WAVESHOW2", "SUBTYP='Zm_WaveShow'", {0, 100, 200, 60}) +
           captioned("VOCODER_SAMPLENAME1", {0, 65, 200, 20}, "C1") +
           captioned("VOCODER_SAMPLENAME2", {0, 165, 200, 20}, "C2") + parameter("VOLUME", 300, 2) +
           parameter("TONE", 320, 24) + parameter("CONTOUR", 340, 4) +
           onOff("VOCODER_PLAY", 0, "playvocoder") + onOff("VOCODER_LOOP", 1, "loopvocoder") +
           onOff("VOCODER_SAVE", 2, "savevocoder");
}

// The voice list points to its caption by name through the related attribute, so ROBOT_VOICENAME
// must be renamed in both places.
std::string robotElements() {
    return element("ROBOT_TEXTFELD", "SUBTYP='Zm_TextFeld'", {0, 0, 150, 100}) +
           element("ROBOT_VOICELIST", "SUBTYP='Zm_Samplelist'", {160, 0, 100, 93},
                   "<SPECIAL related='ROBOT_VOICENAME'/>") +
           captioned("ROBOT_VOICENAME", {0, 110, 200, 20}, "C1") +
           captioned("ROBOT_SAMPLENAME", {0, 140, 200, 20}, "C2") +
           scroller("ROBOT_VOICE_SCROLLER", {270, 0, 8, 93}, 50) +
           scroller("ROBOT_SPEED_SCROLLER", {300, 0, 8, 220}, 10) +
           scroller("ROBOT_TUNE_SCROLLER", {320, 0, 8, 220}, 10) +
           scroller("ROBOT_VOLUME_SCROLLER", {340, 0, 8, 220}, 10) +
           onOff("ROBOT_PLAY", 0, "speak") + onOff("ROBOT_WAVE", 1, "savespeak") +
           onOff("ROBOT_FX", 2, "openfxscene") + onOff("ROBOT_LOAD", 3, "loadvoicefile") +
           onOff("ROBOT_SAVE", 4, "savevoicefile");
}

} // namespace

// Everything is inserted as it stands. Attribute values are in single quotes, so they must not
// contain one, and children must be well-formed XML. The children come after the default SOURCE
// tag, which lets a helper add a SOURCE of its own.
std::string element(std::string_view name, std::string_view attributes, Rect area,
                    std::string_view children) {
    return join("<", name, " ", attributes, "><POSITION LEFT='", area.left, "' TOP='", area.top,
                "' WIDTH='", area.width, "' HEIGHT='", area.height, "'/>",
                "<SOURCE PASSIVE='P' ACTIVE='A' PASSIVEROLLOVER='R' ACTIVEROLLOVER='R'/>", children,
                "</", name, ">\n");
}

// Takes plain text, because lists are separated by %&% and XML allows no bare ampersand. Text that
// is already escaped would be escaped twice.
std::string command(std::string_view words, std::string_view values) {
    std::string xml = join("<FUNCTION FUNCTIONNAME='", words, "' FUNCTIONVALUE='", values, "'/>");
    // The search goes on behind the ampersand just handled. Starting at it again would find the
    // same one for ever.
    for (auto at = xml.find('&'); at != std::string::npos; at = xml.find('&', at + 1))
        xml.insert(at + 1, "amp;");
    return xml;
}

// The longer side gives the direction; a square counts as vertical.
std::string scroller(std::string_view name, Rect area, Long centre, std::string_view children) {
    return element(
        name, "SUBTYP='scroller'", area,
        join("<SOURCE SCROLLERBACKGROUND='BAR' SCROLLERHEAD='HEAD'/><VALUES ORIENTATION='",
             area.width > area.height ? "horizontal" : "vertical",
             "' POINTERWIDTH='20' POINTERHEIGHT='20' STARTWERT='", centre, "'/>", children));
}

// This SOURCE tag follows the one from element(), so the later PASSIVE has to replace P for the
// caption to show its own bitmap.
std::string captioned(std::string_view name, Rect area, std::string_view bitmap) {
    return element(name, "", area, join("<SOURCE PASSIVE='", bitmap, "'/>"));
}

// Asks the library's own Settings what the mode does instead of comparing words here. The robot
// elements are the fallback for whatever the three tests before them turn down.
std::string elementsFor(std::string_view mode) {
    const Settings settings{.AppMode = std::string(mode)};
    if (settings.editsPatterns())
        return patternElements();
    if (settings.scratches())
        return scratchElements();
    return settings.mode() == Mode::Vocoder ? vocoderElements() : robotElements();
}

void writeApplication(const TempFolder& folder, std::string_view mode, std::string_view elements,
                      std::string_view moreBitmaps) {
    const auto scene = Settings{.AppMode = std::string(mode)}.mainScene();
    // One value a line: the mode, the folder of the skins, the folder of the XML files and the
    // start of their names.
    folder.write("Zomi.ini", join(mode, "\r\nskins\r\n\\xml\r\napp\r\n"));
    // The comment and the space in front of the scene's tag make the library skip what is not an
    // element to find its first scene.
    const std::string application =
        join("<ZOMI><APPLICATION TITLE='Test' TEXTPATH='texts.txt'/><SCENES><!-- main --> <", scene,
             " PATH='xml\\scene.xml' INIFILE='scene.ini'><WINDOW WIDTH='", kSceneSize.width,
             "' HEIGHT='", kSceneSize.height, "'/></", scene, "></SCENES></ZOMI>");
    // The library adds a width to the file name according to the screen, for example app1600.xml
    // at 1920 by 1080 without skins. The same description therefore goes out under several widths.
    for (const int width : {640, 1280, 1600})
        folder.write(join("xml/app", width, ".xml"), application);
    // A bitmap must be declared here before an element can name it, so a test with further images
    // passes them in moreBitmaps.
    folder.write("xml/scene.xml",
                 join("<SCENE><BITMAP>", bitmap("P", "p.bmp"), bitmap("A", "a.bmp"),
                      bitmap("R", "r.bmp"), bitmap("BAR", "btile.bmp"), bitmap("HEAD", "htile.bmp"),
                      bitmap("C1", "p.bmp"), bitmap("C2", "p.bmp"),
                      bitmap("scratch_name_p", "p.bmp"), moreBitmaps, "</BITMAP><BUTTON>", elements,
                      "</BUTTON></SCENE>"));
    // Keys and their texts take turns, a line each.
    folder.write("texts.txt",
                 "T_TIP\r\nA tip\r\nR_SAVE_TITLE\r\nSave\r\nR_SAVE_FILTER\r\nV|*.zmv\r\n"
                 "R_LOAD_TITLE\r\nLoad\r\nR_LOAD_FILTER\r\nV|*.zmv\r\n");

    std::string entries;
    for (int i = 0; i < 20; ++i)
        entries += join("Mellow ", i, "\r\n");
    folder.write("tliste1.txt", entries);
    folder.write("tliste2.txt", "Bass 0,\"Bass, slow\"\r\n");
    // The umlaut and the sharp s are single bytes, as in Windows-1252, and not UTF-8. The space
    // after \xDF also ends the escape, which would swallow a following hex digit.
    folder.write("start.zmv", "110\r\n110\r\n10\r\n1\r\nGr\xFC\xDF Gott\r\nzwei\r\n");
    folder.write("sample.wav", sawtoothWave(400));
    folder.write("take.flo", engines::encodeFlow({{0, 0}, {200, 200}}));
}

std::string sawtoothWave(int milliseconds) {
    std::string bytes;
    // Writes the low byte first, as WAVE files need: 44100 in four bytes is 44 AC 00 00. Negative
    // samples work too, -12000 in two bytes being 20 D1.
    const auto put = [&](int value, int width) {
        for (int i = 0; i < width; ++i)
            bytes += static_cast<char>(value >> (8 * i));
    };
    // Multiplying before dividing keeps the tenth of a frame: 400 ms give 17640 frames, where 441
    // / 10 taken first would give 17600.
    const int frames = milliseconds * 441 / 10;
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so it is the 44 bytes of header less 8, plus
    // 2 bytes a frame.
    put(36 + 2 * frames, 4);
    bytes += "WAVEfmt ";
    // The format block: its length, PCM, one channel, frames a second, bytes a second, bytes a
    // frame and bits a sample. The rate of 88200 is 44100 times 2 and must change with them.
    for (const auto& [value, width] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {44100, 4}, {88200, 4}, {2, 2}, {16, 2}})
        put(value, width);
    bytes += "data";
    put(2 * frames, 4);
    // Climbs from -12000 to 11940 in 400 frames and drops back, about 110 times a second, well
    // inside 16 bits.
    for (int i = 0; i < frames; ++i)
        put(i % 400 * 60 - 12000, 2);
    return bytes;
}

} // namespace zomi::test
