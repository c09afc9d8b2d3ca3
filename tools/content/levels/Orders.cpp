/*
 * Maps the verbs of script steps to the game variables they write, with a reader that turns the
 * YAML value into the integer. findOrder leads from a verb to its entry, whose `read` then gets
 * the level and the value; isOrder asks the reverse question, whether a variable's number belongs
 * to an order. The table is constant, so the pointers that findOrder gives stay valid.
 */
#include "levels/Orders.h"

#include <algorithm>

namespace content::levels {
namespace {

using Reader = decltype(Order::read);

// The bounds are inclusive and live in the closure: `number(1)` accepts 1 but not 0.
Reader number(int least = 0, int most = Yaml::kMaxInt)
{
    return [=](Level&, const Yaml& value) { return value.integer(least, most); };
}

/// The word's position is the value.
Reader word(const std::vector<std::string_view>& words)
{
    // The closure must own a copy of the vector, because the list written in the table is a
    // temporary that is gone by the time the reader runs.
    return [=](Level&, const Yaml& value) { return value.choice(words); };
}

Reader name(std::string_view kind)
{
    return [=](Level& level, const Yaml& value) { return level.number(kind, value); };
}

int flag(Level&, const Yaml& value)
{
    return value.flag();
}

int seconds(Level&, const Yaml& value)
{
    return readMilliseconds(value);
}

using enum ScriptVar;

// A word's position is what gets written, so the words of `hud` must keep the order of HudChange:
// `hide` gives 2, which is kHudHide. An entry without a reader leaves `read` empty, and calling an
// empty std::function throws, so it has to be tested first.
const Order kOrders[] = {
    {"speech", SpeechBubble, name("speech")},
    {"hud", HudVisibility, word({"fade_in", "fade_out", "hide", "show", "buttons_in", "buttons_out"})},
    {"lock_input", InputLock, flag},
    {"cast_skill", CastSkill, number()},
    {"open_level_selection", OpenLevelSelection},
    {"show_map_name", ShowMapName, number()},
    {"results", Results},
    {"countdown", Countdown, seconds},
    {"save", Save},
    {"unlock", StoryProgress, name("dungeon")},
    {"unlock_compete", CompeteProgress, name("dungeon")},
    {"unlock_trial_tower", TrialTowerProgress, name("dungeon")},
    {"unlock_epic", EpicProgress, name("dungeon")},
    {"unlock_god_tower", GodTowerProgress, name("dungeon")},
    {"unlock_time_limited", TimeLimitedProgress, name("dungeon")},
    {"open_story_list", OpenStoryList},
    {"open_compete_list", OpenCompeteList},
    {"open_trial_tower_list", OpenTrialTowerList},
    {"open_epic_list", OpenEpicList},
    {"open_god_tower_list", OpenGodTowerList},
    {"open_time_limited_list", OpenTimeLimitedList},
    {"arrow", Arrow, word({"none", "left", "right"})},
    {"boss_warning", BossWarning, number(0, 18)},
    {"enter_arena", EnterArena},
    {"guide", Guide, number(0, game::kGuideOver)},
    {"start_second_tutorial", StartSecondTutorial},
    {"tutorial_reward", TutorialReward},
    {"open_skills_page", OpenSkillsPage},
    {"open_sacrifice_page", OpenSacrificePage},
    {"open_sacrifice_page_again", OpenSacrificePageAgain},
    {"open_equipment_page", OpenEquipmentPage},
    {"open_smelt_page", OpenSmeltPage},
    {"show_fight_sign", ShowFightSign},
    {"menu_buttons", MenuButtons, number()},
    {"gift_buttons", GiftButtons, number()},
    {"trace_button", TraceButton, number()},
    {"assistant_open", AssistantOpen, number()},
    {"checkpoint", Checkpoint, number()},
    {"daily_reward", DailyReward, number(1)},
    {"cure_hero", CureHero},
    {"acknowledge", Acknowledged},
    {"better_gear_hint", BetterGearHint},
    {"mode_achievement", ModeAchievement,
     word({"story", "compete", "trial_tower", "epic", "god_tower", "time_limited"})},
    {"show_chapter_title", ShowChapterTitle, number(0, 8)},
    {"chapter_gift", ChapterGift, name("gift")},
    {"show_experience_animation", ShowExperienceAnimation, number()},
    {"enter_endless", EnterEndless},
    {"chapter_award_due", ChapterAwardDue, number()},
    {"open_chapter_award", OpenChapterAward},
    {"show_new_equipment", ShowNewEquipment},
    {"show_chapter_gift", ShowChapterGift, number()},
};

} // namespace

const Order* findOrder(std::string_view verb)
{
    // Verbs are expected to be unique, since the search stops at the first match.
    const Order* order = std::ranges::find(kOrders, verb, &Order::verb);
    return order == std::end(kOrders) ? nullptr : order;
}

bool isOrder(int variable)
{
    // Skip has no verb in the table and so is named here. Otherwise a script could take it for its
    // `once` guard and open a skippable scene by setting it.
    return ScriptVar{variable} == Skip || std::ranges::count(kOrders, ScriptVar{variable}, &Order::variable) > 0;
}

} // namespace content::levels
