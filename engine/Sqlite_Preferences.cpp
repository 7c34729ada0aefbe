// Opening, damage recovery and the reads and writes of the SQLite preferences file.
#include "engine/Sqlite_Preferences.h"

#include "engine/Log.h"
#include "engine/Web_Platform.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr const char* k_Create_Table =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// Companion files that belong to one database: they must move with it, or SQLite would replay an
// old journal into the fresh store that takes its place.
constexpr const char* k_Companion_Suffixes[] = {"-wal", "-shm", "-journal"};

enum class Problem { None, Damaged, Locked, Read_Only, Unreachable };

struct Connection_Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

struct Open_Attempt {
    std::unique_ptr<sqlite3, Connection_Closer> db;
    Problem problem = Problem::None;
    std::string detail;
};

// Only a file SQLite positively calls damaged is moved aside; anything else (locks, permissions,
// I/O errors) might pass, and moving a healthy save because of it would lose the player's progress.
Problem Classify(int result_code)
{
    switch (result_code & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Problem::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Problem::Locked;
    case SQLITE_READONLY: return Problem::Read_Only;
    default: return Problem::Unreachable;
    }
}

std::string Describe(sqlite3* db, int result_code, const char* what)
{
    std::string text = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(result_code));
    return text + " (code " + std::to_string(result_code) + ")";
}

void Fail(Open_Attempt& attempt, int result_code, const char* what)
{
    attempt.problem = Classify(result_code);
    attempt.detail = Describe(attempt.db.get(), result_code, what);
}

// Runs a statement that answers at most one text row, such as a pragma.
bool Query_Text(Open_Attempt& attempt, const char* sql, std::string& answer, const char* what)
{
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(attempt.db.get(), sql, -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_step(statement);
        if (result == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            answer = text ? reinterpret_cast<const char*>(text) : "";
            result = SQLITE_OK;
        } else if (result == SQLITE_DONE) {
            answer.clear();
            result = SQLITE_OK;
        }
    }
    if (result != SQLITE_OK) result = sqlite3_extended_errcode(attempt.db.get());
    sqlite3_finalize(statement);
    if (result != SQLITE_OK) Fail(attempt, result, what);
    return result == SQLITE_OK;
}

bool Execute(Open_Attempt& attempt, const char* sql, const char* what)
{
    int result = sqlite3_exec(attempt.db.get(), sql, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) Fail(attempt, sqlite3_extended_errcode(attempt.db.get()), what);
    return result == SQLITE_OK;
}

bool Equals_Ignoring_Case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The table must be exactly ours: a store of another shape cannot be read faithfully.
bool Check_Table_Shape(Open_Attempt& attempt)
{
    std::string kind;
    if (!Query_Text(attempt, "SELECT type FROM sqlite_master WHERE name = 'preferences' COLLATE NOCASE", kind,
                    "reading the schema")) {
        return false;
    }
    if (kind.empty()) return true;
    if (kind != "table") {
        attempt.problem = Problem::Damaged;
        attempt.detail = "\"preferences\" is a " + kind + ", not a table";
        return false;
    }
    struct Column {
        const char* name;
        const char* declared_type;
        int primary_key;
    };
    static constexpr Column k_Expected[] = {{"key", "TEXT", 1}, {"type", "INTEGER", 0}, {"value", "", 0}};

    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(attempt.db.get(), "PRAGMA table_info(preferences)", -1, &statement, nullptr);
    std::size_t count = 0;
    bool shape_matches = true;
    while (result == SQLITE_OK && (result = sqlite3_step(statement)) == SQLITE_ROW) {
        auto text = [&](int column) {
            const unsigned char* value = sqlite3_column_text(statement, column);
            return std::string(value ? reinterpret_cast<const char*>(value) : "");
        };
        if (count < std::size(k_Expected)) {
            const Column& expected = k_Expected[count];
            shape_matches = shape_matches && Equals_Ignoring_Case(text(1), expected.name) &&
                            Equals_Ignoring_Case(text(2), expected.declared_type) &&
                            sqlite3_column_int(statement, 5) == expected.primary_key;
        }
        ++count;
        result = SQLITE_OK;
    }
    if (result != SQLITE_DONE && result != SQLITE_OK) result = sqlite3_extended_errcode(attempt.db.get());
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE && result != SQLITE_OK) {
        Fail(attempt, result, "reading the table shape");
        return false;
    }
    if (!shape_matches || count != std::size(k_Expected)) {
        attempt.problem = Problem::Damaged;
        attempt.detail = "the preferences table has the wrong shape";
        return false;
    }
    return true;
}

