// Reference counting of life tokens and the run-wide instance identities.
#include "engine/Lifetime.h"

namespace engine {

namespace {
std::uint64_t g_Next_Instance_Id = 1;
}

void Weak_Life::Reset()
{
    if (m_Token && --m_Token->m_Refs == 0) delete m_Token;
    m_Token = nullptr;
}

Life_Owner::Life_Owner() : m_Token(new Life_Token), m_Instance_Id(g_Next_Instance_Id++) {}

Life_Owner::~Life_Owner()
{
    m_Token->m_Alive = false;
    if (--m_Token->m_Refs == 0) delete m_Token;
}

} // namespace engine
