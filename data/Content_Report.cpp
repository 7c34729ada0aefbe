// Content_Report: collecting and printing content problems.
#include "data/Content_Report.h"

void Content_Report::Add(std::string file, std::string path, std::string message)
{
    // A node of the wrong shape is met by every field read from it; say so once.
    std::string key = file;
    key.append(1, '\0').append(path).append(1, '\0').append(message);
    if (!m_Seen.insert(std::move(key)).second) return;
    m_Problems.push_back({std::move(file), std::move(path), std::move(message)});
}

bool Content_Report::Has_Problem(const std::string& file, const std::string& path_Part,
                                 const std::string& message_Part) const
{
    for (const auto& problem : m_Problems) {
        if (!file.empty() && problem.m_File != file) continue;
        if (problem.m_Path.find(path_Part) == std::string::npos) continue;
        if (problem.m_Message.find(message_Part) == std::string::npos) continue;
        return true;
    }
    return false;
}

void Content_Report::Print(std::ostream& out) const
{
    for (const auto& problem : m_Problems) {
        out << problem.m_File << ": " << (problem.m_Path.empty() ? "/" : problem.m_Path) << ": "
            << problem.m_Message << '\n';
    }
}
