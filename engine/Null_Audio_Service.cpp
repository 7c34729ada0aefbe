// The silent audio backend: every state hook keeps the base's do-nothing behaviour.
#include "engine/Null_Audio_Service.h"

namespace engine {

const char* Null_Audio_Service::Get_Backend_Name() const { return "null"; }
bool Null_Audio_Service::Has_Device() const { return false; }

} // namespace engine
