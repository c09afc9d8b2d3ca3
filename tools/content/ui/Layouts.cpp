#include "ui/Layouts.h"

#include "ui/Animations.h"

namespace content {

void planLayouts(Plan& plan)
{
    plan.jobPerFile("ui/layouts", ".yaml", [](Job& job) {
        const ui::Library library(job);
        const Yaml source = job.yaml(job.name());
        const ui::WidgetTree tree = ui::compileWidgets(job, library, source.without("animations"));
        const Value layout = Value::Map{
            {"root", tree.root}, {"animations", ui::compileAnimations(library, source["animations"], tree.widgets)}};
        job.write("cui/" + stemOf(job.name()) + ".ExportJson", layout.toJson());
    });
}

} // namespace content
