// Json_Reader: a path-aware cursor over parsed JSON that reports every wrong type, missing field or bad value.
#pragma once

#include "core/Enum_Names.h"
#include "data/Content_Report.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <type_traits>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>

// Only the loader sees JSON; the rest of the game gets typed tables. Every getter answers a usable
// fallback after reporting, so one pass collects all problems of a file instead of stopping at the first.
class Json_Reader {
public:
    Json_Reader(const nlohmann::json* node, const std::string& file, std::string path, Content_Report& report);

    const std::string& Get_File() const { return *m_File; }
    const std::string& Get_Path() const { return m_Path; }
    Content_Report& Get_Report() const { return *m_Report; }
    bool Is_Present() const { return m_Node != nullptr; }
    // For bulk reads (map cells) that would be slow through a reader per element.
    const nlohmann::json* Get_Node() const { return m_Node; }
    bool Is_Object() const { return m_Node != nullptr && m_Node->is_object(); }
    bool Is_Array() const { return m_Node != nullptr && m_Node->is_array(); }
    bool Has(std::string_view key) const;

    void Problem(const std::string& message) const;
    void Problem_At(const std::string& key, const std::string& message) const;
    // `sub_Path` is already a pointer tail such as "m_All_Pos_Player/3".
    void Problem_Below(const std::string& sub_Path, const std::string& message) const;

    // Reports "expected an object" once and answers false when the node is something else.
    bool Expect_Object() const;
    bool Expect_Array() const;
    // Names keys that no record field matches: a misspelt key would otherwise be silently ignored.
    void Expect_Only_Keys(std::initializer_list<std::string_view> keys) const;
    void Expect_Only_Keys(std::span<const std::string_view> keys) const;

    // A required member; a missing one is reported and the returned reader is absent.
    Json_Reader Child(std::string_view key) const;
    Json_Reader Optional_Child(std::string_view key) const;
    Json_Reader Element(std::size_t index) const;
    std::size_t Size() const;
    // Members of an object in file order, as (key, reader) pairs.
    std::vector<std::pair<std::string, Json_Reader>> Members() const;
    // Elements of a required array member; reports when fewer than `min_Size`.
    std::vector<Json_Reader> Array(std::string_view key, std::size_t min_Size = 1) const;
    std::vector<Json_Reader> Elements(std::size_t min_Size = 1) const;

    int Int(std::string_view key, int min, int max, int fallback = 0) const;
    float Float(std::string_view key, float min, float max, float fallback = 0.0f) const;
    bool Bool(std::string_view key, bool fallback = false) const;
    std::string Text(std::string_view key, bool allow_Empty = false) const;
    // The node itself as a value (for arrays of numbers or names).
    int As_Int(int min, int max, int fallback = 0) const;
    float As_Float(float min, float max, float fallback = 0.0f) const;
    std::string As_Text(bool allow_Empty = false) const;

    template <class E>
    E Enum(std::string_view key, E fallback) const
    {
        Json_Reader child = Child(key);
        return child.Is_Present() ? child.As_Enum<E>(fallback) : fallback;
    }
    template <class E>
    E Optional_Enum(std::string_view key, E fallback) const
    {
        Json_Reader child = Optional_Child(key);
        return child.Is_Present() ? child.As_Enum<E>(fallback) : fallback;
    }
    // Enumeration values are written by name, never as numbers.
    template <class E>
    E As_Enum(E fallback) const
    {
        if (m_Node == nullptr) return fallback;
        if (!m_Node->is_string()) {
            Problem("expected the name of a " + std::string(Enum_Type_Label<E>()) + " member, found " + Describe());
            return fallback;
        }
        const std::string& name = m_Node->get_ref<const std::string&>();
        if (auto value = Enum_From_Name<E>(name)) return *value;
        Problem("unknown " + std::string(Enum_Type_Label<E>()) + " name " + Quote(name));
        return fallback;
    }

    // What the node holds, for messages ("a number", "a text \"x\"", ...).
    std::string Describe() const;

    static std::string Escape_Pointer_Token(std::string_view key);
    // A name or text from the file as messages show it: quoted, and only its start when it is long.
    static std::string Quote(std::string_view text);

private:
    template <class E>
    static constexpr std::string_view Enum_Type_Label();

    const nlohmann::json* m_Node = nullptr;
    const std::string* m_File = nullptr;
    std::string m_Path;
    Content_Report* m_Report = nullptr;
};

// Labels for messages; one line per enumeration the content names.
template <class E>
constexpr std::string_view Json_Reader::Enum_Type_Label()
{
    if constexpr (std::is_same_v<E, Type_Player>) return "Type_Player";
    else if constexpr (std::is_same_v<E, Type_Character>) return "Type_Character";
    else if constexpr (std::is_same_v<E, Type_Level>) return "Type_Level";
    else if constexpr (std::is_same_v<E, Type_Turret>) return "Type_Turret";
    else if constexpr (std::is_same_v<E, Type_Skill_Boss>) return "Type_Skill_Boss";
    else if constexpr (std::is_same_v<E, Type_Money>) return "Type_Money";
    else if constexpr (std::is_same_v<E, Type_Direction>) return "Type_Direction";
    else if constexpr (std::is_same_v<E, Type_Tab_Buy_Turret>) return "Type_Tab_Buy_Turret";
    else if constexpr (std::is_same_v<E, Type_Buy_Turret>) return "Type_Buy_Turret";
    else if constexpr (std::is_same_v<E, Type_Max_Turret>) return "Type_Max_Turret";
    else if constexpr (std::is_same_v<E, Type_Item_Support>) return "Type_Item_Support";
    else if constexpr (std::is_same_v<E, Type_Skill_Tree>) return "Type_Skill_Tree";
    else if constexpr (std::is_same_v<E, Type_Icon_Skill_Tree>) return "Type_Icon_Skill_Tree";
    else if constexpr (std::is_same_v<E, Type_Quest_Daily>) return "Type_Quest_Daily";
    else if constexpr (std::is_same_v<E, Type_Condition_Quest>) return "Type_Condition_Quest";
    else if constexpr (std::is_same_v<E, Type_Reward>) return "Type_Reward";
    else if constexpr (std::is_same_v<E, Type_Alert>) return "Type_Alert";
    else if constexpr (std::is_same_v<E, Type_Alert_Boss>) return "Type_Alert_Boss";
    else if constexpr (std::is_same_v<E, Type_Mission_Tut>) return "Type_Mission_Tut";
    else if constexpr (std::is_same_v<E, Type_Map>) return "Type_Map";
    else if constexpr (std::is_same_v<E, Type_Tile>) return "Type_Tile";
    else if constexpr (std::is_same_v<E, Type_Tab_Shop>) return "Type_Tab_Shop";
    else return "enumeration";
}
