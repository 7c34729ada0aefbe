// The durable preferences backend: one SQLite file in the data directory, every write synced.
#pragma once

#include "engine/Preferences.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class Open_Status {
    Opened,
    // The old file was damaged, moved aside and replaced by an empty store; the player must be told.
    Recovered_From_Damage,
    // Nothing was opened and nothing was moved: locked, read-only or otherwise out of reach.
    Failed,
};

struct Open_Report {
    Open_Status status = Open_Status::Failed;
    // For the player, in English; empty when the store simply opened.
    std::string message;
    // Where the damaged file went, when it was moved aside.
    std::filesystem::path moved_aside_path;
    // For the log: what went wrong, in SQLite's words where it has them.
    std::string detail;
};

struct Sqlite_Open_Options {
    // Dates the name of a moved-aside file; the system clock when empty.
    std::function<std::chrono::system_clock::time_point()> now;
    // How long a write waits for another program that holds the file before it fails.
    int busy_timeout_ms = 1000;
};

class Sqlite_Preferences;

// Opens (creating the folder and the file when missing) the store at `path`. A damaged file is
// moved aside with its -wal, -shm and -journal companions and a fresh store is started; `report`
// (may be null) says which happened. Answers null when the store could not be opened.
std::unique_ptr<Sqlite_Preferences> Open_Sqlite_Preferences(const std::filesystem::path& path, Open_Report* report,
                                                            const Sqlite_Open_Options& options = {});

class Sqlite_Preferences final : public Preferences {
public:
    ~Sqlite_Preferences() override;

protected:
    std::optional<Preference_Value> Load(std::string_view key) override;
    std::vector<std::pair<std::string, Preference_Value>> Load_All() override;
    bool Store(const Change_Set& change_set) override;
    bool Flush_Backend() override;

private:
    struct Db_Closer {
        void operator()(sqlite3* db) const;
    };
    struct Statement_Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Db_Handle = std::unique_ptr<sqlite3, Db_Closer>;
    using Statement = std::unique_ptr<sqlite3_stmt, Statement_Finalizer>;

    friend std::unique_ptr<Sqlite_Preferences> Open_Sqlite_Preferences(const std::filesystem::path& path,
                                                                       Open_Report* report,
                                                                       const Sqlite_Open_Options& options);
    Sqlite_Preferences(Db_Handle db, std::filesystem::path path);
    bool Prepare_Statements();
    bool Run(sqlite3_stmt* statement, const char* what);
    bool Store_Change(const Change& change);

    // Declared first so that it is closed after every statement is finalised.
    Db_Handle m_Db;
    std::filesystem::path m_Path;
    Statement m_Select;
    Statement m_Select_All;
    Statement m_Upsert;
    Statement m_Delete;
    Statement m_Delete_All;
    Statement m_Begin;
    Statement m_Commit;
    Statement m_Rollback;
};

} // namespace engine
