// Match_Report: what one finished (or stopped) match looked like, for the headless runner and its checksum.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Enums_type.h"
#include "match/Match_Boss.h"

// Collected from the live match scene. The checksum covers the report and every live object's name,
// place and state plus the random generator's state, so two runs agree on it only when they played
// the same match; the wall-clock time is reported beside it but never enters it.
struct Match_Report {
    struct Occupant {
        Type_Player m_Slot = Type_Player::None;
        Type_Character m_Character = Type_Character::None;
        bool m_Is_Human = false;
        std::string m_Room;       // empty while it has none
        int m_Coins = 0;
        int m_Coins_Earned = 0;
        int m_Energy = 0;
        int m_Energy_Earned = 0;
        int m_Items_Built = 0;    // items the occupant built, bed and door not counted
        int m_Energy_Towers = 0;  // of those, the energy towers standing at the end
        int m_Phase = 0;
        bool m_Is_Dead = false;
        int m_Died_At = -1;       // the clock second a monster killed it, -1 while it lives
        bool m_Is_Door_Broken = false;
        // What its plan made it buy: new items and upgrades per phase (from 0 to the phase reached),
        // the simulated second each phase began and that of the last purchase (-1 for none).
        std::vector<int> m_Built_By_Phase;
        std::vector<int> m_Upgraded_By_Phase;
        std::vector<int> m_Phase_Started_At;
        int m_Last_Purchase_At = -1;
    };
    // Kind, level class, level (from 0), health and its maximum, life, whether it was killed, the room it
    // went for last, the occupants it killed.
    using Monster = Boss_Report;

    bool m_Has_Result = false;
    Status_Win_Lose m_Status = Status_Win_Lose::Player_Mode_Lose;
    double m_Simulated_Seconds = 0.0;
    int m_Clock_Seconds = 0;
    int m_Kills = 0;                 // monsters killed (forced deaths without reward not counted)
    int m_Monsters_Released = 0;     // monsters the schedule released, the clock-start ones included
    int m_Challenge_Bonus_Energy = 0;  // what the challenge wave bonuses paid the human
    int m_Challenge_Bonus_Coins = 0;
    // The runner stopped the match at its safety cap before any result showed.
    bool m_Is_Stopped_At_Cap = false;
    std::vector<Occupant> m_Occupants;
    std::vector<Monster> m_Monsters;
    std::uint64_t m_Checksum = 0;

    static Match_Report Collect();
    nlohmann::json To_Json() const;
};
