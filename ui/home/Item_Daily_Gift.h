// Item_Daily_Gift: one day's tile of the daily gift — its number, what it pays and whether it is taken.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <string>

namespace engine {
class UI_Image;
class UI_Text;
}

// Shows "Day N", the picture of what the day pays (gems, Money or a character) with its amount or the
// character's name, the highlight while the day is today's and unclaimed (Prepare_Collect), and the
// claimed mark once taken (Collected).
class Item_Daily_Gift : public engine::Component {
public:
    static constexpr engine::Vec2 k_Size{140.0f, 160.0f};

    static Item_Daily_Gift& Create(engine::Scene_Object& parent, int day, engine::Vec2 position);

    struct Look {
        Status_Collect_Daily m_Status = Status_Collect_Daily::Not_Collect;
        std::string m_Txt_Day;
        std::string m_Icon;
        std::string m_Txt_Amount;
        std::string m_Txt_Claimed;
        bool m_Is_Character = false;
    };
    void Show(const Look& look);

    int Get_Day() const { return m_Day; }
    Status_Collect_Daily Get_Status() const { return m_Status; }
    const std::string& Get_Txt_Amount() const;
    const std::string& Get_Icon() const;
    bool Get_Is_Character() const { return m_Is_Character; }

protected:
    // The parts, on an object already sized and placed.
    void Build(engine::Scene_Object& self, engine::Vec2 size, float icon_Size);

    int m_Day = 0;
    Status_Collect_Daily m_Status = Status_Collect_Daily::Not_Collect;
    bool m_Is_Character = false;
    engine::Handle<engine::UI_Text> m_Txt_Day;
    engine::Handle<engine::UI_Text> m_Txt_Amount;
    engine::Handle<engine::UI_Text> m_Txt_Claimed;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::Scene_Object> m_Highlight;
    engine::Handle<engine::Scene_Object> m_Claimed;
};
