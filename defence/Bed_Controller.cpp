// Bed_Controller: taking the bed, the payment every second, yield and level, the Student skill, death.
#include "defence/Bed_Controller.h"

#include "core/MyExtensions.h"
#include "core/Recycle_Bin.h"
#include "core/Tags.h"
#include "data/Game_Content.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Particle_Effect.h"
#include "engine/Skeleton_Animation.h"
#include "engine/Skeleton_Asset.h"
#include "engine/Sprite_Renderer.h"
#include "engine/World_Text.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "save/Daily_Quest_Manager.h"
#include "save/DataSaved.h"
#include "save/SoundController.h"

namespace {

// Keys for the delayed calls of this bed. On_Disable cancels the first four by the same key, so
// scheduling and cancelling must keep using these constants; the Show_Body call instead guards
// itself with a handle to the sleeper.
constexpr const char* k_Call_Start_Skill_2 = "Start_Active_Skill_2";
constexpr const char* k_Call_End_Skill_2 = "End_Active_Skill_2";
constexpr const char* k_Call_Check_Perk_Student = "Check_Data_Perk_Skill_2_Student";
constexpr const char* k_Call_Sound_Die = "Play_Sound_Character_Die";
constexpr const char* k_Call_Show_Body = "Show_Body";

// Content names the sleeper's skeleton as "anim/<asset>/<skin>"; the library holds "<asset>" with skins.
void Set_Body_Asset(engine::Skeleton_Animation& body, const std::string& content_Name)
{
    const engine::Skeleton_Library* library = engine::Skeleton_Library::Get_Active();
    if (!library) return;
    // Only a leading "anim/" is cut, which is five characters; a name without it is used whole.
    // "anim/cat/red" is first looked up as "cat/red", then as asset "cat" with skin "red".
    std::string name = content_Name.rfind("anim/", 0) == 0 ? content_Name.substr(5) : content_Name;
    // The whole name goes first, so an asset whose own name holds a slash is found before the name
    // is split; no skin is set in that case.
    if (const engine::Skeleton_Asset* asset = library->Find(name)) {
        body.Set_Asset(asset);
        return;
    }
    // With no slash left there is no skin to split off, and the body keeps the asset it already
    // has.
    const std::size_t cut = name.rfind('/');
    if (cut == std::string::npos) return;
    if (const engine::Skeleton_Asset* asset = library->Find(name.substr(0, cut))) {
        body.Set_Asset(asset);
        body.Set_Skin(name.substr(cut + 1));
    }
}

} // namespace

void Bed_Controller::Awake() { Get_Object().Set_Tag(Tags::Bed); }

void Bed_Controller::Set_Room_Controller(Room_Controller* room)
{
    // The base stores the room first; then the bed makes itself known, so the room can reach its
    // bed directly.
    Base_Turret_Can_Upgrade::Set_Room_Controller(room);
    if (room) room->Set_Bed_In_Room(this);
}

void Bed_Controller::Start()
{
    // The base step must come first: it finds the room from the parent when none was given, and
    // the lines below read that room.
    Base_Turret_Can_Upgrade::Start();
    Room_Controller* room = m_Room_Controller.Get();
    Level_Controller* registry = Level_Controller::Instance();
    if (room && registry && registry->Is_Tutorial_Room(*room)) registry->Set_Bed_Empty(this);
    if (engine::Scene_Object* label = m_Anim_Collect_Coin.Get()) {
        // The label's resting place, handed to each payment's rise in Start_Payment_Cycle.
        m_Pos_Collect_Coin = label->Get_Local_Position();
        // The label only shows each payment; the payment's beat is the cycle's own.
        label->Set_Presentation_Only(true);
    }
}

// Ends what could still call into a disabled bed: the base drops the coin and energy
// subscriptions, then the timed calls and the bed's own three signals go. A payment that falls due
// while the bed is disabled pays nothing and starts no new cycle, because End_Payment_Cycle tests
// the enabled state first.
void Bed_Controller::On_Disable()
{
    Base_Turret_Can_Upgrade::On_Disable();
    Cancel_Invoke(k_Call_Start_Skill_2);
    Cancel_Invoke(k_Call_End_Skill_2);
    Cancel_Invoke(k_Call_Check_Perk_Student);
    Cancel_Invoke(k_Call_Sound_Die);
    m_Live_Data_Active_Skill_2.Drop();
    m_Live_Data_Using_Item_SP_Money_X2.Drop();
    m_Live_Data_Index_Claimed_Mission_Tutorial.Drop();
}

