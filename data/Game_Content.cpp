// Game_Content: the lookups of the tuning tables with their index rules.
#include "data/Game_Content.h"

#include "data/Index_Rules.h"
#include "engine/Random.h"

#include <algorithm>

namespace {

// The loader refuses empty tables; this keeps a default-built aggregate (tests, tools) from faulting too.
template <class T>
const T& Entry(const std::vector<T>& list, std::size_t index)
{
    // The default is a function-local static, one for each element type, so the reference handed
    // out stays valid after the call returns.
    static const T k_Default{};
    // An index past the end falls back to the last element: with 3 entries, index 7 gives entry 2.
    // The empty test comes first because size() - 1 would underflow on an empty list.
    return list.empty() ? k_Default : list[index < list.size() ? index : list.size() - 1];
}

// For lists keyed by an enumeration value or step. Entry bounds the wrapped index once more, so an
// empty list gives the shared default. The result refers into the list and lasts only while the
// list is unchanged.
template <class T>
const T& Wrapped(const std::vector<T>& list, long long key)
{
    return Entry(list, Index_Rules::Wrap(key, list.size()));
}

// For lists keyed by level or phase. The key is clamped while still signed: a level of -1 cast
// straight to size_t would become a huge index, and Entry would then pick the last element.
template <class T>
const T& Clamped(const std::vector<T>& list, long long key)
{
    return Entry(list, Index_Rules::Clamp(key, list.size()));
}

// Widens an enumeration value to the signed key the index rules take, so a negative value is still
// negative when the rule sees it.
template <class E>
long long Value(E e)
{
    return static_cast<long long>(static_cast<int>(e));
}

} // namespace

// ---- Buildables ----

const Data_Info_Turret& Game_Content::Get_Turret_Table(Type_Turret type_Turret) const
{
    // A row comes back whatever the kind, so this lookup cannot be used to test whether a kind
    // exists.
    return Wrapped(m_All_Info_Turrets, Value(type_Turret));
}

Model_Info_Turret Game_Content::Get_Data_Info_Turret(Type_Turret type_Turret, int level) const
{
    // Only the row is looked up here; the static overload does the rest and can be called directly
    // by code that already holds the table.
    return Get_Data_Info_Turret(Get_Turret_Table(type_Turret), level);
}

// Takes the shorter of the price and stat lists, then turns the count into an index: 6 prices and
// 4 stat rows give level 3, while 6 prices and no stat rows give level 5. A table with one price
// also answers 0, the same as an empty one.
int Game_Content::Get_Max_Level(const Data_Info_Turret& table)
{
    std::size_t levels = table.m_All_Price_Upgrades.size();
    // An empty stat list means the kind has no stats and must not limit the level; without this
    // test the minimum would be 0 and the kind could never pass level 0.
    if (!table.model_Skills.empty()) levels = std::min(levels, table.model_Skills.size());
    return levels == 0 ? 0 : static_cast<int>(levels) - 1;
}

// Builds a separate record for one level, mixing two rules: name and price repeat their last
// entry, while stats and requirement stop. With 3 names and 3 stat rows, level 5 gets the name at
// index 2 and no stats.
Model_Info_Turret Game_Content::Get_Data_Info_Turret(const Data_Info_Turret& table, int level)
{
    Model_Info_Turret info;
    // The level is stored as asked, not clamped, so it can lie past the level whose name and price
    // are filled in below.
    info.level = level;
    info.type_Turret = table.type_Turret;
    info.model_Names = Clamped(table.model_Names, level);
    info.description_EN = table.description_EN;
    info.description_VI = table.description_VI;
    // Skills and requirements end with their arrays: the level past them has no stats and no condition.
    if (level >= 0 && static_cast<std::size_t>(level) < table.model_Skills.size()) {
        // The flag is set together with the stats, so a reader can tell a real stat row from an
        // unfilled one. The signed test before the cast keeps a negative level out.
        info.has_Skill = true;
        info.model_Skills = table.model_Skills[static_cast<std::size_t>(level)];
    }
    // The price past the last level is the last price again, so a price alone does not show that
    // upgrades have ended; Get_Max_Level answers that.
    info.price_Upgrades = Get_Price_By_Level(table, level);
    if (level >= 0 && static_cast<std::size_t>(level) < table.m_Requirement_Upgrades.size()) {
        info.requirement_Upgrades = table.m_Requirement_Upgrades[static_cast<std::size_t>(level)];
        info.has_Requirement = true;
    }
    return info;
}

