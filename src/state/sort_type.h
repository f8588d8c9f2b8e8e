// The orders in which lists of cards, patches and books are shown.
#pragma once

// The codes from 0 on are the rows of the sort box. An order that does not apply to a list sorts it by id.
enum ESORT_TYPE : int {
    kSortTeamFirst = -3,  // the line-up by id, then the other cards as by default
    kSortDefault = -1,    // by star, descending; the only order that books have
    kSortById = 0,
    kSortAttackAscending = 1,
    kSortAttackDescending = 2,
    kSortHpAscending = 3,
    kSortHpDescending = 4,
    kSortLevelAscending = 5,
    kSortLevelDescending = 6,
    kSortStarAscending = 7,
    kSortStarDescending = 8,
    kSortCostAscending = 9,
    kSortCostDescending = 10,
};