// Checks the file from the outside in: a database at all, intact, ours, and writable by us now.
Open_Attempt Try_Open(const std::filesystem::path& path, const Sqlite_Open_Options& options)
{
    Open_Attempt attempt;
    sqlite3* raw = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    attempt.db.reset(raw);
    if (result != SQLITE_OK) {
        Fail(attempt, raw ? sqlite3_extended_errcode(raw) : result, "opening the file");
        return attempt;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, options.busy_timeout_ms);
    if (sqlite3_db_readonly(raw, "main") == 1) {
        attempt.problem = Problem::Read_Only;
        attempt.detail = "the file can only be opened read-only";
        return attempt;
    }
    std::string verdict;
    if (!Query_Text(attempt, "PRAGMA integrity_check(1)", verdict, "checking the file")) return attempt;
    if (verdict != "ok") {
        attempt.problem = Problem::Damaged;
        attempt.detail = "integrity check: " + verdict;
        return attempt;
    }
    // Before anything writes: a foreign file must be moved aside exactly as it was found.
    if (!Check_Table_Shape(attempt)) return attempt;
    std::string journal_mode;
    if (!Query_Text(attempt, "PRAGMA journal_mode=WAL", journal_mode, "choosing the journal")) return attempt;
    if (journal_mode != "wal") {
        // Still durable with synchronous=FULL, only slower; not worth refusing the player's save over.
        Log::Warning("Sqlite_Preferences: ", path.string(), " runs with journal mode \"", journal_mode,
                     "\" because the write-ahead log is unavailable");
    }
    if (!Execute(attempt, "PRAGMA synchronous=FULL", "choosing durable writes")) return attempt;
    // Takes the write lock once, so that a store another program holds is found now, not at the
    // first write of a match.
    if (!Execute(attempt, "BEGIN IMMEDIATE", "taking the write lock")) return attempt;
    if (!Execute(attempt, k_Create_Table, "creating the table") || !Execute(attempt, "COMMIT", "creating the table")) {
        sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return attempt;
}

std::string Format_Stamp(std::chrono::system_clock::time_point when)
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[32];
    std::size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H%M%S", &local);
    return std::string(buffer, length);
}

std::filesystem::path With_Suffix(const std::filesystem::path& path, const char* suffix)
{
    return std::filesystem::path(path.string() + suffix);
}

bool Any_Exists(const std::filesystem::path& base)
{
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(base, error))) return true;
    for (const char* suffix : k_Companion_Suffixes) {
        if (std::filesystem::exists(std::filesystem::symlink_status(With_Suffix(base, suffix), error))) return true;
    }
    return false;
}

// Moves the damaged file and its companions to the first free dated name; an earlier moved-aside
// file is never overwritten (two damages in one second get "-2", "-3", ...). The game runs one
// process per store, so checking before renaming cannot race. If a companion cannot follow, the
// moves are undone: a log left behind alone would be replayed into the fresh store.
bool Move_Aside(const std::filesystem::path& path, std::chrono::system_clock::time_point when,
                std::filesystem::path& moved_to, std::string& detail)
{
    const std::string base = path.string() + ".damaged-" + Format_Stamp(when);
    std::filesystem::path target = base;
    for (int attempt = 2; Any_Exists(target); ++attempt) target = base + "-" + std::to_string(attempt);

    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moves = {{path, target}};
    for (const char* suffix : k_Companion_Suffixes) {
        std::error_code error;
        std::filesystem::path companion = With_Suffix(path, suffix);
        if (std::filesystem::exists(std::filesystem::symlink_status(companion, error))) {
            moves.emplace_back(companion, With_Suffix(target, suffix));
        }
    }
    for (std::size_t done = 0; done < moves.size(); ++done) {
        std::error_code error;
        std::filesystem::rename(moves[done].first, moves[done].second, error);
        if (!error) continue;
        detail = "could not move " + moves[done].first.string() + " aside: " + error.message();
        bool undone = true;
        for (std::size_t back = done; back-- > 0;) {
            std::filesystem::rename(moves[back].second, moves[back].first, error);
            undone = undone && !error;
        }
        if (!undone) moved_to = target;
        return false;
    }
    moved_to = target;
    return true;
}