const Model_Price& Game_Content::Get_Price_By_Level(const Data_Info_Turret& table, int level)
{
    return Clamped(table.m_All_Price_Upgrades, level);
}

// ---- Monsters ----

std::optional<Model_Info_Boss> Game_Content::Get_Data_Info_Boss(Type_Player type_Boss, Type_Level type_Level,
                                                                Type_AI_Boss policy) const
{
    int kind = static_cast<int>(type_Boss);
    // Must come before the table lookup, because Wrapped would give an unknown kind some other
    // monster's row instead of no answer.
    if (!Index_Rules::Is_Monster(kind) || m_All_Info_Boss.empty()) return std::nullopt;
    // Monster kinds start at 100 and the table at 0, so kind 103 reads row 3.
    const Data_Info_Boss& table = Wrapped(m_All_Info_Boss, kind - 100);
    Model_Info_Boss info;
    info.name_Boss = table.name_Boss;
    info.type_Boss = table.type_Boss;
    info.speed_Attack = table.speed_Attack;
    info.m_Pool_Skill = table.m_Pool_Skill;  // the monster's own copy
    // XP is assigned only when the table lists some; otherwise the record keeps its own initial
    // value. Levels beyond the list get the last XP.
    if (!table.XP_By_Levels.empty()) info.XP = Clamped(table.XP_By_Levels, Value(type_Level));
    // The policy affects the stats alone; XP, attack speed and skill pool are the same under each
    // policy.
    info.stat_Boss = Get_Stat_Boss_By_Level(table, static_cast<int>(type_Level), policy);
    return info;
}

const Model_Stat_Boss& Game_Content::Get_Stat_Boss_By_Level(const Data_Info_Boss& table, int level,
                                                            Type_AI_Boss policy)
{
    // Any policy other than AI_ATK reads the normal list. The level is clamped against the chosen
    // list only, so the two may differ in length, and an empty one gives default stats without
    // falling back to the other.
    const auto& list = policy == Type_AI_Boss::AI_ATK ? table.m_Stat_Boss_Very_Hard_By_Level : table.m_Stat_Boss_By_Level;
    return Clamped(list, level);
}

const Data_Skill_Boss& Game_Content::Get_Data_Skill_Boss(Type_Skill_Boss type_Skill) const
{
    return Wrapped(m_All_Data_Skill_Boss, Value(type_Skill));
}

const Data_Info_Boss_Home& Game_Content::Get_Data_Info_Home_Boss(Type_Player type_Boss) const
{
    // Entry is used without wrapping, so an index past the table gives the last row, not an
    // earlier monster's.
    return Entry(m_All_Data_Boss_Home, Index_Rules::Monster(static_cast<int>(type_Boss)));
}

// Unlike the home lookup, a missing row is reported as nullptr instead of being replaced by
// another monster's body, so callers must test the result. The pointer refers into
// m_All_Body_Boss.
const Data_Body_Boss* Game_Content::Get_Body_Boss(Type_Player type_Boss) const
{
    const int kind = static_cast<int>(type_Boss);
    if (!Index_Rules::Is_Monster(kind)) return nullptr;
    const std::size_t index = Index_Rules::Monster(kind);
    return index < m_All_Body_Boss.size() ? &m_All_Body_Boss[index] : nullptr;
}

// ---- Characters and shop ----

const Data_Info_Character& Game_Content::Get_Data_Info_Character(Type_Character type_Character) const
{
    return Wrapped(m_All_Data_Player, Value(type_Character));
}

