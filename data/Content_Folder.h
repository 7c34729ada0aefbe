// Content_Folder: the content files of a folder on disk.
#pragma once

#include "data/Content_Files.h"

// Serves the files of one folder on disk through the Content_Files interface; it holds just the
// folder's path, so each call looks at the disk afresh.
class Content_Folder : public Content_Files {
public:
    explicit Content_Folder(std::string dir) : m_Dir(std::move(dir)) {}

    Content_File_Read Read(const std::string& relative, std::size_t max_Bytes) const override;
    bool Exists(const std::string& relative) const override;
    std::string Get_Location(const std::string& relative) const override;
    std::string Get_Folder() const override { return m_Dir; }

private:
    std::string m_Dir;
};
