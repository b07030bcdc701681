// Keeps track of the restart cells of the grid so that a hunt never rescans it.
#pragma once

namespace velkaro {

class RestartIndex {};

}  // namespace velkaro
