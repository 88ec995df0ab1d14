/*
 * Checks that typed preferences survive being saved and reopened, and that damaged files, failed
 * writes and a second running copy do not lose stored data. File tests work in a temporary folder
 * and usually close one store before opening the next, so that values have to come from disk.
 * Tests of when a write happens use a storage in memory that counts its writes. Log messages are
 * captured and compared by fragments, so rewording a message can break a test here. The last part
 * forks a child process to hold the folder, and is left out of Emscripten builds.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

#include "engine/prefs/FilePreferencesStorage.h"
#include "engine/prefs/Preferences.h"
#include "engine/util/Log.h"
#include "tests/fixtures/TempDir.h"

using namespace Engine;

namespace {

// Returns bare names in a set, so comparisons do not depend on the order in which the file system
// lists them.
std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Sets one value of each type, including the edges a lossy format would bend.
void FillSample(Preferences& prefs) {
    prefs.SetInt("Music", 1);
    prefs.SetInt("Min", INT_MIN);
    prefs.SetInt("Max", INT_MAX);
    // 0.1 has no exact binary form, and the value is later compared with plain equality, so the
    // stored text needs enough digits to give back the same float.
    prefs.SetFloat("Volume", 0.1f);
    prefs.SetFloat("Tiny", FLT_MIN);
    prefs.SetFloat("Huge", -FLT_MAX);
    // Written as text, this could pass for an integer; the reader must still bring it back as a
    // float.
    prefs.SetFloat("Whole", 3.0f);
    prefs.SetString("PlayerData", R"({"LevelIndex":4,"Money":120})");
    prefs.SetString("Empty", "");
    prefs.SetString("Unicode", "Привет, κόσμε \xF0\x9F\x8E\xAE");
}

// Run both on the store just filled and on the reopened one, so memory and disk are held to the
// same results. Reads that should fail pass a fallback that differs from the stored value, which
// shows that the fallback was returned.
void ExpectSample(const Preferences& prefs) {
    EXPECT_EQ(prefs.GetInt("Music"), 1);
    EXPECT_EQ(prefs.GetInt("Min"), INT_MIN);
    EXPECT_EQ(prefs.GetInt("Max"), INT_MAX);
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("Tiny"), FLT_MIN);
    EXPECT_EQ(prefs.GetFloat("Huge"), -FLT_MAX);
    EXPECT_EQ(prefs.GetString("PlayerData"), R"({"LevelIndex":4,"Money":120})");
    EXPECT_TRUE(prefs.HasKey("Empty"));
    // An empty string that was stored is a value and wins over the default.
    EXPECT_EQ(prefs.GetString("Empty", "default"), "");
    EXPECT_EQ(prefs.GetString("Unicode"), "Привет, κόσμε \xF0\x9F\x8E\xAE");
    // Types stay apart: a whole float is not an int, an int is not a float or a string.
    EXPECT_EQ(prefs.GetInt("Whole", -7), -7);
    EXPECT_EQ(prefs.GetFloat("Whole"), 3.0f);
    EXPECT_EQ(prefs.GetFloat("Music", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("Music", "none"), "none");
    EXPECT_EQ(prefs.GetInt("PlayerData", 9), 9);
    EXPECT_EQ(prefs.TypeOf("Min"), Preferences::Type::Int);
    EXPECT_EQ(prefs.TypeOf("Whole"), Preferences::Type::Float);
    EXPECT_EQ(prefs.TypeOf("Empty"), Preferences::Type::String);
    EXPECT_EQ(prefs.TypeOf("Absent"), Preferences::Type::None);
    EXPECT_FALSE(prefs.HasKey("Absent"));
    EXPECT_EQ(prefs.GetInt("Absent", 42), 42);
}

}  // namespace

// The inner scope destroys the first store before the folder is opened again, so the second can
// only get its values from the file.
TEST(Preferences, EveryTypeSurvivesReopeningFromDisk) {
    TempDir dir;
    {
        Preferences prefs = OpenFilePreferences(dir.Path());
        FillSample(prefs);
        ExpectSample(prefs);
        ASSERT_TRUE(prefs.Save());
    }
    Preferences reopened = OpenFilePreferences(dir.Path());
    ExpectSample(reopened);
}

TEST(Preferences, OverwriteDeleteAndDeleteAllReachTheFile) {
    TempDir dir;
    {
        Preferences prefs = OpenFilePreferences(dir.Path());
        FillSample(prefs);
        prefs.SetInt("Music", 0);
        prefs.SetString("Volume", "loud");  // another type replaces the float
        prefs.DeleteKey("PlayerData");
        // Deleting a key that was never set must do no harm to the rest or to the save.
        prefs.DeleteKey("NeverThere");
        ASSERT_TRUE(prefs.Save());
    }
    {
        Preferences prefs = OpenFilePreferences(dir.Path());
        EXPECT_EQ(prefs.GetInt("Music", 5), 0);
        EXPECT_EQ(prefs.GetString("Volume"), "loud");
        // A key holds one type at a time: after the string was set, asking for a float gives the
        // fallback.
        EXPECT_EQ(prefs.GetFloat("Volume", -1.0f), -1.0f);
        EXPECT_FALSE(prefs.HasKey("PlayerData"));
        EXPECT_TRUE(prefs.HasKey("Max"));
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("Max"));
        ASSERT_TRUE(prefs.Save());
    }
    // A third opening shows that the emptied store was really written, not just cleared in memory.
    Preferences prefs = OpenFilePreferences(dir.Path());
    EXPECT_FALSE(prefs.HasKey("Max"));
    EXPECT_FALSE(prefs.HasKey("Music"));
}

TEST(Preferences, UnsavedChangesAreNotStoredAndCleanSavesDoNotWrite) {
    auto storage = std::make_unique<MemoryPreferencesStorage>();
    // Taken before the pointer is moved into the store, which then owns the storage; the reference
    // is good as long as prefs lives.
    MemoryPreferencesStorage& memory = *storage;
    Preferences prefs(std::move(storage));
    // With nothing changed, saving succeeds without touching the storage.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(memory.Writes(), 0);

    prefs.SetInt("Sounds", 1);
    // Setting a value changes memory alone; the storage has no text until Save.
    EXPECT_FALSE(memory.Text().has_value());
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(memory.Writes(), 1);
    prefs.SetInt("Sounds", 1);  // same value: nothing to write
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(memory.Writes(), 1);

    // A second storage is seeded with the saved text, which stands in for reopening a file.
    Preferences again(std::make_unique<MemoryPreferencesStorage>(*memory.Text()));
    EXPECT_EQ(again.GetInt("Sounds"), 1);
}

TEST(Preferences, NonFiniteFloatsAreRefusedSoTheStoreStaysReadable) {
    auto storage = std::make_unique<MemoryPreferencesStorage>();
    MemoryPreferencesStorage& memory = *storage;
    Preferences prefs(std::move(storage));
    LogCapture log;
    prefs.SetFloat("Speed", 2.0f);
    // JSON has no way to write NaN or infinity. The refused value leaves the earlier 2.0 in place,
    // and refusing a new key does not create it.
    prefs.SetFloat("Speed", NAN);
    prefs.SetFloat("Other", INFINITY);
    EXPECT_TRUE(log.Contains("non-finite", LogLevel::Warning));
    EXPECT_EQ(prefs.GetFloat("Speed"), 2.0f);
    EXPECT_FALSE(prefs.HasKey("Other"));
    ASSERT_TRUE(prefs.Save());

    Preferences reread(std::make_unique<MemoryPreferencesStorage>(*memory.Text()));
    EXPECT_EQ(reread.GetFloat("Speed"), 2.0f);
}

TEST(Preferences, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    const std::string good =
        R"({"version":1,"values":{"Music":{"int":1},"LastDate":{"string":"03/07/2024 18:05:09"}}})";
    // Each case pairs a file's text with a fragment the logged reason must contain. The number
    // cases sit at different limits: 4294967296 is 2^32 and too big for an int, 1e300 fits a
    // double but not a float, and 1e400 exceeds even a double, so it already fails as JSON. The
    // truncated case cuts the good text just after the complete Music entry.
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"garbage", "\x01\x02 not json", "not JSON"},
        {"truncated mid-write", good.substr(0, good.size() / 2), "not JSON"},
        {"empty file", "", "not JSON"},
        {"not an object", "[1,2,3]", "not a JSON object"},
        {"no version", R"({"values":{}})", "version"},
        {"newer version", R"({"version":2,"values":{}})", "version"},
        {"no values", R"({"version":1})", "values"},
        {"values not an object", R"({"version":1,"values":[]})", "values"},
        {"untyped value", R"({"version":1,"values":{"Music":1}})", "Music"},
        {"two types", R"({"version":1,"values":{"Music":{"int":1,"float":1.0}}})", "Music"},
        {"unknown type", R"({"version":1,"values":{"Music":{"bool":true}}})", "unknown type"},
        {"int holding a string", R"({"version":1,"values":{"Music":{"int":"1"}}})", "not an int"},
        {"int holding a fraction", R"({"version":1,"values":{"Music":{"int":1.5}}})", "not an int"},
        {"int out of range", R"({"version":1,"values":{"Music":{"int":4294967296}}})",
         "out of range"},
        {"float holding a string", R"({"version":1,"values":{"V":{"float":"0.5"}}})",
         "not a float"},
        {"float out of range", R"({"version":1,"values":{"V":{"float":1e300}}})", "out of range"},
        {"number beyond a double", R"({"version":1,"values":{"Volume":{"float":1e400}}})",
         "not JSON"},
        {"string holding a number", R"({"version":1,"values":{"S":{"string":5}}})", "not a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that the count of files left behind is not disturbed by
        // earlier cases.
        TempDir dir;
        const auto file = dir / "prefs.json";
        WriteFile(file, c.text);
        // Capturing starts before the store is opened, because the damage is reported during
        // opening.
        LogCapture log;
        Preferences prefs = OpenFilePreferences(dir.Path());

        // Loading is all or nothing: the truncated text still holds a whole Music entry, and even
        // that must not be taken over.
        EXPECT_FALSE(prefs.HasKey("Music"));
        // Stops the test on a mismatch, since the next line reads the first entry.
        ASSERT_EQ(log.Entries().size(), 1u);
        const auto& entry = log.Entries()[0];
        EXPECT_EQ(entry.level, LogLevel::Error);
        EXPECT_NE(entry.message.find(file.string() + " is damaged"), std::string::npos)
            << entry.message;
        EXPECT_NE(entry.message.find(c.reason), std::string::npos) << entry.message;

        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(prefs.StartNotice(), Preferences::kDamagedNotice);
        auto names = FileNames(dir.Path());
        // The lock file belongs to the open store; without it, the copy set aside must be the one
        // file left.
        names.erase("prefs.json.lock");
        ASSERT_EQ(names.size(), 1u);
        // A result of 0 from rfind with start position 0 means the name begins with this prefix.
        // The rest of the name varies and is not checked.
        EXPECT_EQ(names.begin()->rfind("prefs.json.damaged-", 0), 0u) << *names.begin();
        // The copy must hold the damaged text byte for byte, so that a player's data can still be
        // recovered by hand.
        EXPECT_EQ(ReadFile(dir / *names.begin()), c.text);
        EXPECT_NE(entry.message.find(*names.begin()), std::string::npos) << entry.message;

        // The fresh store must be able to write under the original name again. The stored 0
        // differs from the fallback 7 used when reading it back.
        prefs.SetInt("Music", 0);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(OpenFilePreferences(dir.Path()).GetInt("Music", 7), 0);
    }
}

TEST(Preferences, SecondDamageInTheSameSecondKeepsTheFirstCopy) {
    TempDir dir;
    WriteFile(dir / "prefs.json", "first");
    { Preferences prefs = OpenFilePreferences(dir.Path()); }
    WriteFile(dir / "prefs.json", "second");
    { Preferences prefs = OpenFilePreferences(dir.Path()); }
    // Contents are compared, not names, because the suffixes vary. If both copies were given the
    // same name, one text would be missing from the set.
    std::set<std::string> contents;
    for (const auto& name : FileNames(dir.Path()))
        if (name != "prefs.json.lock") contents.insert(ReadFile(dir / name));
    EXPECT_EQ(contents, (std::set<std::string>{"first", "second"}));
}

TEST(Preferences, SaveIsAtomicAndLeavesOnlyTheFile) {
    TempDir dir;
    const auto data = dir / "nested/data";  // created on the first save
    Preferences prefs = OpenFilePreferences(data);
    prefs.SetString("PlayerData", std::string(100000, 'x'));
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("Vibration", 0);
    ASSERT_TRUE(prefs.Save());
    const std::set<std::string> kept{"prefs.json", "prefs.json.lock"};
    // Also shows that neither of the two saves left a temporary file behind.
    EXPECT_EQ(FileNames(data), kept);
    EXPECT_EQ(ReadFile(data / "prefs.json"), prefs.Serialize());
    EXPECT_EQ(prefs.StartNotice(), "");

    // Stale temporary files from copies killed mid-save are neither read nor left behind.
    WriteFile(data / "prefs.json.tmp", "half a wri");
    WriteFile(data / "prefs.json.tmp-Ab12Cd", "half a wri");
    { Preferences stillOpen = std::move(prefs); }  // the lock goes with the last handle
    Preferences reopened = OpenFilePreferences(data);
    EXPECT_EQ(reopened.GetInt("Vibration", 1), 0);
    // The value has to change here, because a save with nothing new writes nothing and would not
    // show that the stale files are cleared.
    reopened.SetInt("Vibration", 1);
    ASSERT_TRUE(reopened.Save());
    EXPECT_EQ(FileNames(data), kept);
}

TEST(Preferences, SaveThatCannotWriteReportsAndKeepsTheValues) {
    TempDir dir;
    // An ordinary file takes the place of the data folder, so the folder cannot be created and the
    // save must fail.
    WriteFile(dir / "blocker", "a file where the folder should be");
    Preferences prefs = OpenFilePreferences(dir / "blocker");
    prefs.SetInt("Music", 1);
    // Installed after opening, so the error looked for can only come from Save.
    LogCapture log;
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(log.Contains("Preferences: cannot", LogLevel::Error));
    EXPECT_EQ(prefs.GetInt("Music"), 1);
}

namespace {
// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    // Copies the old value before changing it, because the pointer from getenv may become invalid
    // once the environment is modified. The name is kept as a bare pointer, so it must outlive the
    // object; string literals do.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty optional means the variable was not set before, which is different from being set
    // to an empty string, so it is removed again.
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};
}  // namespace

TEST(Preferences, DefaultDataDirFollowsXdgThenHome) {
    {
        EnvVar xdg("XDG_DATA_HOME", "/data/home");
        EnvVar home("HOME", "/home/player");
        EXPECT_EQ(FilePreferencesStorage::DefaultDataDir(), "/data/home/marchlines");
    }
    {
        // A relative XDG_DATA_HOME is ignored and the path is built from HOME instead.
        EnvVar xdg("XDG_DATA_HOME", "relative/ignored");
        EnvVar home("HOME", "/home/player");
        EXPECT_EQ(FilePreferencesStorage::DefaultDataDir(), "/home/player/.local/share/marchlines");
    }
    {
        // With both variables gone no particular path is expected, just that there is one.
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EnvVar home("HOME", nullptr);
        EXPECT_FALSE(FilePreferencesStorage::DefaultDataDir().empty());
    }
}

#ifndef __EMSCRIPTEN__

#include <sys/wait.h>
#include <unistd.h>

namespace {
// Another running copy of the game: a child process that holds the folder's store until the
// handle is destroyed.
class OtherCopy {
public:
    // Returns once the child has opened the store and reported the outcome, so the caller can rely
    // on the folder being held from then on. Create it while this process has no store open on the
    // folder, since a fork also copies open file handles.
    explicit OtherCopy(const std::filesystem::path& dataDir) {
        // One pipe for each direction: ready carries the child's single byte to the parent, and
        // release tells the child to finish. No byte is ever sent on release; closing its write
        // end ends the child's read. For that the child must close its own copy of that end, or it
        // would wait forever.
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            {
                // The store lives in its own scope because _exit runs no destructors; the scope's
                // end is what closes it and gives up the folder.
                Preferences prefs = OpenFilePreferences(dataDir);
                char byte = prefs.IsReadOnly() ? 'r' : 'w';
                (void)!::write(ready[1], &byte, 1);
                (void)!::read(release[0], &byte, 1);  // until the parent lets go
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        // Stays 0 if the child ends before it reports, because the parent has closed its own write
        // end and the read then meets end of file. Owns is false in that case.
        char byte = 0;
        (void)!::read(ready[0], &byte, 1);
        ::close(ready[0]);
        owns_ = byte == 'w';
    }
    // Closing the pipe must come before the wait, or parent and child would wait for each other.
    // After the wait the child is gone, so the folder is free when this returns.
    ~OtherCopy() {
        ::close(release_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    bool Owns() const { return owns_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool owns_ = false;
};
}  // namespace

TEST(Preferences, ASecondCopyOnTheSameFolderReadsButNeverWrites) {
    TempDir dir;
    {
        Preferences first = OpenFilePreferences(dir.Path());
        first.SetInt("Money", 120);
        ASSERT_TRUE(first.Save());
    }
    // Kept to prove that the file is unchanged later, and to put it back after it is damaged on
    // purpose.
    const std::string stored = ReadFile(dir / "prefs.json");
    {
        OtherCopy other(dir.Path());
        ASSERT_TRUE(other.Owns());
        LogCapture log;
        Preferences second = OpenFilePreferences(dir.Path());
        EXPECT_TRUE(second.IsReadOnly());
        EXPECT_EQ(second.GetInt("Money"), 120);
        EXPECT_EQ(second.StartNotice(), Preferences::kReadOnlyNotice);
        EXPECT_TRUE(log.Contains("another copy of the game", LogLevel::Warning));
        // A read-only store still accepts changes in memory; they just cannot be saved.
        second.SetInt("Money", 0);
        EXPECT_FALSE(second.Save());
        // Repeated to show that a failed save does not mark the change as stored and report
        // success the next time.
        EXPECT_FALSE(second.Save());
        EXPECT_EQ(ReadFile(dir / "prefs.json"), stored);

        // Damage found by the second copy is the owner's to set aside, not ours.
        WriteFile(dir / "prefs.json", "{\"version\":1,");
        // The child still holds the folder, so this store is read-only too: it starts without the
        // values but must leave the damaged file where it is.
        Preferences third = OpenFilePreferences(dir.Path());
        EXPECT_FALSE(third.HasKey("Money"));
        EXPECT_EQ(ReadFile(dir / "prefs.json"), "{\"version\":1,");
        // Puts the intact text back so that the last opening below does not meet a damaged file.
        WriteFile(dir / "prefs.json", stored);
    }
    // Once the other copy is gone the folder is ours again.
    Preferences after = OpenFilePreferences(dir.Path());
    EXPECT_FALSE(after.IsReadOnly());
    after.SetInt("Money", 7);
    EXPECT_TRUE(after.Save());
}

#endif
