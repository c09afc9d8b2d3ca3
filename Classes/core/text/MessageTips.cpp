/*
 * Turns a caption line into a label and takes it through fading in, holding and fading out. The
 * fades are actions whose callbacks change the state, but the hold is counted in `update`, so a
 * caption needs its ticks to finish. A finished or failed caption only marks itself done, and the
 * manager drops it after its next update.
 */
#include "core/text/MessageTips.h"

#include "core/Milliseconds.h"
#include "core/ZTools.h"
#include "core/bridge/TextManager.h"
#include "core/text/FontManager.h"
#include "forms/overlay/frmPromptTips.h"
#include "platform/scene/Action.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <ranges>

namespace game {
namespace {

using namespace platform::actions;

// In points.
constexpr int kCaptionWidth = 600;
constexpr int kCaptionHeight = 48;
constexpr int kCentred = 1;

} // namespace

MessageTips::~MessageTips()
{
    clean();
}

bool MessageTips::init(std::string_view caption)
{
    if (!parse(caption)) {
        logError("Bad caption \"{}\"", caption);
        clean();
        return false;
    }
    prebuilt();
    return true;
}

bool MessageTips::parse(std::string_view caption)
{
    int holdMilliseconds = 0;
    const std::pair<std::string_view, int&> entries[] = {
        {"Font:", m_fontSize},
        {"Color:", m_color},
        {"Align:", m_alignment},
        {"X:", m_x},
        {"Y:", m_y},
        {"IN:", m_fadeInMilliseconds},
        {"OUT:", m_fadeOutMilliseconds},
        {"KP:", holdMilliseconds},
    };
    // The keys must come in this order, because each round cuts the line after the value's comma.
    // What is left after "KP:" is the text, which may hold commas itself.
    for (const auto& [key, value] : entries) {
        const std::size_t start = caption.find(key);
        // A missing key gives `npos` as the start, and no comma is found from there, so one test
        // covers both.
        const std::size_t comma = caption.find(',', start);
        if (comma == std::string_view::npos)
            return false;
        value = ZTools::toInt(std::string(caption.substr(start + key.size())));
        caption.remove_prefix(comma + 1);
    }
    m_holdTicks = toTicks(holdMilliseconds);
    m_text = GbkText::fromUtf8(caption);
    return true;
}

void MessageTips::prebuilt()
{
    int endIndex = 0;
    const Sprite* picture = TextManager::sharedTextManager().createATexture(m_text, kGameFont, m_fontSize, m_color,
                                                                            kCaptionWidth, kCaptionHeight, endIndex);
    logDebug("initForm endIndex = {}", endIndex);
    const std::string plainText = TextManager::withoutMarkup(m_text.utf8());
    // Each GBK byte counts as half the font size. With Font:24, X:400 and four Chinese characters,
    // 12 * 8 / 2 = 48 moves the left edge to 352.
    if (m_alignment == kCentred)
        m_x -= m_fontSize / 2 * static_cast<int>(GbkText::fromUtf8(plainText).size()) / 2;

    m_label = Label::create();
    m_label->setAnchor({0, 1});
    m_label->setDimensions({kCaptionWidth, kCaptionHeight});
    m_label->showTexture(picture->texture(), plainText);
    m_label->setPosition(Point(m_x, kScreenHeight - m_y));
    m_label->setOpacity(0);
    if (frmPromptTips::mInstance)
        frmPromptTips::mInstance->addNode(m_label);
    m_state = State::FadingIn;
    m_label->runAction(
        sequence({fadeIn(toSeconds(m_fadeInMilliseconds)), call(m_lifetime.guard([this] { fadeInFinished(); }))}));
}

void MessageTips::update(float)
{
    // The count falls only while holding: 3 ticks start the fade-out on the third update, and 0 or
    // 1 on the first.
    if (m_state != State::Holding || --m_holdTicks > 0)
        return;
    m_state = State::FadingOut;
    m_label->runAction(
        sequence({fadeOut(toSeconds(m_fadeOutMilliseconds)), call(m_lifetime.guard([this] { fadeOutFinished(); }))}));
}

// Runs after a failed `init`, after the fade-out, from the manager and from the destructor, so it
// must bear a missing label and repeated calls.
void MessageTips::clean()
{
    m_state = State::Idle;
    if (m_label)
        m_label->removeFromParent();
    m_done = true;
}

void MessageTipsManager::addAMessageTips(MessageTips* caption)
{
    m_captions.emplace_back(caption);
}

void MessageTipsManager::update(float seconds)
{
    for (MessageTips* caption : m_captions | std::views::reverse)
        caption->update(seconds);
    std::erase_if(m_captions, [](const MessageTips* caption) { return caption->isDone(); });
}

void MessageTipsManager::cleanAll()
{
    for (MessageTips* caption : m_captions)
        caption->clean();
    m_captions.clear();
}

} // namespace game
