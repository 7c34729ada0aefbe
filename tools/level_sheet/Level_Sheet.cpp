// Level_Sheet: the level-sheet tool: rows from an HTTPS sheet service or a file, checked, written as a level set.
//
// Usage:
//   level-sheet --set NAME --out DIR (--file ROWS.json | --url https://... | --settings SETTINGS.json)
//               [--challenge] [--maps N]
// SETTINGS.json: {"m_URI_ORIGINAL": "https://service/<sheet id>/", "sheets": {"NAME": "Sheet name"}}.
// The set file DIR/NAME.json is replaced only when the fetch and every check succeed.
#include "data/Content_Report.h"
#include "data/Json_Reader.h"
#include "data/Level_Sheet_Rows.h"
#include "tools/level_sheet/Sheet_Fetch.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// Fetches or reads the rows of one level set, checks them and writes them as JSON. main takes the
// text from the single source chosen in Parse_Options, parses it, and passes it to
// Level_Sheet_Rows, which reports problems into a Content_Report. Helpers return false with a
// message in error, and main prints it through Fail. Writing starts only once the report is clean,
// first to a temporary file that is then renamed over the set.
struct Options {
    std::string set;
    std::string out_Dir;
    std::string file;
    std::string url;
    std::string settings;
    bool is_Challenge = false;
    // -1 means not given; Parse_Options replaces it with a default.
    int maps = -1;
};

// Returns the exit code, so main can report and leave with return Fail(...).
int Fail(const std::string& message)
{
    std::cerr << "level-sheet: " << message << "\n";
    return 2;
}

// Reads a whole file for both --file and --settings. The size is checked first, so an oversized
// file is refused without being loaded.
bool Read_Text(const std::string& path, std::string& text, std::string& error)
{
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) {
        error = "cannot read " + path + ": " + ec.message();
        return false;
    }
    if (size > static_cast<std::uintmax_t>(Sheet_Fetch::k_Max_Bytes)) {
        error = path + " is larger than 4 MB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The settings name the service address and one sheet per set; the URL is never part of the code.
bool Url_From_Settings(const Options& options, std::string& url, std::string& error)
{
    std::string text;
    if (!Read_Text(options.settings, text, error)) return false;
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = options.settings + " is not valid JSON: " + e.what();
        return false;
    }
    // The types are checked before any value is taken out, because get<std::string>() throws on
    // another type.
    if (!root.is_object() || !root.contains("m_URI_ORIGINAL") || !root["m_URI_ORIGINAL"].is_string() ||
        !root.contains("sheets") || !root["sheets"].is_object()) {
        error = options.settings + ": expected {\"m_URI_ORIGINAL\": \"https://...\", \"sheets\": {...}}";
        return false;
    }
    auto sheet = root["sheets"].find(options.set);
    if (sheet == root["sheets"].end() || !sheet->is_string()) {
        error = options.settings + ": no sheet named for the set \"" + options.set + "\"";
        return false;
    }
    std::string name = sheet->get<std::string>();
    // Sheet names go into the URL path: letters, digits, spaces, '_' and '-' only.
    for (char c : name) {
        // A character such as '/' or '?' would change the meaning of the URL. Comparing with plain
        // ranges also refuses accented letters, whose bytes lie outside them.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == ' ';
        if (!ok || name.empty()) {
            error = options.settings + ": the sheet name \"" + name + "\" holds characters other than letters, digits, "
                                       "spaces, '_' and '-'";
            return false;
        }
    }
    std::string escaped;
    // The space is the only accepted character that needs escaping in a URL: "Level 1" becomes
    // "Level%201".
    for (char c : name) escaped += c == ' ' ? std::string("%20") : std::string(1, c);
    // The two parts are joined as they are, so the address in the settings must bring its own
    // final slash.
    url = root["m_URI_ORIGINAL"].get<std::string>() + escaped;
    return true;
}

