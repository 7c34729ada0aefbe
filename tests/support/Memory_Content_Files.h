// Memory_Content_Files: a content folder held in memory, for loader tests and the fuzz targets.
#pragma once

#include "data/Content_Files.h"

#include <map>
#include <string>

namespace test_support {

// Only the files put in exist. `m_Folder`, when set, is handed to readers that open further files
// themselves (the atlas pages).
class Memory_Content_Files : public Content_Files {
public:
    std::map<std::string, std::string> m_Files;
    std::string m_Folder;

    Content_File_Read Read(const std::string& relative, std::size_t max_Bytes) const override
    {
        Content_File_Read result;
        auto it = m_Files.find(relative);
        if (it == m_Files.end()) return result;
        result.m_Size = it->second.size();
        if (result.m_Size > max_Bytes) {
            result.m_Status = Content_File_Read::Status::Too_Large;
            return result;
        }
        result.m_Status = Content_File_Read::Status::Read;
        result.m_Text = it->second;
        return result;
    }
    bool Exists(const std::string& relative) const override { return m_Files.count(relative) != 0; }
    std::string Get_Location(const std::string& relative) const override { return "memory:" + relative; }
    std::string Get_Folder() const override { return m_Folder; }
};

} // namespace test_support
