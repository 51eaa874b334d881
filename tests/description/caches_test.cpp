/*
 * Starts an application repeatedly and checks when its description comes from the XML and when
 * from the .raw caches written by an earlier start. The tests alter files and their time stamps
 * between starts, then look at the trace, the tables and the shown image. A cache may serve only
 * while it is whole and matches the XML, or when the XML is gone.
 */
#include "harness/rig.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace zomi::test {
namespace {

using namespace testing;

using namespace std::string_literals;

const std::string kElements =
    element("KNOB", "SUBTYP='onoff'", {1, 2, 3, 4}, "<SPECIAL ä='€'/><SHORTCUT KEY='1' KEY1='k'/>");

struct Caching : Test, Rig {
    std::vector<std::string> traced;

    // The trace is switched on between restart() and start(), so that it holds the lines of the
    // new start alone.
    void runAgain() {
        restart();
        traced.clear();
        library->trace.switchOn([this](std::string_view line) { traced.emplace_back(line); });
        start();
    }

    /// As if it had been edited a minute later.
    void edit(std::string_view name, std::string_view from, std::string_view to) {
        // Read before the file is written, since writing changes the stamp.
        const auto stamp = files.stamp(folder / name).value();
        std::string bytes = folder.read(name);
        // The text to replace must occur in the file, or replace() throws.
        folder.write(name, bytes.replace(bytes.find(from), from.size(), to));
        // Set by hand, because a write right after the first could carry a stamp too close to the
        // old one to count as an edit.
        files.setStamp(folder / name, stamp + 60'000'000'000);
    }
};

TEST_F(Caching, TheSecondStartReadsNoXmlAndGetsTheSameRecords) {
    open("PLIXA", kElements);
    runAgain();
    EXPECT_THAT(traced, AllOf(Contains("dblesen: False"), Not(Contains("ReadButtons")),
                              Not(Contains("ReadXmlApplicationFile"))));
    EXPECT_EQ((*this)["KNOB"].rect(), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(library->values.GetWert("KNOB", "Ä"), "€");
    EXPECT_EQ((*this)["KNOB"].Shortcut.at(0).first, "k");
    EXPECT_THAT(library->tables.Szenen.find(1)->LastElements.joined, ElementsAre("KNOB"));
    EXPECT_EQ(shownAt({2, 3}), (Origin{'p', 1, 1}));
}

TEST_F(Caching, TheFilesHaveTheirFixedLayout) {
    open("PLIXA", kElements);
    // The s suffix on the literals below matters: without it a string would end at its first zero
    // byte.
    const std::string emptyApplication(16, '\0');
    const std::string emptyScene(4 + 4 + 6 + 4 + 16 + 2, '\0');
    // Texts follow their length, which takes two bytes with the low one first: \x09\0 stands
    // before the nine characters of "texts.txt".
    EXPECT_THAT(folder.read("xml/app1280.raw"),
                StartsWith(emptyApplication + "\4\0Test\x09\0texts.txt\x0F\0xml\\app1280.xml"s +
                           std::string(10, '\0') + "\1\0\0\0"s + emptyScene + "\5\0plixa"s));
    EXPECT_THAT(folder.read("xml/appbi1280.raw"),
                StartsWith("\x08\0\0\0"s + std::string(56, '\0') + "\5\0plixa\0\0\1\0P"s));
    // The ends of this text are ä and €, each one ANSI byte long after its length.
    const std::string values =
        "\2\0\3\0\0\0\0\0\0\0\2\0\0\0\0\0\0\0"s + std::string(8, '\0') + "\1\0\xE4\1\0\x80"s;
    EXPECT_THAT(folder.read("xml/appbu1280.raw"), HasSubstr(values));
}

TEST_F(Caching, AnEditIsSeenEvenAfterAStartThatOpenedNoScene) {
    open("PLIXA", kElements);
    edit("xml/app1280.xml", "WIDTH='400'", "WIDTH='500'");
    restart();
    // Initialises without starting, so the edit is met first by a run that opens no scene.
    zomi->ZomiInit("");
    runAgain();
    EXPECT_EQ(zomi->GetSizeX("plixa"), 500);

    edit("xml/scene.xml", "LEFT='1'", "LEFT='9'");
    // The first run takes in the edit and renews the caches; the second must be served by them and
    // still show 9.
    runAgain();
    runAgain();
    EXPECT_THAT(traced, Contains("dblesen: False"));
    EXPECT_EQ((*this)["KNOB"].Left, 9);
}

TEST_F(Caching, AReadingThatIsCutShortLeavesNoStaleCacheCurrent) {
    open("PLIXA", element("B", "SUBTYP='onoff' PERSISTENT='Global'", {1, 2, 3, 4}));
    edit("xml/scene.xml", "LEFT='1'", "LEFT='9'");
    // The persistent element makes the host hear an event while the scene is being read, and the
    // host ends everything right there.
    onEvent = [this](Triple&) { zomi->ZomiEnd(); };
    runAgain();
    EXPECT_FALSE(library->hasOpenScene());
    onEvent = nullptr;
    // The run cut short must not have left caches that pass for current, or Left would still be 1.
    runAgain();
    EXPECT_EQ((*this)["B"].Left, 9);
}

TEST_F(Caching, ADamagedCacheGivesWayToTheXml) {
    open("PLIXA", kElements);
    for (const auto* name : {"xml/app1280.raw", "xml/appbi1280.raw", "xml/appbu1280.raw"}) {
        const std::string whole = folder.read(name);
        // In turn: the last byte missing, a huge number at the front, nothing but zeros, and an
        // empty file.
        for (const std::string& damaged :
             {whole.substr(0, whole.size() - 1), "\xFF\xFF\xFF\x7F" + whole.substr(4),
              std::string(whole.size(), '\0'), std::string()}) {
            const auto stamp = files.stamp(folder / name).value();
            // The damaged file keeps the stamp of the whole one, so only its content can give it
            // away.
            files.setStamp(folder.write(name, damaged), stamp);
            runAgain();
            ASSERT_TRUE(library->tables.Buttons.find("KNOB")) << name;
            EXPECT_EQ(shownAt({2, 3}).image, 'p') << name;
            // Puts the whole cache back, so that each kind of damage is tested alone.
            files.setStamp(folder.write(name, whole), stamp);
        }
    }
}

TEST_F(Caching, ACopiedFolderWritesItsOwnFilesAndCachesAloneAreEnough) {
    open("PLIXA", kElements);
    const TempFolder copy;
    test::copyFolder(folder.path(), copy.path());
    for (const auto* name : {"xml/app1280.xml", "xml/app1280.raw"})
        files.setStamp(copy / name, files.stamp(folder / name).value());
    restart();
    zomi->SetPath(copy.path());
    start();
    zomi->ZomiEnd();
    EXPECT_TRUE(copy.has("scene.ini"));
    // The caches were written for the first folder, yet saving must not follow them back there.
    EXPECT_FALSE(folder.has("scene.ini"));

    files.remove(folder / "xml/scene.xml");
    files.remove(folder / "xml/app1280.xml");
    runAgain();
    EXPECT_EQ(shownAt({2, 3}).image, 'p');
}

TEST_F(Caching, CachesAloneStillServeInAnotherFolder) {
    open("PLIXA", kElements);
    files.remove(folder / "xml/scene.xml");
    files.remove(folder / "xml/app1280.xml");
    const TempFolder copy;
    test::copyFolder(folder.path(), copy.path());

    restart();
    zomi->SetPath(copy.path());
    start();
    ASSERT_TRUE(library->tables.Buttons.find("KNOB"));
    // The scene's path is formed anew from the folder in use and not taken over from the cache.
    EXPECT_EQ(library->tables.Szenen.find(1)->Path, copy.path() + "\\xml\\scene.xml");
    zomi->ZomiEnd();
    EXPECT_TRUE(copy.has("scene.ini"));
    EXPECT_FALSE(folder.has("scene.ini"));
}

TEST_F(Caching, AnUnreadableApplicationTakesNothingFromTheCachesOrTheOneBefore) {
    open("PLIXA", kElements);
    // The doubled bracket makes the file malformed.
    edit("xml/app1280.xml", "<SCENES", "<<");
    start();
    EXPECT_EQ(zomi->GetSizeX("plixa"), 0);
    // The caches of the last good reading are still on disk, but must not stand in for a file that
    // exists and cannot be read.
    runAgain();
    EXPECT_EQ(library->tables.Buttons.count(), 0);
}

TEST_F(Caching, TextOutsideTheCodePageIsNeverTakenFromACache) {
    // The caches hold ANSI text, in which the arrow would become a question mark, so this scene
    // has to come from the XML on each start.
    open("PLIXA", element("B", "QUICKTIP='→'", {}));
    runAgain();
    EXPECT_EQ((*this)["B"].QuickTip, "→");
}

} // namespace
} // namespace zomi::test