const Data_Item_Shop_Turret* Game_Content::Get_Data_Item_Shop_Turret(Type_Turret type_Turret) const
{
    long long kind = Value(type_Turret);
    // The range is checked on the signed value, so the cast on the next line cannot turn a
    // negative kind into a large index.
    if (kind < 0 || kind >= static_cast<long long>(m_All_Item_Shop_Turrets.size())) return nullptr;
    const Data_Item_Shop_Turret& entry = m_All_Item_Shop_Turrets[static_cast<std::size_t>(kind)];
    // Rows sit at their kind's index, and the row must also name that kind: a placeholder row for
    // a kind that is not sold holds None, fails the comparison and gives nullptr.
    return entry.m_Type_Turret == type_Turret ? &entry : nullptr;
}

const Model_Pack* Game_Content::Get_Pack(int type_Pack) const
{
    // Packs are matched by their type_Pack value, not by position, so their order in the shop is
    // free; if two share a value, the first wins.
    for (const auto& pack : m_Data_Shop.all_Packs) {
        if (pack.type_Pack == type_Pack) return &pack;
    }
    return nullptr;
}

// ---- Build panel, caps and plans ----

const Data_Tab_Buy_Turret& Game_Content::Get_Data_Tab(Type_Tab_Buy_Turret type_Tab) const
{
    return Wrapped(m_All_Tab, Value(type_Tab));
}

const Model_Tab_Buy_Turret* Game_Content::Get_Model_Tab_Buy_Turret(const Data_Tab_Buy_Turret& tab, int index)
{
    // The negative test must stay ahead of the cast, which would otherwise turn -1 into a huge
    // index.
    if (index < 0 || static_cast<std::size_t>(index) >= tab.m_All_Data_In_Tab.size()) return nullptr;
    return &tab.m_All_Data_In_Tab[static_cast<std::size_t>(index)];
}

int Game_Content::Get_Number_Limit(Type_Turret type_Turret) const
{
    // The first entry naming the kind decides, in tab order and then entry order; a later
    // duplicate is ignored.
    for (const auto& tab : m_All_Tab) {
        for (const auto& entry : tab.m_All_Data_In_Tab) {
            if (entry.type_Turret == type_Turret) return entry.number_Limited;
        }
    }
    // A kind on no tab gets 0 here but Unlimited from Get_Type_Buy_Turret, so the number should be
    // read together with the type.
    return 0;
}

Type_Buy_Turret Game_Content::Get_Type_Buy_Turret(Type_Turret type_Turret) const
{
    // Walks the tabs in the same order as Get_Number_Limit, so both answers come from the same
    // entry even when a kind is listed twice. Change the two loops together.
    for (const auto& tab : m_All_Tab) {
        for (const auto& entry : tab.m_All_Data_In_Tab) {
            if (entry.type_Turret == type_Turret) return entry.type_Buy_Turret;
        }
    }
    return Type_Buy_Turret::Unlimited;
}

// Draws one case, spreads its amounts into single entries and shuffles them. No cases means an
// empty list, and the generator is left untouched.
std::vector<Type_Max_Turret> Game_Content::Get_Random_Max_Turret(engine::Random& random) const
{
    std::vector<Type_Max_Turret> result;
    if (m_All_Case_Max_Turret.empty()) return result;
    int n = static_cast<int>(m_All_Case_Max_Turret.size());
    // Range leaves out its upper bound: with 4 cases, Range(0, 3) draws 0 to 2. With 2 cases the
    // answer is case 0, and a single case skips the draw because Range(0, 0) would have nothing to
    // choose from.
    int index = n >= 2 ? random.Range(0, n - 1) : 0;
    for (const auto& entry : m_All_Case_Max_Turret[static_cast<std::size_t>(index)].m_Case_Max_Turret) {
        // An amount of 3 adds three equal entries; zero or a negative amount adds none.
        for (int i = 0; i < entry.amount; ++i) result.push_back(entry.type_Max_Turret);
    }
    random.Shuffle(result);
    return result;
}

