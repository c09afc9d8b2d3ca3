#pragma once

#include "core/ids/Attribute.h"
#include "core/ids/DungeonMode.h"
#include "core/ids/GuideStep.h"
#include "core/text/GbkText.h"
#include "forms/frmBase.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Action;
struct HttpResponse;
} // namespace platform

namespace game {

enum class TimedFeature;
class ConveniceDialog;
class Weapon;
class ZObject;
struct UnlockImageData;

/// The overlay that lies above every other form for the whole run: prompts, banners, signs and the tutorial's guide.
class frmPromptTips : public frmBase {
public:
    static constexpr Color kRed{255, 0, 0};
    static constexpr Color kGreen{0, 255, 0};
    static constexpr Color kWhite{255, 255, 255};

    /// The tags of the armatures that the overlay holds.
    enum Tag { kMapName = 100, kArrow, kHand, kEXPAnimation, kNewEquipMent, kChapterReward, kUnlock };

    /// Null while the form does not exist.
    static inline frmPromptTips* mInstance = nullptr;

    frmPromptTips();
    ~frmPromptTips() override;

    // ---- The prompt line, the countdown and the signs

    /// Replaces the previous line.
    void showText(std::string_view text, Color color = kRed);
    void showText(const GbkText& text, Color color = kRed) { showText(text.utf8(), color); }

    /// Whatever changes the hero's fighting value stands between these two.
    void checkFightingValueBegin();
    void checkFightingValueEnd();
    void showFightValueChanged(int before, int after);
    void hideFightValueChanged();

    void initTimeCountDes(const GbkText& caption);
    void showTimerCount(int seconds);
    void endTimerCount();
    void pauseTimerCount();
    void resumeTimerCount();

    /// Hide the countdown and the arrow behind a menu, and bring them back.
    void onPause();
    void onResume();

    void startScriptSkip();
    void endScriptSkip();
    /// Kind 0 names nobody.
    void showWarning(int kind);
    void showFighting();
    void showPromptAchieveMent();
    void showAutoTracing();
    void hideAutoTracing();
    void ReviveEffect();

    // ---- Armatures

    void addNode(Node* node);
    /// From 100 on it announces a tower floor, by the last two digits.
    void showMapName(int number);
    void showNewEquipMentAnimation();
    /// These two count from 1.
    void showChapterFreeAnimation(int number);
    void showEXPAnimation(int number);
    /// The row of a skill id or a system's script variable, or none.
    static const UnlockImageData* checkUnlockSystemInfo(int id);
    void showUnlockGameSystem(const std::vector<int>& ids);
    void showUnlockGameEquipMent(const std::vector<int>& weaponIds);

    /// 1 points left, 2 points right.
    void startArrow(int kind);
    void endArrow();
    void pauseArrow();
    void resumeArrow();

    // ---- Speeches, mission tips and the rare-equipment banner

    /// False, and nothing changes, until the previous speech has finished closing.
    bool showConvenienceDialog(const ConveniceDialog& dialog);
    void updateConvenienceDialog(const ConveniceDialog& dialog);
    void closeConvenienceDialog();
    void visualConvenience();
    void hideConvenience();

    void showMissionTips(std::string_view text);
    void showMissionTips(const GbkText& text) { showMissionTips(text.utf8()); }
    void visualMissionTips();
    void hideMissionTips();
    /// From 0, the prologue, to 8.
    void showChapterOpenTips(int chapter);

    bool isRareEquipFree() const { return m_rareEquipFree; }
    void showRareEquip(const Weapon& weapon);
    void stopRareEquip();
    void cleanAllRareEquip();

    // ---- Experience and levels

    /// Gives the hero the experience for a kill, and shows it.
    void calcuateExperience(const ZObject& killed);
    void showExperience(const ZObject& object, int experience);
    /// The levels that one gain brings stand between these two.
    void checkLevelUPValueBegin(const ZObject& hero);
    void checkLevelUPValueEnd(const ZObject& hero);
    void showLevelUP(const Attributes& before, const Attributes& after);
    static void displayLevelUPAttribe(Attribute attribute, int value, ui::Widget& label);
    void showPromptSkillPoint();
    void hidePromptSkillPoint();