const char* Reason_For_Player(Problem problem)
{
    switch (problem) {
    case Problem::Locked: return "its file is in use by another program";
    case Problem::Read_Only: return "its file is read-only";
    default: return "its file could not be opened";
    }
}

} // namespace

void Sqlite_Preferences::Db_Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void Sqlite_Preferences::Statement_Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::unique_ptr<Sqlite_Preferences> Open_Sqlite_Preferences(const std::filesystem::path& path, Open_Report* report,
                                                            const Sqlite_Open_Options& options)
{
    Open_Report local_report;
    Open_Report& out = report ? *report : local_report;
    out = Open_Report{};

    auto fail = [&](Problem problem, std::string detail) -> std::unique_ptr<Sqlite_Preferences> {
        out.status = Open_Status::Failed;
        out.detail = std::move(detail);
        if (out.message.empty()) {
            out.message = std::string("Your saved progress could not be opened because ") +
                          Reason_For_Player(problem) + ". Nothing was moved or deleted.";
        }
        Log::Error("Sqlite_Preferences: could not open ", path.string(), ": ", out.detail);
        return nullptr;
    };
    auto finish = [&](Open_Attempt& attempt) -> std::unique_ptr<Sqlite_Preferences> {
        std::unique_ptr<Sqlite_Preferences> store(
            new Sqlite_Preferences(Sqlite_Preferences::Db_Handle(attempt.db.release()), path));
        if (!store->Prepare_Statements()) return nullptr;
        return store;
    };

    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) return fail(Problem::Unreachable, "the folder could not be created: " + error.message());
    }

    Open_Attempt first = Try_Open(path, options);
    if (first.problem == Problem::None) {
        auto store = finish(first);
        if (!store) return fail(Problem::Unreachable, "the prepared statements could not be built");
        out.status = Open_Status::Opened;
        return store;
    }
    if (first.problem != Problem::Damaged) return fail(first.problem, first.detail);

    // SQLite must let go of the file before it moves, or the old connection would write into it;
    // and closing must not checkpoint a damaged file's log into it, so both move as they were.
    sqlite3_db_config(first.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    first.db.reset();
    auto when = options.now ? options.now() : std::chrono::system_clock::now();
    std::string move_detail;
    if (!Move_Aside(path, when, out.moved_aside_path, move_detail)) {
        // Only when undoing the moves failed too does the player need to know where the file went.
        out.message = out.moved_aside_path.empty()
                          ? "Your saved progress could not be read because its file was damaged, and the file "
                            "could not be set aside. Nothing was moved or deleted."
                          : "Your saved progress was damaged and could not be set aside completely; it was kept "
                            "as \"" + out.moved_aside_path.filename().string() + "\".";
        return fail(Problem::Unreachable, first.detail + "; " + move_detail);
    }
    Open_Attempt fresh = Try_Open(path, options);
    std::unique_ptr<Sqlite_Preferences> store = fresh.problem == Problem::None ? finish(fresh) : nullptr;
    if (!store) {
        out.message = "Your saved progress was damaged and was kept as \"" + out.moved_aside_path.filename().string() +
                      "\", but a fresh save could not be started.";
        return fail(fresh.problem, "after moving the damaged store aside: " +
                                       (fresh.detail.empty() ? std::string("statements failed") : fresh.detail));
    }
    // The moved-aside file and the fresh store reach the browser's storage at once, not at the first write.
    Web_Platform::Persist_Saved_Files(path);
    out.status = Open_Status::Recovered_From_Damage;
    out.detail = first.detail;
    out.message = "Your saved progress could not be read because its file was damaged, so a fresh save was started. "
                  "The damaged file was kept as \"" + out.moved_aside_path.filename().string() + "\".";
    Log::Warning("Sqlite_Preferences: ", path.string(), " was damaged (", first.detail, "); moved it to ",
                 out.moved_aside_path.string(), " and started a fresh store");
    return store;
}

