#pragma once

#include "elements/kinds/multi_element.h"

// The boundary element of a child scheme: the container knows it, and it
// knows the container and its child scheme. It passes no events and no data.
class THIEditMulti {
 public:
  THIEditMulti(THIMultiElement& container, TChildScheme& scheme);
  ~THIEditMulti();
  THIEditMulti(const THIEditMulti&) = delete;
  THIEditMulti& operator=(const THIEditMulti&) = delete;

  THIMultiElement& Container() const { return container_; }
  TChildScheme& Scheme() const { return scheme_; }

 private:
  THIMultiElement& container_;
  TChildScheme& scheme_;
};
