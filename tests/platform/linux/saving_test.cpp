/*
 * Tests how files are saved on Linux: a save writes a file of its own beside the target and puts
 * it in place on commit, so the target holds the old or the new content and nothing between. Cases
 * kill saves half-way, run several at once, and change owners, modes, access lists or the kind of
 * folder, then count what lies beside the target. Functions defined here stand before the system's
 * own to imitate odd file systems. Steps that change the account, set limits or die run in child
 * processes, which report through their exit code.
 */
#include "platform/linux/descriptors.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "support/linux/child_process.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

/// How a folder on another kind of file system looks to the file layer, for the process of a case
/// that sets it: every file under another owner, as a FUSE mount with forced ownership or a share
/// without id mapping shows them; no working locks, as NFS without its lock daemon; or a lock that
/// another holds told as a denial, as CIFS tells it. Elsewhere the system's own answers. A busy
/// machine, where a process may be put aside between any two steps, is one whose steps are slow.
namespace {
// The flags belong to the process, and a forked child starts with a copy of them, so savers that a
// case forks see the same kind of folder.
std::atomic<bool> filesShowAnotherOwner = false;
std::atomic<bool> locksFail = false;
std::atomic<bool> takenLocksAreDenied = false;
std::atomic<bool> stepsAreSlow = false;
} // namespace

extern "C" uid_t geteuid() noexcept {
    // Calling geteuid here would call this function again, so the kernel is asked directly.
    // Shifting the user has the same effect as shifting the owner of every file: the two no longer
    // match.
    const auto user = static_cast<uid_t>(syscall(SYS_geteuid));
    return filesShowAnotherOwner ? user + 4242 : user;
}

// The system's own flock is a struct as well as a function.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
extern "C" int flock(int number, int operation) noexcept {
    if (locksFail) {
        errno = ENOLCK;
        return -1;
    }
    const auto result = static_cast<int>(syscall(SYS_flock, number, operation));
    // Only the answer for a lock that somebody else holds is changed. A successful lock and other
    // errors pass through as they are.
    if (result != 0 && errno == EWOULDBLOCK && takenLocksAreDenied)
        errno = EACCES;
    return result;
}
#pragma GCC diagnostic pop

extern "C" int fchmod(int number, mode_t mode) noexcept {
    // The pause comes before the mode is set, which holds open the moment between creating a file
    // and giving it its permissions.
    if (stepsAreSlow)
        usleep(1000);
    return static_cast<int>(syscall(SYS_fchmod, number, mode));
}

namespace zomi::platform {
namespace {

namespace fs = std::filesystem;
using testing::ExitedWithCode;

// Asks for the real user, because the effective one may be shifted by the function above.
bool isRoot() {
    return getuid() == 0;
}

struct LinuxFiles : testing::Test {
    /// Leaves what a save of the file that is killed half-way leaves.
    static void killASave(const std::string& path) {
        const auto killedHalfWay = [&] {
            // The replacement is opened and partly written but not committed. Leaving with _exit
            // skips its destructor, so its file stays in the folder.
            Replacement unfinished(path);
            std::ignore = unfinished.file().write("half");
            _exit(0); // as a kill would, without clearing up
        };
        EXPECT_EXIT(killedHalfWay(), ExitedWithCode(0), "");
    }

    /// What there is beside the file in the user's folder.
    std::vector<fs::path> others() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder / "user"))
            if (entry.path().filename() != "file")
                found.push_back(entry.path());
        return found;
    }

    test::TempFolder folder;
    Platform platform = createPlatform();
    Files& files = *platform.files;
};

TEST_F(LinuxFiles, AnExactSpellingWins) {
    folder.write("skin/a", "small");
    folder.write("skin/A", "capital");
    EXPECT_EQ(files.read(folder / "SKIN/a"), "small");
    EXPECT_EQ(files.read(folder / "SKIN/A"), "capital");
}

