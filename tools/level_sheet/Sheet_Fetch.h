// Sheet_Fetch: one HTTPS GET of a level sheet through libcurl, size- and time-bounded.
#pragma once

#include <string>

class Sheet_Fetch {
public:
    static constexpr long k_Max_Bytes = 4L * 1024 * 1024;
    static constexpr long k_Timeout_Seconds = 30;

    // Answers false with `error` set for anything but a complete 2xx HTTPS answer; redirects stay on HTTPS.
    static bool Get(const std::string& url, std::string& body, std::string& error);
    static bool Is_Https(const std::string& url);
};