// ---- Taking the bed ----

void Bed_Controller::Set_Player_Owner(Type_Player owner)
{
    // The owner is given to the room and not stored here; without a room, or once the sleeper is
    // dead, the request is ignored.
    Room_Controller* room = m_Room_Controller.Get();
    if (!room || m_Is_Die) return;
    room->Set_Player_Owner(owner);
    const bool is_Human = Utils::Is_Human(owner);
    if (engine::Scene_Object* anchor = m_Anchor.Get()) anchor->Set_Active(is_Human);
    if (is_Human) room->Set_Has_Character_In_Room(false);
}

engine::Vec3 Bed_Controller::Get_Pos_Character() const { return Get_Object().Get_Position(); }

engine::Scene_Object* Bed_Controller::Get_Character() const
{
    engine::Skeleton_Animation* body = m_Anim_Character.Get();
    return body ? &body->Get_Object() : nullptr;
}

// Sets up everything that depends on who owns the bed. The base part runs for None as well, since
// it is what drops subscriptions to a previous owner's signals; the payment, the skill timer and
// the sleeper are set up for a real owner only.
void Bed_Controller::Add_Listener()
{
    if (m_Is_Die) return;
    Base_Turret_Can_Upgrade::Add_Listener();
    if (type_Player == Type_Player::None) return;
    if (engine::Scene_Object* label = m_Anim_Collect_Coin.Get()) label->Set_Active(true);
    Start_Payment_Cycle();
    MyExtensions::PLay_Effect(m_Effect_Upgrade.Get(), false, false);

    // The earlier timer is cancelled first so that an owner set again leaves one timer, not two.
    // The delay is in real seconds, so a draw of 4 gives 240. It is set for whoever owns the bed,
    // and Start_Active_Skill_2 decides when it fires whether the skill applies.
    Cancel_Invoke(k_Call_Start_Skill_2);
    const int minutes = engine::Engine::Get().Get_Random().Range(4, 6);
    Invoke(k_Call_Start_Skill_2, 60.0 * minutes, [this] { Start_Active_Skill_2(); }, engine::Time_Kind::Real);

    // The skill button, the double-money item, the tutorial and the daily quest matter for the
    // human only, so a computer occupant's bed listens to none of these signals.
    if (Utils::Is_Human(type_Player)) {
        Data_Player* data_Player = Get_Data_Player();
        if (data_Player) {
            m_Live_Data_Active_Skill_2.Listen(*this, data_Player->Get_Live_Data_Active_Skill_2(), [this] { On_Active_Skill_2(); });
            m_Live_Data_Using_Item_SP_Money_X2.Listen(*this, data_Player->Get_Live_Data_Item_Support_Money_X2_Change(),
                                                      [this] { On_Money_X2_Change(); });
        }
        if (Utils::Is_Tutorial_Level())
            if (Data_In_Game* data_In_Game = Data_In_Game::Instance())
                m_Live_Data_Index_Claimed_Mission_Tutorial.Listen(
                    *this, data_In_Game->Get_Live_Data_Index_Claimed_Mission_Tutorial(), [this] { On_Tutorial_Change(); });
        DataSaved::Set_Is_Same_Character_Quest_Daily(m_Type_Character == DataSaved::Get_Type_Character_Mission_Daily());
    }
    Play_Anim(true);
    // The level held on taking the bed is reported too; InCrease_Level reports only later rises.
    if (Utils::Is_Human(type_Player)) Daily_Quest_Manager::Report_Upgrade(Type_Turret::Bed, level_Curr);
}

// ---- Payment ----

