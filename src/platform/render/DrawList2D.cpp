/*
 * Holds one process-wide draw list, built on the first call.
 */
#include "platform/render/DrawList2D.h"

namespace engine {

DrawList2D& DrawList2D::Main() {
    static DrawList2D list;
    return list;
}

}  // namespace engine
