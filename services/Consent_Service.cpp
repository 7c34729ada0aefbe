// Consent_Service: the consent test of the stored text.
#include "services/Consent_Service.h"

// The text is a list of provider ids separated by "~" and "."; the id must stand as a whole entry,
// so "12878" or "28780" are other providers.
bool Consent_Service::Is_Consent_Text(std::string_view text)
{
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of("~.", start);
        const std::string_view entry = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (entry == k_Provider_Id) return true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return false;
}
