// CoinEffect: the flight's arithmetic, its coin pool, the launches and landings on real time.
#include "ui/match/CoinEffect.h"

#include "data/Hud_Records_type.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Turns a change of balance into coins that fly to a counter and a number that steps up or down as
// they land. The AddCoins overloads end in Start_Flight, which fixes the plan and waits out the
// delay; Launch then sends every coin at once, and Land counts each arrival. A shared Flight
// record carries the counts between these callbacks, while the coin pool and the last shown number
// are common to all flights.
constexpr engine::Vec2 k_Size_Coin{46.0f, 46.0f};

} // namespace

CoinEffect::Plan CoinEffect::Get_Plan(int start, int final_Value, int max_Coins)
{
    const int change = std::abs(final_Value - start);
    Plan plan;
    // The inner max keeps at least one coin even for a zero or negative limit, so the division
    // below never divides by zero. A change of 3 with a limit of 10 sends 3 coins.
    plan.m_Coins = change == 0 ? 1 : std::min(std::max(max_Coins, 1), change);
    // Whole division drops the remainder: a change of 25 over 10 coins gives a step of 2.
    plan.m_Step = change / plan.m_Coins;
    return plan;
}

int CoinEffect::Get_Shown_Value(int start, int final_Value, const Plan& plan, int landed)
{
    // The last landing jumps to the exact value and so absorbs the remainder. From 100 to 125 with
    // 10 coins, nine landings show 118 and the tenth shows 125.
    if (landed >= plan.m_Coins) return final_Value;
    const int direction = final_Value >= start ? 1 : -1;
    return start + direction * plan.m_Step * std::max(landed, 0);
}

CoinEffect& CoinEffect::Create(engine::Scene_Object& parent, engine::UI_Rect* target, engine::UI_Text* text)
{
    engine::UI_Rect& holder = Screen_Kit::Stretch(parent, "CoinEffect");
    CoinEffect& effect = holder.Get_Object().Add_Component<CoinEffect>();
    effect.m_Parent_Holder = &holder.Get_Object();
    effect.target = target;
    effect.coinUIText = text;
    return effect;
}

void CoinEffect::Awake()
{
    if (target) targetPosition = target->Get_Rect().Center();
    const int count = Screen_Kit::Get_HUD().m_Coin_Flight.maxCoins;
    // Pool coins start inactive because inactive is what marks a coin as free to take.
    for (int i = 0; i < count; ++i) Make_Coin().Set_Active(false);
}

engine::Scene_Object& CoinEffect::Make_Coin()
{
    engine::Scene_Object& parent = m_Parent_Holder ? *m_Parent_Holder : Get_Object();
    engine::UI_Rect& coin = Screen_Kit::Element(parent, "Coin", {0.0f, 0.0f}, {}, k_Size_Coin);
    coin.Set_Pivot({0.5f, 0.5f});
    Screen_Kit::Image(coin, "icon/coin").Set_Raycast_Target(false);
    m_Pool.emplace_back(&coin.Get_Object());
    return coin.Get_Object();
}

engine::Scene_Object& CoinEffect::Take_Coin()
{
    // The coin is not reserved here: the caller must activate it before asking for another, or the
    // same one is handed out twice.
    for (const auto& handle : m_Pool)
        if (engine::Scene_Object* coin = handle.Get(); coin && !coin->Is_Active_Self()) return *coin;
    return Make_Coin();
}

int CoinEffect::Get_Count_Flying() const { return m_Flying; }

void CoinEffect::AddCoins(engine::Vec2 start_Position, int start, int final_Value, Action done)
{
    AddCoins(coinUIText.Get(), start_Position, start, final_Value, std::move(done));
}

void CoinEffect::AddCoins(engine::UI_Text* text, engine::Vec2 start_Position, int start, int final_Value, Action done)
{
    auto flight = std::make_shared<Flight>();
    flight->m_Start = start;
    flight->m_Final = final_Value;
    flight->m_Text = text;
    flight->m_Target = target;
    flight->m_From = start_Position;
    flight->m_Done = std::move(done);
    Start_Flight(std::move(flight));
}

void CoinEffect::AddCoins(int start, int final_Value, Action done) { AddCoins(m_Pos_Start, start, final_Value, std::move(done)); }

