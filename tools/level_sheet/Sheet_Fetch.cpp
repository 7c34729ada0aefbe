// Sheet_Fetch: the libcurl request behind the level-sheet tool.
#include "tools/level_sheet/Sheet_Fetch.h"

#include <curl/curl.h>

namespace {

// Fetches one HTTPS answer into a string while libcurl hands over the data in pieces. Get checks
// the address, sets up a handle and points it at a Sink on its own stack; Write_Body appends each
// piece through that Sink and raises its flag when the limit would be passed. Get reads the flag
// once the transfer has ended.
struct Sink {
    std::string* body = nullptr;
    bool too_Large = false;
};

size_t Write_Body(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    size_t bytes = size * count;
    // Tested before appending, so the body cannot outgrow the limit; a body of exactly k_Max_Bytes
    // still passes.
    if (sink->body->size() + bytes > static_cast<size_t>(Sheet_Fetch::k_Max_Bytes)) {
        sink->too_Large = true;
        return 0;  // stops the transfer
    }
    sink->body->append(data, bytes);
    return bytes;
}

} // namespace

bool Sheet_Fetch::Is_Https(const std::string& url)
{
    // The size test turns down the bare prefix, which is 8 characters long. The match is
    // case-sensitive.
    return url.rfind("https://", 0) == 0 && url.size() > 8;
}

bool Sheet_Fetch::Get(const std::string& url, std::string& body, std::string& error)
{
    body.clear();
    if (!Is_Https(url)) {
        error = "refusing a URL that is not https://";
        return false;
    }
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "libcurl could not start";
        return false;
    }
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        curl_global_cleanup();
        error = "libcurl could not start";
        return false;
    }
    Sink sink{&body};
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, k_Timeout_Seconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE, k_Max_Bytes);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write_Body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    curl_global_cleanup();
    // Must come before the general check: the aborted write also makes result an error, and this
    // message names the cause.
    if (sink.too_Large) {
        error = "the answer is larger than 4 MB";
        return false;
    }
    if (result != CURLE_OK) {
        // message stays empty when libcurl has no detail to add, hence the fallback to its
        // standard text.
        error = std::string("the request failed: ") + (message[0] ? message : curl_easy_strerror(result));
        return false;
    }
    return true;
}
