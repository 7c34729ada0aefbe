// The scoped save batch over UtilGame's batch calls.
#include "save/Save_Batch.h"

#include "engine/Log.h"
#include "save/UtilGame.h"

// Each Begin_Batch is answered by exactly one Commit_Batch or Abandon_Batch: m_Is_Open closes the
// batch for whichever of Commit, Abandon or the destructor comes first.
Save_Batch::Save_Batch() { UtilGame::Begin_Batch(); }

Save_Batch::~Save_Batch()
{
    if (m_Is_Open) UtilGame::Abandon_Batch();
}

bool Save_Batch::Commit()
{
    if (!m_Is_Open) {
        engine::Log::Warning("Save_Batch: Commit after the batch was already closed");
        return false;
    }
    m_Is_Open = false;
    return UtilGame::Commit_Batch();
}

void Save_Batch::Abandon()
{
    if (!m_Is_Open) return;
    m_Is_Open = false;
    UtilGame::Abandon_Batch();
}
