/*
 * Fills the attribute tab from the hero. Opening it sets the portrait and starts one animation,
 * whose end starts the others, while paint rewrites the changing numbers each tick, so nothing has
 * to notify the page when a value changes.
 */
#include "forms/menu/AttributePage.h"

#include "actors/hero/ZHero.h"

namespace game {
namespace {

constexpr std::pair<Attribute, std::string_view> strATLAttVitalAttribeName[] = {
    {Attribute::HP, "ATL_ATT_CURHP"},          {Attribute::MaxHP, "ATL_ATT_MAXHP"},
    {Attribute::MP, "ATL_ATT_CURMP"},          {Attribute::MaxMP, "ATL_ATT_MAXMP"},
    {Attribute::Experience, "ATL_ATT_CUREXP"}, {Attribute::ExperienceNeeded, "ATL_ATT_MAXEXP"}};

} // namespace

AttributePage::AttributePage(frmAttribeMain& menu) : MenuPage(menu, Layout::MenuAttributes)
{
    for (const auto& [attribute, name] : strATLAttVitalAttribeName)
        m_attributes.add(attribute, find(name));
    // The maximum is a constant, so it is written once here; paint writes only the current fury.
    find("ATL_ATT_MAXSP")->setNumber(kMaxFury);
}

void AttributePage::initForm(bool)
{
    updateCurrentHeroPortrait();
    hero().ResetFightingValue(*m_fightingValue);
    playOpening(2);
}

void AttributePage::EnterFormActionFinished()
{
    playAnimations({0, 1, 3, 4, 5});
}

void AttributePage::updateCurrentHeroPortrait()
{
    for (const int heroId : {0, 1}) {
        find(fmt::format("IMG_ATTHERO{}_PORTRAIT", heroId))->setVisible(heroId == world().heroID);
        find(fmt::format("IMG_ATTH{}_NAME", heroId))->setVisible(heroId == world().heroID);
    }
}

void AttributePage::paint()
{
    m_level->setNumber(hero().level);
    m_attributes.show(hero().attributes);
    m_money->setNumber(hero().getMoney());
    m_diamonds->setNumber(hero().getDiamond());
    m_fury->setNumber(hero().fury.value);
    const int needed = hero().getMAXEXP();
    // Widened to 64 bits because the product can pass the range of int: 30,000,000 times 100 is
    // 3,000,000,000. With 50 of 200 the bar stands at 25, and a need of zero gives 0 instead of a
    // division by zero.
    m_experienceBar->setPercent(needed == 0 ? 0 : static_cast<int>(std::int64_t{hero().getCurEXP()} * 100 / needed));
    hero().updateFightingValue(*m_fightingValue);
}

} // namespace game