const Model_Phase_Character& Game_Content::Get_Data_Phase(Type_Character type_Character, int index_Phase) const
{
    // The kind wraps but the phase clamps, so a plan that has run out of phases stays on its last
    // one. A plan without phases gives a default-built phase.
    const Data_AI_Character& plan = Wrapped(m_All_AI_Character, Value(type_Character));
    return Clamped(plan.m_All_Phases, index_Phase);
}

// ---- Items, perks, quests, texts ----

const Data_Item_Support& Game_Content::Get_Data_Item_Support(Type_Item_Support type_Item) const
{
    return Wrapped(m_All_Item_Supports, Value(type_Item));
}

const Data_Skill_Tree& Game_Content::Get_Data_Skill_Tree(Type_Skill_Tree type_Skill_Tree) const
{
    return Wrapped(m_All_Data_Skill_Tree, Value(type_Skill_Tree));
}

const Data_Daily_Quest& Game_Content::Get_Data_Daily_Quest(Type_Quest_Daily type_Quest) const
{
    return Wrapped(m_All_Data_Daily_Quest, Value(type_Quest));
}

const Model_Name& Game_Content::Get_Des_Alert(Type_Alert type_Alert) const
{
    return Wrapped(m_All_Des_Alert, Value(type_Alert));
}

const Model_Name& Game_Content::Get_Alert_Boss_Text(Type_Alert_Boss type_Alert) const
{
    // This list is clamped, unlike the one behind Get_Des_Alert, so a value past the end shows the
    // last text.
    return Entry(m_Data_Alerts, static_cast<std::size_t>(Index_Rules::Clamp(Value(type_Alert), m_Data_Alerts.size())));
}

const Model_Name& Game_Content::Get_Des_Mission(int step) const
{
    return Wrapped(m_All_Des_Missions, step);
}

const Model_Name* Game_Content::Find_Panel_Text(std::string_view key) const
{
    // The map's std::less<> comparator lets find take the string_view directly, without building a
    // std::string. Map nodes do not move, so the returned pointer holds as long as the entry
    // exists.
    const auto found = m_Panel_Texts.find(key);
    return found == m_Panel_Texts.end() ? nullptr : &found->second;
}

// ---- Pictures ----

const Model_Sprite_Bed& Game_Content::Get_Sprite_Bed_By_Level(int level) const
{
    return Clamped(m_Data_Sprite_In_Game.m_All_Sprite_Bed_By_Levels, level);
}

const std::string& Game_Content::Get_Icon(const Data_Sprite_By_Levels& list, int level)
{
    // The level rule shared by the picture lists: levels past the last picture keep showing it,
    // and an empty list gives an empty string.
    return Clamped(list.m_All_Sprite_By_Level, level);
}

const std::string& Game_Content::Get_Sprite_Bullet_Player(Type_Character type_Character, int level) const
{
    const auto& s = m_Data_Sprite_In_Game;
    // Only the Witch has bullets of her own; the other characters share one list.
    return Get_Icon(type_Character == Type_Character::Witch ? s.m_All_Sprite_Bullet_Witch : s.m_All_Sprite_Bullet_Player,
                    level);
}

const std::string& Game_Content::Get_Sprite_Turret(Type_Turret type_Turret, int level) const
{
    const auto& s = m_Data_Sprite_In_Game;
    // Four kinds change picture with level and have a list each. The others have one picture per
    // kind, and their level is ignored.
    switch (type_Turret) {
    case Type_Turret::Bed: return Get_Icon(s.m_All_Icon_Bed, level);
    case Type_Turret::Door: return Get_Icon(s.m_All_Icon_Door, level);
    case Type_Turret::Turret: return Get_Icon(s.m_All_Icon_Turret, level);
    case Type_Turret::Energy_Tower: return Get_Icon(s.m_All_Icon_Energy_Tower, level);
    default: return Wrapped(s.m_All_Icon_Turrets, Value(type_Turret));
    }
}

