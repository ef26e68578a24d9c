#include "elements/kinds/sys_menu.h"

#include "elements/kinds/main_form.h"

THISysMenu::THISysMenu(ElementContext& ctx) : ctx_(ctx) {}

void THISysMenu::doRemoveMaximize(TData& d, std::uint16_t) {
  std::int32_t handle = ReadInt(Handle, d, 0);
  if (handle == 0) return;
  if (THIMainForm* form = THIMainForm::WithHandle(ctx_, handle)) form->Window().RemoveMaximizeBox();
}
