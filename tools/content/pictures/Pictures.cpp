/*
 * Renders pictures from SVG files, either one by one or as families described in YAML. A family
 * goes through its outputs and either cuts each one out of a shared sheet or draws it from a
 * template with parameters. Both ways end in emit(), which writes a file of its own or collects
 * the picture for the family's atlas. The atlas is written last, once all outputs have had their
 * turn.
 */
#include "pictures/Pictures.h"

#include "frame/Atlas.h"
#include "frame/Svg.h"
#include "frame/Value.h"

#include <cstdio>
#include <fmt/core.h>

namespace content {

namespace {

constexpr std::string_view kFolder = "pictures";
/// An atlas label draws the characters "0" to "?".
/// "0" to "?", then the minus sign.
constexpr int kDigitCells = 17;

/// The game asks for a few pictures as ".jpg". They hold PNG data like the rest.
std::string pictureFile(const std::string& name)
{
    return name.ends_with(".jpg") ? name : name + ".png";
}

/// One set of parameters for each combination of the values written as "first..last".
std::vector<Parameters> expandRanges(const Parameters& parameters)
{
    // Begins with a single set, which each range then multiplies: "1..2" for one name and "0..2"
    // for another give 6 sets. Without ranges, the one set comes back as it was.
    std::vector<Parameters> sets{parameters};
    for (const auto& [name, value] : parameters) {
        int first = 0;
        int last = 0;
        int length = 0;
        // %n stores how many characters were read and is not counted in the result. Comparing it
        // with the size rejects trailing text, so "1..3" is a range while "1..3x" remains a plain
        // value.
        if (std::sscanf(value.c_str(), "%d..%d%n", &first, &last, &length) != 2 || length != std::ssize(value))
            continue;
        if (last < first)
            throw Error(fmt::format("the range {} is empty", value));
        // The sets so far are moved out of the way, so that the loop can refill the vector without
        // changing what it walks over.
        for (Parameters& set : std::exchange(sets, {})) {
            for (int number = first; number <= last; ++number) {
                set[name] = std::to_string(number);
                sets.push_back(set);
            }
        }
    }
    return sets;
}

std::vector<std::string> splitCharacters(const std::string& utf8)
{
    std::vector<std::string> characters;
    for (const char byte : utf8) {
        // In UTF-8, the bytes after a character's first have the form 10xxxxxx. They join the
        // character before them, so a two-byte "é" is one entry.
        if ((byte & 0xC0) != 0x80 || characters.empty())
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

class Family {
public:
    Family(Job& job, const Yaml& source) : m_job(job), m_source(source)
    {
        source.allowKeys({"template", "sheet", "parameters", "digits", "atlas", "outputs"});
    }

    void compile()
    {
        if (m_source["outputs"].size() == 0)
            m_source["outputs"].fail("is missing");
        // A sheet takes precedence if the family also names a template.
        for (const auto& [name, output] : m_source["outputs"].entries())
            m_job.attempt([&] { m_source.has("sheet") ? cutOut(name, output) : draw(name, output); });
        if (const Yaml atlas = m_source["atlas"])
            m_atlas.write(m_job, asset(atlas.text() + ".plist"), asset(atlas.text() + ".png"));
    }

private:
    std::string asset(const std::string& name) const { return besides(nameWithin(m_source.file(), kFolder), name); }

    std::string sourcePath(const Yaml& name) const
    {
        // Checked here, so that the error points at the YAML value that names the file.
        std::string path = besides(m_source.file(), name.text());
        if (!m_job.exists(path))
            name.fail("there is no such file");
        return path;
    }

    void emit(const std::string& name, Bitmap picture)
    {
        // In an atlas each name gets ".png". The exception for ".jpg" applies only to separate
        // files.
        if (m_source.has("atlas"))
            m_atlas.add(name + ".png", std::move(picture));
        else
            m_job.write(asset(pictureFile(name)), picture.toPng());
    }

    void cutOut(const std::string& name, const Yaml& id)
    {
        // Loaded for the first output and kept for the rest. For that reason only the family's
        // parameters apply to it, not an output's.
        if (!m_sheet)
            m_sheet = Svg::load(m_job, sourcePath(m_source["sheet"]), m_source["parameters"].parameters());
        if (!m_sheet->has(id.text()))
            id.fail("the sheet has no element with this id");
        emit(name, m_sheet->renderElement(id.text(), m_sheet->density()).bitmap);
    }

    void draw(const std::string& name, const Yaml& output)
    {
        const std::string path = sourcePath(output["template"].over(m_source["template"]));
        // The keys of an output are parameters themselves, and they win over the family's.
        const Parameters parameters = output.over(m_source["parameters"]).parameters();
        const Yaml digits = output["digits"].over(m_source["digits"]);
        // Counts characters rather than bytes, because each takes one cell of the strip.
        if (splitCharacters(digits.textOr("")).size() > kDigitCells)
            digits.fail(fmt::format("may have {} characters", kDigitCells));
        try {
            // The name is filled in from the same set as the drawing. It has to mention each
            // parameter that is a range, or several pictures would share a name.
            for (const Parameters& set : expandRanges(parameters))
                emit(substitute(name, set),
                     digits ? drawDigits(path, set, digits.text()) : Svg::load(m_job, path, set).render());
        } catch (const Error& error) {
            // An error from expandRanges() does not say where in the YAML it arose, so it is
            // raised again at the output.
            output.fail(error.what());
        }
    }

    Bitmap drawDigits(const std::string& path, Parameters parameters, const std::string& digits)
    {
        Bitmap strip;
        const std::vector<std::string> characters = splitCharacters(digits);
        for (int i = 0; i < std::ssize(characters); ++i) {
            // A space leaves its cell empty but still counts, so the characters after it keep
            // their columns.
            if (characters[i] == " ")
                continue;
            // The character ends up inside XML, where a bare "<" would break the template.
            parameters["char"] = escapeXml(characters[i]);
            const Bitmap cell = Svg::load(m_job, path, parameters).render();
            // The first cell drawn sets the size of the strip, which has room for all 17 cells
            // even if fewer are used. Each cell is placed by its own width, so a template must
            // give every character the same size.
            if (strip.pixels.empty())
                strip = Bitmap(cell.width * kDigitCells, cell.height, cell.density);
            strip.paste(cell, i * cell.width, 0);
        }
        return strip;
    }

    Job& m_job;
    Yaml m_source;
    std::optional<Svg> m_sheet;
    Atlas m_atlas;
};

} // namespace

void planPictures(Plan& plan)
{
    plan.jobPerFile(kFolder, ".yaml", [](Job& job) {
        for (const Yaml& family : job.yaml(job.name()).oneOrMany())
            job.attempt([&] { Family(job, family).compile(); });
    });
    plan.jobPerFile(kFolder, ".svg", [](Job& job) {
        job.write(pictureFile(nameWithin(job.name(), kFolder)), Svg::load(job, job.name()).render().toPng());
    });
}

} // namespace content
