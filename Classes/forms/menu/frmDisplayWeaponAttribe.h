#pragma once

#include "forms/frmBase.h"

namespace game {

/// One piece of equipment in detail. It reports Yes when it has opened and No at each press of its close button; the
/// opener closes it.
class frmDisplayWeaponAttribe : public frmBase {
public:
    frmDisplayWeaponAttribe();

    bool init() override;
    /// Takes a `Weapon`, and stays hidden without one.
    void initForm(const FormArgument& argument) override;

private:
    void onEnter() override;
    void EnterEquipDisplayWithAction(Point origin, const Weapon& weapon);
    void EquipDisplayActionFinished(int rank, int stars);
    void BTN_CLOSEDMYSELF_Click() { report(FormResult::No); }
    void report(FormResult result);

    void updateEquipDisplayAttibeDialog(const Weapon& weapon);
    void updateEquipDisplayDescribe(const Weapon& weapon);
    void showGrade(const Weapon& weapon);
    void showFitness(const Weapon& weapon);
    void showStars(const Weapon& weapon);
    /// These two give the next free row of the list.
    int updateEquipDisplayMainAttribe(const Weapon& weapon, int row);
    int updateEquipDisplayDeputyAttribe(const Weapon& weapon, int row);
    /// `depth` counts down from the top of the list.
    ui::Widget* addEntry(std::string_view name, std::string_view value, int column, int depth);
    void fitList(int rows);

    ui::Widget* m_root = nullptr;
    ui::Widget* m_list = nullptr;
};

} // namespace game
