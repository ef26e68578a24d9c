/*
 * Fires the incoming index as an integer datum, whatever Count holds.
 */
#include "elements/kinds/chanel_to_index.h"

void THIChanelToIndex::doChannel(TData& /*d*/, std::uint16_t index) {
  onIndex.Fire(TData::Int(static_cast<std::int32_t>(index)));
}
