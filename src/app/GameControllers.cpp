#include "app/GameControllers.hpp"

#include "flow/loading.hpp"
#include "flow/moreAPP.hpp"
#include "flow/moreAPPs.hpp"
#include "flow/playbotton.hpp"
#include "flow/tilepager.hpp"
#include "interaction/CheeseItems.hpp"
#include "interaction/DrinkItems.hpp"
#include "interaction/FriesItems.hpp"
#include "interaction/PopcornItems.hpp"
#include "interaction/VegetableItems.hpp"
#include "platform/ControllerRegistry.hpp"
#include "steps/scene2/cheespointer.hpp"
#include "steps/scene2/eggpointer.hpp"
#include "steps/scene2/flourpointer.hpp"
#include "steps/scene2/jugpointer.hpp"
#include "steps/scene2/yeastbottlepointer.hpp"
#include "steps/scene3/cheesdrag.hpp"
#include "steps/scene3/eggdrag.hpp"
#include "steps/scene3/flourdrag.hpp"
#include "steps/scene3/jugdrag.hpp"
#include "steps/scene3/yeastdrag.hpp"
#include "steps/scene4/potlidclose.hpp"
#include "steps/scene5/knifedrag.hpp"

namespace burger {

void registerGameControllers(ControllerRegistry& registry) {
    registry.add<loading>("loading");
    registry.add<playbotton>("playbotton");
    registry.add<moreAPP>("moreAPP");
    registry.add<moreAPPs>("moreAPPs");
    registry.add<tilepager>("tilepager");

    registry.add<jugpointer>("jugpointer");
    registry.add<yeastbottlepointer>("yeastbottlepointer");
    registry.add<cheespointer>("cheespointer");
    registry.add<eggpointer>("eggpointer");
    registry.add<flourpointer>("flourpointer");
    registry.add<flourdrag>("flourdrag");
    registry.add<eggdrag>("eggdrag");
    registry.add<yeastdrag>("yeastdrag");
    registry.add<cheesdrag>("cheesdrag");
    registry.add<jugdrag>("jugdrag");
    registry.add<potlidclose>("potlidclose");
    registry.add<knifedrag>("knifedrag");

    registry.add<chees1drag>("chees1drag");
    registry.add<chees2drag>("chees2drag");
    registry.add<chees5drag>("chees5drag");
    registry.add<chees6drag>("chees6drag");
    registry.add<cucumberdrag>("cucumberdrag");
    registry.add<oniondrag>("oniondrag");
    registry.add<saleddrag>("saleddrag");
    registry.add<tomatodrag>("tomatodrag");
    registry.add<drag>("drag");
    registry.add<colddrinkdrag>("colddrinkdrag");
    registry.add<juicedrag>("juicedrag");
    registry.add<juice2drag>("juice2drag");
    registry.add<frieddrag>("frieddrag");
    registry.add<fried2drag>("fried2drag");
    registry.add<fried3drag>("fried3drag");
    registry.add<fried4drag>("fried4drag");
    registry.add<popcorn1drag>("popcorn1drag");
    registry.add<popcorn2drag>("popcorn2drag");
    registry.add<popcorn3drag>("popcorn3drag");
    registry.add<popcorn4drag>("popcorn4drag");
}

} // namespace burger
