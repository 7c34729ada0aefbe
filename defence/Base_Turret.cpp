// Base_Turret: owner, records, first run, building on a tile, removal with its tile back, taps.
#include "defence/Base_Turret.h"

#include "data/Game_Content.h"
#include "defence/Defence_Screens.h"
#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Match_Boss.h"
#include "match/Player_Manager.h"
#include "save/Daily_Quest_Manager.h"
#include "save/DataSaved.h"

#include <algorithm>

// ---- Owner ----

void Base_Turret::Set_Type_Player(Type_Player owner)
{
    // The owner is stored first because the calls below look it up through type_Player.
    // Add_Listener files the item with its present level, so kind and level should be set before
    // this is called.
    type_Player = owner;
    m_Type_Character = Utils::Get_Type_Character(owner);
    Update_Model_Price();
    Add_Listener();
    Is_Owner();
}

Data_Player* Base_Turret::Get_Data_Player() const { return Utils::Get_Data_Player(type_Player); }

// More than a query: each call works out ownership again, stores it in is_Owner and shows or hides
// the owner marker. The None test keeps an unowned item from counting as the human's, whatever the
// lookup returns.
bool Base_Turret::Is_Owner()
{
    is_Owner = type_Player != Type_Player::None && type_Player == Utils::Get_Player_Human();
    if (engine::Scene_Object* marker = m_Obj_Owner.Get()) marker->Set_Active(is_Owner);
    return is_Owner;
}

// ---- Level and records ----

void Base_Turret::Set_Level_Curr(int level) { level_Curr = std::clamp(level, 0, Utils::Get_Max_Level(type_Turret)); }

// The pointer leads into this item's own upgrade record, so the next Update_Model_Price can change
// what it shows. Null means there is no next level or that the level has no requirement.
const Model_Requirement* Base_Turret::Get_Requirement_Upgrade() const
{
    return m_Has_Next_Level && model_Info_Turret_Upgrade.has_Requirement ? &model_Info_Turret_Upgrade.requirement_Upgrades
                                                                         : nullptr;
}

void Base_Turret::Update_Model_Price()
{
    // Ground is not looked up in the tables. Only the price and the next-level flag are reset; the
    // two records and max_Health stay as they were.
    if (type_Turret == Type_Turret::Ground) {
        price_Upgrade = Model_Price{};
        m_Has_Next_Level = false;
        return;
    }
    model_Info_Turret_Curr = Utils::Get_Data_Info_Turret(type_Turret, level_Curr);
    // The next record is read only while the table has one: past the last level there is nothing to
    // buy, and a record read there would carry no skill and the last price again.
    m_Has_Next_Level = level_Curr < Utils::Get_Max_Level(type_Turret);
    // With a last level of 3, an item at 2 takes record 3 and its price, while an item at 3 gets a
    // copy of its current record and a price of zero. That zero does not mean a free upgrade:
    // m_Has_Next_Level tells the two apart.
    if (m_Has_Next_Level) {
        model_Info_Turret_Upgrade = Utils::Get_Data_Info_Turret(type_Turret, level_Curr + 1);
        price_Upgrade = model_Info_Turret_Upgrade.price_Upgrades;
    } else {
        model_Info_Turret_Upgrade = model_Info_Turret_Curr;
        price_Upgrade = Model_Price{};
    }
    // Only the maximum is set here; a level without a skill record gives 0.
    max_Health = model_Info_Turret_Curr.has_Skill ? static_cast<float>(model_Info_Turret_Curr.model_Skills.HP) : 0.0f;
}

// Changes the number alone. The caller has to refresh the owner's record, the prices and the look,
// as InCrease_Level does.
bool Base_Turret::Raise_Level()
{
    if (level_Curr >= Utils::Get_Max_Level(type_Turret)) return false;
    ++level_Curr;
    return true;
}

void Base_Turret::InCrease_Level()
{
    if (!Raise_Level()) return;
    // The owner's record is sent again under the same id, now with the raised level. The item's
    // own records are then reloaded before the look is updated, the order Init_Data also keeps.
    Add_Data_To_Player();
    Update_Model_Price();
    Update_Model_By_Level();
}

