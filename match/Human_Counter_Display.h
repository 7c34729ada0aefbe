// Human_Counter_Display: what the coin and energy displays share — the roster's pulse and the human's value.
#pragma once

#include "core/Bool_Global_Variable.h"
#include "engine/Component.h"

#include <memory>
#include <string>

class Data_Player;

// The text is kept as a string until the canvas draws it; the display is hidden in monster mode and
// while the human has no match state.
class Human_Counter_Display : public engine::Component {
public:
    // Subscribes to the roster's display signal and redraws once at once.
    void Add_Listener();
    void Remove_Listener();
    // The energy display's refresh carries the same name as the coin display's.
    void Update_UI_Coin();

    const std::string& Get_Text() const { return m_Text; }
    bool Get_Is_Shown() const { return m_Is_Shown; }

protected:
    virtual const std::shared_ptr<Bool_Global_Variable>& Get_Signal() const = 0;
    virtual int Read_Value(const Data_Player& human) const = 0;

private:
    std::string m_Text;
    bool m_Is_Shown = true;
};