int Bed_Controller::Get_Coin_Per_Payment() const
{
    // The two doublings multiply: a yield of 5 pays 10 with one active and 20 with both. Coins
    // from other items are added by End_Payment_Cycle afterwards and are therefore not doubled
    // here.
    return m_Coin_Increase * (m_Is_Using_Item_SP_Money_X2 ? 2 : 1) * (m_Is_Playing_Skill_2_Student ? 2 : 1);
}

// One cycle per second of game time. A new cycle replaces a running one, so an owner set twice never
// pays twice a second.
void Bed_Controller::Start_Payment_Cycle()
{
    // Killing comes before the guard, so a call on a dead or disabled bed, or after the level has
    // ended, also stops the running cycle.
    m_Tween_Payment.Kill();
    if (m_Is_Die || !Is_Active_And_Enabled() || Game_Controller::Get_Is_End_Level()) return;
    // Both sums collect what other items add during one cycle. They must restart at zero here, or
    // the next payment would pay the same amounts again.
    m_Total_Coin_Inscrease_Other = 0;
    m_Total_Energy_Inscrease = 0;
    engine::Engine& engine = engine::Engine::Get();
    // The label's rise lasts exactly the one-second wait that stands in for it where nothing is drawn,
    // so the payment lands on the same frame either way.
    engine::Sequence rise;
    if (!engine.Skips_Presentation())
        rise = MyExtensions::Play_Anim_Collect_Tween(*this, m_Anim_Collect_Coin.Get(), [this] { End_Payment_Cycle(); },
                                                    m_Pos_Collect_Coin);
    // An inactive sequence means that no rise was made, and a plain one-second delay carries the
    // payment instead.
    if (rise.Is_Active()) {
        m_Tween_Payment = rise.As_Tween();
    } else {
        m_Tween_Payment = engine.Get_Tweens().Delayed_Call(*this, 1.0, [this] { End_Payment_Cycle(); });
    }
}

void Bed_Controller::End_Payment_Cycle()
{
    // Returning here breaks the chain: no further payment follows until Start_Payment_Cycle is
    // called again.
    if (m_Is_Die || !Is_Active_And_Enabled() || Game_Controller::Get_Is_End_Level()) return;
    // An unowned bed skips the payment but still goes round the cycle.
    if (type_Player != Type_Player::None)
        if (Data_Player* data_Player = Get_Data_Player()) {
            // With 6 coins gathered from other items and a yield of 5 doubled once, the owner
            // receives 6 + 10 = 16. The yield is read now, so a doubling counts for the whole
            // payment if it is active at this moment, whenever it began.
            data_Player->Increase_Coin(m_Total_Coin_Inscrease_Other + Get_Coin_Per_Payment(), true);
            data_Player->Increase_Energy(m_Total_Energy_Inscrease);
        }
    Refresh_Label();
    Data_Coin_Energy_Change();
    // Must stay last, because the new cycle clears the sums that were just paid out.
    Start_Payment_Cycle();
}

void Bed_Controller::Increase_Coin_From_Other(int coin)
{
    // Coins are only noted here and reach the owner with the next payment; a dead bed takes none.
    if (!m_Is_Die) m_Total_Coin_Inscrease_Other += coin;
}

void Bed_Controller::Increase_Energy_From_Other(int energy)
{
    if (!m_Is_Die) m_Total_Energy_Inscrease += energy;
}

// The mines' share is not shown, only the bed's own.
void Bed_Controller::Refresh_Label()
{
    MyExtensions::Set_Text(m_Txt_Coin.Get(), "+" + std::to_string(Get_Coin_Per_Payment()));
}

// ---- Yield and level ----

void Bed_Controller::Update_Model_Price()
{
    if (m_Is_Die) return;
    Base_Turret_Can_Upgrade::Update_Model_Price();
    // A level record without a skill yields 0. The Student's extra coin is added to the base
    // yield, so it is doubled too: a record of 4 becomes 5, and 10 with one doubling.
    m_Coin_Increase = model_Info_Turret_Curr.has_Skill ? model_Info_Turret_Curr.model_Skills.coin : 0;
    if (m_Type_Character == Type_Character::Student) ++m_Coin_Increase;
    Refresh_Label();
}

