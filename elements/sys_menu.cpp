/*
 * Takes the maximise box from the window whose handle it reads; zero is ignored.
 */
#include "elements/sys_menu.h"

THISysMenu::THISysMenu(ElementContext& ctx) : ctx_(ctx) {}

void THISysMenu::doRemoveMaximize(TData& d, std::uint16_t) {
  std::int32_t handle = ReadInt(Handle, d, 0);
  if (handle == 0) return;
  ctx_.toolkit.RemoveMaximizeBox(handle);
}
