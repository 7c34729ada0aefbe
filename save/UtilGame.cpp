// The storage layer over the engine preferences: names, typed access, batches and deferred signals.
#include "save/UtilGame.h"

#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Build_Info.h"
#include "engine/Log.h"
#include "engine/Memory_Preferences.h"
#include "engine/Preferences.h"

namespace {

// The state behind all of UtilGame's static methods. It owns the store; m_After_Commit fills only
// while m_Batch_Depth is above 0 and is emptied when the depth returns to 0.
struct Store_State {
    std::unique_ptr<engine::Preferences> m_Store;
    // Our own count of batch depth: the engine store answers only whether one is open, and the
    // deferred calls must run at the outermost commit, not at an inner one.
    int m_Batch_Depth = 0;
    std::vector<std::function<void()>> m_After_Commit;
    std::function<bool()> m_Network_Probe;
};

Store_State& Get_State()
{
    // Built on first use, so it can be reached from the initialisation of other static objects.
    static Store_State state;
    return state;
}

// The variable is read again on each call. Only the exact text "1" counts as reachable; unset,
// "true" or "yes" do not.
bool Default_Network_Probe()
{
    const char* setting = std::getenv("BEDLOCK_NETWORK_REACHABLE");
    return setting != nullptr && std::string_view(setting) == "1";
}

void Run_Deferred()
{
    // Taken out first: a call may write again, or open and commit a batch of its own.
    std::vector<std::function<void()>> calls = std::move(Get_State().m_After_Commit);
    Get_State().m_After_Commit.clear();
    for (auto& call : calls)
        if (call) call();
}

// A missing key and a value of another type both yield nothing, but only the latter is logged,
// once per name, because some values are read every frame.
std::optional<int> Read_Int_Named(const std::string& name)
{
    const std::optional<engine::Preference_Value> value = UtilGame::Get_Store().Get_Value(name);
    if (!value) return std::nullopt;
    if (const int* stored = std::get_if<int>(&*value)) return *stored;
    engine::Log::Warning_Once("UtilGame.type." + name, "UtilGame: \"", name,
                              "\" holds a value that is not a whole number; it reads as its default");
    return std::nullopt;
}

// is_transparent, together with std::equal_to<>, lets the map be searched with a string_view, so a
// lookup of a known key builds no std::string.
struct Text_Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// The stored name of a plain key, composed once and kept: some flags are read every frame (a price
// asks whether its character's discount is unlocked), and the game has a fixed set of keys.
const std::string& Plain_Name(std::string_view key)
{
    // Entries are never erased, and an unordered_map keeps references to its elements valid when
    // it rehashes, so a returned name stays good while others are added.
    static std::unordered_map<std::string, std::string, Text_Hash, std::equal_to<>> names;
    auto it = names.find(key);
    if (it == names.end()) it = names.emplace(std::string(key), UtilGame::Compose_Plain_Name(key)).first;
    return it->second;
}

// Names of the plain sub-key "none" come from the kept ones; others are composed into `scratch`.
const std::string& Name_Of(std::string_view key, std::string_view child, std::string& scratch)
{
    // The result refers either to the kept map or to `scratch`, so the caller's `scratch` must
    // live as long as the name is used and must not be reused meanwhile.
    if (child == UtilGame::k_Sub_Key_None) return Plain_Name(key);
    scratch = UtilGame::Compose_Name(key, child);
    return scratch;
}

// Stricter than a plain conversion: a stored 2 is not taken as true but logged once and treated as
// absent, so the caller's default applies.
std::optional<bool> Read_Bool_Named(const std::string& name)
{
    std::optional<int> stored = Read_Int_Named(name);
    if (!stored) return std::nullopt;
    if (*stored == 1) return true;
    if (*stored == 0) return false;
    engine::Log::Warning_Once("UtilGame.flag." + name, "UtilGame: the flag \"", name, "\" holds ", *stored,
                              " instead of 1 or 0; it reads as its default");
    return std::nullopt;
}

} // namespace

// Takes ownership in either case: a refused store is destroyed with the parameter. Passing null is
// accepted and makes the next Get_Store fall back to memory.
bool UtilGame::Use_Store(std::unique_ptr<engine::Preferences> store)
{
    Store_State& state = Get_State();
    // Both tests are needed: a batch begun directly on the engine store, as Import_Save does, does
    // not raise m_Batch_Depth.
    if (state.m_Batch_Depth > 0 || (state.m_Store && state.m_Store->Is_Batch_Open())) {
        engine::Log::Error("UtilGame: the save store cannot be replaced while a batch is open; kept the old one");
        return false;
    }
    state.m_Store = std::move(store);
    return true;
}

