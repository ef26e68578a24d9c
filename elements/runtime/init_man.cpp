#include "elements/runtime/init_man.h"

#include <utility>

void TInitMan::Add(std::function<void()> entry) {
  if (!list_) list_ = std::make_unique<List>();
  list_->entries.push_back(std::move(entry));
}

void TInitMan::Run() {
  if (!list_ || list_->running) return;
  list_->running = true;
  // The list is destroyed once the entries present at the start have run,
  // also when one of them raises a fault; entries added during the run go
  // with it.
  struct DestroyList {
    std::unique_ptr<List>& list;
    ~DestroyList() { list.reset(); }
  } destroy{list_};
  for (std::size_t k = list_->entries.size(); k-- > 0;) {
    std::function<void()> entry = list_->entries[k];
    entry();
  }
}
