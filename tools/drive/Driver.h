#pragma once

#include "core/app/Launch.h"
#include "platform/backend/HeadlessHost.h"
#include "server/Server.h"
#include "tools/drive/GameProbe.h"

namespace drive {

/// Plays the game with no display, by touches alone. Places are screen points with y up.
/// An operation answers false when it cannot be met, and `problem` then says why.
class Driver {
public:
    static constexpr int kPatienceTicks = 20'000;

    /// Launches the game. Unless the settings name a server or none, it gets one of its own, on the same clock and
    /// seed.
    explicit Driver(const platform::HeadlessOptions& options = {}, game::Settings settings = {});
    /// Launches another application, which `probe` describes.
    Driver(platform::HeadlessOptions options, std::unique_ptr<platform::Application> application,
           std::function<GameProbe()> probe);

    bool tick(int count = 1);
    /// Ticks until the condition holds, not at all if it does already. `what` names it in the problem.
    bool until(std::string_view what, const std::function<bool()>& condition, int patienceTicks = kPatienceTicks);
    bool untilForm(int id);
    bool untilState(int state);
    bool untilLevel(int id);

    bool down(int finger, platform::Point place);
    bool move(int finger, platform::Point place);
    bool up(int finger);
    /// Holds a finger of its own down for one tick.
    bool tap(platform::Point place);
    /// Taps the centre of the topmost drawn widget of that name. Whatever covers it gets the touch instead.
    bool click(std::string_view widgetName);
    /// Adds to the text field that has the keyboard.
    bool type(std::string_view text);
    /// Opens a form of the game by its id, with no argument.
    bool open(int formId);

    bool shot(const std::string& pngPath, float scale = 1);
    GameProbe probe() const { return m_probe(); }
    /// The probe, the tick and the drawn texts as one line of JSON.
    std::string state();

    const std::string& problem() const { return m_problem; }
    /// Records why an operation cannot be met, and answers false.
    bool refuse(std::string problem);
    platform::HeadlessHost& host() { return m_host; }

private:
    void startServer(game::Settings& settings);
    bool checkRunning();
    bool checkNotFailed();

    platform::HeadlessHost m_host;
    std::unique_ptr<server::Server> m_server;
    std::function<GameProbe()> m_probe = probeGame;
    std::map<int, platform::Point> m_fingers;
    std::string m_problem;
};

} // namespace drive
