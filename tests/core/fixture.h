#pragma once
// Builds small script folders for tests, each label in the exact label-script form.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/label_address.h"

namespace story::testing {

class ScriptFolder {
public:
    ScriptFolder() {
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("story_fixture_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~ScriptFolder() { std::filesystem::remove_all(root_); }
    ScriptFolder(const ScriptFolder&) = delete;
    ScriptFolder& operator=(const ScriptFolder&) = delete;

    std::string path() const { return root_.string(); }

    // Writes a label from its picture list, clip list and command strings.
    void label(const std::string& address, const std::vector<std::string>& images,
               const std::vector<std::string>& sounds, const std::vector<std::string>& commands) {
        std::string nodes = R"({"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}})";
        std::string text = "{\"nodes\":" + nodes + ",\"images\":" + nlohmann::json(images).dump() +
                           ",\"sounds\":" + nlohmann::json(sounds).dump() + "}";
        raw(address, text, " " + nlohmann::json(commands).dump() + " ");
    }

    // Writes a label whose descriptor and command-list texts are given as they stand.
    void raw(const std::string& address, const std::string& descriptorText, const std::string& commandText) {
        auto parsed = LabelAddress::parse(address);
        std::string number = storyNumber(parsed.value().episode);
        write(address, "local a = [[" + descriptorText + "]]\nlocal b = [[" + commandText + "]]\nfunction story_" +
                           number + "()\n\tsetupResource(a)\n\tstartScript(b)\nend\nstory_" + number + "()\n");
    }

    // Writes any file text at a label's place.
    void write(const std::string& address, const std::string& fileText) {
        auto parsed = LabelAddress::parse(address);
        auto file = root_ / (parsed.value().filePath() + kScriptExtension);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << fileText;
    }

private:
    std::filesystem::path root_;
};

// Commands of a plain one-text label on one background, with the given tail.
inline std::vector<std::string> textLabel(const std::string& reveal, const std::string& text,
                                          const std::vector<std::string>& tail) {
    std::vector<std::string> c = {"SWA('0');", "SET('1','1');", reveal, "NAM('$OWNER');", "NAR('" + text + "');",
                                  "KWA();"};
    c.insert(c.end(), tail.begin(), tail.end());
    return c;
}

}  // namespace story::testing
