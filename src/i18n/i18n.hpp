// Placeholder; replaced by the message catalogue and translator.
#pragma once
