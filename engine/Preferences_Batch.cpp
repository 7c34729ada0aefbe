// The scoped preferences batch.
#include "engine/Preferences_Batch.h"

#include "engine/Log.h"
#include "engine/Preferences.h"

namespace engine {

// Opens a batch on construction and closes it once: by Commit, by Abandon or, failing both, in the
// destructor. The flag is cleared before the store is called, so a later close cannot touch an
// outer batch.
Preferences_Batch::Preferences_Batch(Preferences& preferences) : m_Preferences(preferences)
{
    m_Preferences.Begin_Batch();
}

Preferences_Batch::~Preferences_Batch()
{
    if (m_Is_Open) m_Preferences.Abandon_Batch();
}

bool Preferences_Batch::Commit()
{
    if (!m_Is_Open) {
        Log::Warning("Preferences_Batch: Commit after the batch was already closed");
        return false;
    }
    m_Is_Open = false;
    return m_Preferences.Commit_Batch();
}

void Preferences_Batch::Abandon()
{
    if (!m_Is_Open) return;
    m_Is_Open = false;
    m_Preferences.Abandon_Batch();
}

} // namespace engine
