/*
 * Checks how text is paged, measured, drawn to bitmaps and typed in. A dialog and the text manager
 * work in turns: the manager draws what fits and says how far it got, and the dialog starts its
 * next page there. The headless host stands in for screen, keyboard and app bridge.
 */
#include "core/bridge/SMSInfo.h"
#include "core/bridge/TextManager.h"
#include "core/text/CommonDialog.h"
#include "core/text/CursorTextField.h"
#include "core/text/FontManager.h"
#include "platform/backend/HeadlessHost.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Label.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class TextTest : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the host is still there when the shared
    // manager goes.
    ~TextTest() override { TextManager::purgeTextManager(); }

    platform::HeadlessHost host;
    TextManager& texts = TextManager::sharedTextManager();
};

TEST_F(TextTest, ADialogIsPagedWithoutLosingOrRepeatingAnything)
{
    const auto dialog = makeRef<CommonDialog>();
    dialog->init("没有人说话");
    EXPECT_EQ(dialog->speaker(), CommonDialog::kNoSpeaker);
    dialog->init("[/p=12]暮光[c=4]即将[/c]熄灭，ab快去找女神奥瑟莉娅吧");
    EXPECT_EQ(dialog->speaker(), 12);

    const auto label = makeRef<ui::Label>();
    label->setContentSize({110, 30});
    std::string read;
    int pages = 0;
    // The limit of 20 ends the loop should a page make no progress. The start index has to be set
    // before update() turns the page.
    for (; !dialog->isOver() && pages < 20; ++pages, dialog->update()) {
        dialog->updateStartIndex(texts.drawTTFLabelWithSignature(*label, dialog->pageText()));
        read += label->text();
    }
    EXPECT_EQ(read, "暮光即将熄灭，ab快去找女神奥瑟莉娅吧");
    EXPECT_GT(pages, 2);
}

TEST_F(TextTest, WithoutTheAppQueriesAnswerFalseAndTheFormerBitmapStays)
{
    int count = 0;
    texts.createATexture("你好"_gbk, kGameFont, 20, 0, 120, 40, count);
    // The count is in GBK bytes, two for each of these characters.
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(SMSInfo::sharedSMSInfo().isMusicOn());
    EXPECT_TRUE(SMSInfo::sharedSMSInfo().isNetWorkConnected());

    platform::services().bridge = nullptr;
    // Without the bridge the old 120 by 40 bitmap is returned despite the new size, and the count
    // stays at 4 instead of 6.
    EXPECT_EQ(texts.createATexture("再见了"_gbk, kGameFont, 20, 0, 300, 90, count)->contentSize(), Size(120, 40));
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(SMSInfo::sharedSMSInfo().isMusicOn());
    EXPECT_FALSE(SMSInfo::sharedSMSInfo().isNetWorkConnected());
    EXPECT_THAT(host.logLines(), testing::Contains(testing::HasSubstr("get method error")));
}

TEST_F(TextTest, TheEstimateStopsAtTheLineThatIsTooLow)
{
    int count = 0;
    TextManager::drawTextInRegion("ab\ncd\nef"_gbk, 20, 100, 43, count);
    // "ab", the line break and "cd" make 5; the third line no longer fits the height.
    EXPECT_EQ(count, 5);
    TextManager::drawTextInRegion("一二三"_gbk, 20, 41, 21, count);
    // A width of 41 holds two characters of 20, which are 4 bytes.
    EXPECT_EQ(count, 4);
}

TEST_F(TextTest, AFieldOpensOnATapAndTrimsWhatIsTyped)
{
    platform::Director& director = platform::Director::shared();
    director.runScene(platform::Scene::create());
    CursorTextField* field = CursorTextField::textFieldWithPlaceHolder("昵称", kGameFont, 20, {200, 30});
    field->setPosition(400, 240);
    director.scene()->addChild(field);
    const auto touch = [&](Point at, float slip) {
        director.touches().touchDown(0, at);
        director.touches().touchUp(0, at + Point(slip, 0));
    };

    // The point lies inside the field, but a finger that slips by 1 is no tap, while 0.6 still is.
    touch({490, 250}, 1);
    EXPECT_FALSE(field->hasKeyboard());
    touch({490, 250}, 0.6f);
    ASSERT_TRUE(field->hasKeyboard());
    for (const char* key : {" ", "勇", " ", "者", "x"})
        director.keyboard().type(key);
    director.keyboard().backspace();
    // Backspace took the x; the leading space is trimmed and the inner one stays.
    EXPECT_EQ(field->getInputText(), "勇 者");
    touch({510, 250}, 0);
    EXPECT_FALSE(field->hasKeyboard());
}

} // namespace
} // namespace game
