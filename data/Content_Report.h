// Content_Report: every problem found while reading the content folder, with file, JSON path and what was expected.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

struct Content_Problem {
    std::string m_File;     // relative to the content folder, e.g. "turrets.json"
    std::string m_Path;     // JSON pointer inside the file, e.g. "/Turret/model_Skills/3/damage"
    std::string m_Message;  // what was expected and what was found
};

// The loader keeps going after a problem so that one run shows them all; the game refuses to start
// while the report is not clean.
class Content_Report {
public:
    void Add(std::string file, std::string path, std::string message);

    bool Is_Clean() const { return m_Problems.empty(); }
    std::size_t Get_Count() const { return m_Problems.size(); }
    const std::vector<Content_Problem>& Get_Problems() const { return m_Problems; }

    // True when some problem's file, path or message contains every given fragment (tests ask this).
    bool Has_Problem(const std::string& file, const std::string& path_Part, const std::string& message_Part) const;

    // One line per problem: "file: /path: message".
    void Print(std::ostream& out) const;

private:
    std::vector<Content_Problem> m_Problems;
    std::unordered_set<std::string> m_Seen;
};