const std::string& Game_Content::Get_Sprite_Chan_De_Turret(int) const
{
    // Deliberately the first pedestal whatever the level.
    return Entry(m_Data_Sprite_In_Game.m_All_Chan_De_Turrets, 0);
}

const std::string& Game_Content::Get_Sprite_Turret_By_Level(Type_Character type_Character, int level) const
{
    const auto& s = m_Data_Sprite_In_Game;
    // These lists are separate from the icon lists read by Get_Sprite_Turret, so a picture added
    // for a new level there does not appear here.
    return Get_Icon(type_Character == Type_Character::Witch ? s.m_Data_Turret_Witch_By_Levels : s.m_Data_Turret_By_Levels,
                    level);
}

const std::string& Game_Content::Get_Sprite_Energy_Tower_By_Level(int level) const
{
    return Get_Icon(m_Data_Sprite_In_Game.m_Data_Energy_Tower_By_Levels, level);
}

const std::string& Game_Content::Get_Sprite_Door_By_Level(int level) const
{
    return Get_Icon(m_Data_Sprite_In_Game.m_Data_Door_By_Levels, level);
}

const std::string& Game_Content::Get_Icon_Item_Support_In_Game(Type_Item_Support type_Item) const
{
    return Wrapped(m_Data_Sprite_In_Game.m_Data_Icon_Item_Support, Value(type_Item));
}

const std::string& Game_Content::Get_Icon_Character_Small(Type_Character type_Character) const
{
    return Wrapped(m_Data_Sprite_Home.m_All_Icon_Character_Small, Value(type_Character));
}

const std::string& Game_Content::Get_Icon_Skin_Small_Character(Type_Character type_Character, bool is_Skin_2) const
{
    const auto& h = m_Data_Sprite_Home;
    // Without skin 2 this reads the same list as Get_Icon_Character_Small, so both skin lists must
    // keep the same order of kinds.
    return Wrapped(is_Skin_2 ? h.m_All_Icon_Skin_2_Character_Small : h.m_All_Icon_Character_Small, Value(type_Character));
}

const std::string& Game_Content::Get_Icon_Skin_Small_Character_Reflect(Type_Character type_Character,
                                                                        bool is_Skin_2) const
{
    // Gives the picture of the skin not in use: passing true returns the first skin's picture.
    return Get_Icon_Skin_Small_Character(type_Character, !is_Skin_2);
}

const std::string& Game_Content::Get_Icon_Character(Type_Character type_Character) const
{
    return Wrapped(m_Data_Sprite_Home.m_All_Icon_Character, Value(type_Character));
}

const std::string& Game_Content::Get_Icon_Skin_Character(Type_Character type_Character, bool is_Skin_2) const
{
    const auto& h = m_Data_Sprite_Home;
    return Wrapped(is_Skin_2 ? h.m_All_Icon_Skin_2_Character : h.m_All_Icon_Character, Value(type_Character));
}

const std::string& Game_Content::Get_Icon_Boss_Small(Type_Player type_Boss) const
{
    // Index_Rules::Monster turns the kind into a list position first; using the raw kind, which
    // starts at 100, would wrap to an unrelated picture.
    return Wrapped(m_Data_Sprite_Home.m_All_Icon_Boss_Small,
                   static_cast<long long>(Index_Rules::Monster(static_cast<int>(type_Boss))));
}

const std::string& Game_Content::Get_Icon_Boss(Type_Player type_Boss) const
{
    return Wrapped(m_Data_Sprite_Home.m_All_Icon_Boss,
                   static_cast<long long>(Index_Rules::Monster(static_cast<int>(type_Boss))));
}