Sqlite_Preferences::Sqlite_Preferences(Db_Handle db, std::filesystem::path path)
    : m_Db(std::move(db)), m_Path(std::move(path))
{
}

Sqlite_Preferences::~Sqlite_Preferences() = default;

bool Sqlite_Preferences::Prepare_Statements()
{
    struct Entry {
        Statement& statement;
        const char* sql;
    };
    Entry entries[] = {
        {m_Select, "SELECT type, value FROM preferences WHERE key = ?1"},
        {m_Select_All, "SELECT type, value, key FROM preferences"},
        {m_Upsert, "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {m_Delete, "DELETE FROM preferences WHERE key = ?1"},
        {m_Delete_All, "DELETE FROM preferences"},
        {m_Begin, "BEGIN IMMEDIATE"},
        {m_Commit, "COMMIT"},
        {m_Rollback, "ROLLBACK"},
    };
    for (Entry& entry : entries) {
        sqlite3_stmt* statement = nullptr;
        int result = sqlite3_prepare_v3(m_Db.get(), entry.sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (result != SQLITE_OK) {
            Log::Error("Sqlite_Preferences: could not prepare \"", entry.sql, "\": ", sqlite3_errmsg(m_Db.get()));
            sqlite3_finalize(statement);
            return false;
        }
        entry.statement.reset(statement);
    }
    return true;
}

namespace {

// Leaves a reused statement ready for its next use whatever path the caller returns by.
struct Statement_Use {
    sqlite3_stmt* statement;
    ~Statement_Use()
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// Keys are bound, never spliced into SQL; SQLITE_STATIC is safe because the guard unbinds before
// the caller's text goes away.
int Bind_Key(sqlite3_stmt* statement, int index, std::string_view key)
{
    return sqlite3_bind_text64(statement, index, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

} // namespace

bool Sqlite_Preferences::Run(sqlite3_stmt* statement, const char* what)
{
    Statement_Use use{statement};
    int result = sqlite3_step(statement);
    if (result == SQLITE_DONE) return true;
    Log::Error("Sqlite_Preferences: ", what, " failed in ", m_Path.string(), ": ", sqlite3_errmsg(m_Db.get()),
               " (code ", sqlite3_extended_errcode(m_Db.get()), ")");
    return false;
}

namespace {

std::optional<Preference_Value> Decode_Row(sqlite3_stmt* statement, std::string_view key)
{
    int type = sqlite3_column_int(statement, 0);
    int value_kind = sqlite3_column_type(statement, 1);
    switch (type) {
    case static_cast<int>(Preference_Type::Int):
        if (value_kind == SQLITE_INTEGER) {
            sqlite3_int64 number = sqlite3_column_int64(statement, 1);
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                return Preference_Value(static_cast<int>(number));
            }
        }
        break;
    case static_cast<int>(Preference_Type::Float):
        // SQLite stores a NaN as NULL; the type column says it was a float, so NULL can only be NaN.
        if (value_kind == SQLITE_NULL) return Preference_Value(std::numeric_limits<float>::quiet_NaN());
        if (value_kind == SQLITE_FLOAT || value_kind == SQLITE_INTEGER) {
            return Preference_Value(static_cast<float>(sqlite3_column_double(statement, 1)));
        }
        break;
    case static_cast<int>(Preference_Type::Text):
        if (value_kind == SQLITE_BLOB || value_kind == SQLITE_TEXT) {
            const void* bytes = sqlite3_column_blob(statement, 1);
            auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, 1));
            return Preference_Value(std::string(static_cast<const char*>(bytes), bytes ? size : 0));
        }
        break;
    default: break;
    }
    Log::Warning_Once("Sqlite_Preferences.bad_row." + std::string(key), "Sqlite_Preferences: the stored value of \"",
                      key, "\" does not match its type ", type, "; it reads as absent");
    return std::nullopt;
}

} // namespace

std::optional<Preference_Value> Sqlite_Preferences::Load(std::string_view key)
{
    sqlite3_stmt* statement = m_Select.get();
    Statement_Use use{statement};
    Bind_Key(statement, 1, key);
    int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) return Decode_Row(statement, key);
    if (result != SQLITE_DONE) {
        Log::Warning_Once("Sqlite_Preferences.read_error", "Sqlite_Preferences: reading \"", key, "\" from ",
                          m_Path.string(), " failed: ", sqlite3_errmsg(m_Db.get()), "; answering the default");
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, Preference_Value>> Sqlite_Preferences::Load_All()
{
    std::vector<std::pair<std::string, Preference_Value>> rows;
    sqlite3_stmt* statement = m_Select_All.get();
    Statement_Use use{statement};
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* key_text = sqlite3_column_text(statement, 2);
        std::string key(key_text ? reinterpret_cast<const char*>(key_text) : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(statement, 2)));
        if (auto value = Decode_Row(statement, key)) rows.emplace_back(std::move(key), std::move(*value));
    }
    if (result != SQLITE_DONE) {
        Log::Error("Sqlite_Preferences: listing ", m_Path.string(), " failed: ", sqlite3_errmsg(m_Db.get()),
                   "; the list is incomplete");
    }
    return rows;
}

bool Sqlite_Preferences::Store_Change(const Change& change)
{
    if (!change.value) {
        Bind_Key(m_Delete.get(), 1, change.key);
        return Run(m_Delete.get(), "deleting a key");
    }
    sqlite3_stmt* statement = m_Upsert.get();
    Bind_Key(statement, 1, change.key);
    const Preference_Value& value = *change.value;
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()) + 1);
    if (const int* as_int = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 3, *as_int);
    } else if (const float* as_float = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 3, static_cast<double>(*as_float));
    } else {
        // Text goes in as a blob so that every byte, NULs and invalid UTF-8 included, comes back.
        const std::string& text = std::get<std::string>(value);
        int bound = sqlite3_bind_blob64(statement, 3, text.data(), text.size(), SQLITE_STATIC);
        if (bound != SQLITE_OK) {
            Statement_Use use{statement};
            Log::Error("Sqlite_Preferences: a value of ", text.size(), " bytes could not be bound: ",
                       sqlite3_errstr(bound));
            return false;
        }
    }
    return Run(statement, "writing a key");
}

