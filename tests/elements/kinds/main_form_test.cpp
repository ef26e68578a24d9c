#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "elements/kinds/button.h"
#include "elements/kinds/sys_menu.h"
#include "tests/elements/kinds/element_fixture.h"

namespace {

using MainFormElement = ElementFixture;

TEST_F(MainFormElement, ConstructionMakesTheHiddenWindowAndDefersTheStart) {
  const tk::MemoryMainWindow& window = Of(form);
  EXPECT_EQ(window.kind, tk::ControlKind::MainWindow);
  EXPECT_FALSE(window.visible);
  EXPECT_TRUE(initMan.HasList());
  EXPECT_FALSE(events.IsOn());
}

TEST_F(MainFormElement, CaptionBorderStyleAndIconApplyAsSoonAsSet) {
  form.SetCaption("Title");
  form.SetBorderStyle(1);
  form.SetIcon("ICON0");
  EXPECT_EQ(Of(form).text, "Title");
  EXPECT_TRUE(Of(form).fixedBorder);
  EXPECT_EQ(Of(form).icon, "ICON0");
}

TEST_F(MainFormElement, InitAppliesTheOtherSettingsAndLeavesShowingToTheLoop) {
  form.Left = 20;
  form.Top = 105;
  form.Width = 420;
  form.Height = 170;
  form.Color = tk::Colour::Of(tk::SystemColour::ButtonFace);
  form.Font = {"MS Sans Serif", 8, 0, {}, tk::Charset::Default};
  form.Init();
  const tk::MemoryMainWindow& window = Of(form);
  EXPECT_EQ(window.bounds.left, 20);
  EXPECT_EQ(window.bounds.top, 105);
  EXPECT_EQ(window.bounds.width, 420);
  EXPECT_EQ(window.bounds.height, 170);
  EXPECT_EQ(window.colour, tk::Colour::Of(tk::SystemColour::ButtonFace));
  EXPECT_EQ(window.font.name, "MS Sans Serif");
  EXPECT_FALSE(window.visible);
  EXPECT_FALSE(window.opacity.has_value());  // 255 leaves the window opaque

  toolkit.PostQuit();
  toolkit.RunMessageLoop();
  EXPECT_TRUE(window.visible);
}

TEST_F(MainFormElement, OpacityBelow255ReachesTheWindow) {
  form.Opacity = 128;
  form.Init();
  EXPECT_EQ(Of(form).opacity, 128);
}

TEST_F(MainFormElement, StartShowsTurnsOnAndFiresOnStartExactlyOnce) {
  form.Init();
  std::vector<TData> started;
  Record(form.onStart, started);
  form.Start();
  EXPECT_TRUE(toolkit.applicationShown);
  EXPECT_TRUE(events.IsOn());
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(started[0].IsNull());
  EXPECT_FALSE(initMan.HasList());
  form.Start();
  EXPECT_EQ(started.size(), 1u);
}

TEST_F(MainFormElement, OnStartRemovesTheMaximiseBoxThroughTheHandlePoint) {
  THISysMenu sysMenu(ctx);
  sysMenu.Handle.Join(events, static_cast<THIWin&>(form), &THIWin::Handle, 0);
  form.onStart.Join(events, sysMenu, &THISysMenu::doRemoveMaximize, 2);
  form.Init();
  form.Start();
  EXPECT_EQ(Of(form).maximizeBoxRemovals, 1);
  EXPECT_FALSE(Of(form).maximizeBox);
}

TEST_F(MainFormElement, AZeroHandleLeavesTheMaximiseBox) {
  THISysMenu sysMenu(ctx);
  Supply(sysMenu.Handle, TData::Int(0));
  events.TurnOn();
  TData none;
  sysMenu.doRemoveMaximize(none, 0);
  EXPECT_TRUE(Of(form).maximizeBox);
}

TEST_F(MainFormElement, AnUnlinkedHandlePointReadsTheIncomingDatum) {
  THISysMenu sysMenu(ctx);
  events.TurnOn();
  TData elsewhere = TData::Int(Of(form).handle + 1);
  sysMenu.doRemoveMaximize(elsewhere, 0);
  EXPECT_TRUE(Of(form).maximizeBox) << "a handle of no main window";
  TData handle = TData::Int(Of(form).handle);
  sysMenu.doRemoveMaximize(handle, 0);
  EXPECT_FALSE(Of(form).maximizeBox);
}

TEST_F(MainFormElement, AnAcceptedCloseTurnsTheSwitchOffAndEndsTheLoop) {
  THIButton button(ctx, &form);
  button.Init();
  std::vector<TData> clicks;
  Record(button.onClick, clicks);
  form.Init();
  form.Start();
  toolkit.Post([this] { EXPECT_TRUE(toolkit.Close()); });
  toolkit.RunMessageLoop();
  EXPECT_TRUE(toolkit.quitPosted);
  EXPECT_FALSE(events.IsOn());
  toolkit.Click(button.Control());
  EXPECT_TRUE(clicks.empty());
}

TEST_F(MainFormElement, ANonZeroCloseVetoKeepsTheWindowOpen) {
  Supply(form.CanClose, TData::Int(1));
  form.Init();
  form.Start();
  EXPECT_FALSE(toolkit.Close());
  EXPECT_FALSE(toolkit.quitPosted);
  EXPECT_TRUE(events.IsOn());
}

TEST_F(MainFormElement, TheLoopRefusesToWaitForInputThatNeverComes) {
  EXPECT_THROW(toolkit.RunMessageLoop(), std::logic_error);
}

}  // namespace
