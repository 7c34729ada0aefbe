// Recycle_Bin: the scene-wide parent of short-lived debris (effects, dropped rewards), emptied at once.
#pragma once

#include "core/Singleton.h"

class Recycle_Bin final : public Singleton<Recycle_Bin> {
public:
    // Destroys every object placed under the bin; called when a match restarts.
    void On_Restart();
    // The bin's object, to parent new debris under; nullptr when there is no bin in the scene.
    static engine::Scene_Object* Get_Bin_Object();
};
