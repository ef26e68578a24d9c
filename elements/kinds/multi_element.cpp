#include "elements/kinds/multi_element.h"

THIMultiElement::THIMultiElement(ElementContext& ctx, THIWin* parent)
    : ctx_(ctx), parent_(parent) {}

// The child scheme goes first: its boundary still reaches the container.
THIMultiElement::~THIMultiElement() { child_.reset(); }

void THIMultiElement::SetChildMaker(ChildMaker maker) {
  maker_ = std::move(maker);
  if (!DeferredCreation) Child();
}

TChildScheme* THIMultiElement::Child() {
  if (!child_ && maker_) child_ = maker_(ctx_, parent_, *this);
  return child_.get();
}
