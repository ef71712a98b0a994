#pragma once

/// The tags that the layouts under "layout/story_flow/" share. Their buttons have those of `Popup`.
namespace story_flow {
enum Tag {
    kHeadline = 101,
    kNumber = 102,
    kDetail = 103,
    kPlate = 104,
    kQuestion = 105,
    kPicture = 106,
    kStatus = 200,
};
}
