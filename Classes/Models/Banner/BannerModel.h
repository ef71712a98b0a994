/*
 * Holds one banner as the master describes it, with its animation, overlay picture and texts as
 * records of their own, which each read their part of the entry. BannerModelManager later writes
 * the server's link and period into the same object, so those fields do not stay as the master had
 * them.
 */
#pragma once

#include "Models/Banner/BannerAnimationImageInfoModel.h"
#include "Models/Banner/BannerImageModel.h"
#include "Models/Banner/BannerTextModel.h"

/// A picture link. Its parts are never null: one that the master leaves out is empty.
class BannerModel final : public Ref {
public:
    using BannerTextEffectType = BannerTextModel::EffectType;
    using BannerImageEffectType = BannerImageModel::EffectType;

    void setDataFromMap(const VariantMap& entry) {
        setBannerID(getInt(entry, "banner_id"));
        setTitle(getString(entry, "title"));
        setDescription(textFrom(entry, "description"));
        setImage(getString(entry, "image"));
        setLinkURL(textFrom(entry, "link_url"));
        setCategory(getInt(entry, "category"));
        setOrder(getInt(entry, "order"));
        setBannerEffect(getInt(entry, "banner_effect"));
        setCountDownStart(getInt(entry, "count_down_start"));
        setStart(getInt(entry, "start"));
        setEnd(getInt(entry, "end"));
        setAnimationImageFlg(getBool(entry, "animation_image_flg"));
        // This part is built whether or not the animation flag is set, so the flag has to be asked
        // separately.
        setAnimationImageInfo(recordFrom<BannerAnimationImageInfoModel>(getMap(entry, "animation_image_info")));
        setBannerImage(recordFrom<BannerImageModel>(getMap(entry, "banner_image")));
        setBannerText(recordFrom<BannerTextModel>(getMap(entry, "banner_text")));
        setBannerHeader(recordFrom<BannerTextModel>(getMap(entry, "banner_header")));
        setBannerFooter(recordFrom<BannerTextModel>(getMap(entry, "banner_footer")));
    }

    PROPERTY(int, BannerID);
    PROPERTY(std::string, Title);
    PROPERTY(std::string, Description);
    /// This and the parts' pictures are files in "banner/thumbnail".
    PROPERTY(std::string, Image);
    // The master's link stands until the server lists the banner with a link that is not empty.
    PROPERTY(std::string, LinkURL);
    // The 1 holds only until the record is filled: an entry without a category sets 0.
    PROPERTY(int, Category, 1);
    // The sort key within a place: lower comes first, and equal ones keep the master's order.
    PROPERTY(int, Order);
    PROPERTY(int, BannerEffect);
    /// 0 for no count-down.
    PROPERTY(int, CountDownStart);
    // The period is overwritten with the server's each time a query returns the banner.
    PROPERTY(int, Start);
    PROPERTY(int, End);
    PROPERTY(bool, AnimationImageFlg);
    REF_PROPERTY(BannerAnimationImageInfoModel, AnimationImageInfo);
    REF_PROPERTY(BannerImageModel, BannerImage);
    REF_PROPERTY(BannerTextModel, BannerText);
    REF_PROPERTY(BannerTextModel, BannerHeader);
    REF_PROPERTY(BannerTextModel, BannerFooter);
};
