#pragma once

#include <string>

#include "elements/kinds/win.h"

// A text label. Its platform control is made at construction, showing "Push"
// until a caption is set. With auto-size on, its width and height follow the
// extent of the caption in its font, plus one pixel each way.
class THILabel : public THIWin {
 public:
  THILabel(ElementContext& ctx, THIWin* parent);

  bool AutoSize = false;
  bool Transparent = false;  // off: the background is painted in the label's colour

  // Shows the caption at once and re-fits the label.
  void SetCaption(const std::string& caption);
  void Init() override;
  // Makes the label the name that a screen reader gives the control of
  // another element, once that element's Init has made it.
  void NameControl(THIWin& element);

 protected:
  void MakeControl() override;
  void ApplyLook() override;

 private:
  tk::Label& Label();

  tk::Label* label_ = nullptr;
};