TEST_F(LinuxFiles, ReplacingKeepsModesAndLinks) {
    // A name of 255 bytes is the longest that common Linux file systems take, so a save that made
    // its own name by adding to this one would fail.
    const std::string longest(255, 'n');
    const std::string path = folder.write(longest, "old");
    fs::permissions(path, fs::perms(0640));
    fs::create_symlink(longest, folder / "link");
    // The link points to a file that does not exist yet. Saving through it has to create that file
    // and keep the link, whereas the circular link leads nowhere and is refused.
    fs::create_symlink("future", folder / "dangling");
    fs::create_symlink("circle", folder / "circle");

    EXPECT_TRUE(files.replace(folder / "link", "new"));
    EXPECT_EQ(folder.read(longest), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    EXPECT_TRUE(files.replace(folder / "dangling", "new"));
    EXPECT_EQ(folder.read("future"), "new");
    EXPECT_FALSE(files.replace(folder / "circle", "new"));
}

TEST_F(LinuxFiles, ASaveRemovesWhatKilledSavesOfThisUserLeft) {
    const std::string path = folder.write("user/file", "old");

    // While one save is under way, the killed ones leave theirs under another name.
    std::optional<Replacement> underWay(std::in_place, path);
    for (int kill = 0; kill < 2; ++kill)
        killASave(path);
    // One of the two belongs to the save under way. The other comes from the second kill, whose
    // save first removed what the first had left.
    EXPECT_EQ(others().size(), 2U);
    ASSERT_TRUE(underWay->commit());
    underWay.reset();
    EXPECT_EQ(others().size(), 1U);
    EXPECT_TRUE(files.replace(path, "new"));
    EXPECT_TRUE(others().empty());

    if (!isRoot())
        GTEST_SKIP() << "Only root can give a leftover to another user.";
    // A file of another user's is left alone, under whatever name.
    killASave(path);
    ASSERT_EQ(others().size(), 1U);
    const fs::path foreign = others().front();
    ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
    // The save succeeds with the other user's leftover beside it, and that leftover keeps both its
    // place and its content.
    EXPECT_TRUE(files.replace(path, "newer"));
    EXPECT_EQ(folder.read("user/file"), "newer");
    EXPECT_EQ(others(), std::vector{foreign});
    EXPECT_EQ(folder.read(foreign.filename().string().insert(0, "user/")), "half");
}

TEST_F(LinuxFiles, AFileThatCannotBeReadIsStillCopiedOntoItself) {
    const std::string path = folder.write("user/take.flo", "take");
    // Root reads anything, so it gives the file to the user that it becomes.
    ASSERT_TRUE(!isRoot() || chown(path.c_str(), 65534, 65534) == 0);
    // With write permission alone, a copy that opened its source for reading would fail. The layer
    // has to notice first that both spellings name one file.
    fs::permissions(path, fs::perms::owner_write);
    const auto copyOntoItself = [&] {
        test::dropPrivileges();
        _exit(files.copy(path, folder / "USER/TAKE.FLO") ? 0 : 1);
    };
    EXPECT_EXIT(copyOntoItself(), ExitedWithCode(0), "");
    // Reading is allowed again for the check below, which may run as a user other than root.
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(folder.read("user/take.flo"), "take");
}

TEST_F(LinuxFiles, NothingUnderTheNamesOfSavesStopsOne) {
    const std::string path = folder.write("user/file", "old");
    std::vector<fs::path> names;
    {
        // Eight saves are alive at once and so hold eight different names. At the end of the block
        // they are destroyed and remove their files, and only the list of names remains.
        std::vector<std::unique_ptr<Replacement>> living;
        for (int save = 0; save < 8; ++save)
            living.push_back(std::make_unique<Replacement>(path));
        names = others();
    }
    ASSERT_EQ(names.size(), 8U);
    // What anyone who may write to the folder can put under every name, and no save may remove.
    for (const fs::path& name : names)
        fs::create_directory(name);

    // A folder can be neither opened for writing nor removed like a file, so the save has to get
    // by without any of these names. The eight folders are all that is left afterwards.
    EXPECT_TRUE(files.replace(path, "new"));
    EXPECT_EQ(folder.read("user/file"), "new");
    EXPECT_EQ(others().size(), 8U);
}

/// Whether the account can open the file so.
bool opensAs(uid_t account, const std::string& path, int flags) {
    // The account is changed in a child, since the test could not take its own privileges back.
    const pid_t child = fork();
    if (child == 0) {
        test::becomeAccount(account, account);
        _exit(Descriptor(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC)).isOpen() ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(LinuxFiles, NoOneWhomTheFileKeepsOutOpensItWhileItIsSaved) {
    if (!isRoot())
        GTEST_SKIP() << "Only root can watch the saves as another account.";
    const std::string path = folder.write("user/file", "old");
    fs::permissions(path, fs::perms(0600));

    // Another account opens whatever the saves put beside the file, until it is told to stop.
    struct Met {
        long refused = 0, opened = 0;
    };
    // Closing the first pipe tells the watcher to stop, and the second brings its counts back.
    std::array<int, 2> stop{}, report{};
    ASSERT_EQ(pipe(stop.data()) | pipe(report.data()), 0);
    const pid_t watcher = fork();
    if (watcher == 0) {
        // The watcher inherited the writing end too. If it kept it open, the pipe would never
        // report its end and the loop would not finish.
        close(stop[1]);
        test::dropPrivileges();
        Met met;
        pollfd stopped{stop[0], POLLIN, 0};
        // With no waiting time, poll returns zero while the pipe is open and silent. Once the test
        // closes its end, poll reports that and the loop ends.
        while (poll(&stopped, 1, 0) == 0) {
            DIR* const entries = opendir((folder / "user").c_str());
            while (const dirent* entry = entries ? readdir(entries) : nullptr) {
                if (std::string_view(entry->d_name).starts_with(".zomi-")) {
                    const Descriptor saved(
                        openat(dirfd(entries), entry->d_name, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
                    met.opened += saved.isOpen() ? 1 : 0;
                    // Only a denial counts as a refusal. A file that was renamed or removed
                    // between listing and opening gives another error and is counted on neither
                    // side.
                    met.refused += !saved.isOpen() && errno == EACCES ? 1 : 0;
                }
            }
            if (entries)
                closedir(entries);
        }
        _exit(write(report[1], &met, sizeof met) == sizeof met ? 0 : 1);
    }
    close(stop[0]);
    // Without this the read further down would wait forever if the watcher died before it
    // reported.
    close(report[1]);

    // Set after the fork, so only the saves are slowed down and the watcher keeps its full speed.
    stepsAreSlow = true;
    int saved = 0;
    for (int save = 0; save < 300; ++save)
        saved += files.replace(path, "secret " + std::to_string(save)) ? 1 : 0;
    stepsAreSlow = false;
    close(stop[1]);
    Met met;
    EXPECT_EQ(read(report[0], &met, sizeof met), sizeof met);
    close(report[0]);
    waitpid(watcher, nullptr, 0);

    EXPECT_EQ(saved, 300);
    // Zero opened files would prove nothing if the watcher had come too late each time, so it must
    // have been turned away at least once.
    EXPECT_GT(met.refused, 0) << "The watcher never met a save's file.";
    EXPECT_EQ(met.opened, 0) << "The watcher opened a save's file.";
}

/// A file of some owner and group with some mode, saved by an account with some groups.
struct Ownership {
    const char* name;
    uid_t user;
    gid_t group;
    mode_t mode;
    uid_t saver;
    std::vector<gid_t> saversGroups; // the first is its own
    // The owner and group that the file is expected to have after the save.
    uid_t keptUser;
    gid_t keptGroup;

    // The test library finds this by its name and prints the row's name instead of its raw bytes.
    friend void PrintTo(const Ownership& row, std::ostream* out) { *out << row.name; }
};

struct Owners : LinuxFiles, testing::WithParamInterface<Ownership> {};

TEST_P(Owners, ASaveKeepsOwnerGroupAndModeWhereTheSaverMaySetThem) {
    if (!isRoot())
        GTEST_SKIP() << "Only root can give a file away and save it as another account.";
    const Ownership& row = GetParam();
    const std::string path = folder.write("user/file", "old");
    // Everybody may write to the folder, so the result depends on the file's owner and mode and
    // not on whether the saver can create files there.
    fs::permissions(folder / "user", fs::perms::all);
    ASSERT_EQ(chown(path.c_str(), row.user, row.group), 0);
    ASSERT_EQ(chmod(path.c_str(), row.mode), 0);

    const auto save = [&] {
        // The account changes inside the child of EXPECT_EXIT, so the parent is still root when it
        // examines the result.
        test::becomeAccount(row.saver, row.saversGroups.front(), row.saversGroups);
        _exit(files.replace(path, "new") ? 0 : 1);
    };
    EXPECT_EXIT(save(), ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("user/file"), "new");
    struct stat saved {};
    ASSERT_EQ(stat(path.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, row.keptUser);
    EXPECT_EQ(saved.st_gid, row.keptGroup);
    // The mask keeps the permission and special bits and drops those that tell the kind of file.
    EXPECT_EQ(saved.st_mode & 07777, row.mode);
}

constexpr uid_t kNobody = 65534;

// Root may give a file to anyone and keeps both. An ordinary user cannot give a file away, but can
// set a group that it belongs to, so the member keeps 4243. The stranger may write to the file
// because of mode 0666, yet ends up owning the new one with its own group.
INSTANTIATE_TEST_SUITE_P(
    , Owners,
    testing::Values(
        Ownership{"RootKeepsBoth", kNobody, kNobody, 0664, 0, {0}, kNobody, kNobody},
        Ownership{
            "AMemberKeepsTheGroup", 4242, 4243, 0660, kNobody, {kNobody, 4243}, kNobody, 4243},
        Ownership{
            "AStrangerCanKeepNeither", 4242, 4243, 0666, kNobody, {kNobody}, kNobody, kNobody}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LinuxFiles, ASaveKeepsTheAccessListOfTheFileAndNotTheFolders) {
    if (!isRoot())
        GTEST_SKIP() << "Only root can try a file as the accounts that its access list names.";
    // The folder hands a list down to new files that lets 4243 in. The old files have lists of
    // their own: one lets 4242 in too, the other no one beyond its mode.
    fs::create_directories(folder / "user");
    ASSERT_TRUE(test::run({"setfacl", "--default", "--modify=u:4243:rw", folder / "user"}))
        << "Setting access lists takes setfacl and a file system that keeps them.";
    // Both files are created after the folder got its default list and so inherit it, which is why
    // their lists are removed before their own are set.
    const std::string listed = folder.write("user/listed", "old");
    const std::string plain = folder.write("user/plain", "old");
    ASSERT_TRUE(test::run({"setfacl", "--remove-all", "--modify=u:4242:rw,o::-", listed}));
    ASSERT_TRUE(test::run({"setfacl", "--remove-all", plain}));
    fs::permissions(plain, fs::perms(0640));

    for (const std::string& path : {listed, plain})
        EXPECT_TRUE(files.replace(path, "new"));
    EXPECT_TRUE(opensAs(4242, listed, O_RDWR));
    // The new files are created in the same folder and start with its default list. Access for
    // 4243 would show that the save had left that list in place.
    EXPECT_FALSE(opensAs(4243, listed, O_RDONLY));
    EXPECT_FALSE(opensAs(4243, plain, O_RDONLY));
    EXPECT_EQ(fs::status(plain).permissions(), fs::perms(0640));
}

/// The folders where saves go: a local disk, and those where the clearing-up cannot tell the file
/// of a killed save from a living one's.
enum class Folder {
    LocalDisk,
    ShownUnderAnotherOwner,
    WithoutLocks,
    DenyingTakenLocks,
    MountedUnderAnotherOwner
};

struct Folders : LinuxFiles, testing::WithParamInterface<Folder> {
    void SetUp() override {
        fs::create_directories(folder / "user");
        // Each flag is assigned from the parameter, so at most one condition holds at a time and
        // the local disk has none.
        filesShowAnotherOwner = GetParam() == Folder::ShownUnderAnotherOwner;
        locksFail = GetParam() == Folder::WithoutLocks;
        takenLocksAreDenied = GetParam() == Folder::DenyingTakenLocks;
        if (GetParam() == Folder::MountedUnderAnotherOwner) {
            fs::create_directories(folder / "disk");
            mounted = test::run({"bindfs", "--force-user=4242", "--force-group=4242",
                                 folder / "disk", folder / "user"});
            struct stat shown {};
            // The owner shown is checked as well, since the command could succeed without the
            // folder looking as the case needs it.
            if (!mounted || stat((folder / "user").c_str(), &shown) != 0 || shown.st_uid != 4242)
                GTEST_SKIP() << "Mounting a folder under another owner takes bindfs and FUSE, "
                                "which only root has here.";
        }
        // Written after mounting, so that the file lies inside the mounted folder. Before that it
        // would be hidden beneath it.
        target = folder.write("user/file", "old");
    }

    void TearDown() override {
        // The cases may share one process, so the flags must not reach the next one. The folder is
        // unmounted here because it is deleted only after TearDown, along with the fixture.
        filesShowAnotherOwner = locksFail = takenLocksAreDenied = false;
        if (mounted)
            test::run({"fusermount", "-u", folder / "user"});
    }

    // A lock that is denied still says that somebody holds it, so that folder counts among those
    // where living and dead saves can be told apart.
    bool canTell() const {
        return GetParam() == Folder::LocalDisk || GetParam() == Folder::DenyingTakenLocks;
    }

    bool mounted = false;
    std::string target;
};

TEST_P(Folders, EverySaveLandsWhateverKilledSavesLeft) {
    // More kills than the file has names for saves.
    constexpr int kKills = 9;
    for (int kill = 0; kill < kKills; ++kill)
        killASave(target);
    // Where the two can be told apart, each save removes its predecessor's file and nine kills
    // leave one. Elsewhere nothing is removed and all nine stay.
    const std::size_t left = canTell() ? 1 : kKills;
    EXPECT_EQ(others().size(), left);

    EXPECT_TRUE(files.replace(target, "replaced"));
    EXPECT_EQ(folder.read("user/file"), "replaced");
    EXPECT_TRUE(files.copy(folder.write("source", "copied"), target));
    EXPECT_EQ(folder.read("user/file"), "copied");
    // The sample count is two for each channel, which makes the two frames checked below.
    const auto writer = platform.waves->create(target, kSampleRate, kChannels);
    ASSERT_TRUE(writer && writer->append(std::vector<std::int16_t>(2 * kChannels)) &&
                writer->commit());
    const auto format = platform.waves->format(target);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->frames, 2);
    // Three saves later the leftovers are either cleared or still exactly nine, so the saves
    // themselves added none.
    EXPECT_EQ(others().size(), canTell() ? 0 : left);
}

TEST_P(Folders, TwoSavesOfOneFileAtOnceKeepApart) {
    {
        Replacement first(target), second(target);
        ASSERT_TRUE(first.file().write("first") && second.file().write("second"));
        // The commits come in the opposite order of the openings. Whichever commits last wins, and
        // the first save's file must have survived the second one's clearing-up.
        ASSERT_TRUE(second.commit());
        EXPECT_EQ(folder.read("user/file"), "second");
        ASSERT_TRUE(first.commit());
        EXPECT_EQ(folder.read("user/file"), "first");
    }
    // Not before: FUSE keeps a file that is replaced while open under a hidden name until closed.
    EXPECT_TRUE(others().empty());
}

TEST_P(Folders, ManyProgramsSavingOneFileOverAndOverAllLand) {
    // Each version repeats a single letter over 64 KiB, so a mixture or a shortened file equals
    // none of them. The old content is in the list because a read may come before the first save.
    const std::string versions[] = {"old", std::string(1 << 16, 'a'), std::string(1 << 16, 'b'),
                                    std::string(1 << 16, 'c'), std::string(1 << 16, 'd')};
    std::vector<pid_t> savers;
    for (const std::string& version : std::span(versions).subspan(1))
        if (const pid_t saver = fork(); saver == 0) {
            int failed = 0;
            // Each of the four savers goes on for two seconds, so they overlap many times, and a
            // single failed save makes its exit code 1.
            for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                 std::chrono::steady_clock::now() < end;)
                failed += files.replace(target, version) ? 0 : 1;
            _exit(failed == 0 ? 0 : 1);
        } else {
            savers.push_back(saver);
        }

    int reads = 0, incomplete = 0;
    std::vector<int> endings;
    while (endings.size() < savers.size()) {
        // A read that fails is not counted as incomplete. The check further down only makes sure
        // that some succeeded.
        if (const auto saved = files.read(target)) {
            ++reads;
            incomplete += std::ranges::count(versions, *saved) == 0 ? 1 : 0;
        }
        int status = 0;
        // WNOHANG returns at once while the savers are still running, so the reading goes on until
        // the last one has ended.
        if (waitpid(-1, &status, WNOHANG) > 0)
            endings.push_back(status);
    }
    // A status of zero means a normal end with exit code zero, so a saver killed by a signal
    // counts as failed too.
    EXPECT_EQ(std::ranges::count(endings, 0), std::ssize(savers)) << "saves failed";
    EXPECT_GT(reads, 0);
    EXPECT_EQ(incomplete, 0);
    EXPECT_TRUE(others().empty());
}

std::string folderName(const testing::TestParamInfo<Folder>& row) {
    constexpr std::array kNames{"LocalDisk", "ShownUnderAnotherOwner", "WithoutLocks",
                                "DenyingTakenLocks", "MountedUnderAnotherOwner"};
    return kNames.at(static_cast<std::size_t>(row.param));
}

INSTANTIATE_TEST_SUITE_P(, Folders,
                         testing::Values(Folder::LocalDisk, Folder::ShownUnderAnotherOwner,
                                         Folder::WithoutLocks, Folder::DenyingTakenLocks,
                                         Folder::MountedUnderAnotherOwner),
                         folderName);

TEST_F(LinuxFiles, PipesAndDevicesAreNoFiles) {
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(files.replace(folder / "pipe", "new"));
    EXPECT_FALSE(files.remove(folder / "pipe"));
    // Opening a pipe can wait for a partner that never comes, and the device never stops giving
    // zeros. The calls have to refuse both before they read.
    for (const std::string& path : {folder / "pipe", std::string("/dev/zero")}) {
        EXPECT_FALSE(files.info(path));
        EXPECT_FALSE(files.read(path));
        EXPECT_FALSE(files.copy(path, folder / "copy"));
        EXPECT_FALSE(platform.waves->read(path));
    }
}

TEST_F(LinuxFiles, TheTraceGrowsInTheStateFolder) {
    // Runs in a child because it changes the environment, which would otherwise point later cases
    // to this folder.
    const auto trace = [&] {
        setenv("HOME", folder.path().c_str(), 1);
        setenv("XDG_STATE_HOME", "", 1);
        files.appendToTrace("one ");
        files.appendToTrace("two");
        setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
        // The folder is looked up again for each append: the first two share the file under HOME,
        // and this one goes where the variable now points.
        files.appendToTrace("three");
        _exit(0);
    };
    EXPECT_EXIT(trace(), ExitedWithCode(0), "");
    EXPECT_EQ(folder.read(".local/state/zomi/vdebug.txt"), "one two");
    EXPECT_EQ(folder.read("state/zomi/vdebug.txt"), "three");
}

enum class Way { Replace, Copy, Wave };

/// Each way of saving a megabyte over an old file, in a process of its own.
struct Saving : LinuxFiles, testing::WithParamInterface<Way> {
    // Differs from 0 and from the usual 1, so a refused save is not mistaken for a child that
    // failed in some other way.
    static constexpr int kRefused = 7;

    bool save() {
        if (GetParam() == Way::Replace)
            return files.replace(target, bytes);
        if (GetParam() == Way::Copy)
            return files.copy(source, target);
        // Even a caller that overlooks the failure must not get half a file.
        const auto writer = platform.waves->create(target, kSampleRate, kChannels);
        // The samples take two bytes each, so half as many of them make the same megabyte as the
        // other ways. The result of append is dropped, and commit alone has to report the failure.
        if (writer)
            std::ignore = writer->append(std::vector<std::int16_t>(bytes.size() / 2));
        return writer && writer->commit();
    }

    // The limit of 100,000 bytes stands in for a full disk, as the megabyte crosses it part of the
    // way through. If SIGXFSZ is ignored, the write fails with an error. By default the signal
    // kills the process in the middle of its save.
    [[noreturn]] void saveWithLittleRoom(sighandler_t whenFull) {
        std::signal(SIGXFSZ, whenFull);
        const rlimit noCore{};
        // The default action of this signal also dumps core, and a limit of zero keeps that file
        // from being written.
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit room{100'000, 100'000};
        setrlimit(RLIMIT_FSIZE, &room);
        _exit(save() ? 0 : kRefused);
    }

    [[noreturn]] void saveWithoutPrivileges() {
        test::dropPrivileges();
        _exit(save() ? 0 : kRefused);
    }

    auto entries() const { return std::distance(fs::directory_iterator(folder / "user"), {}); }

    // Runs after each case: the old content must be there exactly when no save succeeded. Saves
    // made in a child do not set the flag, so those cases expect the old file.
    void TearDown() override { EXPECT_EQ(folder.read("user/file") == "old", !saved); }

    bool saved = false;

    const std::string bytes = std::string(1 << 20, 'x');
    // Lies outside the user's folder and so does not show up in the count of entries.
    const std::string source = folder.write("source", bytes);
    const std::string target = folder.write("user/file", "old");
};

TEST_P(Saving, AFullDiskLeavesTheOldFile) {
    EXPECT_EXIT(saveWithLittleRoom(SIG_IGN), ExitedWithCode(kRefused), "");
    // The save that failed has also removed its own unfinished file.
    EXPECT_EQ(entries(), 1);
}

TEST_P(Saving, BeingKilledHalfWayLeavesTheOldFile) {
    EXPECT_EXIT(saveWithLittleRoom(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
}

TEST_P(Saving, TheNextSaveLeavesNothingOfTheKilledOnes) {
    // The name looks like that of a save's file but does not belong to one, so clearing up by the
    // prefix alone would remove it.
    folder.write("user/.zomi-0123456789abcdef-0", "not ours");
    for (int kill = 0; kill < 3; ++kill)
        EXPECT_EXIT(saveWithLittleRoom(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    // These are the file, the stranger's file and one leftover. Each killed save had cleared away
    // the one before it.
    EXPECT_EQ(entries(), 3);

    saved = save();
    EXPECT_TRUE(saved);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(folder.read("user/.zomi-0123456789abcdef-0"), "not ours");
}

TEST_P(Saving, AReadOnlyFolderLeavesTheOldFile) {
    // The file itself may be written by anyone and only the folder refuses. A save that fell back
    // to writing over the file in place would succeed here and put the old content at risk.
    fs::permissions(target, fs::perms(0666));
    fs::permissions(folder / "user", fs::perms(0555));
    EXPECT_EXIT(saveWithoutPrivileges(), ExitedWithCode(kRefused), "");
    // The folder becomes writable again so that the temporary folder can be deleted afterwards.
    fs::permissions(folder / "user", fs::perms(0755));
    EXPECT_EQ(entries(), 1);
}

INSTANTIATE_TEST_SUITE_P(, Saving, testing::Values(Way::Replace, Way::Copy, Way::Wave));

} // namespace
} // namespace zomi::platform
