#pragma once

#include <string>
#include <vector>

namespace engine {

// Every problem found while reading data files, one readable line each
// ("guns.json: entry 3: field \"damage\": expected a number"). Loading carries
// on past a problem, so one run reports all of them at once.
class DataProblems {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Empty() const { return lines_.empty(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace engine
