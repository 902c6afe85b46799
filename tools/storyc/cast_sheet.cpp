/*
 * Turns the text of a cast sheet into a list of entries with two indexes, one by key and one by
 * plate, and formats a fault as one line of output. Parsing goes on after a bad line and collects
 * the errors, so a sheet comes back even from faulty text and the caller must look at the error
 * list before relying on it. The lookups return pointers into the sheet's own list, which hold
 * only while the sheet lives unchanged.
 */
#include "cast_sheet.h"

#include "fault.h"
#include "quoted.h"

namespace storyc {

std::string formatFault(const Fault& fault) {
    return fault.address + ": " + fault.rule + ": " + (fault.warning ? "warning: " : "") + fault.message;
}

namespace {

bool isKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

// Empty fields are kept, so n tabs always give n + 1 fields. A line with nothing between its two
// tabs still has three fields and is reported for its empty plate, not for its field count.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string current;
    for (char c : line) {
        if (c == '\t') {
            fields.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    fields.push_back(current);
    return fields;
}

}  // namespace

CastSheet CastSheet::parse(const std::string& text, const std::string& name,
                           std::vector<std::string>& errors) {
    CastSheet sheet;
    std::size_t start = 0;
    int lineNumber = 0;
    // With <= a text that ends in a newline gets one more round on an empty line, which is skipped
    // as blank; an empty text likewise gives an empty sheet without errors.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Without this, a file with CRLF line ends would carry the '\r' into the last field, and
        // "-" would no longer match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') {
            if (end == text.size()) break;
            continue;
        }
        auto fail = [&](const std::string& why) {
            errors.push_back(name + ":" + std::to_string(lineNumber) + ": " + why);
        };
        auto fields = splitTabs(line);
        if (fields.size() != 3) {
            fail("a cast line is KEY<TAB>PLATE<TAB>CHARACTER");
        } else if (!isKey(fields[0])) {
            fail("the key " + quoted(fields[0]) + " is not lower case letters, digits and '_'");
        } else if (fields[1].empty() || fields[1] == "$OWNER") {
            fail("the plate of " + quoted(fields[0]) + " is empty or the narration plate");
        } else if (fields[1].find('"') != std::string::npos || fields[1].find(']') != std::string::npos) {
            fail("the plate of " + quoted(fields[0]) + " holds a double quote or ']'");
        } else {
            CastEntry entry{fields[0], fields[1], 0};
            const std::string& number = fields[2];
            if (number == "-") {
                // "03" gives 3 and "-" gives 0, while "3", "00" and "06" are errors. After such an
                // error the entry is still entered, with character 0, so that its key and plate
                // take part in the checks for duplicates.
                entry.character = 0;
            } else if (number.size() == 2 && number[0] == '0' && number[1] >= '1' && number[1] <= '5') {
                entry.character = number[1] - '0';
            } else {
                fail("the character of " + quoted(fields[0]) + " is 01 to 05 or '-', not " + quoted(number));
            }
            // Both indexes are asked before anything is stored, so a refused line leaves no trace
            // in either and the first holder of a key or plate keeps it.
            if (sheet.keys_.count(entry.key)) {
                fail("the key " + quoted(entry.key) + " stands twice");
            } else if (sheet.plates_.count(entry.plate)) {
                fail("the plate " + quoted(entry.plate) + " stands twice");
            } else {
                // The indexes hold positions, not pointers, because the list may move its entries
                // as it grows. The position is the size before the push below.
                sheet.keys_[entry.key] = sheet.entries_.size();
                sheet.plates_[entry.plate] = sheet.entries_.size();
                sheet.entries_.push_back(entry);
            }
        }
        if (end == text.size()) break;
    }
    return sheet;
}

const CastEntry* CastSheet::byKey(const std::string& key) const {
    auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : &entries_[it->second];
}

const CastEntry* CastSheet::byPlate(const std::string& plate) const {
    auto it = plates_.find(plate);
    return it == plates_.end() ? nullptr : &entries_[it->second];
}

}  // namespace storyc
