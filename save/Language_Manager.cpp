// Switching and remembering the interface language.
#include "save/Language_Manager.h"

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"
#include "save/DataSaved.h"

// Keeps the localization's active language, the member copy and the saved value in step. Enabling
// applies the saved name and a switch applies one picked by index; both then read the active
// language back into the member. Saving writes that member, so it must be refreshed first.
void Language_Manager::Awake_Singleton() { Get_Object().Get_Scene().Get_Manager().Keep_Across_Scenes(Get_Object()); }

void Language_Manager::On_Enable()
{
    m_Languages = engine::Localization::Get_Language_Names();
    const std::string saved = DataSaved::Get_Current_Language();
    // An unknown saved name leaves the localization untouched; its current language is adopted
    // below, and the next save of a non-empty name replaces the unknown one.
    if (!engine::Localization::Is_Known_Language(saved)) {
        engine::Log::Warning_Once("Language_Manager.unknown", "Language_Manager: the saved language \"", saved,
                                  "\" is not one the game has; using ", engine::Localization::Get_Current_Language());
    } else {
        engine::Localization::Set_Current_Language(saved);
    }
    m_Current_Language = engine::Localization::Get_Current_Language();
}

void Language_Manager::On_Disable() { SaveCurrentLanguage(); }

void Language_Manager::UseEnglish() { UseLanguage(m_Index_English); }

void Language_Manager::UseVietNamese() { UseLanguage(m_Index_Vietnamese); }

void Language_Manager::UseLanguage(int index)
{
    engine::Localization::Set_Current_Language(GetLanguageByIndex(index));
    m_Current_Language = engine::Localization::Get_Current_Language();
    SaveCurrentLanguage();
}

void Language_Manager::UseCurrentLanguage()
{
    if (!m_Current_Language.empty()) engine::Localization::Set_Current_Language(m_Current_Language);
}

void Language_Manager::SaveCurrentLanguage()
{
    // An empty member means no language was adopted, so the stored choice is kept.
    if (!m_Current_Language.empty()) DataSaved::Set_Current_Language(m_Current_Language);
}

std::string Language_Manager::GetLanguageByIndex(int index) const
{
    // With two names, index -1 or 2 gives "English", as does every index while the list is empty.
    if (index < 0 || static_cast<std::size_t>(index) >= m_Languages.size()) return "English";
    return m_Languages[static_cast<std::size_t>(index)];
}
