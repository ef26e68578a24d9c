#pragma once

#include <functional>
#include <memory>

#include "elements/kinds/win.h"
#include "elements/runtime/context.h"

class THIEditMulti;

// A scheme held by a container: its elements live and die with it.
class TChildScheme {
 public:
  virtual ~TChildScheme() = default;
};

// A container holding a child scheme whose visual elements sit on the
// container's parent window.
class THIMultiElement {
 public:
  // Builds a child scheme for the container on the given parent window.
  using ChildMaker = std::function<std::unique_ptr<TChildScheme>(
      ElementContext& ctx, THIWin* parent, THIMultiElement& container)>;

  THIMultiElement(ElementContext& ctx, THIWin* parent);
  ~THIMultiElement();
  THIMultiElement(const THIMultiElement&) = delete;
  THIMultiElement& operator=(const THIMultiElement&) = delete;

  // On: the child scheme is built when it is first asked for; off: as soon
  // as its maker is handed over.
  bool DeferredCreation = true;

  void SetChildMaker(ChildMaker maker);
  // The maker of a scheme class constructed with (ctx, parent, container).
  template <class Scheme>
  void SetChildScheme() {
    SetChildMaker([](ElementContext& ctx, THIWin* parent, THIMultiElement& container) {
      return std::make_unique<Scheme>(ctx, parent, container);
    });
  }
  // The child scheme, built first if it has not been; null while no maker
  // has been handed over.
  TChildScheme* Child();
  bool HasChild() const { return child_ != nullptr; }
  // The child scheme's boundary element, once the scheme is built.
  THIEditMulti* Boundary() const { return boundary_; }

 private:
  friend class THIEditMulti;

  ElementContext& ctx_;
  THIWin* parent_;
  ChildMaker maker_;
  std::unique_ptr<TChildScheme> child_;
  THIEditMulti* boundary_ = nullptr;
};