bool Sqlite_Preferences::Store(const Change_Set& change_set)
{
    // One statement is atomic on its own; more need a transaction so that a crash keeps all or none.
    bool in_transaction = change_set.changes.size() + (change_set.clear_all ? 1 : 0) > 1;
    if (in_transaction && !Run(m_Begin.get(), "starting a batch")) return false;

    bool stored = !change_set.clear_all || Run(m_Delete_All.get(), "deleting every key");
    for (std::size_t i = 0; stored && i < change_set.changes.size(); ++i) stored = Store_Change(change_set.changes[i]);

    if (in_transaction) {
        if (stored) stored = Run(m_Commit.get(), "committing a batch");
        // A failed COMMIT (busy, disk full) can leave the transaction open; nothing of it may stay.
        if (!stored && sqlite3_get_autocommit(m_Db.get()) == 0) Run(m_Rollback.get(), "rolling back a batch");
    }
    // In a browser the file is durable only once the page has written it to its own storage.
    if (stored) Web_Platform::Persist_Saved_Files(m_Path);
    return stored;
}

// Every acknowledged write was synced before it returned (synchronous=FULL), so there is
// nothing left to push; the answer only says whether the connection is still usable.
bool Sqlite_Preferences::Flush_Backend() { return m_Db != nullptr; }

} // namespace engine