void Base_Turret::Upgrade_Item_Success() { InCrease_Level(); }

// ---- Room, life, taps ----

Room_Controller* Base_Turret::Get_Room_Controller() const { return m_Room_Controller.Get(); }

// Four kinds are also entered in lists of the room. A kind added to this switch needs its
// counterpart in Before_Remove_Item, or the room would keep an item that is gone. Null only clears
// the reference and takes nothing off a list.
void Base_Turret::Set_Room_Controller(Room_Controller* room)
{
    m_Room_Controller = room;
    m_Has_Room = room != nullptr;
    if (!room) return;
    switch (type_Turret) {
    case Type_Turret::Turret: room->Add_Turret_In_Room(*this); break;
    case Type_Turret::Energy_Tower: room->Add_Energy_Tower_In_Room(*this); break;
    case Type_Turret::Trap: room->Add_Trap_In_Room(*this); break;
    case Type_Turret::Mirror: room->Add_Mirror_In_Room(*this); break;
    default: break;
    }
}

void Base_Turret::Before_Remove_Item()
{
    Room_Controller* room = m_Room_Controller.Get();
    if (!room) return;
    switch (type_Turret) {
    case Type_Turret::Turret: room->Remove_Turret_In_Room(*this); break;
    case Type_Turret::Energy_Tower: room->Remove_Energy_Tower_In_Room(*this); break;
    case Type_Turret::Trap: room->Remove_Trap_In_Room(*this); break;
    case Type_Turret::Mirror: room->Remove_Mirror_In_Room(*this); break;
    default: break;
    }
}

Match_Boss* Base_Turret::Get_Last_Boss() const { return m_Base_Boss.Get(); }

int Base_Turret::Get_Id() const { return static_cast<int>(Get_Object().Get_Instance_Id()); }

engine::Vec3 Base_Turret::Get_Position_Door() const { return Get_Object().Get_Position(); }

void Base_Turret::Start()
{
    m_Is_Live = true;
    // An item built in play already got its room from Start_Build_New_Turret. The flag keeps it
    // from being entered in the room's lists a second time; an item placed with the scene finds
    // its room on its parent.
    if (!m_Has_Room)
        if (engine::Scene_Object* parent = Get_Object().Get_Parent())
            if (Room_Controller* room = parent->Get_Component<Room_Controller>()) Set_Room_Controller(room);
    Init_Data();
}

void Base_Turret::Init_Data()
{
    // Later calls do nothing, so the setup runs once per item.
    if (is_Init_Data) return;
    is_Init_Data = true;
    Update_Model_Price();
    if (engine::Scene_Object* marker = m_Obj_Upgrade.Get()) marker->Set_Active(false);
    Update_Model_By_Level();
}

// Runs whenever an owner is set. Upgrades call Add_Data_To_Player directly, so raising a level
// does not report the building to the quests again.
void Base_Turret::Add_Listener()
{
    Add_Data_To_Player();
    // The quest to build either of two buildings: a bible or an electrical box taking the human as owner.
    if ((type_Turret == Type_Turret::Bible || type_Turret == Type_Turret::Electrical) && Utils::Is_Human(type_Player))
        Daily_Quest_Manager::Report(Type_Condition_Quest::Build, type_Turret, 0);
}

void Base_Turret::Add_Data_To_Player()
{
    // A tile is given an owner too, for instance when it replaces a removed item, but must not
    // appear among that player's buildings.
    if (type_Turret == Type_Turret::Ground) return;
    if (Data_Player* data_Player = Get_Data_Player())
        data_Player->Add_Turret(Get_Id(), Model_Turret_Player{Get_Id(), type_Turret, level_Curr});
}

// This version takes off no health; it only remembers the boss for Get_Last_Boss.
void Base_Turret::Take_Damage(float damage, Match_Boss* boss)
{
    (void)damage;
    m_Base_Boss = boss;
}

void Base_Turret::On_Died() { Remove_Item_Success(); }

void Base_Turret::Remove_Item_By_Boss()
{
    // Remove_Item_Success has the same guard, but the effect plays before it is reached, so
    // without this test a second call would show the destruction again.
    if (m_Is_Removed || !Is_Alive()) return;
    if (const Game_Content* content = Utils::Get_Content())
        Utils::Play_Pref_Effect(content->m_Data_Effect.m_Pref_Effect_Destroy_Turret, &Get_Object());
    Remove_Item_Success();
}

