// Local_Consent_Service: reading and writing the answer, and the dialog through the screens.
#include "services/Local_Consent_Service.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "save/HandleAnalytics.h"
#include "save/UtilGame.h"
#include "services/Ads_Screens.h"

// The stored text is the whole state: a missing key means the player has not answered, and the
// content tells agreement from refusal. Request_Update asks for the form while the key is missing,
// and the form's answer is stored before the caller is told, so a caller that then reads the text
// gets the new answer.
bool Local_Consent_Service::Has_Answer() { return UtilGame::Get_Store().Has_Key(k_Key_Consent); }

bool Local_Consent_Service::Is_Agreed()
{
    return Is_Consent_Text(UtilGame::Get_Store().Get_String(k_Key_Consent, k_No_Answer));
}

void Local_Consent_Service::Store_Answer(bool is_Agreed)
{
    // "1~2878" splits into "1" and "2878", and the second entry matches; "1~" has no match but
    // still counts as an answer.
    const std::string text = is_Agreed ? "1~" + std::string(k_Provider_Id) : "1~";
    if (!UtilGame::Get_Store().Set_String(k_Key_Consent, text))
        engine::Log::Warning("Consent: the answer could not be stored; the dialog will ask again at the next start");
}

std::string Local_Consent_Service::Read_Consent_Text() const
{
    return UtilGame::Get_Store().Get_String(k_Key_Consent, k_No_Answer);
}

void Local_Consent_Service::Request_Update(std::function<void(const Update_Answer&)> answer)
{
    // The callback runs inside this call, before it returns.
    if (answer) answer({"", !Has_Answer()});
}

void Local_Consent_Service::Show_Form(std::function<void(const std::string& error)> dismissed)
{
    Ads_Screens* screens = Ads_Screens::Instance();
    if (!screens) {
        if (dismissed) dismissed("no screen to show the consent dialog on");
        return;
    }
    screens->Show_Consent([dismissed](bool is_Agreed) {
        Store_Answer(is_Agreed);
        HandleAnalytics::Set_Statistics_On(is_Agreed);
        if (dismissed) dismissed("");
    });
}
