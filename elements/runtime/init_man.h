#pragma once

#include <functional>
#include <memory>
#include <vector>

// The deferred-initialisation list: entries run once, last added first, and
// the list is gone afterwards. A run asked for while one is under way does
// nothing.
class TInitMan {
 public:
  void Add(std::function<void()> entry);
  void Run();
  bool HasList() const { return list_ != nullptr; }

 private:
  struct List {
    std::vector<std::function<void()>> entries;
    bool running = false;
  };
  std::unique_ptr<List> list_;
};
