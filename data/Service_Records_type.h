// Records of the services' content: the game's own cards with their tips and texts, and the reminder plan.
#pragma once

#include <string>
#include <vector>

#include "data/Table_Records_type.h"

// ---- The game's own cards (content/ads_cards.json) ----

// One tip about a monster or a building: a picture of the art set and its two texts.
struct Model_Ads_Tip {
    std::string m_Id;
    std::string m_Sprite;
    Model_Name m_Title;
    Model_Name m_Text;
};

// The texts of the cards, the wait, the consent dialog and the privacy panel; "{0}" in a text is
// replaced by a number of seconds.
struct Model_Ads_Texts {
    Model_Name m_Txt_Card_Tag;          // the card's corner tag ("Bedlock tip")
    Model_Name m_Txt_Close;
    Model_Name m_Txt_Closes_In;         // "{0}" seconds before the card closes itself
    Model_Name m_Txt_Reward_In;         // "{0}" seconds before a rewarded card pays
    Model_Name m_Txt_Reward_Forfeit;    // what the close button of a rewarded card gives up
    Model_Name m_Txt_Plain_Wait;        // a rewarded wait while the cards are off
    Model_Name m_Txt_Wait_Title;        // the short wait before a card is ready
    Model_Name m_Txt_Consent_Title;
    Model_Name m_Txt_Consent_Body;
    Model_Name m_Txt_Consent_Agree;
    Model_Name m_Txt_Consent_Decline;
    Model_Name m_Txt_Privacy_Title;
    Model_Name m_Txt_Privacy_Cards;
    Model_Name m_Txt_Privacy_Statistics;
    Model_Name m_Txt_Privacy_Reminders;
    Model_Name m_Txt_Privacy_Note;
    Model_Name m_Txt_Setting_Privacy;   // the settings row that opens the privacy panel
};

struct Data_Ads_Cards {
    // Real seconds: how long a card at a game moment stays, and when its close button comes.
    float m_Seconds_Interstitial = 6.0f;
    float m_Seconds_Close_Interstitial = 2.0f;
    float m_Seconds_App_Open = 4.0f;
    // How long a rewarded card (or its plain wait) runs before it pays.
    float m_Seconds_Rewarded = 5.0f;
    std::vector<Model_Ads_Tip> m_Tips;
    Model_Ads_Texts m_Texts;
};

// ---- The reminder plan (content/reminders.json) ----

// One reminder of a day: `timePush` is, on the first day, hours from the first start, and on later days
// the hour of the day; a title and a text of the same index go together.
struct NotificationTimeMulti {
    int timePush = 0;
    std::vector<std::string> list_Title;
    std::vector<std::string> list_StrInfor;
};

// The reminders of one day in one language (0 English, 1 Vietnamese).
struct LanguageNotificationMulti {
    std::vector<NotificationTimeMulti> list_Times;
};

struct NotificationDayMulti {
    std::vector<LanguageNotificationMulti> list_LanguageTimes;   // by language index, both present
};

// Days in order; the last one repeats for the tail after the plan ends. Never empty once loaded.
struct NotificationDataMulti {
    std::vector<NotificationDayMulti> list_NotificationDays;
};
