/*
 * Turns a form id into a live form by looking the id up in a constant table of id and factory
 * pairs. Each factory is an instance of `frmBase::create`, which builds the form with no arguments
 * and runs its `init`. The form's argument plays no part here: `initForm` is not called, so the
 * caller still has to fill the form. Creation can already disturb what is on screen, since an
 * `init` may take a shared layout away from the form that holds it or close an earlier box.
 */
#include "forms/FormTable.h"

#include "forms/dialogs/frmBlackStencil.h"
#include "forms/dialogs/frmBuffDisplay.h"
#include "forms/dialogs/frmCommonDialog.h"
#include "forms/dialogs/frmCommonTips.h"
#include "forms/dialogs/frmCommonTipsForce.h"
#include "forms/dialogs/frmForceDialog.h"
#include "forms/dialogs/frmSelectDialog.h"
#include "forms/dialogs/frmWaiting.h"
#include "forms/front/frmLoading.h"
#include "forms/front/frmMainMenu.h"
#include "forms/front/frmSelectHero.h"
#include "forms/hud/frmShelter.h"
#include "forms/menu/frmAttribeMain.h"
#include "forms/menu/frmDisplayWeaponAttribe.h"
#include "forms/menu/frmSacrificeResultDialog.h"
#include "forms/menu/frmSacrificeTypeDialog.h"
#include "forms/overlay/frmPromptTips.h"
#include "screens/arena/frmPKBackground.h"
#include "screens/arena/frmPKFinding.h"
#include "screens/arena/frmPKFound.h"
#include "screens/arena/frmPKMain.h"
#include "screens/arena/frmPKResult.h"
#include "screens/arena/frmPKWeekReward.h"
#include "screens/dungeons/frmLevelClearing.h"
#include "screens/dungeons/frmLevelDisplay.h"
#include "screens/dungeons/frmLevelReward.h"
#include "screens/dungeons/frmReceiveAllCR.h"
#include "screens/dungeons/frmSelectLevel.h"
#include "screens/rewards/frmAward.h"
#include "screens/rewards/frmChapterReward.h"
#include "screens/rewards/frmDailyReward.h"
#include "screens/rewards/frmNewReward.h"
#include "screens/rewards/frmTeachingReward.h"
#include "screens/shop/frmSelling.h"
#include "screens/shop/frmShopping.h"
#include "screens/social/frmComplain.h"
#include "screens/social/frmFriendMain.h"
#include "screens/social/frmMailMain.h"
#include "screens/social/frmPlayerRegister.h"
#include "screens/social/frmSeachedFriend.h"
#include "screens/social/frmSuggestFriend.h"
#include "screens/system/frmGameCG.h"
#include "screens/system/frmGameTips.h"
#include "screens/system/frmHelp.h"
#include "screens/system/frmPause.h"
#include "screens/system/frmRevive.h"
#include "screens/titles/frmMilitaryTitle.h"
#include "screens/towers/frmBossAssistant.h"
#include "screens/towers/frmDUPMode.h"
#include "screens/towers/frmSelectTower.h"
#include "screens/towers/frmSweepFinished.h"
#include "screens/towers/frmSweeping.h"
#include "screens/towers/frmTowerMode.h"
#include "screens/towers/frmTowerReward.h"