void Bed_Controller::InCrease_Level()
{
    // At the last level Raise_Level answers false, and nothing is refreshed or reported. After a
    // rise the price and yield are renewed before the pictures, all from the new level.
    if (m_Is_Die || !Raise_Level()) return;
    Add_Data_To_Player();
    Update_Model_Price();
    Update_Model_By_Level();
    // In the first story level, with the claimed mission index at 1, the human's bed upgrade is
    // what completes Mission_2.
    if (Utils::Is_Human(type_Player) && Utils::Is_Story_Mode() && DataSaved::Get_Current_Loading_Level() == 0 &&
        Utils::Get_Index_Claimed_Mission_Tutorial() == 1)
        if (Game_Controller* controller = Game_Controller::Instance())
            controller->Set_Complete_Mission_Tutorial(Type_Mission_Tut::Mission_2, type_Player);
    if (Utils::Is_Human(type_Player)) Daily_Quest_Manager::Report_Upgrade(Type_Turret::Bed, level_Curr);
}

void Bed_Controller::Update_Model_By_Level()
{
    if (const Game_Content* content = Utils::Get_Content()) {
        const Model_Sprite_Bed& pictures = content->Get_Sprite_Bed_By_Level(level_Curr);
        if (engine::Sprite_Renderer* bed = m_Sprite_Bed.Get()) bed->Set_Sprite(pictures.sprite_Bed);
        if (engine::Sprite_Renderer* blanket = m_Sprite_Blanket.Get()) blanket->Set_Sprite(pictures.sprite_Blanket);
    }
    // Level 0 changes the pictures without the upgrade effect.
    if (level_Curr > 0) MyExtensions::PLay_Effect(m_Effect_Upgrade.Get(), true, true);
}

bool Bed_Controller::Is_Bed_Tutorial_Step() const
{
    // Shared by the upgrade arrow and the pointing hand, so both agree on when the tutorial asks
    // for the bed.
    return !DataSaved::Get_Is_Complete_Tutorial() && Utils::Get_Index_Claimed_Mission_Tutorial() == 1 &&
           Utils::Is_Story_Mode();
}

void Bed_Controller::Data_Coin_Energy_Change()
{
    if (m_Is_Die || !Utils::Is_Human(type_Player)) return;
    // During the tutorial's bed step the arrow shows even when the upgrade cannot be paid yet.
    const bool can_Upgrade = Check_Can_Upgrade() || Is_Bed_Tutorial_Step();
    if (engine::Scene_Object* marker = m_Obj_Upgrade.Get()) marker->Set_Active(can_Upgrade);
    // At mission index 6 the signal tells whether the energy sum has reached 64: 63 gives false,
    // 64 gives true. Since each payment ends with a call to this method, the answer keeps up with
    // the owner's energy.
    if (!DataSaved::Get_Is_Complete_Tutorial() && Utils::Get_Index_Claimed_Mission_Tutorial() == 6 && Utils::Is_Story_Mode()) {
        const Data_Player* data_Player = Get_Data_Player();
        Data_In_Game* data_In_Game = Data_In_Game::Instance();
        if (data_Player && data_In_Game)
            if (const auto& signal = data_In_Game->Get_Live_Data_Can_Build_Crucific_Tutorial())
                signal->Set_Value(data_Player->Get_Sum_Energy() >= 64);
    }
}

void Bed_Controller::On_Tutorial_Change()
{
    engine::Scene_Object* parent = m_Pos_Tut.Get();
    // The old hand is cleared before the step is tested, so it vanishes when the step is over and
    // is never doubled while it lasts.
    MyExtensions::Destroy_All_Children(parent);
    const Game_Content* content = Utils::Get_Content();
    if (!parent || !content || !Is_Bed_Tutorial_Step()) return;
    Utils::Play_Pref_Effect_In_Parent(content->m_Data_Prefap_In_Game.m_Pref_Hand_Tut, parent, true);
}

void Bed_Controller::On_Money_X2_Change()
{
    m_Is_Using_Item_SP_Money_X2 = m_Live_Data_Using_Item_SP_Money_X2.Value();
    engine::Scene_Object* parent = m_Pos_Effect_Coin.Get();
    // Clearing first keeps repeated signals from stacking effects, and removes the effect when the
    // item runs out.
    MyExtensions::Destroy_All_Children(parent);
    if (m_Is_Using_Item_SP_Money_X2)
        if (const Game_Content* content = Utils::Get_Content())
            Utils::Play_Pref_Effect_In_Parent(content->m_Data_Effect.m_Pref_Effect_Coin, parent, true);
    Refresh_Label();
}

