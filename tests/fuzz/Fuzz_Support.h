// Fuzz_Support: what the fuzz targets share — quiet logging, a scratch folder, and checks that abort.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "data/Content_Report.h"
#include "engine/Log.h"

namespace fuzz_support {

// Problems in the input are what is being fed; only faults of the program may stop the run.
inline void Quiet_Log()
{
    static const bool done = [] {
        engine::Log::Set_Min_Level(engine::Log_Level::Error);
        engine::Log::Set_Sink([](engine::Log_Level, std::string_view) {});
        return true;
    }();
    (void)done;
}

// A property of the program that the input must never break: stops the run as a finding.
inline void Require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken rule: %s\n", what);
    std::abort();
}

// One folder per fuzzing process for targets that read a file by name, removed at exit.
inline const std::filesystem::path& Scratch_Dir()
{
    static const std::filesystem::path dir = [] {
        std::filesystem::path base = std::filesystem::temp_directory_path() /
                                     ("bedlock_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(base);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                            ("bedlock_fuzz_" + std::to_string(::getpid())),
                                        ignored);
        });
        return base;
    }();
    return dir;
}

// A shipped content file by its relative name, or "" when there is none.
inline std::string Shipped_File(const std::string& relative)
{
    const std::filesystem::path path = std::filesystem::path(BEDLOCK_FUZZ_CONTENT_DIR) / relative;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : std::string();
}

// Messages quote short starts of bad values: none may grow past the input that caused it.
inline void Require_Short_Messages(const Content_Report& report, std::size_t input_Size)
{
    for (const Content_Problem& problem : report.Get_Problems()) {
        Require(problem.m_Message.size() <= input_Size + 1024, "a message is no longer than its input");
    }
}

} // namespace fuzz_support
