/*
 * Carries out single script commands, either as in normal play or in the short form for a skipped
 * scene. simulateNormalScript and simulateSkipScript each handle the kinds that differ between the
 * two and pass the rest to runLasting. Commands on actors go through onObject or onGroup, which
 * look up the slot and call a small handler. The ScriptFlow that comes back tells the runner
 * whether to take the next command at once. Dialogs, shops and camera pans also switch the game
 * state, which holds the script until the state is GameState::Run again.
 */
#include "core/script/ScriptSystem.h"

#include "actors/hero/ZHero.h"
#include "core/Milliseconds.h"
#include "core/audio/MusicInfo.h"
#include "core/bridge/SMSInfo.h"
#include "core/effects/GameEffect.h"
#include "core/input/KeyCondition.h"
#include "core/items/MerchantSystem.h"
#include "core/items/MissionSystem.h"
#include "core/items/WeaponSystem.h"
#include "core/script/GameScript.h"
#include "core/script/ScriptVariables.h"
#include "core/text/CommonDialog.h"
#include "core/text/MessageTips.h"
#include "core/world/ZGame.h"
#include "forms/frmManager.h"
#include "forms/hud/frmShelter.h"
#include "forms/overlay/frmPromptTips.h"

namespace game {
namespace {

using Command = GameScriptResult;
using ObjectCommand = void (*)(ZObject&, const Command&);

// Put in front of a Tell text that is shown as a tip, because a caption is passed on as one string
// with its layout ahead of the words.
constexpr std::string_view kTipHeader = "Font:24,Color:4,Align:1,X:400,Y:115,IN:40,OUT:500,KP:1500,";
// One step short of the top, which the tutorial lets the player take.
constexpr int kTutorialSmeltLevel = 19;

// ---- Commands on objects. An empty slot is passed over.

ScriptFlow onObject(const Command& command, ObjectCommand run)
{
    // Next is returned in either case, so a script goes on even when its object is gone.
    if (ZObject* object = world().getZObject(command.p2))
        run(*object, command);
    return ScriptFlow::Next;
}

// The handler follows from the group's own kind and is applied to the children in order. Their
// kind is not looked at, only their operands.
ScriptFlow onGroup(const Command& command, ObjectCommand run)
{
    for (const Command& child : command.children)
        onObject(child, run);
    return ScriptFlow::Next;
}

// A p4 that matches no Gift, such as 5, passes through the switch and gives nothing.
void give(ZObject& object, const Command& command)
{
    const int amount = command.p6;
    switch (Gift{command.p4}) {
    case Gift::Money:
        return object.addMoney(amount, true);
    case Gift::Diamond:
        return object.addDiamond(amount, true);
    case Gift::HP:
        return object.changeHP(amount);
    case Gift::MP:
        return object.changeMP(amount);
    case Gift::Experience:
        object.changeEXP(amount);
        return frmPromptTips::mInstance->showExperience(*world().hero, amount);
    case Gift::SkillPoint:
        return object.addSkillPoint(amount);
    }
}

// Shared by SetState and SetGroupState. Both have the state in p6, but the slot is in p4 for the
// single command and in p2 for a child, so the single one cannot go through onObject.
void setState(ZObject& object, const Command& command)
{
    object.setState(ActorState{command.p6});
}

void walk(ZObject& object, const Command& command)
{
    object.autoMove(command.p7, command.p8, Direction{command.p9});
}

// The facing kGuidedWalk has its special meaning for the hero only; for any other object the same
// 0 is an ordinary Direction. Neither branch waits for the arrival: the runner gets Next and takes
// the following command.
void walkOrGuide(ZObject& object, const Command& command)
{
    if (command.p9 != kGuidedWalk || object.classId() != ClassId::Hero)
        return walk(object, command);
    frmShelter::Instance->DisableShelter();
    frmPromptTips::mInstance->showAutoTracing();
    object.autoWalk.tracing = true;
    world().keyCondition->hitKeyConditionsBegin(GuideStep::MissionTrace);
    // The guide mark takes up p9, so the facing is derived from the way to go: from x 300 to 500
    // it is Right, and from 500 to 300, or with equal x, it is Left.
    object.autoMove(command.p7, command.p8, object.worldX() < command.p7 ? Direction::Right : Direction::Left);
}

// The end of a walk without the walk, for skipped walks and for a Send within the current level.
// Both coordinates are written as given; only place treats kKeepPlace specially.
void arriveAtOnce(ZObject& object, const Command& command)
{
    object.setWorldX(command.p7);
    object.setWorldY(command.p8);
    object.setFacing(Direction{command.p9});
}

// Each axis can be kept on its own: x -1 with y 300 changes the height alone. The facing has no
// such value and is set every time.
void place(ZObject& object, const Command& command)
{
    if (command.p7 != kKeepPlace)
        object.setWorldX(command.p7);
    if (command.p8 != kKeepPlace)
        object.setWorldY(command.p8);
    object.setFacing(Direction{command.p9});
    object.setFlag(ActorFlag::WakeOnScreen);
}

// Clears the marks of removal and defeat as well. With Finished gone, the object's OwnerFinished
// trigger no longer fires. PlaceGroup and a skipped Place call place alone and leave both flags as
// they are.
void placeAndRevive(ZObject& object, const Command& command)
{
    place(object, command);
    object.clearFlag(ActorFlag::Removed);
    object.clearFlag(ActorFlag::Finished);
}

// Takes a command that it does not read, to fit ObjectCommand.
void deactivate(ZObject& object, const Command&)
{
    object.unactivateMyself();
}

void animate(ZObject& object, const Command& command)
{
    // p9 carries two things: 21 means facing 1 and stay in the pose, while 1 means facing 1 and
    // return afterwards.
    const bool holdsPose = command.p9 >= kHoldPose;
    object.setFacing(Direction{holdsPose ? command.p9 - kHoldPose : command.p9});
    object.returnsAfterAction = !holdsPose;
    object.setStateWithAnimation(ActorState::Action, command.p10);
}

// ---- The camera

ScriptFlow panTo(int speed, int x, int y)
{
    // doScript runs no commands outside GameState::Run, so leaving that state makes the script
    // wait for the pan and not merely for one turn.
    world().setCameraAutoMove(speed, x, y);
    world().switchToState(GameState::ScriptViewSpot);
    return ScriptFlow::Yield;
}

void centreCamera(int x, int y)
{
    // The camera position is a corner of the view, hence the half screen: on a screen 800 wide, x
    // 1000 gives 600. No limit to the level's edges is applied here.
    world().cameraX = x - kScreenWidth / 2;
    world().cameraY = y - kScreenHeight / 2;
}

void centreCameraOn(ZObject& object, const Command&)
{
    centreCamera(object.worldX(), object.worldY());
}

// ---- Texts

ScriptFlow openDialog(const Command& command, DialogKind kind)
{
    // The dialog and its kind are handed to the world before the state changes. The new state, not
    // the Yield alone, keeps the script back while the dialog is open.
    CommonDialog* dialog = CommonDialog::create();
    dialog->side = command.p3;
    dialog->init(command.text.utf8());
    world().setCommonDialog(dialog);
    world().dialogKind = kind;
    world().switchToState(GameState::ScriptDialog);
    return ScriptFlow::Yield;
}

// Does not hold the script. A text that init refuses is not shown, and the script goes on.
void showCaption(std::string_view caption)
{
    MessageTips* tip = MessageTips::create();
    if (tip->init(caption))
        world().addAMessageTips(tip);
}

// ---- The hero's belongings and progress

void changeMission(const Command& command)
{
    ZHero* hero = world().hero;
    const ScriptOperation operation{command.p5};
    // Set goes through MissionSystem without asking here whether the hero has the mission. The
    // other operations need a mission that he already has and do nothing without one.
    if (operation == ScriptOperation::Set)
        return MissionSystem::sharedMissionSystem().dealAMission(hero, command.p4, MissionState{command.p6});
    Mission* mission = hero->getMission(command.p4);
    // Add works on the state's number: from state 1, a p6 of 2 gives state 3. Random replaces the
    // state and does not read p6.
    if (mission && operation == ScriptOperation::Add)
        mission->state = MissionState{toInt(mission->state) + command.p6};
    else if (mission && operation == ScriptOperation::Random)
        mission->state = MissionState{ZTools::getRandomValue(0, ZTools::kPercent)};
}

// Returns null when addAGoods yields nothing, so a caller that wants to show the gift must test
// the result.
GoodsBase* giveGoods(int goodsClass, int count)
{
    GoodsBase* goods = world().hero->addAGoods(goodsClass, count);
    if (!goods)
        logError("a script gives the unknown goods {}", goodsClass);
    return goods;
}

void giveEquipment(int id)
{
    ZGame& game = world();
    // The stencil is looked up first, so createAWeapon is called only for an id that has one.
    Weapon* weapon = WeaponSystem::sharedWeaponSystem().getAWeaponStencil(id) ? game.hero->createAWeapon(id) : nullptr;
    // In the tutorial, with the hero of kHero1Row, the weapon gets a smelt level in place of the
    // drop display.
    if (!weapon)
        logError("a script gives the unknown equipment {}", id);
    else if (game.tutorialMode && game.heroID == kHero1Row)
        weapon->setSmeltLevel(kTutorialSmeltLevel);
    else
        game.displayADropWeapon(*weapon, 1);
}

ScriptFlow openShop(int position)
{
    Merchant* merchant = MerchantSystem::shardMerchantSystem().merchantAt(position);
    // With no shop there is no state to come back from, so the script goes on at once.
    if (!merchant) {
        logError("a script opens the unknown merchant {}", position);
        return ScriptFlow::Next;
    }
    // Set before the form opens, so it is in place for whatever reads it from then on.
    world().handOver.shopOpenedFromTown = true;
    showForm(FormId::Shopping, merchant);
    world().switchToState(GameState::Shopping);
    return ScriptFlow::Yield;
}

// ---- The level

void sendHero(const Command& command, bool reportsEnd)
{
    ZGame& game = world();
    // A Send to the current level only moves the hero: the level is not entered again and no end
    // is reported.
    if (command.p4 == game.curSceneID)
        return arriveAtOnce(*game.hero, command);
    game.outBlackScreen();
    game.outWhiteScreen();
    // A skipped Send passes false, so the end of a level is reported only in normal play.
    if (reportsEnd) {
        game.addATalkingData("关卡结束", game.curSceneID);
        SMSInfo::sharedSMSInfo().addAEndLevel(std::to_string(game.curSceneID));
    }
    game.send(command.p4, command.p7, command.p8, Direction{command.p9});
}

ScriptFlow playCutScene(int track, ScriptFlow onceStarted)
{
    // The caller picks the flow for a track that starts: Yield in normal play, End for a skip,
    // which drops the commands after it. A track out of range gives Next in both, so the rest of
    // the script still runs.
    if (track < 0 || track >= std::ssize(world().trailers)) {
        logError("a script plays the unknown cut-scene {}", track);
        return ScriptFlow::Next;
    }
    world().initTrailer(track);
    return onceStarted;
}

/// The commands that a skip does not change.
ScriptFlow runLasting(const Command& command)
{
    ZGame& game = world();
    // A number that no case names, such as 14, ends in default and is passed over.
    switch (command.kind) {
    case CommandKind::Give:
        return onObject(command, give);
    case CommandKind::SetState:
        if (ZObject* object = game.getZObject(command.p4))
            setState(*object, command);
        break;
    case CommandKind::Remove:
        return onObject(command, deactivate);
    case CommandKind::Animate:
        return onObject(command, animate);
    case CommandKind::PlaceGroup:
        return onGroup(command, place);
    case CommandKind::RemoveGroup:
        return onGroup(command, deactivate);
    case CommandKind::SetGroupState:
        return onGroup(command, setState);
    case CommandKind::Mission:
        changeMission(command);
        break;
    case CommandKind::SwitchState:
        // Yields whatever the new state is. If p6 is the number of Run, the rest follows in the
        // owner's next turn.
        game.switchToState(GameState{command.p6});
        return ScriptFlow::Yield;
    case CommandKind::Caption:
        showCaption(command.text.utf8());
        break;
    case CommandKind::Ask:
        // A skip stops here too, as the answer has to come from the player. The index kept here is
        // how a later Answer condition finds the dialog.
        game.choiceIndex = command.p4;
        game.switchToState(GameState::SelectDialog);
        return ScriptFlow::Yield;
    case CommandKind::TakeGoods:
        game.hero->removeAGoods(command.p4, 1);
        break;
    case CommandKind::GiveEquipment:
        giveEquipment(command.p4);
        break;
    case CommandKind::TakeEquipment:
        game.hero->removeWeapon(command.p4);
        break;
    case CommandKind::PlayMusic:
        MusicInfo::sharedMusicInfo().playMusicWithFadeInAndOut(command.p6);
        break;
    case CommandKind::StopMusic:
        MusicInfo::sharedMusicInfo().stopMusic(SoundKind::Music, command.p6);
        break;
    case CommandKind::Shop:
        return openShop(command.p6);
    default:
        break;
    }
    return ScriptFlow::Next;
}

} // namespace

// A kind added to this switch alone reaches runLasting when it is skipped and does nothing there;
// one added to runLasting acts the same in both modes.
ScriptFlow ScriptSystem::simulateNormalScript(const Command& command)
{
    ZGame& game = world();
    switch (command.kind) {
    case CommandKind::Walk:
        return onObject(command, walkOrGuide);
    case CommandKind::Place:
        return onObject(command, placeAndRevive);
    case CommandKind::WalkGroup:
        return onGroup(command, walk);
    case CommandKind::Variable:
        return writeScriptVariable(command, false);
    case CommandKind::Wait:
        // The owner's turns count this down, and the script resumes in the turn after it has
        // reached 0. Even a wait of 0 ends the current turn.
        m_delayTicks = toTicks(command.p6);
        return ScriptFlow::Yield;
    case CommandKind::Send:
        sendHero(command, true);
        break;
    case CommandKind::PanToPoint:
        game.cameraTarget = nullptr;
        return panTo(command.p6, command.p7, command.p8);
    case CommandKind::PanToObject:
        if (const ZObject* object = game.getZObject(command.p2))
            return panTo(command.p6, object->worldX(), object->worldY());
        break;
    case CommandKind::Follow:
        return onObject(command, [](ZObject& object, const Command&) { world().cameraFollowBy(&object); });
    case CommandKind::Screen:
        runScreenCommand(command);
        break;
    case CommandKind::Say:
        // m_owner is empty unless a script runs, and this method can be called without one.
        if (m_owner)
            m_owner->intoTalkWithFaceReverse();
        return openDialog(command, DialogKind::Story);
    case CommandKind::Tell:
        // Side 0 makes a passing tip that does not hold the script; any other side opens a dialog
        // that does.
        if (command.p3 != 0)
            return openDialog(command, DialogKind::Plain);
        showCaption(fmt::format("{}{}", kTipHeader, command.text));
        break;
    case CommandKind::GiveGoods:
        if (const GoodsBase* goods = giveGoods(command.p4, command.p6))
            game.displayADropGoods(*goods, command.p6);
        break;
    case CommandKind::CutScene:
        return playCutScene(command.p4, ScriptFlow::Yield);
    default:
        return runLasting(command);
    }
    return ScriptFlow::Next;
}

// Walks and pans are replaced by their end positions and return Next, so a whole chain of them is
// done in one tick.
ScriptFlow ScriptSystem::simulateSkipScript(const Command& command)
{
    switch (command.kind) {
    case CommandKind::Walk:
        return onObject(command, arriveAtOnce);
    case CommandKind::Place:
        return onObject(command, place);
    case CommandKind::WalkGroup:
        return onGroup(command, arriveAtOnce);
    case CommandKind::Variable:
        return writeScriptVariable(command, true);
    case CommandKind::Send:
        sendHero(command, false);
        break;
    case CommandKind::PanToPoint:
        world().cameraTarget = nullptr;
        centreCamera(command.p7, command.p8);
        break;
    case CommandKind::PanToObject:
        return onObject(command, centreCameraOn);
    case CommandKind::Follow:
        return onObject(command, [](ZObject& object, const Command& follow) {
            centreCameraOn(object, follow);
            world().cameraTarget = &object;
        });
    case CommandKind::GiveGoods:
        giveGoods(command.p4, 1);
        break;
    case CommandKind::CutScene:
        return playCutScene(command.p4, ScriptFlow::End);
    case CommandKind::Wait:
    case CommandKind::Screen:
    case CommandKind::Say:
    case CommandKind::Tell:
        break;
    default:
        return runLasting(command);
    }
    return ScriptFlow::Next;
}

void ScriptSystem::runScreenCommand(const Command& command)
{
    ZGame& game = world();
    const int value = command.p6;
    switch (ScreenCommand{command.p4}) {
    case ScreenCommand::ChooseEffect:
        // Shows nothing by itself: ChooseEffect 3 and then TimedEffect 2000 start effect 3 for
        // 2000 milliseconds. The choice stays until the next one or until Clean, so it can serve
        // several timed effects.
        m_effectKind = value;
        break;
    case ScreenCommand::TimedEffect:
        return GameEffect::sharedGameEffect().createAEffect(m_effectKind, m_effects, toTicks(value));
    case ScreenCommand::Effect:
        // Here the value is the kind itself, and the chosen one is left alone. Both sorts of
        // effect go to m_effects, which advanceEffects drives and Clean empties.
        return GameEffect::sharedGameEffect().createAEffect(value, m_effects, 0);
    case ScreenCommand::CloseCurtain:
        return game.DownwardScreenCurtain(value);
    case ScreenCommand::OpenCurtain:
        return game.UpwardScreenCurtain(value);
    case ScreenCommand::ToggleBlack:
        // Flips between 0 and 1: from 0, (0 + 1) % 2 gives 1 and the black screen is asked for;
        // the next call gives 0 and ends it. Black and white are tracked apart.
        game.blackShown = (game.blackShown + 1) % 2;
        return game.screenInBlack(game.blackShown == 1, value);
    case ScreenCommand::ToggleWhite:
        game.whiteShown = (game.whiteShown + 1) % 2;
        return game.screenInWhite(game.whiteShown == 1, value);
    }
}

} // namespace game
