#include "AgriProxyFixture.h"