    // ---- The tutorial

    /// Shows the step once the control that it points at is in front, and takes it away again while another form
    /// covers that control or its own form is not there, so that the guide never bars the way to the form in front.
    void addATeachingGuide(GuideStep step);
    /// Closes the mask in on the step's grid. The hand and the hint follow, and only then does the grid take touches.
    void addAMaskArea(GuideStep step);
    void cleanATeachingGuide(GuideStep step);
    /// The player has begun the step's action: hand, mask and hint go, the grid stays, and the step no longer follows
    /// its control.
    void beginATeachingGuide();
    void cleanAHandShapGuide();
    void cleanAMaskArea();
    void showATeachingText(const GbkText& text, Point position, int zOrder);
    void fitTeachingText(const GbkText& text);
    void hideATeachingText();
    void TeachingRewardFinished_CallBack(FormResult result);
    void TeachingEnd_CallBack(FormResult result);

    // ---- Entering the compete mode and the towers, and the player's feedback

    /// These two ask for the server's time. The form's listener hears Yes when the entry goes ahead, else No.
    void prepareCompete();
    void prepareTower(DungeonMode tower);
    void CheckEnterCPTimeFromServer(const platform::HttpResponse& reply);
    void CheckEnterTowerTimeFromServer(const platform::HttpResponse& reply);
    void EnterCPWithCheckNetwork(bool online, std::int64_t seconds);
    void EnterTowerWithCheckNetwork(bool online, std::int64_t seconds);

    /// The index of the floor after the current one; 0 when the current dungeon is not in its mode's list.
    static int getNextTower();
    void Prepare2NextTower();
    void Prepare2NextTower_CallBack(FormResult result);

    void updateNetComplain();
    void updateComplainCallBack(const platform::HttpResponse& reply);

protected:
    bool init() override;
    void onEnter() override;
    void update(float seconds) override;

private:
    static constexpr int kNodeZ = 100;

    void BTN_SCRIPT_SKIP_Click();
    /// The armature removes itself when the movement is over.
    static Armature& playOnce(Node& parent, std::string_view name, int movement, Point position, int tag);
    Armature& playReward(int movement, Tag tag);
    void hideRareEquip();
    void decorateRareEquip(const Weapon& weapon);
    void releaseRareEquip();
    void LevelUPActionFinished();
    void initTeachingGuide();
    void cancelPendingHint();
    /// Shows or withdraws the awaited step as its control comes into reach or goes out of it.
    void followTeachingGuide();
    bool isInReach(GuideStep step) const;
    void withdrawTeachingGuide();
    void addAMaskAreaDoneCallback(GuideStep step);
    static void addAHandler(Armature& hand, Point position, int movement);
    /// Opens the waiting form until `onReply` is called.
    void askServerTime(TimedFeature feature, void (frmPromptTips::*onReply)(const platform::HttpResponse&));
    /// Ends the wait for the server and tells the listener. None when the request failed.
    std::optional<std::int64_t> takeServerTime(const platform::HttpResponse& reply);

    ui::Widget* m_timerPanel = nullptr;
    ui::Widget* m_speechLayout = nullptr;
    bool m_speechOpen = false;
    /// Where the speaker's name and the words begin beside a portrait.
    float m_speechNameX = 0;
    float m_speechTextX = 0;
    bool m_rareEquipFree = true;
    bool m_timerRunning = false;
    RefPtr<Armature> m_arrow;
    int m_fightingValueBefore = 0;
    Attributes m_attributesBefore{};

    struct {
        ui::Widget* textBox = nullptr;
        Size fullTextBox; ///< As laid out: a long hint wraps inside it, a short one gets a narrower box.
        RefPtr<LayerColor> shade;
        RefPtr<Sprite> stencil;
        RefPtr<Node> mask;
        RefPtr<platform::Action> pendingHint;
        std::optional<GuideStep> awaited; ///< Shown, or waiting for its control.
        bool presented = false;
    } m_guide;
};

} // namespace game
