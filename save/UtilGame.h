// UtilGame: the save store's storage layer — composed stored names, typed reads and writes, batches.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

// Persistence and app core (save/): the save store, start-up and remote settings, language and the
// analytics start. Builds on core/ and the engine's preferences; DataSaved is the only writer of the
// player's progress, and everything goes through the one store that the app hands to UtilGame.
//
// Every value lives under key + "_" + sub-key + "_" + application id; the plain operations use the
// sub-key "none", so `GetBool("X")` reads what `SetDataBool("X", v, "none")` wrote. Booleans are stored
// as the ints 1 and 0. Every write is durable before it returns (the engine store syncs each one), or,
// inside a batch, becomes durable together with the rest of the batch at its outermost commit.
class UtilGame {
public:
    UtilGame() = delete;

    static constexpr std::string_view k_Sub_Key_None = "none";

    // The store every save operation uses. The app opens it at start; tests hand in a memory store.
    // Refused (with a log line, keeping the old one) while a batch is open, since the batch's writes
    // would otherwise be lost or land in the wrong file. Without a store, a memory store stands in so
    // that nothing crashes, and the first use says once that progress will not be kept.
    static bool Use_Store(std::unique_ptr<engine::Preferences> store);
    static std::unique_ptr<engine::Preferences> Release_Store();
    static engine::Preferences& Get_Store();
    static bool Has_Store();

    static const std::string& Get_App_Id();
    static std::string Compose_Name(std::string_view key, std::string_view child);
    static std::string Compose_Plain_Name(std::string_view key) { return Compose_Name(key, k_Sub_Key_None); }
    // The logical key of a stored name of this game ("key_coin" of "key_coin_none_<app id>"), or
    // nullopt for a name of another build or of the platform.
    static std::optional<std::string> Logical_Key_Of(std::string_view stored_name);

    // Sub-keyed form. Setters answer whether the value is durable (or accepted into the open batch).
    static bool SetDataInt(std::string_view key, int value, std::string_view child);
    static int GetDataInt(std::string_view key, int default_value, std::string_view child);
    static bool SetDataBool(std::string_view key, bool value, std::string_view child);
    static bool GetDataBool(std::string_view key, bool default_value, std::string_view child);
    static bool SetDataFloat(std::string_view key, float value, std::string_view child);
    static float GetDataFloat(std::string_view key, float default_value, std::string_view child);
    static bool isHashkeyData(std::string_view key, std::string_view child);
    static bool DeleteKeyData(std::string_view key, std::string_view child);

    // Plain form: the same names with the sub-key "none".
    static bool SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int default_value);
    static bool SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool default_value);
    static bool SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view default_value);
    static bool SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float default_value);
    static bool isHashkey(std::string_view key);
    static bool DeleteKey(std::string_view key);

    // The stored int, or nullopt when the key is absent or holds another type (logged once per key,
    // since a damaged value would otherwise be reported on every read).
    static std::optional<int> Read_Int(std::string_view key);
    // 1 and 0 only; anything else stored under a flag is damage, logged once, and reads as nullopt.
    static std::optional<bool> Read_Bool(std::string_view key);

    // Batches: every write between Begin_Batch and the outermost Commit_Batch lands as one atomic
    // change; reads in between see the pending values. Abandoning at any depth drops the whole batch.
    // Prefer Save_Batch, which abandons on every path that does not commit.
    static void Begin_Batch();
    static bool Commit_Batch();
    static void Abandon_Batch();
    static bool Is_Batch_Open();
    // Runs `call` once the writes made so far are durable: at once outside a batch, else after the
    // outermost commit succeeds; dropped if the batch is abandoned or fails. Change signals go through
    // here, so no listener ever sees a value that was then rolled back.
    static void After_Commit(std::function<void()> call);

    // Whether the platform reports any network at all. The game itself needs none, so the default
    // probe answers "offline" unless the environment variable BEDLOCK_NETWORK_REACHABLE is "1";
    // the ads and analytics services that learn reachability install their own probe.
    static bool IsConnectionNetwork();
    // An empty probe restores the default.
    static void Set_Network_Probe(std::function<bool()> probe);
};
