// Localization: the current interface language, chosen by name and switched while the game runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Lifetime.h"

namespace engine {

// Texts themselves are English/Vietnamese pairs in content and code; this facility only knows which
// language is current and tells listeners when it changes. All text is UTF-8.
class Localization {
public:
    static const std::vector<std::string>& Get_Language_Names();
    // "English" for a position outside the list, as a dropdown with a stale index expects.
    static const std::string& Get_Language_By_Index(int index);
    static const std::string& Get_Current_Language();
    // Unknown names are refused (false) and leave the current language as it was.
    static bool Set_Current_Language(std::string_view name);
    static bool Is_Known_Language(std::string_view name);

    // Called after every change, while the owner lives.
    static void Add_Listener(const Life_Owner& owner, std::function<void()> call);
    static void Reset();   // back to English, no listeners (between tests)
};

} // namespace engine
