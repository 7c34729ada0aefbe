// Content_Folder: reading content files from disk, refusing what is not a file or too large to be content.
#include "data/Content_Folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

// Reads and locates content files below m_Dir; the three queries join the folder and the relative
// name in the same way, so they speak of the same path. Read settles kind and size before it opens
// the file, and file system queries report through an error code instead of an exception.
Content_File_Read Content_Folder::Read(const std::string& relative, std::size_t max_Bytes) const
{
    Content_File_Read result;
    const fs::path path = fs::path(m_Dir) / relative;
    std::error_code ec;
    // The result still holds its default status, Missing, so a directory or a failed query counts
    // as missing too.
    if (!fs::is_regular_file(path, ec)) return result;
    result.m_Size = fs::file_size(path, ec);
    if (ec) {
        result.m_Status = Content_File_Read::Status::Unreadable;
        result.m_Error = ec.message();
        return result;
    }
    // A file of exactly max_Bytes passes; m_Size is kept for the caller's message.
    if (result.m_Size > max_Bytes) {
        result.m_Status = Content_File_Read::Status::Too_Large;
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.m_Status = Content_File_Read::Status::Unreadable;
        result.m_Error = "it cannot be opened";
        return result;
    }
    result.m_Text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        result.m_Status = Content_File_Read::Status::Unreadable;
        result.m_Error = "reading it failed";
        return result;
    }
    result.m_Status = Content_File_Read::Status::Read;
    return result;
}

bool Content_Folder::Exists(const std::string& relative) const
{
    std::error_code ec;
    return fs::is_regular_file(fs::path(m_Dir) / relative, ec);
}

std::string Content_Folder::Get_Location(const std::string& relative) const
{
    return (fs::path(m_Dir) / relative).string();
}
