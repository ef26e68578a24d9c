#pragma once

#include <memory>
#include <utility>
#include <vector>

// The elements of a scheme, owned in the order they were made. They are
// destroyed in that same order (not the reverse): each element before those
// made after it.
class ElementList {
 public:
  ElementList() = default;
  ElementList(const ElementList&) = delete;
  ElementList& operator=(const ElementList&) = delete;
  ~ElementList() {
    for (Owned& element : elements_) element.reset();
  }

  // Makes an element of kind T from `arguments` and keeps it.
  template <class T, class... Arguments>
  T& Make(Arguments&&... arguments) {
    auto element = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    elements_.emplace_back(nullptr, &Destroy<T>);
    T& made = *element;
    elements_.back().reset(element.release());
    return made;
  }

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;

  template <class T>
  static void Destroy(void* element) {
    delete static_cast<T*>(element);
  }

  std::vector<Owned> elements_;
};
