/*
 * Swaps the incoming value for a pulled or stored one, or null, then fires it.
 */
#include "elements/kinds/do_data.h"

void THIDoData::doData(TData& d, std::uint16_t /*index*/) {
  d.MakeNull();
  if (Data.IsLinked()) {
    d = Data.Pull();
  } else if (!OwnData.IsNull()) {
    d = OwnData;
  }
  onData.Fire(d);
}
