// Content_Loader: reads the whole content folder once into a validated Game_Content, reporting every problem.
#pragma once

#include "data/Content_Report.h"
#include "data/Game_Content.h"

#include <ostream>
#include <string>

class Content_Loader {
public:
    // Every file is read even after problems, so one run reports them all; `content` is usable only when the
    // answer is true (a clean report).
    static bool Load(const std::string& dir, Game_Content& content, Content_Report& report);

    static constexpr std::size_t k_Max_File_Bytes = 1024 * 1024;
};

// Prints the report of the folder (or "content is clean") and answers 0 when clean, 2 otherwise.
int Run_Content_Check(const std::string& dir, std::ostream& out);
