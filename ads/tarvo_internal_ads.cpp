#include "ads/tarvo_internal_ads.h"

// The client proper comes with the house-ads panels; until then launch calls land here.
void TarvoInternalAds::init() {}
