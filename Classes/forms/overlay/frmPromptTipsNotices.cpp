/*
 * Drives three notices of the prompt overlay: a speech panel, a mission caption that also serves
 * for chapter openings, and a banner for a rare weapon. A speech holds the panel through
 * m_speechOpen until the callback of the closing animation runs, and a further speech is refused
 * meanwhile. The banner passes from its entering animation to the idle one, and is ended either by
 * the leaving animation or at once. Both endings go through releaseRareEquip, which empties the
 * nodes that decorating filled.
 */
#include "forms/overlay/frmPromptTips.h"

#include "actors/particles/EParticle.h"
#include "actors/particles/MParticles.h"
#include "core/audio/MusicInfo.h"
#include "core/items/Weapon.h"
#include "core/items/WeaponTables.h"
#include "core/notices/ConveniceDialog.h"
#include "core/world/ZGame.h"

#include <cmath>

namespace game {
namespace {

// Portrait widgets are numbered 0 to 8; a speech with an index outside that range shows none of
// them.
constexpr int kPortraitCount = 9;
/// What a portrait and its glow take of a speech's width; a speaker without a face leaves it to the words.
constexpr float kPortraitRoom = 48;
constexpr std::string_view kSpeechIn = "ConvenienceIn";
constexpr std::string_view kSpeechOut = "ConvenienceOut";

// Indexed by chapter number: 0 gives the opening caption and 8 the final one.
constexpr auto strChapterName = std::to_array<std::string_view>({"<<起始章>>", "<<第一章开启>>", "<<第二章开启>>",
                                                                 "<<第三章开启>>", "<<第四章开启>>", "<<第五章开启>>",
                                                                 "<<第六章开启>>", "<<第七章开启>>", "<<最终章开启>>"});

constexpr std::string_view kBannerIdle = "Animation0";
constexpr std::string_view kBannerIn = "Animation1";
constexpr std::string_view kBannerOut = "Animation2";
// Subtracted from a weapon's colour to index the two tables below: colour 3 gives entry 0 and
// colour 7 gives entry 4, the last.
constexpr int kFirstRareColor = 3;
// Colours 3 and 4 sound the middle effect, 5 and above the high one.
constexpr int kFirstLegendaryColor = 5;
constexpr int kParticleZ = 1001;

// By weapon colour, from the first rare one. The first holds the lights and the second the names.
constexpr std::array strRareEquipName{"IMG_HOLY_BGLIGHT", "IMG_EPIC_BGLIGHT", "IMG_TALE_BGLIGHT0", "IMG_TALE_BGLIGHT1",
                                      "IMG_TALE_BGLIGHT1"};
constexpr std::array strRareEquipBGLight{"IMG_HOLY_NAME", "IMG_EPIC_NAME", "IMG_TALE_NAME0", "IMG_TALE_NAME1",
                                         "IMG_TALE_NAME1"};
constexpr std::array kBannerBody{"IMG_EQUIP_BG", "IMG_EQUIP_ICON", "LBL_RAREEQUIP_NAME", "IMG_NAME_BG"};
/// By index in `strEParticle`.
constexpr std::array kParticleHolders{"IMG_NODE_BG", "IMG_NODE_FG"};

// Rounds to the nearest step. The cast does not clamp, so the product has to fit in 0 to 255.
std::uint8_t toByte(float fraction)
{
    return static_cast<std::uint8_t>(std::lround(fraction * Node::kOpaque));
}

} // namespace

bool frmPromptTips::showConvenienceDialog(const ConveniceDialog& dialog)
{
    // Also true while the closing animation still runs. The false result is the caller's only
    // sign, as nothing on the panel has changed.
    if (m_speechOpen)
        return false;
    for (int i = 0; i < kPortraitCount; ++i)
        m_speechLayout->find(fmt::format("IMG_CONVENIENCE_PORTRAIT_{}", i))->setVisible(i == dialog.portrait);
    const bool portrayed = isWithin(dialog.portrait, 0, kPortraitCount - 1);
    m_speechLayout->find("IMG_CONVENIENCE_GLOW")->setVisible(portrayed);
    // The shift starts from the stored x and not from the label's present position, so faceless
    // speeches in a row do not drift: with a stored x of 100, each of them puts the label at 52.
    const float room = portrayed ? 0 : kPortraitRoom;
    for (const auto& [text, x] :
         {std::pair{"LBL_CONVENIENCE_NAME", m_speechNameX}, std::pair{"LBL_CONVENIENCE_CONTENT", m_speechTextX}}) {
        ui::Widget* label = m_speechLayout->find(text);
        label->setPosition({x - room, label->position().y});
    }
    // hideConvenience may have turned the background off since the last speech.
    visualConvenience();
    m_speechLayout->setVisible(true);
    setText(m_speechLayout->find("LBL_CONVENIENCE_NAME"), dialog.speaker);
    updateConvenienceDialog(dialog);
    // A level load closes the panel even when no speech is open, and that must not end this one.
    stopAnimation(Layout::SpeechBubble, kSpeechOut);
    playAnimation(Layout::SpeechBubble, kSpeechIn);
    m_speechOpen = true;
    return true;
}

// Replaces the page text alone, so an open speech can turn its pages; showConvenienceDialog would
// refuse to do that.
void frmPromptTips::updateConvenienceDialog(const ConveniceDialog& dialog)
{
    setText(m_speechLayout->find("LBL_CONVENIENCE_CONTENT"), dialog.pageText);
}

void frmPromptTips::closeConvenienceDialog()
{
    // The panel stays visible and counts as open until the callback, so the leaving animation can
    // be seen and no new speech starts in the middle of it.
    playAnimation(Layout::SpeechBubble, kSpeechOut, [this] {
        m_speechLayout->setVisible(false);
        m_speechOpen = false;
    });
}

void frmPromptTips::visualConvenience()
{
    m_speechLayout->find("IMG_CONVENIENCE_BG")->setVisible(true);
}

void frmPromptTips::hideConvenience()
{
    m_speechLayout->find("IMG_CONVENIENCE_BG")->setVisible(false);
}

// The image is made visible again because hideMissionTips may have hidden it, and the text is set
// before the animation so that the caption opens with the new words.
void frmPromptTips::showMissionTips(std::string_view text)
{
    visualMissionTips();
    find("LBL_MISSION_TIP")->setText(text);
    playAnimation(Layout::MissionTips, kOpening);
}

void frmPromptTips::visualMissionTips()
{
    find("IMG_MISSION_TIPS")->setVisible(true);
}

void frmPromptTips::hideMissionTips()
{
    find("IMG_MISSION_TIPS")->setVisible(false);
}

void frmPromptTips::showChapterOpenTips(int chapter)
{
    // Guards the array access below: 0 to 8 pass, while 9 is logged and leaves the present caption
    // alone.
    if (chapter < 0 || chapter >= std::ssize(strChapterName))
        return logError("there is no caption for chapter {}", chapter);
    showMissionTips(strChapterName[chapter]);
}

void frmPromptTips::showRareEquip(const Weapon& weapon)
{
    // Colour 2 gives -1 and colour 8 gives 5. Both are turned away before a sound is played or a
    // widget is touched.
    const int look = weapon.color - kFirstRareColor;
    if (look < 0 || look >= std::ssize(strRareEquipName))
        return logError("a weapon of colour {} has no banner", weapon.color);
    playEffect(weapon.color < kFirstLegendaryColor ? Sound::MidEquip : Sound::HighEquip);

    // A previous banner of another colour would otherwise leave its light and name showing beside
    // the new ones.
    hideRareEquip();
    for (const char* name : kBannerBody)
        find(name)->setVisible(true);
    find(strRareEquipName[look])->setVisible(true);
    find(strRareEquipBGLight[look])->setVisible(true);
    decorateRareEquip(weapon);

    // The idle animation is started from the callback, after the entering one, and m_rareEquipFree
    // stays false from there until releaseRareEquip.
    playAnimation(Layout::RareEquip, kBannerIn, [this] {
        playAnimation(Layout::RareEquip, kBannerIdle);
        m_rareEquipFree = false;
    });
}

void frmPromptTips::decorateRareEquip(const Weapon& weapon)
{
    ui::Widget* icon = find("IMG_EQUIP_ICON");
    if (weapon.iconId == Weapon::kAnimatedIconId) {
        icon->setPicture({}); // Or the previous find would show through.
        // animatedIcon counts from 1 and the call takes an index from 0, so 1 is passed as 0.
        addDynamicEquipICON(weapon.animatedIcon - 1, *icon);
    } else {
        icon->setPicture(world().getIcon(IconKind::Equipment, weapon.iconId));
    }
    find("IMG_EQUIP_BG")->setPicture(world().getIcon(IconKind::Rank, weapon.color));

    ui::Widget* name = find("LBL_RAREEQUIP_NAME");
    setText(name, weapon.name);
    name->setColor(WeaponColorList[weapon.color]);

    // The list holds fractions, hence toByte for each channel; both particles get the same colour.
    const auto [red, green, blue, alpha] = WeaponParticleColorList[weapon.color];
    for (int i = 0; i < std::ssize(kParticleHolders); ++i) {
        EParticle* particle = MParticles::createEParticle(i);
        particle->setParColor({toByte(red), toByte(green), toByte(blue)}, toByte(alpha));
        find(kParticleHolders[i])->addNode(particle, kParticleZ);
    }
}

// The release waits for the callback of the leaving animation, so the particles stay attached
// while the banner goes.
void frmPromptTips::stopRareEquip()
{
    playAnimation(Layout::RareEquip, kBannerOut, &frmPromptTips::releaseRareEquip);
    stopAnimation(Layout::RareEquip, kBannerIdle);
}

// Ends the banner from any phase. The animations stop first, so that none goes on working on
// widgets being hidden, and the release is called directly instead of through the leaving
// animation.
void frmPromptTips::cleanAllRareEquip()
{
    for (const std::string_view animation : {kBannerIdle, kBannerIn, kBannerOut})
        stopAnimation(Layout::RareEquip, animation);
    hideRareEquip();
    releaseRareEquip();
}

void frmPromptTips::hideRareEquip()
{
    // Generic because the tables differ in length, five names against four, and so in type.
    const auto hide = [this](const auto& names) {
        for (const char* name : names)
            find(name)->setVisible(false);
    };
    hide(strRareEquipName);
    hide(strRareEquipBGLight);
    hide(kBannerBody);
}

void frmPromptTips::releaseRareEquip()
{
    for (const char* name : kParticleHolders)
        find(name)->removeAllNodes();
    // An animated icon's nodes would otherwise stay on top of the next weapon's still picture.
    find("IMG_EQUIP_ICON")->removeAllNodes();
    m_rareEquipFree = true;
}

} // namespace game