void CoinEffect::AddCoins(const engine::UI_Rect& start, int start_Value, int final_Value, Action done)
{
    AddCoins(start.Get_Rect().Center(), start_Value, final_Value, std::move(done));
}

void CoinEffect::AddCoins(engine::UI_Text* text, const engine::UI_Rect& to, int start, int final_Value, Action done)
{
    auto flight = std::make_shared<Flight>();
    flight->m_Start = start;
    flight->m_Final = final_Value;
    flight->m_Text = text;
    // The handle needs a non-const pointer; the flight only reads the rectangle's centre.
    flight->m_Target = const_cast<engine::UI_Rect*>(&to);
    flight->m_From = m_Pos_Start;
    flight->m_Done = std::move(done);
    Start_Flight(std::move(flight));
}

void CoinEffect::Start_Flight(std::shared_ptr<Flight> flight)
{
    flight->m_Plan = Get_Plan(flight->m_Start, flight->m_Final, Screen_Kit::Get_HUD().m_Coin_Flight.maxCoins);
    // Listed before the delay, so a waiting flight already counts in Get_Count_Flights while
    // Get_Count_Flying rises only at launch.
    m_Flights.push_back(flight);
    engine::Tween_Manager& tweens = engine::Engine::Get().Get_Tweens();
    tweens.Delayed_Call(*this, std::max(0.0, delayShowTime), [this, flight] {
        // Puts the old balance on the text before the first coin lands, so the count starts from
        // there.
        Show(*flight, flight->m_Start);
        Launch(flight);
    }).Set_Update(engine::Time_Kind::Real);
}

// Prefers the target's current place; the stored position serves only when the flight's handle is
// empty.
engine::Vec2 CoinEffect::Get_Target_Position(const Flight& flight) const
{
    if (const engine::UI_Rect* to = flight.m_Target.Get()) return to->Get_Rect().Center();
    return targetPosition;
}

void CoinEffect::Launch(const std::shared_ptr<Flight>& flight)
{
    const Model_Coin_Flight& settings = Screen_Kit::Get_HUD().m_Coin_Flight;
    engine::Tween_Manager& tweens = engine::Engine::Get().Get_Tweens();
    for (int i = 0; i < flight->m_Plan.m_Coins; ++i) {
        engine::Scene_Object& coin = Take_Coin();
        engine::UI_Rect* rect = coin.Get_Component<engine::UI_Rect>();
        const engine::Vec2 from{flight->m_From.x + m_Random.Range(-settings.spread, settings.spread), flight->m_From.y};
        // Both ends of the path are fixed at launch, so a counter that moves later does not bend
        // the flight.
        const engine::Vec2 to = Get_Target_Position(*flight);
        if (rect) rect->Set_Anchored_Position(from);
        coin.Set_Active(true);
        ++m_Flying;
        const double length = m_Random.Range(settings.minAnimationDuration, settings.maxAnimationDuration);
        // The tween outlives this call, so it holds a handle and checks it on each step.
        engine::Handle<engine::UI_Rect> moving = rect;
        tweens.To(*this, 0.0f, 1.0f, length, [moving, from, to](float t) {
                  if (engine::UI_Rect* place = moving.Get()) place->Set_Anchored_Position(engine::Lerp(from, to, t));
              })
            .Set_Ease(engine::Ease::In_Out_Quad)
            .Set_Update(engine::Time_Kind::Real)
            .Set_Link(coin)
            .On_Complete([this, flight, object = engine::Handle<engine::Scene_Object>(&coin)] {
                if (engine::Scene_Object* landed = object.Get()) Land(flight, *landed);
            });
    }
}

void CoinEffect::Land(const std::shared_ptr<Flight>& flight, engine::Scene_Object& coin)
{
    coin.Set_Active(false);
    --m_Flying;
    ++flight->m_Landed;
    Show(*flight, Get_Shown_Value(flight->m_Start, flight->m_Final, flight->m_Plan, flight->m_Landed));
    if (flight->m_Landed < flight->m_Plan.m_Coins) return;
    // The flight leaves the list before its call runs, so the call sees it as finished and may
    // start another.
    std::erase(m_Flights, flight);
    if (Action done = std::move(flight->m_Done)) done();
}

void CoinEffect::Show(const Flight& flight, int value)
{
    m_Coin_Number = value;
    if (engine::UI_Text* text = flight.m_Text.Get()) text->Set_Text(std::to_string(value));
}
