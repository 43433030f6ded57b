/*
 * Works out an offer's id and remaining time on each call and stores neither. The id is the scene
 * object's name, so renaming the object changes it, and the time comes from the offer manager.
 */
#include "economy/SpecialOffer.h"

#include "economy/SpecialOfferManager.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SpecialOffer> registration{"SpecialOffer"};
const engine::EnumRegistration<SpecialOfferType> typeNames{
    "SpecialOfferType", {{"LimitedTime", SpecialOfferType::LimitedTime}, {"Instant", SpecialOfferType::Instant}}};
}  // namespace

std::string SpecialOffer::OfferId() const { return GetGameObject()->GetName(); }

engine::TimeSpan SpecialOffer::GetTimeRemainging() const { return SpecialOfferManager::GetOfferTimeLeft(this); }

}  // namespace zorvik