bool Base_Turret::Check_Can_Click() const
{
    // The click flag counts only for a Priest's holy water. Start_Build_New_Turret clears it when
    // a skill made the item; other items ignore it.
    if (type_Turret == Type_Turret::Holy_Water && m_Type_Character == Type_Character::Priest) return m_Is_Can_Click;
    return true;
}

void Base_Turret::On_Ready_Click_Turret()
{
    if (Is_Owner()) On_Turret_Click();
}

void Base_Turret::On_Turret_Click()
{
    if (Game_Controller::Get_Is_End_Level() || !Check_Can_Click()) return;
    // Refreshed first, because the tests below read m_Has_Next_Level and the panel is handed both
    // records.
    Update_Model_Price();
    const bool is_Upgradable = type_Turret == Type_Turret::Bed || type_Turret == Type_Turret::Door ||
                               type_Turret == Type_Turret::Turret || type_Turret == Type_Turret::Energy_Tower;
    Defence_Screens* screens = Defence_Screens::Instance();
    // The panel stops at level 19; an upgradable kind whose table ends earlier stops there too (its
    // panel would offer a level that does not exist). The single-level kinds still open the panel,
    // which offers only their removal.
    if (level_Curr >= 19 || (is_Upgradable && !m_Has_Next_Level)) {
        if (screens) screens->Play_Anim_Max_Level();
        return;
    }
    if (screens)
        screens->Open_UI_Upgrade(*this, type_Player, model_Info_Turret_Upgrade, model_Info_Turret_Curr.price_Upgrades);
}

// ---- Building on a tile ----

bool Base_Turret::Check_Can_Build_New_Turret(Type_Turret kind) const
{
    // Changes nothing, so it can also be asked ahead of a build. Start_Build_New_Turret uses the
    // content and the template name without testing them again, so those checks must stay here.
    if (!Is_Alive() || m_Is_Removed || type_Turret != Type_Turret::Ground) return false;
    if (Game_Controller::Get_Is_End_Level() || type_Player == Type_Player::None || !Get_Data_Player()) return false;
    // Only kinds that stand on a tile: a reward kind (coins, energy) taken for a building would wrap
    // round the template list onto some unrelated building.
    if (!Utils::Is_Buildable(kind)) return false;
    const Game_Content* content = Utils::Get_Content();
    const std::string* name = content ? content->Get_Pref_Turret(kind) : nullptr;
    return name && engine::Engine::Get().Get_Templates().Has(*name);
}

// The new object becomes a sibling at the same local position. This object must still exist, since
// its scene, parent and place are used. Null means that nothing was made.
engine::Scene_Object* Base_Turret::Create_Beside(const std::string& template_Name) const
{
    engine::Template_Registry& templates = engine::Engine::Get().Get_Templates();
    if (template_Name.empty() || !templates.Has(template_Name)) return nullptr;
    engine::Scene_Object* parent = Get_Object().Get_Parent();
    engine::Scene_Object* created = templates.Instantiate(Get_Object().Get_Scene(), template_Name, parent);
    if (created) created->Set_Local_Position(Get_Object().Get_Local_Position());
    return created;
}

