/*
 * Turns one layout into a single JSON document with its widget tree and its animations; the
 * widgets are compiled first, because the animations are compiled against the list of placed
 * widgets that this yields.
 */
#include "ui/Layouts.h"

#include "ui/Animations.h"

namespace content {
namespace {

void writeLayout(Job& job, const std::string& name, const Yaml& source)
{
    const ui::Library library(job);
    const ui::WidgetTree tree = ui::compileWidgets(job, library, source.without("animations"));
    const Value layout = Value::Map{{"root", tree.root},
                                    {"animations", ui::compileAnimations(library, source["animations"], tree.widgets)}};
    job.write("cui/" + name + ".ExportJson", layout.toJson());
}

} // namespace

void planLayouts(Plan& plan)
{
    plan.jobPerFile("ui/layouts", ".yaml",
                    [](Job& job) { writeLayout(job, stemOf(job.name()), job.yaml(job.name())); });
}

} // namespace content
