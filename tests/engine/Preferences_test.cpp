// Tests of the preferences: one table of rules run against both backends, then the SQLite file's
// recovery from damage, its refusal to touch a locked or read-only file, and a real crash test.
#include "engine/Log.h"
#include "engine/Memory_Preferences.h"
#include "engine/Preferences.h"
#include "engine/Preferences_Batch.h"
#include "engine/Sqlite_Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <poll.h>
#include <random>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifdef __linux__
#include <linux/fs.h>
#endif

using namespace std::string_literals;
namespace fs = std::filesystem;
using engine::Open_Report;
using engine::Open_Status;
using engine::Preference_Entry;
using engine::Preference_Type;
using engine::Preferences;

namespace engine {

// Readable failure messages for entry lists.
void PrintTo(const Preference_Entry& entry, std::ostream* out)
{
    *out << "{\"" << entry.key << "\", type " << static_cast<int>(entry.type) << ", \"" << entry.value << "\"}";
}

} // namespace engine

namespace {

// A fresh folder per test, removed with everything in it.
class Temp_Dir {
public:
    Temp_Dir()
    {
        std::string pattern = (fs::temp_directory_path() / "bedlock-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed: " << std::strerror(errno);
        m_Path = pattern;
    }
    ~Temp_Dir()
    {
        std::error_code error;
        fs::remove_all(m_Path, error);
    }
    Temp_Dir(const Temp_Dir&) = delete;
    Temp_Dir& operator=(const Temp_Dir&) = delete;

    const fs::path& Path() const { return m_Path; }

private:
    fs::path m_Path;
};

// Collects log lines for the life of the capture.
class Log_Capture {
public:
    Log_Capture()
    {
        engine::Log::Reset_Once_Keys();
        engine::Log::Set_Sink([this](engine::Log_Level, std::string_view text) { m_Lines.emplace_back(text); });
    }
    ~Log_Capture() { engine::Log::Set_Sink({}); }
    Log_Capture(const Log_Capture&) = delete;
    Log_Capture& operator=(const Log_Capture&) = delete;