namespace game {
namespace {

// One row of the table. Both members are constants known at compile time, so the table needs no
// registration at start-up and no order of initialisation. A new form needs its header included
// above and a row below; an id without a row still compiles and only shows at run time, as a null
// result.
struct FormClass {
    // The key of the lookup. It is not passed to the factory: a form such as `frmCommonTips` names
    // its own id in its constructor, so the row and the constructor must agree.
    // `frmCommonTips::init` relies on that when it closes the earlier box by `formId()`.
    FormId id;
    // A plain function pointer can hold every factory because each returns `frmBase*` whatever
    // class it builds. `create` calls `init` through the base class, which is why the forms can
    // keep their overrides private. A form listed here must derive from `frmBase` and be
    // constructible without arguments.
    frmBase* (*create)();
};

// Every form id and the class that shows it.
constexpr FormClass kFormClasses[] = {
    {FormId::MainMenu, frmBase::create<frmMainMenu>},
    {FormId::SelectHero, frmBase::create<frmSelectHero>},
    {FormId::PKBackground, frmBase::create<frmPKBackground>},
    {FormId::PKMain, frmBase::create<frmPKMain>},
    {FormId::PKFinding, frmBase::create<frmPKFinding>},
    {FormId::PKFound, frmBase::create<frmPKFound>},
    {FormId::PKWin, frmBase::create<frmPKWin>},
    {FormId::PKLose, frmBase::create<frmPKLose>},
    {FormId::PKWeekReward, frmBase::create<frmPKWeekReward>},
    {FormId::PlayerRegister, frmBase::create<frmPlayerRegister>},
    {FormId::Complain, frmBase::create<frmComplain>},
    {FormId::Shopping, frmBase::create<frmShopping>},
    {FormId::SellAll, frmBase::create<frmSelling>},
    {FormId::MilitaryTitle, frmBase::create<frmMilitaryTitle>},
    {FormId::Pause, frmBase::create<frmPause>},
    {FormId::Revive, frmBase::create<frmRevive>},
    {FormId::Help, frmBase::create<frmHelp>},
    {FormId::Rules, frmBase::create<frmGameTips>},
    {FormId::PictureScene, frmBase::create<frmGameCG>},
    {FormId::Loading, frmBase::create<frmLoading>},
    {FormId::Hud, frmBase::create<frmShelter>},
    {FormId::HeroMenu, frmBase::create<frmAttribeMain>},
    {FormId::SelectLevel, frmBase::create<frmSelectLevel>},
    {FormId::LevelEntry, frmBase::create<frmLevelDisplay>},
    {FormId::LevelResults, frmBase::create<frmLevelClearing>},
    {FormId::LevelReward, frmBase::create<frmLevelReward>},
    {FormId::ReceiveAll, frmBase::create<frmReceiveAllCR>},
    {FormId::DailyReward, frmBase::create<frmDailyReward>},
    {FormId::TeachingReward, frmBase::create<frmTeachingReward>},
    {FormId::ChapterReward, frmBase::create<frmChapterReward>},
    {FormId::ChapterAward, frmBase::create<frmAward>},
    {FormId::Welfare, frmBase::create<frmNewReward>},
    {FormId::FriendMain, frmBase::create<frmFriendMain>},
    {FormId::MailMain, frmBase::create<frmMailMain>},
    {FormId::SearchedFriend, frmBase::create<frmSeachedFriend>},
    {FormId::SuggestFriend, frmBase::create<frmSuggestFriend>},
    {FormId::SelectTower, frmBase::create<frmSelectTower>},
    {FormId::TowerMode, frmBase::create<frmTowerMode>},
    {FormId::TowerReward, frmBase::create<frmTowerReward>},
    {FormId::ModeChoice, frmBase::create<frmDUPMode>},
    {FormId::BossCaution, frmBase::create<frmBossAssistant>},
    {FormId::Sweeping, frmBase::create<frmSweeping>},
    {FormId::SweepFinished, frmBase::create<frmSweepFinished>},
    {FormId::Question, frmBase::create<frmCommonTips>},
    {FormId::MessageBox, frmBase::create<frmCommonTipsForce>},
    {FormId::StoryDialog, frmBase::create<frmCommonDialog>},
    {FormId::SacrificeType, frmBase::create<frmSacrificeTypeDialog>},
    {FormId::SacrificeResult, frmBase::create<frmSacrificeResultDialog>},
    {FormId::PlainStoryDialog, frmBase::create<frmForceDialog>},
    {FormId::WeaponDetail, frmBase::create<frmDisplayWeaponAttribe>},
    {FormId::Dimmer, frmBase::create<frmBlackStencil>},
    {FormId::Overlay, frmBase::create<frmPromptTips>},
    {FormId::Choice, frmBase::create<frmSelectDialog>},
    {FormId::Waiting, frmBase::create<frmWaiting>},
    {FormId::BuffDisplay, frmBase::create<frmBuffDisplay>},
};

} // namespace

// Each call builds another form, as nothing is cached. For `FormId::PKMain` the first three rows
// fail the comparison, the fourth matches, and `frmBase::create<frmPKMain>` makes the form and
// returns it if its `init` succeeds.
frmBase* createForm(FormId id)
{
    // A linear search, so the order of the rows does not matter as long as each id appears once.
    for (const FormClass& formClass : kFormClasses) {
        // The first match ends the search, and a second row with the same id would never be
        // reached. A null from a failed `init` is passed on as it is.
        if (formClass.id == id)
            return formClass.create();
    }
    // The same null as for a failed `init`, so the caller cannot tell the two cases apart.
    return nullptr;
}

} // namespace game