const std::string& Game_Content::Get_Icon_Skill_Tree(Type_Icon_Skill_Tree type_Icon) const
{
    // Six icon classes are the second skills of characters and show that character's small picture.
    switch (type_Icon) {
    case Type_Icon_Skill_Tree::Skill_2_Student: return Get_Icon_Character_Small(Type_Character::Student);
    case Type_Icon_Skill_Tree::Skill_2_Scientist: return Get_Icon_Character_Small(Type_Character::Scientist);
    case Type_Icon_Skill_Tree::Skill_2_Miner: return Get_Icon_Character_Small(Type_Character::Miner);
    case Type_Icon_Skill_Tree::Skill_2_Vampire_Hunter: return Get_Icon_Character_Small(Type_Character::Vampire_Hunter);
    case Type_Icon_Skill_Tree::Skill_2_Repairer: return Get_Icon_Character_Small(Type_Character::Repairer);
    case Type_Icon_Skill_Tree::Skill_2_Manager: return Get_Icon_Character_Small(Type_Character::Manager);
    // This list is indexed by the full enumeration value, so the six classes handled above still
    // count as positions in it.
    default: return Wrapped(m_Data_Sprite_Home.m_All_Icon_Skill_Tree, Value(type_Icon));
    }
}

const std::string& Game_Content::Get_Icon_Item_Support_Home(Type_Item_Support type_Item) const
{
    // Clamped, while the in-match icons of the same items wrap, so the two lookups can differ for
    // a value outside the lists.
    return Entry(m_Data_Sprite_Home.m_Icon_Item_Supports,
                 static_cast<std::size_t>(Index_Rules::Clamp(Value(type_Item), m_Data_Sprite_Home.m_Icon_Item_Supports.size())));
}

float Game_Content::Get_Ratio_H_W_Icon_Character(Type_Character type_Character, bool is_Skin_2) const
{
    const auto& r = m_Data_Ratio;
    // Chooses the skin list the same way as Get_Icon_Skin_Character, so ratio and picture match
    // only while their lists share order and length. An empty list gives 0.
    return Wrapped(is_Skin_2 ? r.m_Ratio_H_W_Icon_Character_V2 : r.m_Ratio_H_W_Icon_Character, Value(type_Character));
}

float Game_Content::Get_Ratio_H_W_Icon_Boss(Type_Player type_Boss) const
{
    return Wrapped(m_Data_Ratio.m_Ratio_H_W_Icon_Boss,
                   static_cast<long long>(Index_Rules::Monster(static_cast<int>(type_Boss))));
}

const std::string& Game_Content::Get_Skeleton_Asset_Character(Type_Character type_Character, bool is_Using_Skin_2) const
{
    const auto& a = m_Data_Skeleton_Asset;
    return Wrapped(is_Using_Skin_2 ? a.m_All_Asset_Anim_Character_V2 : a.m_All_Asset_Anim_Character,
                   Value(type_Character));
}

const std::string& Game_Content::Get_Skeleton_Asset_Boss(Type_Player type_Boss) const
{
    return Wrapped(m_Data_Skeleton_Asset.m_All_Asset_Anim_Boss,
                   static_cast<long long>(Index_Rules::Monster(static_cast<int>(type_Boss))));
}

const std::string& Game_Content::Get_Anim_Energy_Tower(int level) const
{
    return Clamped(m_Anim_Energy_Tower, level);
}

const std::string* Game_Content::Get_Pref_Tile(Type_Tile type_Tile) const
{
    // None is refused before the lookup, since Wrapped would turn it into a real tile. An empty
    // list also gives nullptr instead of a pointer to the default empty string.
    if (type_Tile == Type_Tile::None || m_Data_Prefap_In_Game.m_All_Pref_Tiles.empty()) return nullptr;
    return &Wrapped(m_Data_Prefap_In_Game.m_All_Pref_Tiles, Value(type_Tile));
}

const std::string* Game_Content::Get_Pref_Turret(Type_Turret type_Turret) const
{
    if (type_Turret == Type_Turret::None || m_Data_Prefap_In_Game.m_All_Pref_Turrets.empty()) return nullptr;
    return &Wrapped(m_Data_Prefap_In_Game.m_All_Pref_Turrets, Value(type_Turret));
}

