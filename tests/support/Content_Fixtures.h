// Content_Fixtures: a scratch copy of the shipped content folder that a test may damage file by file.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

class Game_Content;

class Content_Fixtures {
public:
    // The shipped content, loaded once per test program (a failed load is a test failure).
    static const Game_Content& Shipped_Content();
    // The shipped content (env BEDLOCK_CONTENT_DIR, set by CTest).
    static std::string Shipped_Dir();
    // The build folder (env BEDLOCK_BUILD_DIR), where the tools are built.
    static std::string Build_Dir();

    // Copies the shipped folder to a fresh scratch folder, removed again by the destructor.
    Content_Fixtures();
    ~Content_Fixtures();
    Content_Fixtures(const Content_Fixtures&) = delete;
    Content_Fixtures& operator=(const Content_Fixtures&) = delete;

    const std::filesystem::path& Get_Dir() const { return m_Dir; }
    nlohmann::ordered_json Read_Json(const std::string& relative) const;
    void Write_Json(const std::string& relative, const nlohmann::ordered_json& value) const;
    void Edit_Json(const std::string& relative, const std::function<void(nlohmann::ordered_json&)>& edit) const;
    void Write_Text(const std::string& relative, const std::string& text) const;
    void Remove(const std::string& relative) const;

    // The cell code at map cell (x, y) of a tile-map export, y growing upwards.
    static nlohmann::ordered_json& Cell(nlohmann::ordered_json& tile_Map, int x, int y);

private:
    std::filesystem::path m_Dir;
};
