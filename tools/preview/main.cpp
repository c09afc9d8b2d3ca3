/*
 * Turns a command line into one PNG picture of a layout, an armature, a map or some particle
 * systems. Each subcommand fills its own options struct while parsing; then the host starts, a
 * scene with a plain backdrop runs, and the chosen preview adds its subject to it. The screenshot
 * comes last, and the exit code tells whether the host collected errors on the way.
 */
#include "Previews.h"

#include "platform/backend/HeadlessHost.h"
#include "platform/scene/Director.h"

#include <CLI/CLI.hpp>

// The OpenGL driver never frees its caches, which would fail every run of a sanitized build.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options()
{
    // Turns off the leak check alone; the other checks of AddressSanitizer stay on. Its runtime
    // calls this function at startup, and a plain build has no caller for it.
    return "detect_leaks=0";
}

using namespace platform;

namespace {

constexpr Color kBackdrop{74, 96, 112};

// As in the other add functions, the options are bound by reference: parsing writes into the
// caller's struct, which must outlive it. An option that is not given leaves the struct's default,
// such as the -1 that stands for the end of the animations. The app owns the returned command.
CLI::App* addLayoutCommand(CLI::App& app, preview::LayoutOptions& options)
{
    CLI::App* command = app.add_subcommand("layout", "Layouts, each over the one before");
    command->add_option("names", options.names, "Without folder and extension")->required();
    command->add_option("--animation", options.animations, "Poses the widgets by these animations")->delimiter(',');
    command->add_option("--time", options.seconds, "Seconds into the animations; their end if not given");
    command->add_flag("--all-visible", options.allVisible, "Shows the hidden and disabled widgets too");
    command->add_option("--hide", options.hidden, "Widget names, with wildcards")->delimiter(',');
    command->add_option("--show", options.shown, "The same, applied after --hide")->delimiter(',');
    command->add_flag("--list", options.list, "Prints the screen rectangle of each named widget");
    return command;
}

CLI::App* addArmatureCommand(CLI::App& app, preview::ArmatureOptions& options)
{
    CLI::App* command = app.add_subcommand("armature", "Eight poses of each movement of an armature");
    command->add_option("name", options.name, "Without folder and extension")->required();
    command->add_option("--movement", options.movements, "Only the movements with these numbers")->delimiter(',');
    // Takes two values at a time, the bone and then the image, and can be repeated for more bones.
    command->add_option("--image", options.images, "A bone, and the image that it shows instead of its own");
    return command;
}

CLI::App* addMapCommand(CLI::App& app, preview::MapOptions& options)
{
    CLI::App* command = app.add_subcommand("map", "A map, as the camera sees it from four places");
    command->add_option("name", options.name, "Without folder and extension")->required();
    // Stays empty unless given, which is how showMap tells one view from four.
    command->add_option("--camera", options.cameraX, "One full view, with the camera at this x");
    command->add_option("--camera-y", options.cameraY, "For maps higher than the view");
    command->add_flag("--walk", options.marksWalkable, "Dots the ground where actors may stand");
    return command;
}

CLI::App* addParticlesCommand(CLI::App& app, preview::ParticleOptions& options)
{
    CLI::App* command = app.add_subcommand("particles", "Particle systems, each in a row, at several ages");
    command->add_option("names", options.names, "With folder, without extension")->required();
    // Given ages replace the default five: "--time 0.2,0.4" makes a sheet of two columns.
    command->add_option("--time", options.seconds, "The ages, in seconds")->delimiter(',');
    command->add_option("--speed", options.speed, "Points a second at which the systems fly to the right");
    return command;
}

} // namespace

// CLI11 throws only for a mistake in the table of options, which the first run shows.
int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    CLI::App app("Draws a piece of compiled content into a picture.");
    // Exactly one subcommand must be given. Subcommands copy the fallthrough setting when they are
    // created, so it has to be set before they are added; it lets -o, --assets and --scale also
    // stand after the subcommand's name.
    app.require_subcommand(1)->fallthrough();
    HeadlessOptions hostOptions;
    std::string output;
    float scale = 1;
    app.add_option("-o,--output", output, "The PNG file to write")->required();
    app.add_option("--assets", hostOptions.assetFolder, "The compiled content");
    app.add_option("--scale", scale, "Pixels a point")->check(CLI::Range(0.25, 4.0));

    preview::LayoutOptions layouts;
    const CLI::App* layoutCommand = addLayoutCommand(app, layouts);
    preview::ArmatureOptions armature;
    const CLI::App* armatureCommand = addArmatureCommand(app, armature);
    preview::MapOptions map;
    const CLI::App* mapCommand = addMapCommand(app, map);
    preview::ParticleOptions particles;
    const CLI::App* particlesCommand = addParticlesCommand(app, particles);
    // Returns from main on a wrong command line and after --help, so no host is started for those.
    // The host needs the parsed asset folder and cannot be made earlier.
    CLI11_PARSE(app, argc, argv);

    HeadlessHost host(hostOptions);
    Scene* stage = Scene::create();
    stage->addChild(LayerColor::create(kBackdrop));
    Director::shared().runScene(stage);

    // A command converts to true if it was parsed, so just one of these four branches runs.
    if (*layoutCommand)
        preview::showLayouts(layouts, *stage);
    if (*armatureCommand)
        preview::showArmature(armature, *stage);
    if (*mapCommand)
        preview::showMap(map, *stage);
    if (*particlesCommand)
        preview::showParticles(particles, *stage);

    // The picture is written even if the preview has logged errors. Saving comes before the check
    // of the errors, so that a failed write can count too.
    if (!savePng(host.screenshot(scale), output))
        logError("Cannot write {}", output);
    return host.errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
