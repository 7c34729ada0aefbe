// Panel_Frame: building the shared frame and laying its cards out for the canvas size.
#include "ui/match/Panel_Frame.h"

#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Scroll_List.h"
#include "engine/UI_Text.h"
#include "ui/match/Item_Card.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds the frame that panels share and fits its cards to the canvas. Create makes the backdrop,
// header and scrolling grid once; the panel then adds its cards, and Arrange sizes the body and
// places the cards. Arrange has to run again whenever the canvas size or the number of cards in
// use changes, since nothing here watches for either. Cards beyond that number are hidden and kept
// for reuse. The frame refers to its objects through handles, and Arrange skips those that are
// gone.
constexpr float k_Margin = 12.0f;      // between the screen's edge and the body
constexpr float k_Padding = 20.0f;     // between the body's edge and the grid
constexpr float k_Gap = 14.0f;         // between cards
constexpr float k_Button_Height = 48.0f;
constexpr float k_Left_Width = 150.0f;

} // namespace

Panel_Frame Panel_Frame::Create(engine::Scene_Object& root, const Options& options)
{
    Panel_Frame frame;
    frame.m_Options = options;
    // The backdrop dims the match and keeps taps meant for the panel off the map under it.
    engine::UI_Rect& backdrop = Screen_Kit::Stretch(root, "Backdrop");
    Screen_Kit::Plain(backdrop, Screen_Kit::k_Backdrop);
    frame.m_Btn_Backdrop = &backdrop.Get_Object().Add_Component<engine::UI_Button>();

    engine::UI_Rect& body = Screen_Kit::Element(root, "Panel", {0.5f, 0.5f}, {}, {options.m_Max_Width, 520.0f});
    Screen_Kit::Image(body, "ui/panel", true);
    frame.m_Body = &body.Get_Object();
    engine::Scene_Object& panel = body.Get_Object();

    engine::UI_Rect& title = Screen_Kit::Area(panel, "Title", {0.0f, 1.0f}, {1.0f, 1.0f});
    title.Set_Pivot({0.5f, 1.0f});
    title.Set_Anchored_Position({0.0f, -14.0f});
    // The title stretches with the panel, less 2 * (150 + 24) = 348, so 174 stays free on either
    // side. The left button ends at 12 + 150 = 162, which leaves 12 between them, and the equal
    // margins keep the title centred.
    title.Set_Size_Delta({-2.0f * (k_Left_Width + 2.0f * k_Margin), 44.0f});
    engine::UI_Text& title_Text = Screen_Kit::Text(title, "", 32.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    title_Text.Set_Bold(true);
    title_Text.Set_Wrapping(false);
    frame.m_Txt_Title = &title_Text;
    engine::UI_Rect& line = Screen_Kit::Area(panel, "Line", {0.0f, 1.0f}, {1.0f, 1.0f});
    line.Set_Pivot({0.5f, 1.0f});
    line.Set_Anchored_Position({0.0f, -58.0f});
    line.Set_Size_Delta({-2.0f * (k_Padding + 12.0f), 42.0f});
    // A long description takes a second line before it shrinks.
    frame.m_Txt_Line = &Screen_Kit::Text(line, "", 19.0f, engine::UI_Align::Middle_Center);
    frame.m_Txt_Line->Set_Line_Spacing(0.95f);

    if (options.m_Has_Close) frame.m_Btn_Close = &Screen_Kit::Close_Button(panel);
    if (!options.m_Left_Label.empty()) {
        engine::UI_Button& left = Screen_Kit::Button(panel, "Btn_Left", {0.0f, 1.0f}, {k_Margin, -k_Margin},
                                                     {k_Left_Width, k_Button_Height}, options.m_Left_Sprite, " ", 22.0f);
        frame.m_Btn_Left = &left;
        frame.m_Txt_Left = left.Get_Object().Get_Component_In_Children<engine::UI_Text>();
        // The button is created with a blank label, and the real words are set here on the text
        // found among its children.
        if (engine::UI_Text* label = frame.m_Txt_Left.Get()) {
            label->Set_Text(options.m_Left_Label);
            label->Set_Wrapping(false);
            label->Get_Object().Get_Component<engine::UI_Rect>()->Set_Size_Delta({-30.0f, -10.0f});
        }
    }

    // The grid scrolls inside a clipping viewport under the header.
    engine::UI_Rect& viewport = Screen_Kit::Area(panel, "Viewport", {0.0f, 0.0f}, {1.0f, 1.0f});
    // The side insets of k_Padding must match `inner` in Arrange, which computes the card widths
    // from the body's width less twice that padding.
    viewport.Set_Offset_Min({k_Padding, k_Padding});
    viewport.Set_Offset_Max({-k_Padding, -options.m_Header_Height});
    Screen_Kit::Plain(viewport, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    engine::UI_Scroll_List& list = viewport.Get_Object().Add_Component<engine::UI_Scroll_List>();
    list.Set_Axes(false, true);
    list.Set_Movement(engine::UI_Scroll_Movement::Clamped);
    engine::UI_Rect& content = engine::UI_Rect::Create(viewport.Get_Object(), "Content");
    content.Set_Anchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // Pinned at the top edge, so when Arrange changes the height the grid grows downwards and its
    // first row stays put.
    content.Set_Pivot({0.5f, 1.0f});
    content.Set_Anchored_Position({});
    // One card high for now; Arrange sets the real height.
    content.Set_Size_Delta({0.0f, options.m_Card_Height});
    list.Set_Content(&content);
    frame.m_Viewport = &viewport.Get_Object();
    frame.m_Content = &content;
    return frame;
}

// The order of calls is the order in the grid, because Arrange places cards by their index in
// m_Cards. Needs a frame from Create whose content still exists; the new card gets its size and
// place at the next Arrange.
Item_Card& Panel_Frame::Add_Card(std::string name)
{
    Item_Card& card = Item_Card::Create(m_Content->Get_Object(), std::move(name));
    m_Cards.push_back(&card);
    return card;
}

// Shows the first `count` cards and hides the rest. Widths are settled first, then columns, rows
// and height, as each depends on the one before.
void Panel_Frame::Arrange(engine::Vec2 canvas_Size, int count)
{
    const Options& o = m_Options;
    // A canvas 800 wide with a maximum of 1000 gives 800 - 24 = 776, and so an inner width of 736.
    // The lower bound of 240 wins even on a narrower canvas.
    const float width = std::max(240.0f, std::min(o.m_Max_Width, canvas_Size.x - 2.0f * k_Margin));
    const float inner = width - 2.0f * k_Padding;
    // An empty panel is measured as if it had one card, which keeps the column and row counts at 1
    // or more.
    const int shown = std::max(1, count);
    // n cards need n widths but only n - 1 gaps, so one gap is added to the inner width before
    // dividing. With 736 and a minimum card width of 200, 750 / 214 rounds down to 3.
    const int fitting = static_cast<int>(std::floor((inner + k_Gap) / (o.m_Min_Card_Width + k_Gap)));
    // m_Max_Columns must be at least 1, as std::clamp needs an upper bound no lower than its lower
    // one. Limiting by `shown` lets a few cards grow wider instead of leaving empty columns.
    const int columns = std::clamp(fitting, 1, std::min(o.m_Max_Columns, shown));
    // Three columns in 736 give (736 - 28) / 3 = 236 each, unless the maximum card width is
    // smaller.
    const float card_Width = std::min(o.m_Max_Card_Width, (inner - k_Gap * static_cast<float>(columns - 1)) / static_cast<float>(columns));
    // Division rounded up: 5 cards in 3 columns make (5 + 2) / 3 = 2 rows.
    const int rows = (shown + columns - 1) / columns;
    const float grid_Height = static_cast<float>(rows) * o.m_Card_Height + static_cast<float>(rows - 1) * k_Gap;
    const float wanted = o.m_Header_Height + grid_Height + k_Padding;
    // At least one whole row of cards, even on a very short screen.
    const float floor_Height = o.m_Header_Height + o.m_Card_Height * 0.6f + k_Padding;
    // The body takes the height it wants up to the canvas less its margins, and a taller grid
    // scrolls. The lower bound is applied last, so it wins over the canvas limit.
    const float height = std::max(floor_Height, std::min(wanted, canvas_Size.y - 2.0f * k_Margin));
    m_Body_Width = width;
    if (engine::Scene_Object* body = m_Body.Get()) body->Get_Component<engine::UI_Rect>()->Set_Size_Delta({width, height});
    if (engine::UI_Rect* content = m_Content.Get()) {
        content->Set_Size_Delta({0.0f, grid_Height});
        // Each Arrange returns the grid to its top; the list's movement is stopped below so that a
        // scroll still running does not carry it away again.
        content->Set_Anchored_Position({});
    }
    if (engine::Scene_Object* viewport = m_Viewport.Get())
        if (engine::UI_Scroll_List* list = viewport->Get_Component<engine::UI_Scroll_List>()) list->Stop_Movement();
    for (std::size_t i = 0; i < m_Cards.size(); ++i) {
        Item_Card* card = m_Cards[i].Get();
        // A card that is gone keeps its index, so its place stays empty and the others do not move
        // up.
        if (!card) continue;
        const int index = static_cast<int>(i);
        const bool is_Used = index < count;
        if (card->Get_Object().Is_Active_Self() != is_Used) card->Get_Object().Set_Active(is_Used);
        if (!is_Used) continue;
        const int row = index / columns;
        const int column = index % columns;
        // A last row that is not full is centred under the others.
        const int in_Row = std::min(columns, count - row * columns);
        const float row_Width = static_cast<float>(in_Row) * card_Width + static_cast<float>(in_Row - 1) * k_Gap;
        // With 5 cards of 236 in 3 columns, the last row holds 2 and is 486 wide, so it starts at
        // (736 - 486) / 2 = 125 and its second card at 125 + 250 = 375. The same sum centres full
        // rows when the maximum card width leaves space over.
        const float x = (inner - row_Width) * 0.5f + static_cast<float>(column) * (card_Width + k_Gap);
        const float y = -static_cast<float>(row) * (o.m_Card_Height + k_Gap);
        engine::UI_Rect* rect = card->Get_Object().Get_Component<engine::UI_Rect>();
        rect->Set_Size_Delta({card_Width, o.m_Card_Height});
        rect->Set_Anchored_Position({x, y});
    }
}
