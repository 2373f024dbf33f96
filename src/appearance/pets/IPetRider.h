// IPetRider: what the pet controller asks of the heroine's rider (which lives with the runner's
// movement and animation): sit on a pet, and get off the one ridden now.
#pragma once

namespace game {

class Pet;

class IPetRider {
public:
    virtual ~IPetRider() = default;
    virtual void RidePet(Pet* pet) = 0;
    virtual void DeactivatePet() = 0;
    // The pet ridden now; null when she runs on her own feet.
    virtual Pet* CurrentPet() const = 0;
};

}  // namespace game
