// Item_UI_Boss: one monster kind's row in the display's list — its portrait and how many are left of how many.
#pragma once

#include "data/Level_Records_type.h"
#include "defence/Signal_Subscription_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class UI_Text;
}

// Starts at the level's amount of the kind ("2/2"); every death of a monster of the kind takes one
// off, down to 0, where the skull shows.
class Item_UI_Boss final : public engine::Component {
public:
    static constexpr float k_Height = 46.0f;
    static constexpr float k_Width = 118.0f;

    static Item_UI_Boss& Create(engine::Scene_Object& parent, const Model_Info_Level_Boss& model);

    const Model_Info_Level_Boss& Get_Model_Boss() const { return m_Model_Boss; }
    int Get_Curr_Amount() const { return m_Curr_Amount; }
    int Get_Max_Amount() const { return m_Max_Amount; }
    const std::string& Get_Txt_Amount() const;
    bool Get_Is_Died_Shown() const;

    void On_Boss_Die();

    void On_Destroy() override;

private:
    void Show();

    Model_Info_Level_Boss m_Model_Boss;
    int m_Max_Amount = 0;
    int m_Curr_Amount = 0;
    engine::Handle<engine::UI_Text> m_Txt_Amount;
    engine::Handle<engine::Scene_Object> m_Obj_Died;
    Signal_Subscription m_Live_Data_Boss_Die;
};
