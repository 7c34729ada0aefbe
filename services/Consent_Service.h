// Consent_Service: where the player's privacy answer is kept and how the manager asks for it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The manager's view of a consent service: the stored consent text, an update that says whether a
// form must be shown, and the form itself. Each callback runs at most once; a service that never
// answers is timed out by the manager.
class Consent_Service {
public:
    // What an update request answers: an error (empty for none), and whether a form must be shown.
    struct Update_Answer {
        std::string m_Error;
        bool m_Is_Form_Required = false;
    };

    // The id under which the consent text lists the game's own cards.
    static constexpr std::string_view k_Provider_Id = "2878";

    virtual ~Consent_Service() = default;

    // The consent test of a stored text: it must list k_Provider_Id among the providers consented to.
    // A refusal, an error, "NO", an empty text or any other text is no consent, however long it is.
    static bool Is_Consent_Text(std::string_view text);

    // The platform preference "IABTCF_AddtlConsent": the ids of the providers consented to, after a
    // version ("1~") and separated by dots; "NO" when nothing was ever stored.
    virtual std::string Read_Consent_Text() const = 0;
    // Forgets what the service holds about the session (not the player's stored answer).
    virtual void Reset() = 0;
    virtual void Request_Update(std::function<void(const Update_Answer&)> answer) = 0;
    // Loads and shows the form; `dismissed` gets an error, or "" once the player has answered.
    virtual void Show_Form(std::function<void(const std::string& error)> dismissed) = 0;
    // Whether the service allows advertisement requests after its last answer.
    virtual bool Can_Request_Ads() const = 0;
};
