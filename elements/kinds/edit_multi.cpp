#include "elements/kinds/edit_multi.h"

THIEditMulti::THIEditMulti(THIMultiElement& container, TChildScheme& scheme)
    : container_(container), scheme_(scheme) {
  container_.boundary_ = this;
}

THIEditMulti::~THIEditMulti() {
  if (container_.boundary_ == this) container_.boundary_ = nullptr;
}
