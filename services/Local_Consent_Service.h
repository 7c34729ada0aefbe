// Local_Consent_Service: the player's answer to the game's own consent dialog, kept on this computer.
#pragma once

#include <string>
#include <string_view>

#include "services/Consent_Service.h"

// A form is required only while no answer is stored: once answered, the dialog never returns by
// itself; the privacy panel changes the answer. The answer is stored in the platform preference
// "IABTCF_AddtlConsent" as the list of consented providers: "1~2878" (the game's own cards, under the
// id the consent test looks for) after an agreement, "1~" after a refusal. Answering also sets the
// play statistics switch, which the dialog asks about in the same words.
class Local_Consent_Service final : public Consent_Service {
public:
    static constexpr std::string_view k_Key_Consent = "IABTCF_AddtlConsent";
    static constexpr std::string_view k_No_Answer = "NO";

    static bool Has_Answer();
    static bool Is_Agreed();
    // Stores an answer (the privacy panel calls this too).
    static void Store_Answer(bool is_Agreed);

    std::string Read_Consent_Text() const override;
    void Reset() override {}
    void Request_Update(std::function<void(const Update_Answer&)> answer) override;
    void Show_Form(std::function<void(const std::string& error)> dismissed) override;
    bool Can_Request_Ads() const override { return true; }
};
