#pragma once
// One finding of storyc: where, which rule, what is wrong.
#include <string>
#include <vector>

namespace storyc {

struct Fault {
    std::string address;  // route/series/chapter/episode[/part/label], or a file path
    std::string rule;
    std::string message;
    bool warning = false;
};

// "ADDRESS: RULE: message"; warnings say so in front of the message.
std::string formatFault(const Fault& fault);

using Faults = std::vector<Fault>;

}  // namespace storyc
