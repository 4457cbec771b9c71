#pragma once

namespace Quillon::Services::Collectables {

// What a flying icon calls when it arrives: adds its share to whatever it flew into.
class IWalletAddable {
  public:
    virtual ~IWalletAddable() = default;

    virtual void Add(int amount, bool isNeededAnimation) = 0;
};

}  // namespace Quillon::Services::Collectables