std::unique_ptr<engine::Preferences> UtilGame::Release_Store()
{
    Store_State& state = Get_State();
    if (state.m_Batch_Depth > 0 || (state.m_Store && state.m_Store->Is_Batch_Open())) {
        engine::Log::Error("UtilGame: the save store cannot be released while a batch is open");
        return nullptr;
    }
    // Leaves the state without a store, so a later Get_Store creates an in-memory one. The result
    // is also null when no store was set.
    return std::move(state.m_Store);
}

// Always yields a store, creating an in-memory one if none is set. After that, Has_Store answers
// true as well.
engine::Preferences& UtilGame::Get_Store()
{
    Store_State& state = Get_State();
    if (!state.m_Store) {
        engine::Log::Warning_Once("UtilGame.no_store",
                                  "UtilGame: no save store is open; progress is kept in memory for this run only");
        state.m_Store = std::make_unique<engine::Memory_Preferences>();
    }
    return *state.m_Store;
}

bool UtilGame::Has_Store() { return Get_State().m_Store != nullptr; }

const std::string& UtilGame::Get_App_Id()
{
    static const std::string app_id = BEDLOCK_APP_ID;
    return app_id;
}

// With the app id studio.bedlock.game, key "key_coin" and sub-key "none" give
// "key_coin_none_studio.bedlock.game". The 2 in the reserve is for the two underscores: 8 + 4 + 19
// + 2 = 33 characters.
std::string UtilGame::Compose_Name(std::string_view key, std::string_view child)
{
    std::string name;
    name.reserve(key.size() + child.size() + Get_App_Id().size() + 2);
    name.append(key).append("_").append(child).append("_").append(Get_App_Id());
    return name;
}

// The inverse of Compose_Plain_Name. For the app id studio.bedlock.game the suffix has 25
// characters, so a 33-character "key_coin_none_studio.bedlock.game" leaves the first 8,
// "key_coin". Names with another app id or another sub-key yield nothing.
std::optional<std::string> UtilGame::Logical_Key_Of(std::string_view stored_name)
{
    const std::string suffix = std::string("_") + std::string(k_Sub_Key_None) + "_" + Get_App_Id();
    // The <= also turns away a name that is nothing but the suffix, so a returned logical key is
    // never empty.
    if (stored_name.size() <= suffix.size()) return std::nullopt;
    if (stored_name.substr(stored_name.size() - suffix.size()) != suffix) return std::nullopt;
    return std::string(stored_name.substr(0, stored_name.size() - suffix.size()));
}

bool UtilGame::SetDataInt(std::string_view key, int value, std::string_view child)
{
    std::string scratch;
    const std::string& name = Name_Of(key, child, scratch);
    bool stored = Get_Store().Set_Int(name, value);
    engine::Log::Debug("KEY_OK : ", name);
    return stored;
}

int UtilGame::GetDataInt(std::string_view key, int default_value, std::string_view child)
{
    std::string scratch;
    return Get_Store().Get_Int(Name_Of(key, child, scratch), default_value);
}

bool UtilGame::SetDataBool(std::string_view key, bool value, std::string_view child)
{
    std::string scratch;
    return Get_Store().Set_Int(Name_Of(key, child, scratch), value ? 1 : 0);
}

// Goes through Read_Bool_Named, so a missing key, a value of another type and an int other than 0
// or 1 all give the default.
bool UtilGame::GetDataBool(std::string_view key, bool default_value, std::string_view child)
{
    std::string scratch;
    std::optional<bool> value = Read_Bool_Named(Name_Of(key, child, scratch));
    return value ? *value : default_value;
}

bool UtilGame::SetDataFloat(std::string_view key, float value, std::string_view child)
{
    std::string scratch;
    return Get_Store().Set_Float(Name_Of(key, child, scratch), value);
}

float UtilGame::GetDataFloat(std::string_view key, float default_value, std::string_view child)
{
    std::string scratch;
    return Get_Store().Get_Float(Name_Of(key, child, scratch), default_value);
}

