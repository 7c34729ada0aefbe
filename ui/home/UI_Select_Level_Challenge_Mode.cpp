// UI_Select_Level_Challenge_Mode: the challenge cards (difficulty, featured monster, survivors) and the challenge pick.
#include "ui/home/UI_Select_Level_Challenge_Mode.h"

#include "data/Game_Content.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "save/Save_Batch.h"
#include "ui/home/Home_Level_Card.h"
#include "ui/home/Virtual_Scroller.h"
#include "ui/match/Screen_Kit.h"


namespace {

// One challenge card (Item_Level_Mode_Challenge) on its row (Layout_Mode_Challenge).
class Layout_Mode_Challenge final : public engine::Component {
public:
    Home_Level_Card m_Card;
    engine::Handle<engine::UI_Text> m_Txt_Difficulty;
    engine::Handle<engine::UI_Text> m_Txt_Survivors;
    engine::Handle<engine::UI_Image> m_Icon_Boss;
    // The level number counted from 1, set by Bind_Row; 0 until then.
    int m_Level = 0;
};

// Turns a card's number into the set's index, so level 1 reads record 0. The level must lie
// between 1 and the size of the challenge set. The result refers into the content and is not a
// copy.
const Data_Info_Level& Level_Record(const Game_Content& content, int level)
{
    return content.Get_Level_Set(Level_Set_Kind::Challenge).Get_Data_Info_Level(level - 1);
}

} // namespace

UI_Select_Level_Challenge_Mode& UI_Select_Level_Challenge_Mode::Create(engine::Scene_Object& canvas_Root, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Select_Level_Challenge_Mode");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    UI_Select_Level_Challenge_Mode& list = rect.Get_Object().Add_Component<UI_Select_Level_Challenge_Mode>();
    // One card to a row; Bind_Row depends on this when it takes the row index plus one as the
    // level.
    list.Build_Frame(content, 1, 156.0f, 760.0f);
    return list;
}

int UI_Select_Level_Challenge_Mode::Get_Max_Unlocked() const { return DataSaved::Get_Max_Level_Unlocked_Index_Mode_Challenge(); }

bool UI_Select_Level_Challenge_Mode::Read_Is_Complete(int level_Index) const
{
    return DataSaved::Get_Level_Complete_Mode_Challenge(level_Index);
}

int UI_Select_Level_Challenge_Mode::Read_Total_Level() const
{
    // Falls back to the size of the challenge set, the same one Level_Record reads, when there is
    // no RootManager instance.
    if (const RootManager* root = RootManager::Instance()) return root->Get_Total_Level_Challenge();
    return static_cast<int>(Get_Content().Get_Level_Set(Level_Set_Kind::Challenge).m_All_Level.size());
}

std::string UI_Select_Level_Challenge_Mode::Title_Text() const { return Screen_Kit::Pick("Challenge", "Thử thách"); }

// Writes the mode and the challenge level in one batch with a single commit, so that neither is
// stored without the other. The challenge keeps its own current level, apart from the one the
// story list stores.
void UI_Select_Level_Challenge_Mode::Store_Level(int level_Index)
{
    Save_Batch batch;
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    DataSaved::Set_Current_Loading_Level_Mode_Challenge(level_Index);
    batch.Commit();
}

// The sum is one saved number shared by all the cards. Get_Txt_Survivors reads it when a card is
// bound, so a card bound before this call keeps the smaller number until it is bound again.
void UI_Select_Level_Challenge_Mode::On_Enable()
{
    // The crowd on the challenge cards grows a little every time the list is looked at.
    DataSaved::Inscrease_Sum_Player_Mode_Challenge(engine::Engine::Get().Get_Random().Range(2, 5));
}

// Takes the common card state from the base list and changes only the highlight and the hand, so
// the lock and completion rules stay in one place.
LevelCellData UI_Select_Level_Challenge_Mode::Make_Cell_Data(int level) const
{
    LevelCellData cell = UI_Level_List::Make_Cell_Data(level);
    // The highest unlocked level is an index from 0 and the card's number counts from 1, hence the
    // added one: with index 3 unlocked, the card of level 4 is highlighted.
    cell.m_Is_Highlight = level == cell.m_Max_Unlocked + 1;
    // The challenge cards do not show the tutorial hand, whatever the base list decided.
    cell.m_Is_Hand = false;
    return cell;
}

// Adds the level's own starting number to the shared saved sum, so all the cards grow by the same
// step: a record of 120 and a sum of 7 read as 127 players.
std::string UI_Select_Level_Challenge_Mode::Get_Txt_Survivors(int level) const
{
    // The colour tags take six hex digits; white is written out in full.
    const int players = Level_Record(Get_Content(), level).m_Fake_Number + DataSaved::Get_Sum_Player_Mode_Challenge();
    return "<color=#0FEB8D>" + std::to_string(players) + "</color> <color=#FFFFFF>" +
           Screen_Kit::Pick("players survived", "người chơi sống sót") + "</color>";
}

// Goes from the level's record to its difficulty and then to the name of that difficulty in the
// current language. Bind_Row takes the text colour from the same field, so the word and the colour
// agree.
std::string UI_Select_Level_Challenge_Mode::Get_Txt_Difficulty(int level) const
{
    const Type_Level type_Level = Level_Record(Get_Content(), level).m_Level_Boss;
    return Screen_Kit::Pick(Get_Content().m_Data_Home_Screens.Get_Name_Type_Level(type_Level));
}

