#include "platform/file_storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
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

struct SaveFile : testing::Test {
    TempFolder folder;
    fs::path file = folder.path / "savedata.json";
    Lines trace;
    std::vector<std::unique_ptr<FileStorage>> runs;

    /// The store as a new run of the game finds it.
    Store& newRun() {
        const auto note = [this](std::string_view line) { trace.emplace_back(line); };
        return runs.emplace_back(std::make_unique<FileStorage>(file.parent_path(), note))
            ->open("savedata");
    }
    void write(const std::string& content) const { std::ofstream{file} << content; }
};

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
    first.set("lv03", 1);
    EXPECT_EQ(contentOf(file), "{\"lv03\":1}\n");
}

TEST_F(SaveFile, CopiesThatWriteAtTheSameTimeLoseNothing) {
    const auto writer = [this](const std::string& prefix) {
        return [this, prefix] {
            Store& store = newRun();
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
    for (int n = 0; const string& content : damaged) {
        const fs::path aside = file.string() + ".damaged-" + std::to_string(++n);
        EXPECT_TRUE(fs::exists(aside) && contentOf(aside) == content) << aside;
    }
}

TEST_F(SaveFile, WithoutAFolderItPlaysOnFromMemoryAndSavesOnceItCan) {
    file = folder.path / "missing" / "savedata.json";
    Store& store = newRun();
    store.set("lv01", 1);
    store.clear();
    store.set("lv02", 1);
    EXPECT_EQ(store.get("lv01"), StoredValue{});
    EXPECT_EQ(store.get("lv02"), StoredValue{1.0});
    EXPECT_THAT(trace, ElementsAre(HasSubstr("cannot keep progress in " + file.string())));

    fs::create_directory(file.parent_path());
    write(R"({"lv09":1})");
    store.set("lv03", 1);
    EXPECT_EQ(contentOf(file), "{\"lv02\":1,\"lv03\":1}\n");
}

TEST_F(SaveFile, AFullDiskLeavesTheOldFileWhole) {
    write(R"({"lv01":1})");
    Process cramped{[this] {
        const rlimit fourBytes{4, 4};
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &fourBytes);
        Store& store = newRun();
        store.set("lv02", 1);
        return store.get("lv02") == StoredValue{1.0} && trace.size() == 1 ? 0 : 1;
    }};
    EXPECT_EQ(cramped.wait(), 0);
    EXPECT_EQ(contentOf(file), R"({"lv01":1})");
    EXPECT_EQ(std::distance(fs::directory_iterator{folder.path}, {}), 1);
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
        ASSERT_TRUE(eventually([&] { return contentOf(file) != old; }));
        std::this_thread::sleep_for(std::chrono::microseconds{random() % 3000});
        ASSERT_EQ(writer.end(SIGKILL), -SIGKILL);
        ASSERT_EQ(newRun().get("lv01"), StoredValue{1.0});
        ASSERT_GT(count(), before);
    }
    EXPECT_THAT(trace, IsEmpty());
}

}  // namespace
}  // namespace tenfold
