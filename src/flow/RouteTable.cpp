/*
 * Holds the loading screen's ways out in one table, built at first use and shared by reference.
 * The loading controller registers an operation for each row and schedules that of the first row
 * whose flag is set, while RouteState walks the same rows to find and clear flags.
 */
#include "flow/RouteTable.hpp"

#include "steps/scene2/flourpointer.hpp"
#include "steps/scene3/jugdrag.hpp"
#include "steps/scene4/potlidclose.hpp"
#include "steps/scene5/knifedrag.hpp"
#include "steps/scene6/frichikendrag.hpp"
#include "steps/scene6/meetdrag.hpp"
#include "steps/scene7/bundrag.hpp"
#include "steps/scene8/boxselect.hpp"
#include "steps/scene9/drinkactive.hpp"

namespace burger {

const std::vector<Route>& routeTable() {
    // Row order is priority: with scene2changetoscene3 and scene3changetoscene2 both set, "scene
    // 3" wins because its row comes earlier. The flagless row has to stay first, since the loading
    // screen falls back on it and reads the flags from index 1 on without a null test. The vector
    // is static because the loading operations keep references to its rows. Scene names are passed
    // to loadScene() as spelled here, some with a space ("scene 4") and some without ("scene5").
    static const std::vector<Route> table{
        {"scene2getactive", "scene 2", nullptr, nullptr},
        {"scene3getactive", "scene 3", &flourpointer::scene2changetoscene3, "flourpointer.scene2changetoscene3"},
        {"scene4getactive", "scene 4", &jugdrag::scene3changetoscene4, "jugdrag.scene3changetoscene4"},
        {"scene5getactive", "scene5", &potlidclose::scene4changetoscene5, "potlidclose.scene4changetoscene5"},
        {"scene6getactive", "scene6", &knifedrag::scene5changetoscene6, "knifedrag.scene5changetoscene6"},
        {"scene7getactive", "scene7", &frichikendrag::scene6changetoscene7, "frichikendrag.scene6changetoscene7"},
        {"scene8getactive", "scene8", &bundrag::scene7changetoscene8, "bundrag.scene7changetoscene8"},
        {"scene9getactive", "scene9", &boxselect::scene8changetoscene9, "boxselect.scene8changetoscene9"},
        {"scene22getactive", "scene 2", &jugdrag::scene3changetoscene2, "jugdrag.scene3changetoscene2"},
        {"scene33getactive", "scene 3", &potlidclose::scene4changetoscene3, "potlidclose.scene4changetoscene3"},
        {"scene44getactive", "scene 4", &knifedrag::scene5changetoscene4, "knifedrag.scene5changetoscene4"},
        {"scene55getactive", "scene5", &meetdrag::scene6changetoscene5, "meetdrag.scene6changetoscene5"},
        {"scene66getactive", "scene6", &bundrag::scene7changetoscene6, "bundrag.scene7changetoscene6"},
        {"scene77getactive", "scene7", &boxselect::scene8changetoscene7, "boxselect.scene8changetoscene7"},
        {"scene88getactive", "scene8", &drinkactive::scene9changetoscene8, "drinkactive.scene9changetoscene8"},
    };
    return table;
}

} // namespace burger