bool Parse_Options(int argc, char** argv, Options& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves the loop's own i past it, so the value is not read as
        // an option in the next round.
        auto value = [&](std::string& target) {
            if (i + 1 >= argc) {
                error = arg + " expects a value";
                return false;
            }
            target = argv[++i];
            return true;
        };
        if (arg == "--set") { if (!value(options.set)) return false; }
        else if (arg == "--out") { if (!value(options.out_Dir)) return false; }
        else if (arg == "--file") { if (!value(options.file)) return false; }
        else if (arg == "--url") { if (!value(options.url)) return false; }
        else if (arg == "--settings") { if (!value(options.settings)) return false; }
        else if (arg == "--challenge") options.is_Challenge = true;
        else if (arg == "--maps") {
            std::string text;
            if (!value(text)) return false;
            try {
                options.maps = std::stoi(text);
            } catch (const std::exception&) {
                // stoi throws on text without a number and on one too large for int. Falling back
                // to -1 sends both cases to the range check below, which gives one message for
                // all.
                options.maps = -1;
            }
            if (options.maps < 1 || options.maps > 100) {
                error = "--maps expects a count from 1 to 100, got \"" + text + "\"";
                return false;
            }
        } else {
            error = "unknown argument \"" + arg + "\"";
            return false;
        }
    }
    // Each test counts as 0 or 1, so the sum is the number of sources given: none gives 0, and
    // --file together with --url gives 2.
    int sources = !options.file.empty() + !options.url.empty() + !options.settings.empty();
    if (sources != 1) {
        error = "give exactly one of --file, --url and --settings";
        return false;
    }
    if (!Level_Sheet_Rows::Is_Safe_Name(options.set)) {
        error = "--set expects a name of letters, digits, '_' and '-' (it becomes a file name), got \"" + options.set + "\"";
        return false;
    }
    if (options.out_Dir.empty()) {
        error = "--out expects the folder of the level sets";
        return false;
    }
    // Has to wait until all arguments are read, since --challenge may come anywhere among them. An
    // explicit --maps wins over both defaults.
    if (options.maps < 0) options.maps = options.is_Challenge ? 5 : 30;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::string error;
    if (!Parse_Options(argc, argv, options, error)) return Fail(error);

    std::string text;
    if (!options.file.empty()) {
        if (!Read_Text(options.file, text, error)) return Fail(error);
    } else {
        std::string url = options.url;
        if (!options.settings.empty() && !Url_From_Settings(options, url, error)) return Fail(error);
        // Placed after both ways of getting a URL, so an address from the settings is held to the
        // same rule as one from --url.
        if (!Sheet_Fetch::Is_Https(url)) return Fail("refusing \"" + url + "\": only https:// URLs are fetched");
        if (!Sheet_Fetch::Get(url, text, error)) return Fail(error + " (" + url + "); the level set was not changed");
    }

    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return Fail(std::string("the rows are not valid JSON: ") + e.what() + "; the level set was not changed");
    }
    Content_Report report;
    const std::string source = options.file.empty() ? std::string("sheet") : fs::path(options.file).filename().string();
    Json_Reader reader(&root, source, "", report);
    std::vector<Model_Item_Level_Json> rows = Level_Sheet_Rows::Read_Sheet(reader);
    // Reading and checking share one reader, and the report is looked at only after both, so a
    // single run can list the problems of both steps.
    Level_Sheet_Rows::Check_Level_Set(rows, reader, options.is_Challenge, options.maps);
    if (!report.Is_Clean()) {
        std::cerr << "level-sheet: " << report.Get_Count() << " problem(s); the level set was not changed\n";
        report.Print(std::cerr);
        return 2;
    }

    std::error_code ec;
    // The result is not tested here: if the folder could not be made, opening the temporary file
    // inside it fails and is reported below.
    fs::create_directories(options.out_Dir, ec);
    fs::path target = fs::path(options.out_Dir) / (options.set + ".json");
    // Kept in the target folder so that the rename stays within one file system.
    fs::path temp = fs::path(options.out_Dir) / ("." + options.set + ".json.tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // One level a line, as the committed sets are laid out, so a refresh shows as a readable diff.
        const auto items = Level_Sheet_Rows::To_Json(rows)["Items"];
        out << "{\"Items\": [\n";
        // JSON allows no comma after the last item, so of three items the first two end in a comma
        // and the third does not.
        for (std::size_t i = 0; i < items.size(); ++i) out << " " << items[i].dump() << (i + 1 < items.size() ? ",\n" : "\n");
        out << "]}\n";
        // Pushes out buffered text before the test, so a full disk shows up here and not after the
        // old set has been replaced.
        out.flush();
        if (!out) {
            fs::remove(temp, ec);
            return Fail("cannot write " + temp.string() + "; the level set was not changed");
        }
    }
    // The stream was closed at the end of the block above, so the file is complete when it takes
    // the place of the old one.
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return Fail("cannot replace " + target.string() + ": " + ec.message());
    }
    std::cout << "level-sheet: wrote " << rows.size() << " levels to " << target.string() << "\n";
    return 0;
}