// ---- The sleeping body ----

const std::string* Bed_Controller::Get_Sleeper_Skeleton_Asset() const
{
    const Game_Content* content = Utils::Get_Content();
    if (!content) return nullptr;
    // The skin the player chose for this kind of character in the save, not the occupant's own flag:
    // a computer occupant playing that character sleeps in the same skin.
    return &content->Get_Skeleton_Asset_Character(m_Type_Character, DataSaved::Get_Is_Using_Skin_2(m_Type_Character));
}

void Bed_Controller::Play_Anim(bool is_Play)
{
    // A breath killed halfway would leave the bed stretched, so the scale is put back to 1 whether
    // the animation starts or stops.
    m_Tween_Breath.Kill();
    engine::Sprite_Renderer* picture = m_Sprite_Bed.Get();
    if (picture) picture->Get_Object().Set_Local_Scale(1.0f);
    m_Is_Playing_Anim = is_Play;
    if (!is_Play) return;
    if (engine::Skeleton_Animation* body = m_Anim_Character.Get()) {
        if (const std::string* asset = Get_Sleeper_Skeleton_Asset()) Set_Body_Asset(*body, *asset);
        // The delayed call holds a handle, not a pointer, because the body may be gone by the time
        // it runs.
        engine::Handle<engine::Skeleton_Animation> shown = body;
        Invoke(k_Call_Show_Body, 0.0125, [shown] {
            if (engine::Skeleton_Animation* later = shown.Get()) {
                later->Get_Object().Set_Active(true);
                later->Set_Animation("sleep", true);
            }
        }, engine::Time_Kind::Real);
    }
    // The breath is only seen.
    if (!picture || engine::Engine::Get().Skips_Presentation()) return;
    engine::Tween_Manager& tweens = engine::Engine::Get().Get_Tweens();
    engine::Scene_Object& target = picture->Get_Object();
    // Three steps of 0.0625 seconds make one breath of 0.1875. The last returns to full width, so
    // the loop repeats without a jump, and the tween is kept because Play_Anim ends it by killing
    // it.
    engine::Sequence breath = tweens.Create_Sequence(*this);
    breath.Append(tweens.Scale(*this, target, engine::Vec2{0.98f, 1.0f}, 0.0625).Set_Ease(engine::Ease::Linear))
        .Append(tweens.Scale(*this, target, engine::Vec2{1.05f, 1.0f}, 0.0625).Set_Ease(engine::Ease::Linear))
        .Append(tweens.Scale(*this, target, engine::Vec2{1.0f, 1.0f}, 0.0625).Set_Ease(engine::Ease::Linear))
        .Set_Loops(-1);
    m_Tween_Breath = breath.As_Tween();
}

// ---- The Student's second skill ----

void Bed_Controller::Start_Active_Skill_2()
{
    // This is the computer occupant's way into the skill; a human Student starts it through
    // On_Active_Skill_2. Owner and character are tested when the timer fires, as they may differ
    // from those at scheduling.
    if (m_Is_Die || type_Player == Type_Player::None || m_Type_Character != Type_Character::Student) return;
    const Data_Player* data_Player = Get_Data_Player();
    if (!data_Player || !data_Player->Get_Is_AI()) return;
    Check_Data_Perk_Skill_2_Student();
}

void Bed_Controller::Check_Data_Perk_Skill_2_Student()
{
    if (m_Is_Die || !Is_Active_And_Enabled() || !Utils::Is_Unlocked(Type_Skill_Tree::Skill_15_Skill_2_Student)) return;
    Active_Skill_2_Student();
    // Repeats itself after the active time plus the cooldown: with 10 and 20 seconds, starts lie
    // 30 apart and the last 20 of them pay the normal yield. The unlock and enabled tests run
    // again each round, and a failure ends the repetition.
    Invoke(k_Call_Check_Perk_Student, m_Time_Active_Skill_2_Student + m_CD_Skill_2_Student,
           [this] { Check_Data_Perk_Skill_2_Student(); }, engine::Time_Kind::Real);
}

