#pragma once

#include <string>

namespace zorvik {

// One contributor to a product's description text; a product joins its contributors in order.
class IInAppPurchaseDescripter {
public:
    virtual ~IInAppPurchaseDescripter() = default;
    virtual std::string GetDescription() const = 0;
    // Put before this part when the description is not empty yet.
    virtual std::string GetDescriptionConnector() const = 0;
    // Sort key among the product's contributors, ascending.
    virtual int GetDescriptionOrder() const = 0;
};

}  // namespace zorvik
