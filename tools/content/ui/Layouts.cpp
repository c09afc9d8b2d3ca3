#include "ui/Layouts.h"

#include "ui/Animations.h"

#include <set>

namespace content {
namespace {

const std::string kUnwritten = "ui/unwritten.yaml";

void writeLayout(Job& job, const std::string& name, const Yaml& source)
{
    const ui::Library library(job);
    const ui::WidgetTree tree = ui::compileWidgets(job, library, source.without("animations"));
    const Value layout = Value::Map{{"root", tree.root},
                                    {"animations", ui::compileAnimations(library, source["animations"], tree.widgets)}};
    job.write("cui/" + name + ".ExportJson", layout.toJson());
}

/// The game reads all its layouts at boot, so one that is not written yet needs a stand-in.
void planUnwritten(Plan& plan)
{
    std::set<std::string> written;
    for (const std::string& path : plan.files("ui/layouts", ".yaml"))
        written.insert(stemOf(path));
    for (const Yaml& entry : plan.yaml(kUnwritten)["layouts"].items()) {
        const std::string name = entry.text();
        if (!written.contains(name))
            plan.job(kUnwritten + "#" + name,
                     [name](Job& job) { writeLayout(job, name, job.yaml(kUnwritten)["root"]); });
    }
}

} // namespace

void planLayouts(Plan& plan)
{
    plan.jobPerFile("ui/layouts", ".yaml",
                    [](Job& job) { writeLayout(job, stemOf(job.name()), job.yaml(job.name())); });
    if (plan.exists(kUnwritten))
        planUnwritten(plan);
}

} // namespace content