void Bed_Controller::Active_Skill_2_Student()
{
    // The flag alone doubles the yield, through Get_Coin_Per_Payment; the label is redrawn at both
    // ends to match what is paid.
    m_Is_Playing_Skill_2_Student = true;
    Refresh_Label();
    Invoke(k_Call_End_Skill_2, m_Time_Active_Skill_2_Student, [this] {
        m_Is_Playing_Skill_2_Student = false;
        Refresh_Label();
    }, engine::Time_Kind::Real);
}

void Bed_Controller::On_Active_Skill_2()
{
    // A signal during a running skill is ignored, so it neither lengthens the skill nor sets a
    // second end.
    if (m_Is_Die || !Is_Active_And_Enabled() || m_Is_Playing_Skill_2_Student) return;
    if (m_Type_Character != Type_Character::Student || !Utils::Is_Unlocked(Type_Skill_Tree::Skill_15_Skill_2_Student)) return;
    Active_Skill_2_Student();
}

// ---- Death ----

void Bed_Controller::Play_Sound_Character_Die()
{
    // The flag lets the sound be scheduled once per bed, and the voice is chosen now, not when the
    // half second has passed.
    if (m_Is_Play_Sound_Die) return;
    m_Is_Play_Sound_Die = true;
    const Type_Sound sound = m_Type_Character == Type_Character::Student ? Type_Sound::Female_Die : Type_Sound::Male_Die;
    Invoke(k_Call_Sound_Die, 0.5, [sound] { SoundController::Play_Sounds(sound); }, engine::Time_Kind::Real);
}

// Runs the sleeper's death once: tell the owner's match state, settle the result and the player
// count, release the room, then leave the dying figure behind. The flag goes up first so that
// calls coming back into the bed meanwhile, such as payments or a new owner, do nothing. The owner
// is copied before the room is released.
void Bed_Controller::Before_Destroy_Game_Object()
{
    if (m_Is_Die) return;
    m_Is_Die = true;
    const Type_Player owner = type_Player;
    if (Data_Player* data_Player = Get_Data_Player()) data_Player->Notify_Die(true);
    Game_Controller* controller = Game_Controller::Instance();
    // An unowned bed has no sleeper: nobody died, so nothing is counted or ended.
    if (owner != Type_Player::None) {
        // In Player mode the human's death asks for the lost result and another occupant's death
        // is counted in the save. In other modes only the number of players in the map falls.
        if (Utils::Get_Type_Mode_Play() == Type_Mode_Play::Player) {
            if (Utils::Is_Human(owner)) {
                // Through the guarded ending: opening the result here directly could show a second
                // result beside one that another ending has already asked for.
                if (controller) controller->Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Lose);
            } else {
                DataSaved::Increase_Count_Other_Player_Die(1);
            }
        }
        if (controller) controller->Decrease_Player_In_Map();
    }
    if (Room_Controller* room = m_Room_Controller.Get()) {
        // Follows the counting above, which still needs the owner; the room then leaves the
        // registry's list of occupied rooms.
        room->Set_Player_Owner(Type_Player::None);
        if (Level_Controller* registry = room->Get_Level_Controller()) registry->Remove_Data_To_Room_Has_Player(*room);
    }
    Play_Anim(false);
    m_Tween_Payment.Kill();
    if (engine::Skeleton_Animation* body = m_Anim_Character.Get()) {
        engine::Scene_Object& figure = body->Get_Object();
        // The figure moves out of the bed into the bin, so that the death animation and the blood
        // effect do not vanish with the bed.
        if (engine::Scene_Object* bin = Recycle_Bin::Get_Bin_Object()) figure.Set_Parent(bin, true);
        figure.Set_Active(true);
        body->Set_Animation("die", false);
        if (const Game_Content* content = Utils::Get_Content())
            Utils::Play_Pref_Effect(content->m_Data_Effect.m_Pref_Effect_Blood, &figure);
    }
}
