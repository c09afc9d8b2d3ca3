#pragma once

#include "core/Engine.h"
#include "core/text/GbkText.h"
#include "platform/base/Lifetime.h"

#include <vector>

namespace game {

/// A caption that fades in over the prompt overlay, stays for a while and fades out.
class MessageTips : public Ref {
public:
    enum class State { Idle, FadingIn, FadingOut, Holding };

    static MessageTips* create() { return makeParked<MessageTips>(); }
    ~MessageTips() override;

    /// Takes UTF-8, such as "Font:24,Color:4,Align:1,X:400,Y:115,IN:40,OUT:500,KP:1500,TEXT", and shows it.
    /// Y runs down, and times are in milliseconds. A caption that lacks a key is an error in the log, and done at once.
    bool init(std::string_view caption);
    /// One tick.
    void update(float seconds = 0);
    void clean();

    State state() const { return m_state; }
    bool isDone() const { return m_done; }
    Label* label() const { return m_label; }

private:
    bool parse(std::string_view caption);
    void prebuilt();
    void fadeInFinished() { m_state = State::Holding; }
    void fadeOutFinished() { clean(); }

    RefPtr<Label> m_label;
    GbkText m_text;
    int m_fadeInMilliseconds = 0;
    int m_fadeOutMilliseconds = 0;
    int m_holdTicks = 0;
    int m_fontSize = 0;
    int m_color = 0;
    int m_x = 0;
    int m_y = 0;
    int m_alignment = 0;
    State m_state = State::Idle;
    bool m_done = false;
    platform::Lifetime m_lifetime;
};

/// The captions that are showing.
class MessageTipsManager : public Ref {
public:
    void addAMessageTips(MessageTips* caption);
    /// One tick.
    void update(float seconds = 0);
    void cleanAll();

    const std::vector<RefPtr<MessageTips>>& captions() const { return m_captions; }

private:
    std::vector<RefPtr<MessageTips>> m_captions;
};

} // namespace game
