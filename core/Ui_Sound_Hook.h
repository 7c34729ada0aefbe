// Ui_Sound_Hook: how panels in core/ play the click and back sounds of the sound holder in save/.
#pragma once

#include <functional>

// The panel base sits below the sound holder in the layers, so the holder registers these two calls
// when it starts and clears them when it goes; until then panels are silent.
struct Ui_Sound_Hook {
    static inline std::function<void()> s_Play_Click;
    static inline std::function<void()> s_Play_Back;

    static void Play_Click() { if (s_Play_Click) s_Play_Click(); }
    static void Play_Back() { if (s_Play_Back) s_Play_Back(); }
};