    std::vector<std::string>& Lines() { return m_Lines; }

private:
    std::vector<std::string> m_Lines;
};

std::string Read_File(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write_File(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A second, plain SQLite connection: the test's view of the file from outside the store.
class Raw_Connection {
public:
    explicit Raw_Connection(const fs::path& path)
    {
        if (sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "raw open failed: " << sqlite3_errmsg(m_Db);
        }
    }
    ~Raw_Connection() { sqlite3_close_v2(m_Db); }
    Raw_Connection(const Raw_Connection&) = delete;
    Raw_Connection& operator=(const Raw_Connection&) = delete;

    void Exec(const std::string& sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(m_Db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (message ? message : "?");
        }
        sqlite3_free(message);
    }

    // First column of the first row as text, or "error: ..." when the statement fails.
    std::string Query(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        std::string answer;
        if (sqlite3_prepare_v2(m_Db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            return "error: "s + sqlite3_errmsg(m_Db);
        }
        int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            answer = text ? reinterpret_cast<const char*>(text) : "";
        } else if (result != SQLITE_DONE) {
            answer = "error: "s + sqlite3_errmsg(m_Db);
        }
        sqlite3_finalize(statement);
        return answer;
    }

private:
    sqlite3* m_Db = nullptr;
};

// "2026-12-22T203714": sortable, and free of characters that some file systems refuse.
bool Is_Stamp_Shaped(const std::string& stamp)
{
    const std::string shape = "0000-00-00T000000";
    if (stamp.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        bool digit = stamp[i] >= '0' && stamp[i] <= '9';
        if (shape[i] == '0' ? !digit : stamp[i] != shape[i]) return false;
    }
    return true;
}

std::string Expected_Stamp(std::chrono::system_clock::time_point when)
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[32];
    return std::string(buffer, std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H%M%S", &local));
}

// ---------------------------------------------------------------------------------------------
// The backends under the shared rules. Each can open a store, open it again as a restart would,
// and make every write that touches one key fail, to test failed commits.

struct Memory_Backend {
    std::shared_ptr<engine::Memory_Preferences::Contents> contents =
        std::make_shared<engine::Memory_Preferences::Contents>();

    std::unique_ptr<Preferences> Open() { return std::make_unique<engine::Memory_Preferences>(contents); }
    void Fail_Writes_Touching(const std::string& key) { contents->failing_key = key; }
    void Stop_Failing() { contents->failing_key.clear(); }
};

struct Sqlite_Backend {
    Temp_Dir dir;
    fs::path path = dir.Path() / "prefs.db";

    std::unique_ptr<Preferences> Open()
    {
        Open_Report report;
        auto store = engine::Open_Sqlite_Preferences(path, &report);
        EXPECT_EQ(report.status, Open_Status::Opened) << report.detail;
        return store;
    }
    // Another program's trigger makes the write fail inside SQLite, in the middle of a transaction.
    void Fail_Writes_Touching(const std::string& key)
    {
        Raw_Connection raw(path);
        raw.Exec("CREATE TRIGGER fail_insert BEFORE INSERT ON preferences WHEN NEW.key = '" + key +
                 "' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;"
                 "CREATE TRIGGER fail_delete BEFORE DELETE ON preferences WHEN OLD.key = '" + key +
                 "' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");
    }
    void Stop_Failing()
    {
        Raw_Connection raw(path);
        raw.Exec("DROP TRIGGER fail_insert; DROP TRIGGER fail_delete;");
    }
};

template <class Backend>
class Preferences_Rules : public testing::Test {
protected:
    void Reopen()
    {
        store.reset();
        store = backend.Open();
        ASSERT_NE(store, nullptr);
    }

    Log_Capture log;
    Backend backend;
    std::unique_ptr<Preferences> store = backend.Open();
};

struct Backend_Names {
    template <class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, Memory_Backend> ? "Memory" : "Sqlite";
    }
};

using Backends = testing::Types<Memory_Backend, Sqlite_Backend>;
TYPED_TEST_SUITE(Preferences_Rules, Backends, Backend_Names);

TYPED_TEST(Preferences_Rules, absent_keys_read_as_the_default_and_are_not_present)
{
    Preferences& store = *this->store;
    EXPECT_EQ(store.Get_Int("missing", 7), 7);
    EXPECT_EQ(store.Get_Float("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.Get_String("missing", "fallback"), "fallback");
    EXPECT_FALSE(store.Has_Key("missing"));
    EXPECT_TRUE(store.Get_All().empty());
}

// Each key keeps the type of its last write; a read of another type answers the default, with no
// conversion (text "7" is not the int 7).
TYPED_TEST(Preferences_Rules, a_key_answers_only_the_type_it_was_last_written_with)
{
    struct Case {
        const char* name;
        std::function<bool(Preferences&)> write;
        Preference_Type type;
    };
    const Case cases[] = {
        {"int", [](Preferences& p) { return p.Set_Int("k", 7); }, Preference_Type::Int},
        {"float", [](Preferences& p) { return p.Set_Float("k", 7.0f); }, Preference_Type::Float},
        {"text", [](Preferences& p) { return p.Set_String("k", "7"); }, Preference_Type::Text},
    };
    for (const Case& written : cases) {
        // Overwriting a key of another type must take the new type, not keep the old one.
        for (const Case& before : cases) {
            SCOPED_TRACE(std::string(before.name) + " then " + written.name);
            Preferences& store = *this->store;
            ASSERT_TRUE(before.write(store));
            ASSERT_TRUE(written.write(store));
            for (int pass = 0; pass < 2; ++pass) {
                Preferences& current = *this->store;
                EXPECT_TRUE(current.Has_Key("k"));
                EXPECT_EQ(current.Get_Int("k", -1), written.type == Preference_Type::Int ? 7 : -1);
                EXPECT_EQ(current.Get_Float("k", -1.0f), written.type == Preference_Type::Float ? 7.0f : -1.0f);
                EXPECT_EQ(current.Get_String("k", "none"), written.type == Preference_Type::Text ? "7" : "none");
                ASSERT_EQ(current.Get_All().size(), 1u);
                EXPECT_EQ(current.Get_All()[0].type, written.type);
                this->Reopen();
            }
        }
    }
}

// Values come back bit for bit, also after a restart: extremes, special floats, SQL-looking text,
// NUL bytes, bytes that are not UTF-8, and a 4 MB value.
TYPED_TEST(Preferences_Rules, values_come_back_exactly_after_a_restart)
{
    const std::string big(4 * 1024 * 1024, 'x');
    const std::vector<std::pair<std::string, int>> ints = {
        {"int.min", INT_MIN}, {"int.max", INT_MAX}, {"int.zero", 0}, {"int.minus_one", -1}};
    const std::vector<std::pair<std::string, float>> floats = {
        {"float.tenth", 0.1f},
        {"float.negative_zero", -0.0f},
        {"float.smallest", std::numeric_limits<float>::denorm_min()},
        {"float.largest", std::numeric_limits<float>::max()},
        {"float.infinity", std::numeric_limits<float>::infinity()},
        {"float.minus_infinity", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
    };
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"text.empty", ""},
        {"text.quotes", "it's a \"quote\""},
        {"text.injection", "'; DROP TABLE preferences; --"},
        {"text.nul", "before\0after\0"s},
        {"text.not_utf8", "\xff\xfe\x80"},
        {"text.vietnamese", "Tiếng Việt"},
        {"text.big", big + "end"},
    };
    Preferences& store = *this->store;
    for (const auto& [key, value] : ints) ASSERT_TRUE(store.Set_Int(key, value)) << key;
    for (const auto& [key, value] : floats) ASSERT_TRUE(store.Set_Float(key, value)) << key;
    for (const auto& [key, value] : texts) ASSERT_TRUE(store.Set_String(key, value)) << key;

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "before the restart" : "after the restart");
        Preferences& current = *this->store;
        for (const auto& [key, value] : ints) EXPECT_EQ(current.Get_Int(key, 12345), value) << key;
        for (const auto& [key, value] : floats) {
            float read = current.Get_Float(key, 12345.0f);
            if (std::isnan(value)) {
                EXPECT_TRUE(std::isnan(read)) << key;
            } else {
                EXPECT_EQ(read, value) << key;
                EXPECT_EQ(std::signbit(read), std::signbit(value)) << key;
            }
        }
        for (const auto& [key, value] : texts) EXPECT_TRUE(current.Get_String(key, "default") == value) << key;
        EXPECT_EQ(current.Get_All().size(), ints.size() + floats.size() + texts.size());
        this->Reopen();
    }
}

// Keys are data, never SQL: quotes, SQL text, LIKE wildcards and a NUL inside a key are all just
// distinct keys, and the longest allowed key works.
TYPED_TEST(Preferences_Rules, hostile_keys_are_ordinary_distinct_keys)
{
    const std::vector<std::string> keys = {
        "a",
        "a\0b"s,
        "'",
        "\"",
        "'; DROP TABLE preferences; --",
        "%",
        "_",
        "key with spaces",
        "Tiếng_Việt",
        std::string(Preferences::k_Max_Key_Bytes, 'k'),
    };
    Preferences& store = *this->store;
    for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_TRUE(store.Set_Int(keys[i], static_cast<int>(i))) << i;
    for (int pass = 0; pass < 2; ++pass) {
        Preferences& current = *this->store;
        for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(current.Get_Int(keys[i], -1), static_cast<int>(i)) << i;
        EXPECT_EQ(current.Get_All().size(), keys.size());
        this->Reopen();
    }
    EXPECT_TRUE(this->store->Delete_Key("a\0b"s));
    EXPECT_EQ(this->store->Get_Int("a", -1), 0);
    EXPECT_FALSE(this->store->Has_Key("a\0b"s));
}

// An empty, oversized or malformed key is refused by every operation with exactly one log line,
// and nothing is stored.
TYPED_TEST(Preferences_Rules, a_refused_key_answers_false_or_the_default_with_one_log_line)
{
    const std::vector<std::pair<const char*, std::string>> bad_keys = {
        {"empty", ""},
        {"one byte too long", std::string(Preferences::k_Max_Key_Bytes + 1, 'k')},
        {"broken UTF-8", "\xC3\x28"},
        {"overlong UTF-8", "\xC0\xAF"},
        {"UTF-16 surrogate", "\xED\xA0\x80"},
        {"cut UTF-8", "abc\xE1\xBA"},
    };
    struct Operation {
        const char* name;
        std::function<bool(Preferences&, const std::string&)> answers_as_refused;
    };
    const Operation operations[] = {
        {"Get_Int", [](Preferences& p, const std::string& k) { return p.Get_Int(k, 5) == 5; }},
        {"Get_Float", [](Preferences& p, const std::string& k) { return p.Get_Float(k, 5.0f) == 5.0f; }},
        {"Get_String", [](Preferences& p, const std::string& k) { return p.Get_String(k, "d") == "d"; }},
        {"Has_Key", [](Preferences& p, const std::string& k) { return !p.Has_Key(k); }},
        {"Set_Int", [](Preferences& p, const std::string& k) { return !p.Set_Int(k, 1); }},
        {"Set_Float", [](Preferences& p, const std::string& k) { return !p.Set_Float(k, 1.0f); }},
        {"Set_String", [](Preferences& p, const std::string& k) { return !p.Set_String(k, "v"); }},
        {"Delete_Key", [](Preferences& p, const std::string& k) { return !p.Delete_Key(k); }},
    };
    for (const auto& [kind, key] : bad_keys) {
        for (const Operation& operation : operations) {
            SCOPED_TRACE(std::string(operation.name) + " with a key that is " + kind);
            this->log.Lines().clear();
            EXPECT_TRUE(operation.answers_as_refused(*this->store, key));
            ASSERT_EQ(this->log.Lines().size(), 1u);
            EXPECT_NE(this->log.Lines()[0].find(operation.name), std::string::npos) << this->log.Lines()[0];
        }
    }
    EXPECT_TRUE(this->store->Get_All().empty());
}

TYPED_TEST(Preferences_Rules, deleted_keys_stay_deleted_after_a_restart)
{
    Preferences& store = *this->store;
    ASSERT_TRUE(store.Set_Int("keep", 1));
    ASSERT_TRUE(store.Set_Int("drop", 2));
    EXPECT_TRUE(store.Delete_Key("drop"));
    EXPECT_TRUE(store.Delete_Key("never_there"));
    EXPECT_TRUE(store.Flush());
    this->Reopen();
    EXPECT_FALSE(this->store->Has_Key("drop"));
    EXPECT_EQ(this->store->Get_Int("keep", 0), 1);

    EXPECT_TRUE(this->store->Delete_All());
    this->Reopen();
    EXPECT_TRUE(this->store->Get_All().empty());
}

TYPED_TEST(Preferences_Rules, get_all_lists_every_key_in_order_with_its_type_and_text)
{
    Preferences& store = *this->store;
    ASSERT_TRUE(store.Set_String("c.text", "hello"));
    ASSERT_TRUE(store.Set_Float("b.float", 0.1f));
    ASSERT_TRUE(store.Set_Int("a.int", -42));
    ASSERT_TRUE(store.Set_Float("d.nan", std::numeric_limits<float>::quiet_NaN()));
    const std::vector<Preference_Entry> expected = {
        {"a.int", Preference_Type::Int, "-42"},
        {"b.float", Preference_Type::Float, "0.1"},
        {"c.text", Preference_Type::Text, "hello"},
        {"d.nan", Preference_Type::Float, "nan"},
    };
    EXPECT_EQ(store.Get_All(), expected);
}

// What is tested: the pending view of a batch and its single landing.
// Actions: a batch sets, overwrites and deletes keys; a second store (a restart) looks meanwhile.
// Expected: the batch's reads see the pending values; the durable store is unchanged until the
// commit and holds all of it afterwards.
TYPED_TEST(Preferences_Rules, a_batch_is_seen_inside_and_lands_whole_at_its_commit)
{
    Preferences& store = *this->store;
    ASSERT_TRUE(store.Set_Int("coins", 100));
    ASSERT_TRUE(store.Set_Int("old_item", 1));

    store.Begin_Batch();
    EXPECT_TRUE(store.Is_Batch_Open());
    EXPECT_TRUE(store.Set_Int("coins", 40));
    EXPECT_TRUE(store.Set_String("item", "door"));
    EXPECT_TRUE(store.Delete_Key("old_item"));
    EXPECT_EQ(store.Get_Int("coins", 0), 40);
    EXPECT_EQ(store.Get_String("item", ""), "door");
    EXPECT_FALSE(store.Has_Key("old_item"));
    EXPECT_EQ(store.Get_All().size(), 2u);
    {
        auto outside = this->backend.Open();
        EXPECT_EQ(outside->Get_Int("coins", 0), 100);
        EXPECT_FALSE(outside->Has_Key("item"));
        EXPECT_TRUE(outside->Has_Key("old_item"));
    }
    EXPECT_TRUE(store.Commit_Batch());
    EXPECT_FALSE(store.Is_Batch_Open());

    this->Reopen();
    EXPECT_EQ(this->store->Get_Int("coins", 0), 40);
    EXPECT_EQ(this->store->Get_String("item", ""), "door");
    EXPECT_FALSE(this->store->Has_Key("old_item"));
}

TYPED_TEST(Preferences_Rules, nested_batches_write_only_at_the_outermost_commit)
{
    Preferences& store = *this->store;
    store.Begin_Batch();
    ASSERT_TRUE(store.Set_Int("outer", 1));
    store.Begin_Batch();
    ASSERT_TRUE(store.Set_Int("inner", 2));
    EXPECT_TRUE(store.Commit_Batch());
    EXPECT_TRUE(store.Is_Batch_Open());
    EXPECT_EQ(store.Get_Int("inner", 0), 2);
    EXPECT_FALSE(this->backend.Open()->Has_Key("inner"));
    EXPECT_TRUE(store.Commit_Batch());

    auto outside = this->backend.Open();
    EXPECT_EQ(outside->Get_Int("outer", 0), 1);
    EXPECT_EQ(outside->Get_Int("inner", 0), 2);
}

// Giving up at any depth drops the whole batch, so the outer steps cannot be committed without
// the inner one (coins taken, item never given).
TYPED_TEST(Preferences_Rules, an_abandoned_batch_at_any_depth_leaves_the_store_as_before)
{
    Preferences& store = *this->store;
    ASSERT_TRUE(store.Set_Int("coins", 100));

    store.Begin_Batch();
    ASSERT_TRUE(store.Set_Int("coins", 0));
    store.Abandon_Batch();
    EXPECT_FALSE(store.Is_Batch_Open());
    EXPECT_EQ(store.Get_Int("coins", -1), 100);

    store.Begin_Batch();
    ASSERT_TRUE(store.Set_Int("coins", 40));
    store.Begin_Batch();
    ASSERT_TRUE(store.Set_String("item", "door"));
    store.Abandon_Batch();
    EXPECT_EQ(store.Get_Int("coins", -1), 100);
    EXPECT_FALSE(store.Set_Int("coins", 30));
    EXPECT_FALSE(store.Commit_Batch());
    EXPECT_FALSE(store.Is_Batch_Open());

    this->Reopen();
    EXPECT_EQ(this->store->Get_Int("coins", -1), 100);
    EXPECT_FALSE(this->store->Has_Key("item"));
    // The next batch starts clean.
    this->store->Begin_Batch();
    EXPECT_TRUE(this->store->Set_Int("coins", 60));
    EXPECT_TRUE(this->store->Commit_Batch());
    EXPECT_EQ(this->store->Get_Int("coins", -1), 60);
}

TYPED_TEST(Preferences_Rules, delete_all_inside_a_batch_wipes_only_what_came_before_it)
{
    Preferences& store = *this->store;
    ASSERT_TRUE(store.Set_Int("old", 1));
    store.Begin_Batch();
    ASSERT_TRUE(store.Set_Int("early", 2));
    ASSERT_TRUE(store.Delete_All());
    ASSERT_TRUE(store.Set_Int("late", 3));
    EXPECT_FALSE(store.Has_Key("old"));
    EXPECT_FALSE(store.Has_Key("early"));
    EXPECT_EQ(store.Get_All(), (std::vector<Preference_Entry>{{"late", Preference_Type::Int, "3"}}));
    EXPECT_TRUE(this->backend.Open()->Has_Key("old"));
    ASSERT_TRUE(store.Commit_Batch());
    this->Reopen();
    EXPECT_EQ(this->store->Get_All(), (std::vector<Preference_Entry>{{"late", Preference_Type::Int, "3"}}));
}

// What is tested: a commit that fails part-way.
// Actions: the backend refuses the third of four writes of a batch, then a single write.
// Expected: false each time, the store (also after a restart) exactly as before, and the store
// still usable once the fault is gone.
TYPED_TEST(Preferences_Rules, a_failed_commit_answers_false_and_leaves_the_store_as_before)
{
    Preferences& store = *this->store;
    ASSERT_TRUE(store.Set_Int("a", 1));
    ASSERT_TRUE(store.Set_Int("b", 1));
    this->backend.Fail_Writes_Touching("c");

    store.Begin_Batch();
    ASSERT_TRUE(store.Set_Int("a", 2));
    ASSERT_TRUE(store.Set_Int("b", 2));
    ASSERT_TRUE(store.Set_Int("c", 2));
    ASSERT_TRUE(store.Set_Int("d", 2));
    EXPECT_FALSE(store.Commit_Batch());
    EXPECT_FALSE(store.Is_Batch_Open());
    EXPECT_FALSE(store.Set_Int("c", 3));

    const std::vector<Preference_Entry> before = {{"a", Preference_Type::Int, "1"}, {"b", Preference_Type::Int, "1"}};
    EXPECT_EQ(store.Get_All(), before);
    this->Reopen();
    EXPECT_EQ(this->store->Get_All(), before);

    this->backend.Stop_Failing();
    this->store->Begin_Batch();
    EXPECT_TRUE(this->store->Set_Int("c", 4));
    EXPECT_TRUE(this->store->Set_Int("a", 4));
    EXPECT_TRUE(this->store->Commit_Batch());
    EXPECT_EQ(this->store->Get_Int("c", 0), 4);
    EXPECT_EQ(this->store->Get_Int("a", 0), 4);
}

TYPED_TEST(Preferences_Rules, a_scoped_batch_abandons_unless_committed_and_commits_once)
{
    Preferences& store = *this->store;
    {
        engine::Preferences_Batch batch(store);
        ASSERT_TRUE(store.Set_Int("left_early", 1));
    }
    EXPECT_FALSE(store.Is_Batch_Open());
    EXPECT_FALSE(store.Has_Key("left_early"));
    {
        engine::Preferences_Batch batch(store);
        ASSERT_TRUE(store.Set_Int("kept", 1));
        EXPECT_TRUE(batch.Commit());
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_FALSE(store.Is_Batch_Open());
    EXPECT_EQ(this->backend.Open()->Get_Int("kept", 0), 1);
}

TYPED_TEST(Preferences_Rules, closing_with_an_open_batch_writes_none_of_it)
{
    this->store->Begin_Batch();
    ASSERT_TRUE(this->store->Set_Int("pending", 1));
    this->log.Lines().clear();
    this->Reopen();
    EXPECT_EQ(this->log.Lines().size(), 1u);
    EXPECT_FALSE(this->store->Has_Key("pending"));
}

TYPED_TEST(Preferences_Rules, commit_or_abandon_without_a_batch_is_refused_with_a_log_line)
{
    EXPECT_FALSE(this->store->Commit_Batch());
    this->store->Abandon_Batch();
    EXPECT_EQ(this->log.Lines().size(), 2u);
    EXPECT_FALSE(this->store->Is_Batch_Open());
    EXPECT_TRUE(this->store->Set_Int("still_works", 1));
}

// ---------------------------------------------------------------------------------------------
// The SQLite file itself.

std::chrono::system_clock::time_point Fixed_Moment()
{
    return std::chrono::system_clock::time_point(std::chrono::seconds(1'798'000'000));
}

engine::Sqlite_Open_Options Options_At(std::chrono::system_clock::time_point moment)
{
    engine::Sqlite_Open_Options options;
    options.now = [moment] { return moment; };
    options.busy_timeout_ms = 50;
    return options;
}

// Names in the folder that are not the live store or its companions.
std::vector<std::string> Moved_Aside_Files(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void Make_Store_With_Data(const fs::path& path, int keys)
{
    auto store = engine::Open_Sqlite_Preferences(path, nullptr);
    ASSERT_NE(store, nullptr);
    store->Begin_Batch();
    for (int i = 0; i < keys; ++i) store->Set_String("key." + std::to_string(i), std::string(300, 'a' + i % 26));
    ASSERT_TRUE(store->Commit_Batch());
}

TEST(Sqlite_Preferences, opening_creates_the_missing_folder_and_a_write_ahead_logged_table)
{
    Temp_Dir dir;
    fs::path path = dir.Path() / "data" / "nested" / "prefs.db";
    Open_Report report;
    auto store = engine::Open_Sqlite_Preferences(path, &report);
    ASSERT_NE(store, nullptr) << report.detail;
    EXPECT_EQ(report.status, Open_Status::Opened);
    EXPECT_TRUE(report.message.empty());
    EXPECT_TRUE(store->Set_Int("k", 1));
    store.reset();

    Raw_Connection raw(path);
    EXPECT_EQ(raw.Query("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Query("SELECT group_concat(name || ':' || type || ':' || pk, ',') "
                        "FROM pragma_table_info('preferences')"),
              "key:TEXT:1,type:INTEGER:0,value::0");
}

TEST(Sqlite_Preferences, an_empty_file_is_a_new_store_not_damage)
{
    Temp_Dir dir;
    fs::path path = dir.Path() / "prefs.db";
    Write_File(path, "");
    Open_Report report;
    auto store = engine::Open_Sqlite_Preferences(path, &report, Options_At(Fixed_Moment()));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(report.status, Open_Status::Opened);
    EXPECT_TRUE(Moved_Aside_Files(dir.Path()).empty());
}

struct Damage_Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

const Damage_Case k_Damage_Cases[] = {
    {"garbage bytes",
     [](const fs::path& path) {
         std::mt19937 random(7);
         std::string junk = "this is not a database";
         while (junk.size() < 8192) junk.push_back(static_cast<char>(random()));
         Write_File(path, junk);
         Write_File(fs::path(path.string() + "-wal"), "old write-ahead log");
         Write_File(fs::path(path.string() + "-shm"), "old shared memory");
     }},
    {"a truncated database",
     [](const fs::path& path) {
         Make_Store_With_Data(path, 400);
         fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"a scrambled page header",
     [](const fs::path& path) {
         Make_Store_With_Data(path, 400);
         std::string bytes = Read_File(path);
         // The second page's b-tree header: changed payload bytes would go unnoticed, a broken tree not.
         for (std::size_t i = 4096; i < 4096 + 16; ++i) bytes[i] = static_cast<char>(0x55 ^ i);
         Write_File(path, bytes);
     }},
    {"a table of the wrong shape",
     [](const fs::path& path) {
         Raw_Connection raw(path);
         raw.Exec("CREATE TABLE preferences (name TEXT, data BLOB); INSERT INTO preferences VALUES ('a', 'b');");
     }},
    {"a view in place of the table",
     [](const fs::path& path) {
         Raw_Connection raw(path);
         raw.Exec("CREATE TABLE other (key TEXT PRIMARY KEY, type INTEGER, value);"
                  "CREATE VIEW preferences AS SELECT * FROM other;");
     }},
};

// What is tested: recovery from each kind of damage.
// Actions: damage the file, open it with a fixed clock.
// Expected: the damaged file (with its companions) sits unchanged under the dated name, the report
// names it for the player, and a fresh, empty, writable store that reopens cleanly takes its place.
TEST(Sqlite_Preferences, a_damaged_file_is_moved_aside_and_a_fresh_store_started)
{
    for (const Damage_Case& damage : k_Damage_Cases) {
        SCOPED_TRACE(damage.name);
        Log_Capture log;
        Temp_Dir dir;
        fs::path path = dir.Path() / "prefs.db";
        damage.damage(path);
        const std::string damaged_bytes = Read_File(path);
        const bool had_wal = fs::exists(path.string() + "-wal");
        const std::string wal_bytes = had_wal ? Read_File(path.string() + "-wal") : "";

        Open_Report report;
        auto store = engine::Open_Sqlite_Preferences(path, &report, Options_At(Fixed_Moment()));
        ASSERT_NE(store, nullptr) << report.detail;
        EXPECT_EQ(report.status, Open_Status::Recovered_From_Damage);

        const std::string moved_name = "prefs.db.damaged-" + Expected_Stamp(Fixed_Moment());
        EXPECT_EQ(report.moved_aside_path, dir.Path() / moved_name);
        EXPECT_NE(report.message.find("\"" + moved_name + "\""), std::string::npos) << report.message;
        EXPECT_FALSE(report.detail.empty());
        EXPECT_TRUE(Read_File(report.moved_aside_path) == damaged_bytes);
        if (had_wal) {
            EXPECT_TRUE(Read_File(report.moved_aside_path.string() + "-wal") == wal_bytes);
        }
        EXPECT_TRUE(Is_Stamp_Shaped(moved_name.substr(std::string("prefs.db.damaged-").size()))) << moved_name;

        EXPECT_TRUE(store->Get_All().empty());
        EXPECT_TRUE(store->Set_Int("fresh", 1));
        store.reset();
        store = engine::Open_Sqlite_Preferences(path, &report, Options_At(Fixed_Moment()));
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(report.status, Open_Status::Opened);
        EXPECT_EQ(store->Get_Int("fresh", 0), 1);
    }
}

TEST(Sqlite_Preferences, a_second_damage_never_overwrites_the_first_moved_aside_file)
{
    Log_Capture log;
    Temp_Dir dir;
    fs::path path = dir.Path() / "prefs.db";
    std::vector<fs::path> moved;
    for (const char* junk : {"first damage", "second damage", "third damage"}) {
        Write_File(path, std::string(junk) + std::string(4096, '!'));
        Write_File(path.string() + "-wal", junk);
        Open_Report report;
        // The same second each time: only the numbering can keep the names apart.
        auto store = engine::Open_Sqlite_Preferences(path, &report, Options_At(Fixed_Moment()));
        ASSERT_NE(store, nullptr) << report.detail;
        ASSERT_EQ(report.status, Open_Status::Recovered_From_Damage);
        moved.push_back(report.moved_aside_path);
    }
    const std::string base = "prefs.db.damaged-" + Expected_Stamp(Fixed_Moment());
    EXPECT_EQ(moved[0].filename(), base);
    EXPECT_EQ(moved[1].filename(), base + "-2");
    EXPECT_EQ(moved[2].filename(), base + "-3");
    EXPECT_EQ(Read_File(moved[0]).substr(0, 12), "first damage");
    EXPECT_EQ(Read_File(moved[0].string() + "-wal"), "first damage");
    EXPECT_EQ(Read_File(moved[1]).substr(0, 13), "second damage");
}

// What is tested: a store that another program holds is not damage.
// Actions: a second connection holds the write lock (or an exclusive lock) while the store opens,
// and while an open store writes.
// Expected: opening fails with a player message and moves nothing; a write fails and changes
// nothing; both work once the lock is gone.
TEST(Sqlite_Preferences, a_locked_store_is_a_failure_to_open_and_nothing_is_moved)
{
    struct Lock_Case {
        const char* name;
        const char* sql;
    };
    const Lock_Case cases[] = {
        {"write lock", "BEGIN IMMEDIATE"},
        {"exclusive lock", "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"},
    };
    for (const Lock_Case& lock : cases) {
        SCOPED_TRACE(lock.name);
        Log_Capture log;
        Temp_Dir dir;
        fs::path path = dir.Path() / "prefs.db";
        Make_Store_With_Data(path, 3);
        {
            Raw_Connection holder(path);
            holder.Exec(lock.sql);
            Open_Report report;
            auto store = engine::Open_Sqlite_Preferences(path, &report, Options_At(Fixed_Moment()));
            EXPECT_EQ(store, nullptr);
            EXPECT_EQ(report.status, Open_Status::Failed);
            EXPECT_NE(report.message.find("in use by another program"), std::string::npos) << report.message;
            EXPECT_TRUE(Moved_Aside_Files(dir.Path()).empty());
            holder.Exec("ROLLBACK");
        }
        auto store = engine::Open_Sqlite_Preferences(path, nullptr, Options_At(Fixed_Moment()));
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Get_All().size(), 3u);

        Raw_Connection holder(path);
        holder.Exec("BEGIN IMMEDIATE");
        EXPECT_FALSE(store->Set_Int("key.0", 99));
        store->Begin_Batch();
        store->Set_Int("key.1", 99);
        store->Set_Int("key.2", 99);
        EXPECT_FALSE(store->Commit_Batch());
        holder.Exec("ROLLBACK");
        EXPECT_EQ(store->Get_Int("key.0", 0), 0);
        EXPECT_EQ(store->Get_String("key.1", ""), std::string(300, 'b'));
        EXPECT_TRUE(store->Set_Int("key.0", 99));
        EXPECT_EQ(store->Get_Int("key.0", 0), 99);
    }
}

// Makes a file unwritable even for root (through the immutable flag), and undoes it on leaving.
class Read_Only_File {
public:
    explicit Read_Only_File(const fs::path& path) : m_Path(path)
    {
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        if (access(path.c_str(), W_OK) != 0) {
            m_Read_Only = true;
            return;
        }
#ifdef __linux__
        int fd = open(path.c_str(), O_RDONLY);
        long flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_Immutable = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            m_Read_Only = m_Immutable;
        }
        if (fd >= 0) close(fd);
#endif
    }
    ~Read_Only_File()
    {
#ifdef __linux__
        if (m_Immutable) {
            int fd = open(m_Path.c_str(), O_RDONLY);
            long flags = 0;
            if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~static_cast<long>(FS_IMMUTABLE_FL);
                ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) close(fd);
        }
#endif
        std::error_code error;
        fs::permissions(m_Path, fs::perms::owner_read | fs::perms::owner_write, error);
    }
    Read_Only_File(const Read_Only_File&) = delete;
    Read_Only_File& operator=(const Read_Only_File&) = delete;

    bool Is_Read_Only() const { return m_Read_Only; }

private:
    fs::path m_Path;
    bool m_Read_Only = false;
    bool m_Immutable = false;
};

TEST(Sqlite_Preferences, a_read_only_store_is_a_failure_to_open_and_nothing_is_moved)
{
    Log_Capture log;
    Temp_Dir dir;
    fs::path path = dir.Path() / "prefs.db";
    Make_Store_With_Data(path, 3);
    const std::string bytes = Read_File(path);
    {
        Read_Only_File read_only(path);
        if (!read_only.Is_Read_Only()) GTEST_SKIP() << "this machine cannot make a file read-only for this user";
        Open_Report report;
        auto store = engine::Open_Sqlite_Preferences(path, &report, Options_At(Fixed_Moment()));
        EXPECT_EQ(store, nullptr);
        EXPECT_EQ(report.status, Open_Status::Failed);
        EXPECT_NE(report.message.find("read-only"), std::string::npos) << report.message;
        EXPECT_TRUE(Moved_Aside_Files(dir.Path()).empty());
        EXPECT_TRUE(Read_File(path) == bytes);
    }
    auto store = engine::Open_Sqlite_Preferences(path, nullptr);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Get_All().size(), 3u);
}

TEST(Sqlite_Preferences, a_folder_in_place_of_the_file_is_a_failure_to_open_and_nothing_is_moved)
{
    Log_Capture log;
    Temp_Dir dir;
    fs::path path = dir.Path() / "prefs.db";
    fs::create_directory(path);
    Open_Report report;
    EXPECT_EQ(engine::Open_Sqlite_Preferences(path, &report), nullptr);
    EXPECT_EQ(report.status, Open_Status::Failed);
    EXPECT_FALSE(report.message.empty());
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(Moved_Aside_Files(dir.Path()).empty());
}

// ---------------------------------------------------------------------------------------------
// The crash test: a child process writes as fast as it can and is killed at chosen moments.

enum class Ack_Kind : std::int32_t { Ready = 0, Single = 1, Batch = 2 };
struct Ack {
    Ack_Kind kind;
    std::int32_t id;
};

constexpr int k_Batch_Keys = 8;

std::string Batch_Key(int k) { return "batch.key." + std::to_string(k); }

// Long enough to span several pages, so that a kill can land in the middle of one commit.
std::string Batch_Text(int id) { return std::string(6000, static_cast<char>('a' + id % 26)) + std::to_string(id); }

std::string Single_Key(int id) { return "single." + std::to_string(id); }

// Runs in the child: streams single writes and batches, acknowledging each only once it returned
// true. Never returns.
[[noreturn]] void Run_Writer(const fs::path& path, int first_id, int ack_fd)
{
    engine::Log::Set_Min_Level(engine::Log_Level::Error);
    auto store = engine::Open_Sqlite_Preferences(path, nullptr);
    if (!store) _exit(2);
    auto send = [&](Ack_Kind kind, int id) {
        Ack ack{kind, id};
        if (write(ack_fd, &ack, sizeof ack) != static_cast<ssize_t>(sizeof ack)) _exit(4);
    };
    send(Ack_Kind::Ready, 0);
    auto started = std::chrono::steady_clock::now();
    for (int id = first_id;; ++id) {
        if (id % 3 != 2) {
            if (!store->Set_Int(Single_Key(id), id)) _exit(3);
            send(Ack_Kind::Single, id);
        } else {
            store->Begin_Batch();
            for (int k = 0; k < k_Batch_Keys; ++k) store->Set_Int(Batch_Key(k), id);
            store->Set_String("batch.text", Batch_Text(id));
            if (!store->Commit_Batch()) _exit(3);
            send(Ack_Kind::Batch, id);
        }
        // A writer the parent somehow failed to kill must not run forever.
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(10)) _exit(5);
    }
}

// Reads every whole acknowledgement available within `timeout_ms`; false at end of stream.
bool Read_Acks(int fd, int timeout_ms, std::vector<Ack>& acks)
{
    pollfd waiting{fd, POLLIN, 0};
    int ready = poll(&waiting, 1, timeout_ms);
    if (ready <= 0) return true;
    Ack buffer[256];
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    // Writes of one record to a pipe are atomic, so reads always end on a whole record.
    acks.insert(acks.end(), buffer, buffer + got / static_cast<ssize_t>(sizeof(Ack)));
    return true;
}

// What is tested: that a process killed at any moment loses no acknowledged write and never
// leaves a batch half-written.
// Actions: over several rounds a forked writer streams single writes and 9-key batches (whose
// keys always agree) into one store, reporting each acknowledged write through a pipe; the
// parent SIGKILLs it after a delay drawn from a fixed seed, then opens the store itself.
// Expected: the file passes PRAGMA integrity_check, opens without recovery, holds every
// acknowledged single write, and its batch keys all carry one batch id, no older than the last
// acknowledged batch.
TEST(Sqlite_Preferences, a_killed_writer_loses_no_acknowledged_write_and_splits_no_batch)
{
    constexpr int k_Rounds = 10;
    Temp_Dir dir;
    const fs::path path = dir.Path() / "prefs.db";
    std::mt19937 moments(20261222);
    std::uniform_int_distribution<int> delay_ms(5, 250);
    std::vector<int> acknowledged_singles;
    int last_acknowledged_batch = -1;
    int total_acks = 0;

    for (int round = 0; round < k_Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        const int first_id = round * 1'000'000;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_fds[0]);
            Run_Writer(path, first_id, pipe_fds[1]);
        }
        close(pipe_fds[1]);

