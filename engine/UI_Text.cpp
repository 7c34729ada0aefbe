// Interface text: settings, rich-text runs, line breaking, alignment and its screen commands.
#include "engine/UI_Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Sprite_Atlas.h"
#include "engine/Text_Shaper.h"
#include "engine/UI_Rect.h"

namespace engine {

namespace {

// Turns a string and its settings into placed chunks of text and pictures, then into draw
// commands. Setters that affect the chunks raise m_Version, which makes Get_Runs parse again and
// Ensure_Layout see a new key. From there Fit_Layout runs Build_Layout at the set font size and,
// for shrinking text that does not fit, at smaller ones. Build_Layout fills m_Chunks,
// m_Line_Widths and m_Line_Height, so a method that reads them must have the layout ensured first.
// Alignment stays out of this cached layout and is applied in Emit.
bool Is_Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes of the code point starting at `at` (a stray continuation byte counts alone).
std::size_t Code_Point_Length(std::string_view text, std::size_t at)
{
    // Starting one past `at` makes the length at least 1, so a loop stepping by it always
    // advances. The bytes C3 A9 give 2.
    std::size_t end = at + 1;
    while (end < text.size() && Is_Continuation(static_cast<unsigned char>(text[end]))) ++end;
    return end - at;
}

enum class Piece_Kind { Word, Space, Newline, Sprite };

// A stretch of one run that line filling places as a unit. m_Begin and m_End are byte offsets into
// that run's text, end excluded; a sprite has no text and carries 0, 0.
struct Piece {
    Piece_Kind m_Kind;
    int m_Run;
    std::size_t m_Begin;
    std::size_t m_End;
};

} // namespace

UI_Text::UI_Text() { m_Raycast_Target = false; }

void UI_Text::Changed()
{
    // Both caches hang on this number: the parsed runs compare it directly and the layout holds it
    // in its key. A new setting that alters runs or line breaks must come through here, or stale
    // chunks are drawn.
    ++m_Version;
    UI_Rect::Mark_Layout_Dirty();
}

void UI_Text::Set_Text(std::string_view text)
{
    if (text == m_Text) return;
    m_Text = text;
    Changed();
}

void UI_Text::Set_Font_Size(float size)
{
    // NaN fails every comparison, so the test for <= 0 alone would let it through.
    if (!std::isfinite(size) || size <= 0.0f) {
        Log::Warning("interface text '", Get_Object().Get_Name(), "': font size ", size, " refused; it stays ", m_Font_Size);
        return;
    }
    m_Font_Size = size;
    Changed();
}

void UI_Text::Set_Alignment(UI_Align alignment)
{
    // The version stays as it is because chunks are stored relative to their line's start; Emit
    // adds the alignment offset on each draw.
    m_Alignment = alignment;
    UI_Rect::Mark_Layout_Dirty();
}

void UI_Text::Set_Wrapping(bool wrapping)
{
    m_Wrapping = wrapping;
    Changed();
}

void UI_Text::Set_Rich_Text(bool rich)
{
    m_Rich_Text = rich;
    Changed();
}

void UI_Text::Set_Bold(bool bold)
{
    m_Bold = bold;
    Changed();
}

void UI_Text::Set_Line_Spacing(float spacing)
{
    if (!std::isfinite(spacing) || spacing <= 0.0f) return;
    m_Line_Spacing = spacing;
    Changed();
}

void UI_Text::Set_Sprites(std::vector<std::string> sprite_Names)
{
    m_Sprites = std::move(sprite_Names);
    Changed();
}

void UI_Text::Set_Color(Color color)
{
    if (color == m_Color) return;
    // Colour changes no sizes, so the rectangles need no new layout pass, but chunks hold copies
    // of it and must be rebuilt.
    m_Color = color;
    ++m_Version;   // the runs carry the colour
}

void UI_Text::Set_Fit_To_Content(bool width, bool height)
{
    m_Fit_Width = width;
    m_Fit_Height = height;
    UI_Rect::Mark_Layout_Dirty();
}

const std::vector<UI_Text_Run>& UI_Text::Get_Runs()
{
    // The version starts at 1 and the parsed version at 0, so the first call always fills the
    // runs. Empty text leaves the list empty.
    if (m_Parsed_Version != m_Version) {
        m_Parsed_Version = m_Version;
        m_Runs.clear();
        if (m_Rich_Text && UI_Rich_Text::May_Have_Tags(m_Text))
            m_Runs = UI_Rich_Text::Parse(m_Text, m_Color, m_Bold, static_cast<int>(m_Sprites.size()));
        else if (!m_Text.empty())
            m_Runs.push_back({m_Text, m_Color, m_Bold, -1});
    }
    return m_Runs;
}

void UI_Text::Set_Shrink_To_Fit(float min_Font_Size)
{
    if (!std::isfinite(min_Font_Size) || min_Font_Size < 0.0f) {
        Log::Warning("interface text '", Get_Object().Get_Name(), "': shrink-to-fit minimum ", min_Font_Size,
                     " refused; it stays ", m_Min_Font_Size);
        return;
    }
    m_Min_Font_Size = min_Font_Size;
    Changed();
}

Vec2 UI_Text::Get_Preferred_Size(float width, float canvas_Scale)
{
    // Height 0 means no height limit, but a shrinking text is still shrunk to the width, so the
    // size returned may be that of a smaller font. The call also replaces the cached layout that
    // Is_Overflowing and Get_Fitted_Font_Size report on.
    Ensure_Layout(width, 0.0f, canvas_Scale);
    float widest = 0.0f;
    for (float line : m_Line_Widths) widest = std::max(widest, line);
    return {widest, m_Line_Height * static_cast<float>(m_Line_Widths.size())};
}

int UI_Text::Get_Line_Count(float width, float canvas_Scale)
{
    Ensure_Layout(width, 0.0f, canvas_Scale);
    return static_cast<int>(m_Line_Widths.size());
}

bool UI_Text::Fit_Into(Vec2 size, float canvas_Scale)
{
    Ensure_Layout(size.x, size.y, canvas_Scale);
    // A text that does not shrink has one layout for every rectangle; whether it fits is worked out anew.
    if (!Is_Shrink_To_Fit()) m_Is_Overflowing = !m_Chunks.empty() && !Is_Within(size.x, size.y);
    return !m_Is_Overflowing;
}

void UI_Text::Ensure_Layout(float width, float height, float canvas_Scale)
{
    // Written as !(x > 0) so that NaN is caught too; the scale is a divisor throughout the layout.
    if (!(canvas_Scale > 0.0f) || !std::isfinite(canvas_Scale)) canvas_Scale = 1.0f;
    const bool shrinks = Is_Shrink_To_Fit();
    // Limits that cannot affect the result become 0, so that a resize does not change the key. A
    // text that neither wraps nor shrinks keeps one layout at every width.
    if (!std::isfinite(width) || !(width > 0.0f) || (!m_Wrapping && !shrinks)) width = 0.0f;
    if (!std::isfinite(height) || !(height > 0.0f) || !shrinks) height = 0.0f;
    // The shaper and atlas are part of the key because widths come from the one and the chunks'
    // frame pointers from the other. The default key's width of -1 matches no real request, so the
    // first call always builds.
    Layout_Key key{m_Version, width, height, canvas_Scale, &Get_Active_Text_Shaper(), Sprite_Atlas::Get_Active()};
    if (key == m_Layout_Key) return;
    m_Layout_Key = key;
    Fit_Layout(width, height, canvas_Scale);
}

bool UI_Text::Is_Within(float width, float height) const
{
    // Absorbs rounding from summed widths and from dividing by the scale, so a text exactly as
    // wide as its rectangle still fits.
    constexpr float k_Slack = 0.01f;
    if (width > 0.0f)
        for (float line : m_Line_Widths)
            if (line > width + k_Slack) return false;
    return !(height > 0.0f) || m_Line_Height * static_cast<float>(m_Line_Widths.size()) <= height + k_Slack;
}

// Sizes are tried in whole pixels at the drawn scale, which is what the font is opened at: a handful of
// layouts once per change of text or rectangle, none while it stays the same.
void UI_Text::Fit_Layout(float width, float height, float canvas_Scale)
{
    // Without wrapping no line is broken, yet Is_Within still checks the real width, and that is
    // what makes a single-line label shrink.
    const float wrap_Width = m_Wrapping ? width : 0.0f;
    const bool broke_Word = Build_Layout(wrap_Width, canvas_Scale, m_Font_Size);
    m_Fitted_Font_Size = m_Font_Size;
    m_Is_Overflowing = false;
    // A broken word counts as not fitting even when all lines lie within the width, because a
    // smaller size may keep the word whole.
    if (!Is_Shrink_To_Fit() || m_Chunks.empty() || (!broke_Word && Is_Within(width, height))) return;

    const float min_Size = std::min(m_Min_Font_Size, m_Font_Size);
    // The small offset keeps float noise from adding a pixel: a minimum of 10 at scale 1.5 gives
    // 15, not 16. For the upper bound it leaves out the full size, which has just failed: 24 at
    // scale 1.5 is 36 pixels, so the search stops at 35.
    const int min_Pixels = std::max(1, static_cast<int>(std::ceil(min_Size * canvas_Scale - 1e-3f)));
    const int max_Pixels = static_cast<int>(std::floor(m_Font_Size * canvas_Scale - 1e-3f));
    auto fits = [&](int pixels) {
        m_Fitted_Font_Size = static_cast<float>(pixels) / canvas_Scale;
        return !Build_Layout(wrap_Width, canvas_Scale, m_Fitted_Font_Size) && Is_Within(width, height);
    };
    // The range is empty when the minimum equals the font size, as with 24 and 24 at scale 1,
    // giving 24 to 23. Testing the smallest size first also means the search below starts from a
    // size known to fit.
    if (max_Pixels < min_Pixels || !fits(min_Pixels)) {
        m_Fitted_Font_Size = min_Size;
        Build_Layout(wrap_Width, canvas_Scale, min_Size);
        m_Is_Overflowing = true;
        return;
    }
    // Binary search: `low` has always been seen to fit, and sizes above `high` are ruled out on
    // the assumption that a size larger than a failing one fails too.
    int low = min_Pixels;
    int high = max_Pixels;
    int laid_Out = min_Pixels;
    while (low < high) {
        // Rounds up so the range always shrinks. With low 10 and high 11 it tries 11; rounding
        // down would try 10 again and never end.
        const int middle = (low + high + 1) / 2;
        laid_Out = middle;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    // Each trial overwrites the chunks, so if the last one was a size that failed, the layout must
    // be built again at the size chosen.
    if (laid_Out != low) fits(low);
    m_Fitted_Font_Size = static_cast<float>(low) / canvas_Scale;
}

// Greedy line filling over words, spaces, breaks and sprites. Sizes are measured in pixels at the size
// the text will be drawn and kept in canvas units.
bool UI_Text::Build_Layout(float width, float canvas_Scale, float font_Size)
{
    const std::vector<UI_Text_Run>& runs = Get_Runs();
    const Text_Shaper& shaper = Get_Active_Text_Shaper();
    const float pixel_Size = font_Size * canvas_Scale;
    bool broke_Word = false;
    m_Chunks.clear();
    m_Line_Widths.assign(1, 0.0f);
    m_Line_Height = shaper.Get_Line_Height(pixel_Size) / canvas_Scale * m_Line_Spacing;

    // Measured at pixel size, then divided back: a word 100 pixels wide at scale 2 takes 50 canvas
    // units.
    auto measure = [&](const UI_Text_Run& run, std::string_view text) {
        return shaper.Measure(text, pixel_Size, run.m_Bold ? Font_Weight::Bold : Font_Weight::Regular).x / canvas_Scale;
    };

    std::vector<Piece> pieces;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const UI_Text_Run& run = runs[r];
        int run_Index = static_cast<int>(r);
        if (run.m_Sprite >= 0) {
            pieces.push_back({Piece_Kind::Sprite, run_Index, 0, 0});
            continue;
        }
        const std::string& text = run.m_Text;
        std::size_t i = 0;
        // Scanning by bytes works for UTF-8, since no byte of a multi-byte character equals a
        // space or a line break.
        while (i < text.size()) {
            char c = text[i];
            std::size_t start = i;
            if (c == '\n') {
                pieces.push_back({Piece_Kind::Newline, run_Index, i, i + 1});
                ++i;
            } else if (c == ' ') {
                while (i < text.size() && text[i] == ' ') ++i;
                pieces.push_back({Piece_Kind::Space, run_Index, start, i});
            } else {
                while (i < text.size() && text[i] != ' ' && text[i] != '\n') ++i;
                pieces.push_back({Piece_Kind::Word, run_Index, start, i});
            }
        }
    }

    int line = 0;
    float x = 0.0f;
    bool line_Has_Content = false;
    float content_End = 0.0f;   // x after the line's last word or sprite, so trailing spaces do not count
    bool wrapped = false;       // the current line began at a wrap, not at a '\n'
    // Spaces at a line's end are neither drawn nor counted.
    auto trim_Line = [&] {
        // Only text reaching past content_End is trimmed. A chunk that starts there is all spaces
        // and goes; one that started earlier loses its tail. If "Hi" is 20 wide and the space 6,
        // the chunk "Hi " shrinks from 26 to 20.
        while (!m_Chunks.empty() && m_Chunks.back().m_Line == line && m_Chunks.back().m_Sprite < 0 &&
               m_Chunks.back().m_X + m_Chunks.back().m_Width > content_End + 1e-4f) {
            Chunk& last = m_Chunks.back();
            if (last.m_X >= content_End - 1e-4f) {
                m_Chunks.pop_back();
                continue;
            }
            while (!last.m_Text.empty() && last.m_Text.back() == ' ') last.m_Text.pop_back();
            last.m_Width = content_End - last.m_X;
            break;
        }
    };
    auto new_Line = [&](bool by_Wrap) {
        // Must come before the line number and content_End change, since trimming reads both.
        trim_Line();
        wrapped = by_Wrap;
        m_Line_Widths[static_cast<std::size_t>(line)] = content_End;
        ++line;
        m_Line_Widths.push_back(0.0f);
        x = 0.0f;
        content_End = 0.0f;
        line_Has_Content = false;
    };
    auto add_Text = [&](int run_Index, std::string_view text, float piece_Width, bool is_Content) {
        const UI_Text_Run& run = runs[static_cast<std::size_t>(run_Index)];
        Chunk* last = m_Chunks.empty() ? nullptr : &m_Chunks.back();
        // Touching pieces of one style join into one chunk, so "two words" becomes one draw
        // command instead of three.
        if (last && last->m_Line == line && last->m_Sprite < 0 && last->m_Color == run.m_Color && last->m_Bold == run.m_Bold &&
            std::fabs(last->m_X + last->m_Width - x) < 1e-4f) {
            last->m_Text += text;
            last->m_Width += piece_Width;
        } else {
            m_Chunks.push_back({std::string(text), -1, nullptr, run.m_Color, run.m_Bold, line, x, piece_Width, 0.0f});
        }
        x += piece_Width;
        if (is_Content) {
            content_End = x;
            line_Has_Content = true;
        }
    };

    for (const Piece& piece : pieces) {
        const UI_Text_Run& run = runs[static_cast<std::size_t>(piece.m_Run)];
        std::string_view text = std::string_view(run.m_Text).substr(piece.m_Begin, piece.m_End - piece.m_Begin);
        switch (piece.m_Kind) {
        case Piece_Kind::Newline:
            new_Line(false);
            break;
        case Piece_Kind::Space:
            // Spaces where a wrapped line starts are swallowed by the break.
            if (wrapped && !line_Has_Content) break;
            // Spaces move x but are not content: after a '\n' they indent the line, and at its end
            // trim_Line removes them. They never cause a wrap themselves.
            add_Text(piece.m_Run, text, measure(run, text), false);
            break;
        case Piece_Kind::Sprite: {
            // The index is valid only for the list the runs were parsed against, which is why
            // Set_Sprites must raise the version.
            const std::string& name = m_Sprites[static_cast<std::size_t>(run.m_Sprite)];
            const Sprite_Frame* frame = Sprite_Atlas::Find_Active(name);
            float height = font_Size;
            // A picture is as tall as the font size and keeps its proportions: a 32 by 16 frame at
            // size 24 is 48 wide. Without a usable frame it takes a square, so the text around it
            // keeps its place.
            float aspect = (frame && frame->m_Height > 0) ? static_cast<float>(frame->m_Width) / static_cast<float>(frame->m_Height) : 1.0f;
            float sprite_Width = height * aspect;
            if (width > 0.0f && line_Has_Content && x + sprite_Width > width) new_Line(true);
            m_Chunks.push_back({std::string(), run.m_Sprite, frame, run.m_Color, run.m_Bold, line, x, sprite_Width, height});
            x += sprite_Width;
            content_End = x;
            line_Has_Content = true;
            break;
        }
        case Piece_Kind::Word: {
            float word_Width = measure(run, text);
            // Wraps only after content, so an item too wide for any line does not leave an empty
            // line before it.
            if (width > 0.0f && line_Has_Content && x + word_Width > width) new_Line(true);
            if (width > 0.0f && x + word_Width > width) {
                // Too long for a whole line: break between code points.
                broke_Word = true;
                std::size_t start = 0;
                while (start < text.size()) {
                    // The first code point is taken without a width check, so each line gets at
                    // least one and the loop ends even in a very narrow rectangle. With width 50
                    // and letters 20 wide, "abcde" becomes "ab", "cd", "e".
                    std::size_t end = start + Code_Point_Length(text, start);
                    float fitted = measure(run, text.substr(start, end - start));
                    while (end < text.size()) {
                        std::size_t next = end + Code_Point_Length(text, end);
                        float w = measure(run, text.substr(start, next - start));
                        if (x + w > width) break;
                        end = next;
                        fitted = w;
                    }
                    add_Text(piece.m_Run, text.substr(start, end - start), fitted, true);
                    start = end;
                    // No new line follows the last part, so the next piece continues right after
                    // it.
                    if (start < text.size()) new_Line(true);
                }
            } else {
                add_Text(piece.m_Run, text, word_Width, true);
            }
            break;
        }
        }
    }
    trim_Line();
    m_Line_Widths[static_cast<std::size_t>(line)] = content_End;
    // Empty text, or spaces alone, has no lines and so no height. A lone '\n' has moved `line` to
    // 1 and keeps two empty lines.
    if (m_Chunks.empty() && line == 0) m_Line_Widths.clear();   // nothing to show has no lines
    return broke_Word;
}

void UI_Text::Emit(Draw_List& list, const UI_Draw_Context& context)
{
    const Rect& area = context.m_Local_Rect;
    // Must run before anything below reads the layout; the result is not needed here, since
    // overflowing text is drawn too.
    Fit_Into({area.width, area.height}, context.m_Scale);
    if (m_Chunks.empty()) return;
    Vec2 align = Align_Fraction(m_Alignment);
    float block_Height = m_Line_Height * static_cast<float>(m_Line_Widths.size());
    // Here y points up and align.y is 1 at the top. A block 40 high centred in an area of 100
    // starts 30 below the top edge; one 140 high starts 20 above it and spills evenly both ways.
    float top = area.Top() - (area.height - block_Height) * (1.0f - align.y);
    float font_Pixels = Get_Fitted_Font_Size() * context.Get_Pixel_Scale();
    for (const Chunk& chunk : m_Chunks) {
        Color color = Tinted(chunk.m_Color, context);
        if (color.a <= 0.0f) continue;
        float line_Width = m_Line_Widths[static_cast<std::size_t>(chunk.m_Line)];
        float left = area.x + (area.width - line_Width) * align.x + chunk.m_X;
        float line_Top = top - m_Line_Height * static_cast<float>(chunk.m_Line);
        Draw_Command command;
        command.m_Color = color;
        if (chunk.m_Sprite >= 0) {
            // A picture missing from the atlas draws nothing, but its width was counted in the
            // layout, so a gap remains.
            if (!chunk.m_Frame) continue;
            // Inline pictures keep their own colours; only alpha and tint apply.
            command.m_Color = Tinted(Color{1.0f, 1.0f, 1.0f, chunk.m_Color.a}, context);
            command.m_Kind = Draw_Kind::Sprite;
            command.m_Sprite = chunk.m_Frame;
            // Centres the picture in the line: with a line height of 30 and a picture of 24, its
            // bottom is 27 below the line's top, leaving 3 on either side.
            float bottom = line_Top - (m_Line_Height + chunk.m_Height) * 0.5f;
            context.Place({left, bottom, chunk.m_Width, chunk.m_Height}, command);
        } else {
            command.m_Kind = Draw_Kind::Text;
            command.m_Text = chunk.m_Text;
            command.m_Font_Size = font_Pixels;
            command.m_Font_Weight = chunk.m_Bold ? Font_Weight::Bold : Font_Weight::Regular;
            context.Place({left, line_Top - m_Line_Height, chunk.m_Width, m_Line_Height}, command);
        }
        list.Add(std::move(command));
    }
}

} // namespace engine
