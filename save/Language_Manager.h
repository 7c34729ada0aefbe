// Language_Manager: the interface language, chosen by position in the language list and kept in the save.
#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

// Screens choose their English or Vietnamese literals through DataSaved::Is_Vietnamese_Lang(); this
// component only switches the localisation facility and remembers the choice across runs.
class Language_Manager final : public Singleton<Language_Manager> {
public:
    // Positions of the two languages in the localisation source's list (scene values).
    int m_Index_English = 0;
    int m_Index_Vietnamese = 1;

    void UseEnglish();
    void UseVietNamese();
    void UseLanguage(int index);
    // Makes the remembered name current again (after something else switched the facility).
    void UseCurrentLanguage();
    void SaveCurrentLanguage();
    // "English" for a position outside the list.
    std::string GetLanguageByIndex(int index) const;
    const std::string& Get_Current_Language() const { return m_Current_Language; }
    const std::vector<std::string>& Get_Languages() const { return m_Languages; }

    void On_Enable() override;
    void On_Disable() override;

protected:
    void Awake_Singleton() override;

private:
    std::vector<std::string> m_Languages;
    std::string m_Current_Language;
};
