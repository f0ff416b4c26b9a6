#include "i18n/i18n.hpp"
