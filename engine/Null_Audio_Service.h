// The silent audio backend for headless runs and tests: play state without sound.
#pragma once

#include "engine/Audio_Service.h"

namespace engine {

class Null_Audio_Service final : public Audio_Service {
public:
    const char* Get_Backend_Name() const override;
    bool Has_Device() const override;
};

} // namespace engine