bool UtilGame::isHashkeyData(std::string_view key, std::string_view child)
{
    std::string scratch;
    return Get_Store().Has_Key(Name_Of(key, child, scratch));
}

bool UtilGame::DeleteKeyData(std::string_view key, std::string_view child)
{
    std::string scratch;
    return Get_Store().Delete_Key(Name_Of(key, child, scratch));
}

bool UtilGame::SetInt(std::string_view key, int value) { return Get_Store().Set_Int(Plain_Name(key), value); }
int UtilGame::GetInt(std::string_view key, int default_value)
{
    return Get_Store().Get_Int(Plain_Name(key), default_value);
}
bool UtilGame::SetBool(std::string_view key, bool value) { return SetDataBool(key, value, k_Sub_Key_None); }
bool UtilGame::GetBool(std::string_view key, bool default_value)
{
    std::optional<bool> value = Read_Bool_Named(Plain_Name(key));
    return value ? *value : default_value;
}
bool UtilGame::SetString(std::string_view key, std::string_view value)
{
    return Get_Store().Set_String(Plain_Name(key), value);
}
std::string UtilGame::GetString(std::string_view key, std::string_view default_value)
{
    return Get_Store().Get_String(Plain_Name(key), default_value);
}
bool UtilGame::SetFloat(std::string_view key, float value) { return SetDataFloat(key, value, k_Sub_Key_None); }
float UtilGame::GetFloat(std::string_view key, float default_value)
{
    return GetDataFloat(key, default_value, k_Sub_Key_None);
}
bool UtilGame::isHashkey(std::string_view key) { return isHashkeyData(key, k_Sub_Key_None); }
bool UtilGame::DeleteKey(std::string_view key) { return DeleteKeyData(key, k_Sub_Key_None); }

// Unlike GetInt, lets the caller tell a missing or unusable value from a stored one that happens
// to equal the default.
std::optional<int> UtilGame::Read_Int(std::string_view key) { return Read_Int_Named(Plain_Name(key)); }

std::optional<bool> UtilGame::Read_Bool(std::string_view key) { return Read_Bool_Named(Plain_Name(key)); }

// Raises our count and the store's batch together; each call needs exactly one matching
// Commit_Batch or Abandon_Batch, which Save_Batch is there to provide.
void UtilGame::Begin_Batch()
{
    ++Get_State().m_Batch_Depth;
    Get_Store().Begin_Batch();
}

bool UtilGame::Commit_Batch()
{
    Store_State& state = Get_State();
    if (state.m_Batch_Depth == 0) {
        engine::Log::Warning("UtilGame: Commit_Batch without an open batch");
        return false;
    }
    bool committed = Get_Store().Commit_Batch();
    // After two Begin_Batch calls the first commit brings the depth from 2 to 1 and returns here
    // with the deferred calls still waiting; the second brings it to 0 and goes on. The depth must
    // drop before Run_Deferred, so that a deferred call which uses After_Commit runs at once
    // instead of being queued.
    if (--state.m_Batch_Depth > 0) return committed;
    if (committed) {
        Run_Deferred();
    } else {
        // Nothing was written, so the waiting signals would announce changes that do not exist.
        state.m_After_Commit.clear();
    }
    return committed;
}

void UtilGame::Abandon_Batch()
{
    Store_State& state = Get_State();
    if (state.m_Batch_Depth == 0) {
        engine::Log::Warning("UtilGame: Abandon_Batch without an open batch");
        return;
    }
    Get_Store().Abandon_Batch();
    if (--state.m_Batch_Depth == 0) state.m_After_Commit.clear();
}

bool UtilGame::Is_Batch_Open() { return Get_State().m_Batch_Depth > 0; }

// Outside a batch the call runs before this returns; inside one it waits, in the order added, for
// the outermost commit. An empty function is ignored.
void UtilGame::After_Commit(std::function<void()> call)
{
    if (!call) return;
    if (Get_State().m_Batch_Depth == 0) {
        call();
        return;
    }
    Get_State().m_After_Commit.push_back(std::move(call));
}

bool UtilGame::IsConnectionNetwork()
{
    const auto& probe = Get_State().m_Network_Probe;
    return probe ? probe() : Default_Network_Probe();
}

// An empty function removes the probe, and IsConnectionNetwork goes back to the environment
// variable.
void UtilGame::Set_Network_Probe(std::function<bool()> probe) { Get_State().m_Network_Probe = std::move(probe); }
