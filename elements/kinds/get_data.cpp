#include "elements/kinds/get_data.h"

void THIGetData::Output(TData& out, std::uint16_t /*index*/) {
  // The supplier is handed a fresh null datum: the consumer's own.
  out.MakeNull();
  if (Data.IsLinked()) Data.PullInto(out);
}
