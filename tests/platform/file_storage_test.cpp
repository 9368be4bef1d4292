/*
 * Runs the file store on a real folder and checks what is on disk after saves, crashes, mishaps
 * and failures. Each run of the game is a FileStorage made by newRun, and several may share the
 * file, in one process or in two. A set or clear is merged into what the file holds at that
 * moment; if it cannot be saved, it stays in memory and is tried again at a later change or when
 * the run ends. Damaged content is put aside under a numbered name.
 */
#include "platform/file_storage.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "tests/support/game.h"
#include "tests/support/process.h"

namespace tenfold {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The runs are declared last and so destroyed first, while the folder and the trace they may still
// write to exist. A test that changes the file's path must do so before it starts a run.
struct SaveFile : testing::Test {
    TempFolder folder;
    fs::path file = folder.path / "savedata.json";
    Lines trace;
    std::vector<std::unique_ptr<FileStorage>> runs;

    /// The store as a new run of the game finds it.
    Store& newRun() {
        const auto note = [this](std::string_view line) { trace.emplace_back(line); };
        // Earlier runs stay open. The vector holds pointers, so the stores already handed out stay
        // valid when it grows.
        return runs.emplace_back(std::make_unique<FileStorage>(file.parent_path(), note))
            ->open("savedata");
    }
    // Destroying a run gives its unsaved changes their last chance to be written.
    void endRuns() { runs.clear(); }
    void write(const std::string& content) const { std::ofstream{file} << content; }
};

void onAFullDisk(const std::function<void()>& work) {
    rlimit room{};
    ::getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit is lowered; with the hard limit kept, the old value can be restored
    // afterwards.
    const rlimit oneByte{1, room.rlim_max};
    // Without this, a write beyond the limit would kill the process instead of returning an error.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &oneByte);
    work();
    ::setrlimit(RLIMIT_FSIZE, &room);
}

TEST_F(SaveFile, ASetAndAClearAreOnDiskWhenTheyReturn) {
    Store& store = newRun();
    EXPECT_EQ(&runs[0]->open("savedata"), &store);
    store.set("lv01", 1);
    EXPECT_EQ(contentOf(file), "{\"lv01\":1}\n");
    EXPECT_EQ(newRun().get("lv01"), StoredValue{1.0});
    store.clear();
    EXPECT_EQ(contentOf(file), "{}\n");
    EXPECT_EQ(store.get("lv01"), StoredValue{});
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SaveFile, ReadsEveryKindOfValueAndKeepsWhatItDidNotWrite) {
    // The closing brace is left off so that the same text can also begin the expected file, where
    // the new entry follows it. The old entries must come back character for character.
    const std::string foreign = R"({"a":null,"b":true,"c":0.5,"d":" 1","e":[1],"f":{"g":null})";
    write(foreign + "}");
    Store& store = newRun();
    const Record expected{
        {"a", {}},         {"b", true},       {"c", 0.5},     {"d", std::string{" 1"}},
        {"e", Compound{}}, {"f", Compound{}}, {"missing", {}}};
    for (const auto& [key, value] : expected) EXPECT_EQ(store.get(key), value) << key;
    store.set("lv01", 1);
    EXPECT_EQ(contentOf(file), foreign + ",\"lv01\":1}\n");
}

TEST_F(SaveFile, TwoCopiesOfTheGameDoNotUndoEachOther) {
    Store& first = newRun();
    Store& second = newRun();
    first.set("lv01", 1);
    second.set("lv02", 1);
    EXPECT_EQ(contentOf(file), "{\"lv01\":1,\"lv02\":1}\n");
    second.clear();
    // The first run still remembers "lv01", but the other run's clear has reached the file, so
    // only the new entry may be written.
    first.set("lv03", 1);
    EXPECT_EQ(contentOf(file), "{\"lv03\":1}\n");
}

TEST_F(SaveFile, CopiesThatWriteAtTheSameTimeLoseNothing) {
    const auto writer = [this](const std::string& prefix) {
        return [this, prefix] {
            Store& store = newRun();
            // Each save must read, merge and replace the file as one step. If the two writers'
            // steps interleaved, one would drop the other's key, and fewer than 2 * 40 = 80 colons
            // would remain.
            for (int i = 0; i < 40; ++i) store.set(prefix + std::to_string(i), 1);
            return 0;
        };
    };
    Process first{writer("a")};
    Process second{writer("b")};
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(second.wait(), 0);
    EXPECT_EQ(std::ranges::count(contentOf(file), ':'), 80);
}

TEST_F(SaveFile, ADamagedFileReadsAsEmptyAndIsKeptAside) {
    using std::string;
    // An unfinished record that starts with a good entry. Where the damage comes after it, "lv01"
    // must not be read either: a file counts as a whole or not at all.
    const string solved = R"({"lv01":1,"x":)";
    const Lines damaged{"",
                        solved,
                        "\x89PNG\xff\xfe",
                        "[1]",
                        "1",
                        solved + "1}" + '\0' + "tail",
                        solved + "\"\xff\"}",
                        solved + "1e999}",
                        solved + string(200'000, '[') + string(200'000, ']') + "}",
                        solved + '"' + string(2'000'000, 'x') + "\"}"};
    for (const string& content : damaged) {
        write(content);
        Store& store = newRun();
        EXPECT_EQ(store.get("lv01"), StoredValue{});
        store.set("lv02", 1);
        EXPECT_EQ(contentOf(file), "{\"lv02\":1}\n");
    }
    // The names count up from 1 in the order of the damage, and even the empty file is kept.
    for (int n = 0; const string& content : damaged) {
        const fs::path aside = file.string() + ".damaged-" + std::to_string(++n);
        EXPECT_TRUE(fs::exists(aside) && contentOf(aside) == content) << aside;
    }
}

TEST_F(SaveFile, AFileLostDuringPlayIsWrittenAgainAsItWasLastSeen) {
    file = folder.path / "share" / "tenfold" / "savedata.json";
    // The map runs through these by name, so the file is cut short first. The trace at the end
    // depends on that order only for its numbering.
    const std::map<std::string, std::function<void()>> mishaps{
        {"cut short", [&] { fs::resize_file(file, 5); }},
        {"file removed", [&] { fs::remove(file); }},
        {"folders removed", [&] { fs::remove_all(folder.path / "share"); }}};
    for (const auto& [name, mishap] : mishaps) {
        SCOPED_TRACE(name);
        fs::create_directories(file.parent_path());
        write(R"({"lv01":1,"x":[2]})");
        Store& store = newRun();
        mishap();
        store.set("lv02", 1);
        EXPECT_EQ(contentOf(file), "{\"lv01\":1,\"lv02\":1,\"x\":[2]}\n");

        // The other run changes the file behind the first one's back. Saving "lv04" shows the
        // first run the new content, so after the next mishap it must restore "lv03" and "lv04",
        // not its older entries.
        Store& other = newRun();
        other.clear();
        other.set("lv03", 1);
        store.set("lv04", 1);
        mishap();
        store.set("lv05", 1);
        EXPECT_EQ(contentOf(file), "{\"lv03\":1,\"lv04\":1,\"lv05\":1}\n");
    }
    // Only a file that was cut short is damaged, and that mishap strikes twice. A file or folder
    // that is gone is made again without a word.
    EXPECT_THAT(trace, ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2")));
    EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
}

TEST_F(SaveFile, ALinkStaysAndItsTargetIsReplacedWhateverItHolds) {
    const fs::path target = folder.path / "synced" / "real.json";
    fs::create_directory(target.parent_path());
    // A relative link is resolved from its own folder, and the second link is absolute, so saving
    // has to follow a chain of both kinds.
    fs::create_symlink("synced/link", file);
    fs::create_symlink(target, folder.path / "synced" / "link");
    const std::pair<const char*, const char*> cases[]{{R"({"a":1})", "{\"a\":1,\"lv01\":1}\n"},
                                                      {"damaged", "{\"lv01\":1}\n"},
                                                      {nullptr, "{\"lv01\":1}\n"}};
    for (const auto& [before, after] : cases) {
        fs::remove(target);
        if (before) std::ofstream{target} << before;
        // Opened before the save, this stream stays on the old file if the target is replaced, and
        // still reads the old content. A write into the same file would show through.
        std::ifstream earlierReader{target};
        newRun().set("lv01", 1);
        EXPECT_TRUE(fs::is_symlink(file));
        EXPECT_EQ(contentOf(target), after);
        std::string seen;
        earlierReader >> seen;
        EXPECT_EQ(seen, before ? before : "") << "written in place";
    }
    // The damaged copy lies beside the target, not beside the link.
    EXPECT_EQ(contentOf(target.string() + ".damaged-1"), "damaged");
}

TEST_F(SaveFile, WhileAnotherHoldsTheLockItReadsButWritesNothing) {
    write(R"({"lv01":1})");
    // The lock is on the folder, not on the file. flock ties it to this opening of the folder, so
    // it also shuts out a store in the same process.
    const int lock = ::open(folder.path.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    Store& store = newRun();
    EXPECT_EQ(store.get("lv01"), StoredValue{1.0});
    store.set("lv02", 1);
    EXPECT_EQ(contentOf(file), R"({"lv01":1})");
    EXPECT_THAT(trace, ElementsAre(HasSubstr("cannot keep progress in " + file.string())));
    write("damaged");
    store.set("lv03", 1);
    // Putting a damaged file aside would change the folder too, so that must also wait for the
    // lock.
    EXPECT_EQ(contentOf(file), "damaged");

    // Changed while the run has unsaved entries: "lv09" must survive when they are merged in at
    // the end.
    write(R"({"lv01":1,"lv09":1})");
    ::close(lock);
    endRuns();
    EXPECT_EQ(contentOf(file), "{\"lv01\":1,\"lv02\":1,\"lv03\":1,\"lv09\":1}\n");
}

TEST_F(SaveFile, ARecordThatCouldNotBeReadAtTheStartIsNotWiped) {
    // A link to itself cannot be resolved, so reading fails without saying whether there is a
    // record. The store must neither replace the link nor later treat the record as empty.
    fs::create_symlink(file, file);
    Store& store = newRun();
    store.set("lv01", 1);
    EXPECT_TRUE(fs::is_symlink(file));
    fs::remove(file);
    write(R"({"lv09":1})");
    store.set("lv02", 1);
    EXPECT_EQ(contentOf(file), "{\"lv01\":1,\"lv02\":1,\"lv09\":1}\n");
}

TEST_F(SaveFile, WithoutAFolderItPlaysOnFromMemoryAndSavesOnceItCan) {
    // A plain file takes the place where the folder should be, so nothing can be created below it.
    write("in the folder's way");
    file /= "savedata.json";
    Store& store = newRun();
    store.set("lv01", 1);
    store.clear();
    store.set("lv02", 1);
    EXPECT_EQ(store.get("lv01"), StoredValue{});
    EXPECT_EQ(store.get("lv02"), StoredValue{1.0});
    EXPECT_THAT(trace, ElementsAre(HasSubstr("cannot keep progress in " + file.string())));

    fs::remove(file.parent_path());
    fs::create_directory(file.parent_path());
    write(R"({"lv09":1})");
    // The clear is still pending along with "lv02", so it also removes "lv09", which appeared on
    // disk only later.
    store.set("lv03", 1);
    EXPECT_EQ(contentOf(file), "{\"lv02\":1,\"lv03\":1}\n");
}

TEST_F(SaveFile, AFullDiskLeavesTheOldFileWhole) {
    write(R"({"lv01":1})");
    Store& store = newRun();
    onAFullDisk([&] { store.set("lv02", 1); });
    EXPECT_EQ(store.get("lv02"), StoredValue{1.0});
    EXPECT_EQ(trace.size(), 1);
    EXPECT_EQ(contentOf(file), R"({"lv01":1})");
    // The one entry is the old file: no half-written helper file may be left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator{folder.path}, {}), 1);
}

TEST_F(SaveFile, WhatIsUnsavedAndNothingElseIsWrittenOnTheWayOut) {
    const std::pair<std::function<void(Store&)>, const char*> cases[]{
        {[](Store& store) { store.set("lv02", 1); }, "{\"lv01\":1,\"lv02\":1}\n"},
        {[](Store& store) { store.clear(); }, "{}\n"},
        {[](Store&) {}, R"({ "lv01": 1 })"}};
    for (const auto& [change, after] : cases) {
        write(R"({ "lv01": 1 })");
        // newRun is evaluated before the limit applies, so the store opens normally and only its
        // change fails. By the time endRuns is called the limit is lifted.
        onAFullDisk(std::bind(change, std::ref(newRun())));
        endRuns();
        EXPECT_EQ(contentOf(file), after);
    }
}

TEST_F(SaveFile, AWriterKilledAtAnyMomentLeavesAWholeRecord) {
    write(R"({"lv01":1,"count":0})");
    const auto count = [this] { return std::get<double>(newRun().get("count")); };
    std::mt19937 random{1};
    for (int kill = 0; kill < 200; ++kill) {
        const double before = count();
        const std::string old = contentOf(file);
        Process writer{[&]() -> int {
            Store& store = newRun();
            for (double next = before + 1;; ++next) store.set("count", next);
        }};
        // Waits until the writer has saved at least once, so that the count must have risen. The
        // random pause of up to 3 ms then spreads the kills over different moments of a save.
        ASSERT_TRUE(eventually([&] { return contentOf(file) != old; }));
        std::this_thread::sleep_for(std::chrono::microseconds{random() % 3000});
        // The negative signal number shows that the writer was killed while still at work and had
        // not ended by itself.
        ASSERT_EQ(writer.end(SIGKILL), -SIGKILL);
        ASSERT_EQ(newRun().get("lv01"), StoredValue{1.0});
        ASSERT_GT(count(), before);
    }
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SaveFile, AnEmptyVariableCountsAsUnsetAndWithoutAHomeItSaysWhyNothingIsSaved) {
    // Runs in a process of its own, because it changes the environment and the current folder,
    // which other tests share.
    Process run{[this] {
        const auto folderWith = [](const char* dataHome, const char* home) {
            ::setenv("XDG_DATA_HOME", dataHome, 1);
            ::setenv("HOME", home, 1);
            return dataFolder("tenfold");
        };
        // If an empty variable were used as a path, the result would be relative and files would
        // turn up here; the last check finds the folder empty.
        fs::current_path(folder.path);
        // The operands are evaluated from left to right, so each call sets the variables for its
        // own result. A path is printed in quotes, which is why the expected output has them.
        std::cerr << folderWith("/proc/data", "/proc/me") << folderWith("", "/proc/me");
        FileStorage homeless{folderWith("", ""), [](std::string_view line) { std::cerr << line; }};
        homeless.open("savedata").set("lv01", 1);
        return 0;
    }};
    EXPECT_EQ(run.wait(), 0);
    EXPECT_EQ(
        run.output(),
        R"("/proc/data/tenfold""/proc/me/.local/share/tenfold")"
        "cannot keep progress (neither XDG_DATA_HOME nor HOME is set); playing on from memory");
    EXPECT_TRUE(fs::is_empty(folder.path));
}

}  // namespace
}  // namespace tenfold
