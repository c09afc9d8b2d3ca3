/*
 * Stores what a run leaves as lines of text and reads it back; the lines of an entry follow its
 * "job" line, and an "end" line closes the file.
 */
#include "frame/Ledger.h"

#include <iomanip>
#include <sstream>

namespace content {

// Each line is a word and two quoted texts.
Ledger Ledger::load(const std::filesystem::path& file)
{
    std::istringstream in(readFile(file).value_or(""));
    Ledger ledger;
    Entry* job = nullptr;
    for (std::string word, key, value; in >> word >> std::quoted(key) >> std::quoted(value);) {
        if (word == "end") {
            ledger.cleanState = key;
            return ledger;
        }
        // The pointer stays valid while more jobs are added, since a std::map does not move its
        // elements.
        if (word == "job")
            job = &(ledger.jobs[key] = {.identity = value});
        else if (job && word == "in")
            job->record.inputs[key] = value;
        else if (job && word == "out")
            job->record.outputs[key] = std::strtoull(value.c_str(), nullptr, 10);
        else if (job && word == "needs")
            job->record.references[key] = value;
        else
            break;
    }
    // Reached when the "end" line is missing or a line does not parse; what was read so far is
    // then dropped.
    return {};
}

void Ledger::save(const std::filesystem::path& file) const
{
    std::ostringstream out;
    const auto line = [&](const char* word, const std::string& key, const std::string& value) {
        // std::quoted escapes quotes and backslashes and keeps spaces, so load() gets the same
        // texts back.
        out << word << ' ' << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    };
    for (const auto& [name, job] : jobs) {
        line("job", name, job.identity);
        for (const auto& [question, answer] : job.record.inputs)
            line("in", question, answer);
        for (const auto& [asset, size] : job.record.outputs)
            line("out", asset, std::to_string(size));
        for (const auto& [asset, place] : job.record.references)
            line("needs", asset, place);
    }
    line("end", cleanState, "");
    writeFile(file, out.str());
}

} // namespace content