const std::string* Game_Content::Get_Prefap_Boss(Type_Player type_Boss) const
{
    int kind = static_cast<int>(type_Boss);
    // Only the lower bound is tested here, whereas Get_Body_Boss asks Is_Monster; larger values go
    // on to the index rules.
    if (kind < 100 || m_Data_Prefap_In_Game.m_All_Prefap_Boss.empty()) return nullptr;
    return &Wrapped(m_Data_Prefap_In_Game.m_All_Prefap_Boss, static_cast<long long>(Index_Rules::Monster(kind)));
}

const std::string& Game_Content::Get_Pref_Character(Type_Character type_Character, bool is_Using_Skin_2) const
{
    const auto& p = m_Data_Prefap_In_Game;
    return Wrapped(is_Using_Skin_2 ? p.m_All_Prefap_Characters_V2 : p.m_All_Prefap_Characters, Value(type_Character));
}

Colour_RGBA Game_Content::Get_Color_By_Level(Type_Level type_Level) const
{
    return Entry(m_Color_By_Levels, static_cast<std::size_t>(Index_Rules::Clamp(Value(type_Level), m_Color_By_Levels.size())));
}

// ---- Level sets and maps ----

const Data_Info_Level_Manager& Game_Content::Get_Data_Info_Level_Manager(bool is_Challenge,
                                                                         bool is_Very_Hard_Variant) const
{
    // Challenge is tested first, so it wins when both flags are set.
    if (is_Challenge) return m_Data_Info_Level_Challenge_Manager;
    return is_Very_Hard_Variant ? m_Data_Info_Level_Very_Hard_Manager : m_Data_Info_Level_Normal_Manager;
}

const Data_Info_Level_Manager& Game_Content::Get_Level_Set(Level_Set_Kind kind) const
{
    switch (kind) {
    case Level_Set_Kind::Very_Hard: return m_Data_Info_Level_Very_Hard_Manager;
    case Level_Set_Kind::Challenge: return m_Data_Info_Level_Challenge_Manager;
    // Normal and any value without a case of its own end here, so a set is always returned.
    default: return m_Data_Info_Level_Normal_Manager;
    }
}

const Data_Map_Layout& Game_Content::Get_Pref_Map(Type_Map type_Map, bool is_Challenge) const
{
    // The flag picks the list before the map value is applied, so the same Type_Map value names a
    // different layout in challenge play.
    return Wrapped(is_Challenge ? m_All_Map_Challenges : m_All_Maps, Value(type_Map));
}

// ---- Home and result screens ----

const Model_Reward_Win_Lose& Data_Home_Screens::Get_Reward(Status_Win_Lose status) const
{
    // A damaged status pays as a loss, the smallest reward there is for a finished match.
    static const Model_Reward_Win_Lose k_Loss{1, 0, 100, false};
    const int index = static_cast<int>(status);
    // An out-of-range status takes the table's own loss row, and the built-in k_Loss is used only
    // when the table is too short to hold that row, as when it is empty.
    if (index < 0 || static_cast<std::size_t>(index) >= m_All_Reward_Win_Lose.size()) {
        const std::size_t loss = static_cast<std::size_t>(Status_Win_Lose::Player_Mode_Lose);
        return loss < m_All_Reward_Win_Lose.size() ? m_All_Reward_Win_Lose[loss] : k_Loss;
    }
    return m_All_Reward_Win_Lose[static_cast<std::size_t>(index)];
}

const Model_Name& Data_Home_Screens::Get_Name_Type_Level(Type_Level type_Level) const
{
    static const Model_Name k_None;
    const int index = static_cast<int>(type_Level);
    // No clamping here: an unknown level gets the default-built name rather than the name of
    // another level.
    if (index < 0 || static_cast<std::size_t>(index) >= m_Names_Type_Level.size()) return k_None;
    return m_Names_Type_Level[static_cast<std::size_t>(index)];
}
