// Match_Pause: the one owner of the match's pause and speed — the reasons held, and the time scale and pace they give.
#pragma once

#include "core/Singleton.h"

#include <cstdint>

// Why the match is paused now. Several may be held at once: a turret pick waiting on a video, the
// door's save under the result, a pause menu over a panel's video.
enum class Pause_Reason : std::uint8_t {
    Panel,        // a build or upgrade panel waits on a rewarded video
    Turret_Pick,  // the free building pick is on screen
    Door_Save,    // the human's door fell and its save is being offered
    Fix_Door,     // the fix-door panel is on screen
    Pause_Menu,
    Result,       // the match is over; never released within the match
    Tutorial,     // a tutorial frame waits for the player to press what it points at
    Buy_Item,     // the support-item purchase waits on a rewarded video
};

// Game time stands still (time scale 0) while any reason is held, and runs again (1) only when the
// last one is released and the match is not over. Every pause of the match goes through here, so a
// holder that lets go can no longer restart a game that someone else — or the end of the match — is
// holding: each releases only its own reason.
//
// The chosen speed (1x, 2x, 4x) is the engine's play speed: how many frames a window runs per real
// frame. It never touches the time scale, so the frames, and the match, are the same at any speed.
// While paused the window runs at 1x, so the panels that run on real time open and count at their
// own pace; the last release brings back the chosen speed, not 1x.
//
// A reason is held once however many times it is asked for. The owner lives in the match scene; a
// request without one (a scene that has no match) sets the time scale alone, as a lone holder would.
class Match_Pause final : public Singleton<Match_Pause> {
public:
    static void Hold(Pause_Reason reason);
    static void Release(Pause_Reason reason);
    static bool Is_Held(Pause_Reason reason);
    // Whether any reason is held.
    static bool Is_Paused();

    // The match's speed, 1 to the engine's largest play speed (others are refused with a log line);
    // nothing without an owner. It applies at once unless the match is paused.
    static void Set_Speed(int speed);
    // The chosen speed, 1 without an owner.
    static int Get_Speed();

    // The match is being left for another scene (the pause menu's way home, the result's continue):
    // every reason goes and the game runs at time scale 1 and 1x, as the next scene expects. The match
    // stays over if it was; nothing in it runs again before the scene goes.
    static void Leave_Match();

protected:
    // The scene goes with its holders: a run that leaves the match paused or fast starts the next
    // scene running at 1x.
    void On_Destroy_Singleton() override;

private:
    // Time scale and play speed from the reasons held and the chosen speed.
    void Apply() const;
    static void Apply_Alone(bool is_Paused);

    std::uint32_t m_Reasons = 0;
    int m_Speed = 1;
};