// Replaces this tile with a building and returns the new item. On null the tile is left in place;
// on success it is destroyed, so callers should go on with the returned item.
Base_Turret* Base_Turret::Start_Build_New_Turret(Type_Turret kind, int level, bool is_From_Skill)
{
    if (!Check_Can_Build_New_Turret(kind)) return nullptr;
    engine::Scene_Object* object = Create_Beside(*Utils::Get_Content()->Get_Pref_Turret(kind));
    if (!object) return nullptr;
    Base_Turret* item = object->Get_Component<Base_Turret>();
    if (!item) item = &object->Add_Component<Base_Turret>();
    // A template that names no kind takes the requested one. One that names another kind keeps it,
    // and the mismatch is only logged.
    if (item->type_Turret == Type_Turret::None) item->type_Turret = kind;
    if (item->type_Turret != kind)
        engine::Log::Warning("Base_Turret: the template of ", static_cast<int>(kind), " makes an item of kind ",
                             static_cast<int>(item->type_Turret));
    const bool is_Gift_Level = kind == Type_Turret::Turret || kind == Type_Turret::Energy_Tower;
    // The level passed in counts from 1 and is stored from 0: 3 becomes 2, and both 1 and 0 become
    // 0. Kinds other than turrets and energy towers start at 0 whatever was passed.
    item->Set_Level_Curr(is_Gift_Level ? std::max(0, level - 1) : 0);
    // The order matters: the room sorts the item by its kind, and setting the owner files its
    // level, so both must be settled by now.
    item->Set_Room_Controller(m_Room_Controller.Get());
    item->Set_Type_Player(type_Player);
    if (kind == Type_Turret::Holy_Water && is_From_Skill && m_Type_Character == Type_Character::Priest)
        item->Set_Can_Click(false);

    if (Utils::Is_Human(type_Player) && Utils::Is_Tutorial_Level()) {
        const int index = Utils::Get_Index_Claimed_Mission_Tutorial();
        Game_Controller* controller = Game_Controller::Instance();
        if (controller) {
            // The index must match the mission's turn, so a turret completes Mission_4 only at
            // index 3. Built at another index, it completes nothing here.
            if (kind == Type_Turret::Turret && index == 3)
                controller->Set_Complete_Mission_Tutorial(Type_Mission_Tut::Mission_4, type_Player);
            else if (kind == Type_Turret::Energy_Tower && index == 5)
                controller->Set_Complete_Mission_Tutorial(Type_Mission_Tut::Mission_6, type_Player);
            else if (kind == Type_Turret::Cross && index == 6)
                controller->Set_Complete_Mission_Tutorial(Type_Mission_Tut::Mission_7, type_Player);
        }
    }
    Remove_Ground_In_Room();
    // Set before the object is destroyed, so that Check_Can_Build_New_Turret refuses another build
    // on this tile and a later removal stops at its guard.
    m_Is_Removed = true;
    Get_Object().Destroy();
    return item;
}

// ---- Removal ----

void Base_Turret::Remove_Item_Success()
{
    Before_Remove_Item();
    // A repeated call must not lower the owner's count twice or lay a second tile. The flag is set
    // before any other object is called, so a removal that comes back here stops too.
    if (m_Is_Removed || !Is_Alive()) return;
    m_Is_Removed = true;
    if (Data_Player* data_Player = Get_Data_Player()) {
        data_Player->Remove_Turret(Get_Id());
        Utils::Decrease_Number_Turret_SO(data_Player, type_Turret);
    }
    // A door leaves no tile behind. A bed is replaced from its own template, other kinds from the
    // ground template.
    if (type_Turret != Type_Turret::Door) {
        // Without a tile template the item still goes: leaving it would keep a dead bed's sleeper alive
        // and its match unended. Only the tile is missing then.
        const Game_Content* content = Utils::Get_Content();
        const std::string* name = nullptr;
        if (content) {
            name = type_Turret == Type_Turret::Bed ? &content->m_Data_Prefap_In_Game.m_Pref_Bed_Die
                                                   : content->Get_Pref_Turret(Type_Turret::Ground);
        }
        engine::Scene_Object* object = name ? Create_Beside(*name) : nullptr;
        if (object) {
            Ground_Controller* tile = object->Get_Component<Ground_Controller>();
            if (!tile) tile = &object->Add_Component<Ground_Controller>();
            // The tile receives the level of the item that stood here, then its room and owner, so
            // that the place stays with the same player.
            tile->Set_Level_Tile(level_Curr);
            tile->Set_Room_Controller(m_Room_Controller.Get());
            tile->Set_Type_Player(type_Player);
            tile->Update_Mode_Bed();
        } else if (content) {
            // Logged once under its key, so a missing template does not fill the log at each
            // removal.
            engine::Log::Warning_Once("Base_Turret.tile", "Base_Turret: there is no template for the tile that replaces a ",
                                      "removed item; the room keeps a hole there");
        }
    }
    // Runs after the tile is in place and while this object can still be used.
    Before_Destroy_Game_Object();
    Get_Object().Destroy();
}