        std::vector<Ack> acks;
        while (acks.empty() && Read_Acks(pipe_fds[0], 5000, acks)) {}
        ASSERT_FALSE(acks.empty()) << "the writer never became ready";
        ASSERT_EQ(acks[0].kind, Ack_Kind::Ready);
        const auto kill_at = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay_ms(moments));
        while (std::chrono::steady_clock::now() < kill_at) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(kill_at - std::chrono::steady_clock::now());
            if (!Read_Acks(pipe_fds[0], static_cast<int>(left.count()) + 1, acks)) break;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (Read_Acks(pipe_fds[0], 1000, acks)) {}
        close(pipe_fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << WEXITSTATUS(status);

        for (const Ack& ack : acks) {
            if (ack.kind == Ack_Kind::Single) acknowledged_singles.push_back(ack.id);
            if (ack.kind == Ack_Kind::Batch) last_acknowledged_batch = ack.id;
        }
        total_acks += static_cast<int>(acks.size()) - 1;

        {
            Raw_Connection raw(path);
            EXPECT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
        }
        Open_Report report;
        auto store = engine::Open_Sqlite_Preferences(path, &report);
        ASSERT_NE(store, nullptr) << report.detail;
        EXPECT_EQ(report.status, Open_Status::Opened) << report.detail;

        int lost = 0;
        for (int id : acknowledged_singles) lost += store->Get_Int(Single_Key(id), -1) == id ? 0 : 1;
        EXPECT_EQ(lost, 0) << "of " << acknowledged_singles.size() << " acknowledged single writes";

        const int batch_id = store->Get_Int(Batch_Key(0), -1);
        for (int k = 1; k < k_Batch_Keys; ++k) EXPECT_EQ(store->Get_Int(Batch_Key(k), -1), batch_id) << k;
        if (batch_id >= 0) {
            EXPECT_TRUE(store->Get_String("batch.text", "") == Batch_Text(batch_id));
        } else {
            EXPECT_FALSE(store->Has_Key("batch.text"));
        }
        EXPECT_GE(batch_id, last_acknowledged_batch);
    }
    // Guards against a test that passes because the writer never got to write.
    EXPECT_GT(total_acks, 3 * k_Rounds);
}

} // namespace
