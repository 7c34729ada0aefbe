// Match_Pause: the one owner of the match's pause — the reasons held, and the time scale they give.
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
};

// Game time stands still (time scale 0) while any reason is held, and runs again (1) only when the
// last one is released and the match is not over. Every pause of the match goes through here, so a
// holder that lets go can no longer restart a game that someone else — or the end of the match — is
// holding: each releases only its own reason.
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

protected:
    // The scene goes with its holders: a run that leaves the match paused starts the next scene running.
    void On_Destroy_Singleton() override;

private:
    static void Apply(bool is_Paused);

    std::uint32_t m_Reasons = 0;
};
