/*
 * Plays the game without a window on behalf of a test or script: it launches an application in a
 * headless host, advances it tick by tick, feeds it touches and text, and reports what it sees as
 * JSON or a picture. Most actions return false when they cannot be done and leave the reason in
 * m_problem. Input alone does not advance time, so its effects may need a tick or one of the until
 * methods, which tick until a condition holds. The fingers that are down are remembered between
 * calls.
 */
#include "tools/drive/Driver.h"

#include "platform/base/Failure.h"
#include "platform/scene/Application.h"
#include "platform/scene/Director.h"
#include "platform/ui/Inspect.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <limits>

namespace drive {
namespace {

using namespace platform;
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// The largest int, to stay clear of the small numbers that callers are likely to give their own
// fingers.
constexpr int kTapFinger = std::numeric_limits<int>::max();

// Either side can ask for offline. The host takes its options when it is constructed, so this runs
// in the initialiser list; the constructor's body then carries the same wish over to the settings.
HeadlessOptions withNetworkOf(const game::Settings& settings, HeadlessOptions options)
{
    options.offline |= settings.offline;
    return options;
}

void writeInt(JsonWriter& json, const char* key, std::optional<int> value)
{
    json.Key(key);
    value ? json.Int(*value) : json.Null();
}

void writeHero(JsonWriter& json, const GameProbe::Hero& hero)
{
    json.StartObject();
    writeInt(json, "level", hero.level);
    writeInt(json, "hp", hero.hp);
    writeInt(json, "x", hero.x);
    writeInt(json, "y", hero.y);
    writeInt(json, "money", hero.money);
    writeInt(json, "diamond", hero.diamond);
    json.EndObject();
}

} // namespace

Driver::Driver(const HeadlessOptions& options, game::Settings settings) : m_host(withNetworkOf(settings, options))
{
    settings.offline |= options.offline;
    // Has to come after the host exists, whose clock the server reads, and before the application
    // is created, which needs the server's address in its settings.
    if (!settings.offline && settings.serverUrl.empty())
        startServer(settings);
    m_host.launch(game::createApplication(settings));
    checkNotFailed();
}

Driver::Driver(HeadlessOptions options, std::unique_ptr<Application> application, std::function<GameProbe()> probe)
    : m_host(std::move(options)), m_probe(std::move(probe))
{
    m_host.launch(std::move(application));
    checkNotFailed();
}

void Driver::startServer(game::Settings& settings)
{
    const HeadlessOptions& options = m_host.options();
    std::string error;
    // The server runs on the host's clock, in seconds, and so keeps time with the game. The
    // function holds this driver's address, so the driver must not move while the server uses it.
    m_server = server::Server::startEmbedded(
        options.assetFolder, options.saveFolder, [this] { return m_host.clock().nowMilliseconds() / 1000; },
        options.seed, error);
    if (!m_server) {
        fail("no game server: {}", error);
        return;
    }
    settings.serverUrl = m_server->url();
    settings.salt = m_server->salt();
}

bool Driver::tick(int count)
{
    if (!checkRunning())
        return false;
    m_host.step(count);
    return checkNotFailed();
}

// The condition is tested before the first tick and again after each one, so a patience of 3 means
// at most 3 ticks and 4 tests, and a patience of 0 just tests.
bool Driver::until(std::string_view what, const std::function<bool()>& condition, int patienceTicks)
{
    for (int ticks = 0; !condition(); ++ticks) {
        if (ticks == patienceTicks)
            return refuse(fmt::format("{} did not come within {} ticks", what, patienceTicks));
        if (!tick())
            return false;
    }
    return checkNotFailed();
}

bool Driver::untilForm(int id)
{
    return until(fmt::format("form {}", id), [&] { return std::ranges::count(probe().forms, id) > 0; });
}

bool Driver::untilState(int state)
{
    return until(fmt::format("state {}", state), [&] { return probe().state == state; });
}

bool Driver::untilLevel(int id)
{
    return until(fmt::format("level {}", id), [&] { return probe().level == id; });
}

bool Driver::down(int finger, Point place)
{
    if (!checkRunning())
        return false;
    if (!Rect(Point(), Director::kScreenSize).contains(place))
        return refuse(fmt::format("({}, {}) is off the screen", place.x, place.y));
    // The place is kept because a later up has to report where the finger was. A finger that is
    // down already keeps its old place.
    if (!m_fingers.emplace(finger, place).second)
        return refuse(fmt::format("finger {} is down already", finger));
    Director::shared().touches().touchDown(finger, place);
    return checkNotFailed();
}

// The place is not held to the screen as in down, so a drag may run over the edge.
bool Driver::move(int finger, Point place)
{
    if (!checkRunning())
        return false;
    if (!m_fingers.contains(finger))
        return refuse(fmt::format("finger {} is not down", finger));
    m_fingers[finger] = place;
    Director::shared().touches().touchMove(finger, place);
    return checkNotFailed();
}

bool Driver::up(int finger)
{
    // Takes the finger out of the map and keeps its last place for the release, so the same number
    // can go down again.
    const auto entry = m_fingers.extract(finger);
    if (!entry)
        return refuse(fmt::format("finger {} is not down", finger));
    Director::shared().touches().touchUp(finger, entry.mapped());
    return checkNotFailed();
}

bool Driver::tap(Point place)
{
    if (!down(kTapFinger, place))
        return false;
    // Lets the game see the finger down for one frame. It steps the host directly rather than
    // through tick, so the finger is lifted even if this frame ends the game; otherwise it would
    // stay down and the next tap would be refused.
    m_host.step();
    return up(kTapFinger);
}

bool Driver::click(std::string_view widgetName)
{
    Node* scene = Director::shared().scene();
    const ui::Widget* widget = scene ? ui::topmostDrawnWidget(*scene, widgetName) : nullptr;
    if (!widget)
        return refuse(fmt::format("no widget named {} is on the screen", widgetName));
    // Taps the widget's centre like any other touch, so whatever lies on top at that point may
    // receive it, and a centre off the screen is refused by down.
    return tap(widget->worldCenter());
}

bool Driver::type(std::string_view text)
{
    Keyboard& keyboard = Director::shared().keyboard();
    if (!keyboard.isAttached())
        return refuse("no text field has the keyboard");
    keyboard.type(text);
    return checkNotFailed();
}

bool Driver::open(int formId)
{
    if (!checkRunning())
        return false;
    if (!openGameForm(formId))
        return refuse(fmt::format("form {} cannot be opened here", formId));
    return checkNotFailed();
}

bool Driver::shot(const std::string& pngPath, float scale)
{
    const Image image = m_host.screenshot(scale);
    if (image.pixels.empty())
        return refuse("cannot draw the screen");
    // refuse returns false, so the expression gives the result and records the problem in one go.
    return savePng(image, pngPath) || refuse(fmt::format("cannot write {}", pngPath));
}

// Values that are not known at the moment are written as null, so the keys are the same in every
// answer.
std::string Driver::state()
{
    const GameProbe game = probe();
    rapidjson::StringBuffer buffer;
    JsonWriter json(buffer);
    json.StartObject();
    writeInt(json, "tick", m_host.frameCount());
    writeInt(json, "state", game.state);
    writeInt(json, "level", game.level);

    json.Key("forms");
    json.StartArray();
    for (const int id : game.forms)
        json.Int(id);
    json.EndArray();

    json.Key("hero");
    if (game.hero)
        writeHero(json, *game.hero);
    else
        json.Null();

    json.Key("texts");
    json.StartArray();
    for (const std::string& text : m_host.drawnTexts())
        json.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    json.EndArray();
    json.EndObject();
    return buffer.GetString();
}

// Returns false so that callers can refuse and return in one statement. A new problem replaces the
// previous one.
bool Driver::refuse(std::string problem)
{
    m_problem = std::move(problem);
    return false;
}

bool Driver::checkRunning()
{
    // A failure is looked for first, so its message is reported rather than the mere end of the
    // game.
    return checkNotFailed() && (m_host.isRunning() || refuse("the game has ended"));
}

bool Driver::checkNotFailed()
{
    // Success leaves m_problem as it was, so it is meaningful only after a call that returned
    // false.
    return !failure() || refuse(*failure());
}

} // namespace drive
