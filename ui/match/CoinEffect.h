// CoinEffect: the coin flight of the counters — coins fly from where a reward shows to a counter, which counts up as they land.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/Random.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene_Object;
class UI_Rect;
class UI_Text;
}

// Presentation only: it runs on real time, so a frozen match still shows the coins arriving, and it
// draws its spread and lengths from a generator of its own, never the game's. The amount itself was
// paid before the flight started; the flight only counts the shown number from the old balance to the
// new one, and each caller's done call runs when its own coins have all landed.
//
// Flights may overlap: each keeps its own count, number and done call (a later request never replaces
// an earlier one's call, so a caller that saves or refreshes in its call is never skipped). Coins
// come from a pool made at the start, which grows when overlapping flights need more.
class CoinEffect final : public engine::Component {
public:
    using Action = std::function<void()>;

    // How many coins fly and what each landing adds. The number of coins is the change, at most
    // `max_Coins`; an unchanged number still sends one coin (nothing to count, but the player sees the
    // reward go in), which settles the two rules that contradicted each other. The step is the change
    // divided by the coins, whole numbers only; the last landing shows the final value exactly.
    struct Plan {
        int m_Coins = 1;
        int m_Step = 0;
    };
    static Plan Get_Plan(int start, int final_Value, int max_Coins);
    // The number shown after `landed` of the plan's coins have landed.
    static int Get_Shown_Value(int start, int final_Value, const Plan& plan, int landed);

    // Builds the effect over the whole of `parent` (its coins fly above everything under `parent`
    // made before it), flying to `target` and counting on `text` unless a request names another.
    static CoinEffect& Create(engine::Scene_Object& parent, engine::UI_Rect* target, engine::UI_Text* text);

    engine::Vec2 m_Pos_Start;
    // Real seconds before the coins start.
    double delayShowTime = 0.0;

    // From `start_Position` (canvas units from the lower left).
    void AddCoins(engine::Vec2 start_Position, int start, int final_Value, Action done);
    // Counting on `text` instead of the effect's own.
    void AddCoins(engine::UI_Text* text, engine::Vec2 start_Position, int start, int final_Value, Action done);
    // From m_Pos_Start.
    void AddCoins(int start, int final_Value, Action done);
    // From the middle of `start`.
    void AddCoins(const engine::UI_Rect& start, int start_Value, int final_Value, Action done);
    // To `target` (its middle, read again as each coin sets off) and counting on `text`.
    void AddCoins(engine::UI_Text* text, const engine::UI_Rect& target, int start, int final_Value, Action done);

    int Get_Count_Flying() const;
    int Get_Count_Flights() const { return static_cast<int>(m_Flights.size()); }
    int Get_Count_Pool() const { return static_cast<int>(m_Pool.size()); }
    // The number a flight shows now (on its text), the last flight's; the final value when none flies.
    int Get_Coin_Number() const { return m_Coin_Number; }

    void Awake() override;

private:
    struct Flight {
        int m_Start = 0;
        int m_Final = 0;
        Plan m_Plan;
        int m_Landed = 0;
        engine::Handle<engine::UI_Text> m_Text;
        engine::Handle<engine::UI_Rect> m_Target;
        engine::Vec2 m_From;
        Action m_Done;
    };

    void Start_Flight(std::shared_ptr<Flight> flight);
    void Launch(const std::shared_ptr<Flight>& flight);
    void Land(const std::shared_ptr<Flight>& flight, engine::Scene_Object& coin);
    void Show(const Flight& flight, int value);
    engine::Vec2 Get_Target_Position(const Flight& flight) const;
    engine::Scene_Object& Take_Coin();
    engine::Scene_Object& Make_Coin();

    engine::Handle<engine::Scene_Object> m_Parent_Holder;
    engine::Handle<engine::UI_Rect> target;
    engine::Handle<engine::UI_Text> coinUIText;
    engine::Vec2 targetPosition;
    std::vector<engine::Handle<engine::Scene_Object>> m_Pool;
    std::vector<std::shared_ptr<Flight>> m_Flights;
    int m_Coin_Number = 0;
    int m_Flying = 0;
    engine::Random m_Random{0xC01Fu};
};