// Builds one card with empty texts and no picture, to be filled by Bind_Row each time the row is
// given a level.
engine::Scene_Object& UI_Select_Level_Challenge_Mode::Make_Row(engine::Scene_Object& content)
{
    engine::UI_Rect& row = engine::UI_Rect::Create(content, "Layout_Mode_Challenge");
    Layout_Mode_Challenge& view = row.Get_Object().Add_Component<Layout_Mode_Challenge>();
    view.m_Card = Home_Level_Card::Build(row.Get_Object(), "Item_Level_Mode_Challenge", 0, 1, 56.0f, {0.0f, 0.5f});
    // The texts and the picture are made children of the card's face and not of the row, so they
    // are placed relative to the card.
    engine::Scene_Object& face = view.m_Card.m_Card->Get_Object();
    // The two lines hang from the left edge at 0.66 and 0.32 of the card's height, one above the
    // middle and one below it. Both start 150 in, which leaves the left end of the card free.
    engine::UI_Rect& difficulty = Screen_Kit::Element(face, "Difficulty", {0.0f, 0.66f}, {150.0f, 0.0f}, {330.0f, 40.0f});
    view.m_Txt_Difficulty = &Screen_Kit::Text(difficulty, "", 30.0f, engine::UI_Align::Middle_Left);
    view.m_Txt_Difficulty->Set_Bold(true);
    engine::UI_Rect& survivors = Screen_Kit::Element(face, "Survivors", {0.0f, 0.32f}, {150.0f, 0.0f}, {340.0f, 34.0f});
    view.m_Txt_Survivors = &Screen_Kit::Text(survivors, "", 22.0f, engine::UI_Align::Middle_Left);
    engine::UI_Rect& icon = Screen_Kit::Element(face, "Icon_Boss", {1.0f, 0.5f}, {-72.0f, 0.0f}, {96.0f, 96.0f});
    view.m_Icon_Boss = &Screen_Kit::Image(icon, "");
    // The picture lies over the card, so it must let taps through to the card's button.
    view.m_Icon_Boss->Set_Raycast_Target(false);
    // Keeps a picture that is not square from being stretched to the 96 by 96 frame.
    view.m_Icon_Boss->Set_Preserve_Aspect(true);
    engine::Handle<Layout_Mode_Challenge> self(&view);
    // Reads the level from the row at the moment of the tap, since a reused row changes its level
    // after this handler is attached. The handle gives null if the row has been destroyed, and
    // Pick_Level wants an index from 0.
    view.m_Card.m_Button->Add_On_Click(*this, [this, self] {
        if (const Layout_Mode_Challenge* card = self.Get()) Pick_Level(card->m_Level - 1);
    });
    return row.Get_Object();
}

void UI_Select_Level_Challenge_Mode::Bind_Row(engine::Scene_Object& row, int row_Index)
{
    Layout_Mode_Challenge* view = row.Get_Component<Layout_Mode_Challenge>();
    if (!view) return;
    // Row 0 is level 1. The record is fetched below without a range check, so the row index must
    // stay under the size of the challenge set.
    const int level = row_Index + 1;
    view->m_Level = level;
    const LevelCellData data = Make_Cell_Data(level);
    Home_Level_Card::Show_State(view->m_Card, data, "home/cell_challenge", "home/cell_challenge_locked");
    const Data_Info_Level& record = Level_Record(Get_Content(), level);
    if (engine::UI_Text* difficulty = view->m_Txt_Difficulty.Get()) {
        difficulty->Set_Text(Get_Txt_Difficulty(level));
        // The content stores the colour as bytes, while the text takes an engine colour, so the
        // four channels are converted on the way.
        const Colour_RGBA colour = Get_Content().Get_Color_By_Level(record.m_Level_Boss);
        difficulty->Set_Color(engine::Color::From_Bytes(colour.r, colour.g, colour.b, colour.a));
    }
    // A locked card shows the word for locked in place of the survivors; the difficulty and the
    // picture are set for locked cards as well.
    if (engine::UI_Text* survivors = view->m_Txt_Survivors.Get())
        survivors->Set_Text(data.m_Is_Locked ? Screen_Kit::Pick("Locked", "Đã khóa") : Get_Txt_Survivors(level));
    if (engine::UI_Image* icon = view->m_Icon_Boss.Get()) icon->Set_Sprite(Get_Content().Get_Icon_Boss_Small(record.m_Showdow_Boss));
}

// Finds the button only while its card is in a row now shown; otherwise, or with no scroller, the
// result is nullptr.
engine::UI_Button* UI_Select_Level_Challenge_Mode::Get_Cell_Button(int level) const
{
    const Virtual_Scroller* scroller = Get_Scroller();
    for (int i = 0; scroller && i < scroller->Get_Pool_Size(); ++i) {
        const engine::Scene_Object* row = scroller->Get_Row_Object(i);
        // Rows the scroller is not showing have a negative index and may still carry an old level,
        // so they are left out before the levels are compared.
        const Layout_Mode_Challenge* card = row && scroller->Get_Row_Shown(i) >= 0 ? row->Get_Component<Layout_Mode_Challenge>() : nullptr;
        if (card && card->m_Level == level) return card->m_Card.m_Button.Get();
    }
    return nullptr;
}
