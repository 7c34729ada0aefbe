// Content_Files: where the content loader reads its files from — a folder on disk, or bytes held in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct Content_File_Read {
    enum class Status { Read, Missing, Too_Large, Unreadable };
    Status m_Status = Status::Missing;
    std::string m_Text;          // the bytes, when read
    std::uintmax_t m_Size = 0;   // the size found, also when too large
    std::string m_Error;         // why it could not be read
};

// The loader knows file names relative to the content folder ("maps/story/map_01.json") and nothing
// else of where they live, so the same checks run on the game's folder, a modder's copy and the
// in-memory folders of the tests and fuzz targets.
class Content_Files {
public:
    virtual ~Content_Files() = default;

    // A file larger than `max_Bytes` is not read into memory.
    virtual Content_File_Read Read(const std::string& relative, std::size_t max_Bytes) const = 0;
    virtual bool Exists(const std::string& relative) const = 0;
    // Where a file is looked for, for messages ("/home/me/content/turrets.json").
    virtual std::string Get_Location(const std::string& relative) const = 0;
    // The folder on disk, for readers that open further files themselves (the atlas pages); empty
    // when the files are held in memory.
    virtual std::string Get_Folder() const = 0;
};
