#pragma once

#include "core/ids/Sound.h"
#include "forms/frmBase.h"

namespace platform {
struct HttpResponse;
}

namespace game {

enum class ArenaResult;

/// How an arena fight has moved the score, the rank and the exploit. It leads back to the arena's screen.
class frmPKResult : public frmBase {
public:
    struct Look {
        FormId form;
        Layout layout;
        ArenaResult result;
        Sound sound;
        std::string_view changeLabel;
        Color color;
    };

    bool init() override;
    void initForm(const FormArgument&) override;

protected:
    explicit frmPKResult(const Look& look) : frmBase(look.form, LayerClass::Dialog), m_look(look) {}

private:
    void update(float) override;
    void BTN_CONTINUE_Click();
    void getTopListCallBack(const platform::HttpResponse& reply);
    void backToArena();

    Look m_look;
    ui::Widget* m_continue = nullptr;
    int m_ticks = 0;
};

class frmPKWin : public frmPKResult {
public:
    frmPKWin();
};

class frmPKLose : public frmPKResult {
public:
    frmPKLose();
};

} // namespace game
