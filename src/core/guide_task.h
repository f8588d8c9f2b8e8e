// The newbie guide's task numbers. The current task is kept in the player record and on the server; it is a plain
// int there, since the server may send any number.
//
// The road: put a partner into the line-up; win the first two stages and take the chapter's reward; watch and play a
// chess level; open the first meridian point and wear a book in the slot it gives; at level 4 recruit in the shop;
// then train a card. Skipping jumps to kDone from anywhere. A task that was cut off in the middle goes back to the
// start of its leg at the next login (CSceneMainBase::ResumeGuide).
#pragma once

namespace guide_task {

// The line-up and the first chapter. Within these tasks the step flags of the player object tell the place.
constexpr int kAddPartner = 0;      // frame -> line-up editor -> choose a card (step 6)
constexpr int kFirstStage = 10;     // frame -> world map -> talk -> auto fight (step 1)
constexpr int kSecondStage = 20;    // the same for the second stage (step 4)
constexpr int kChapterReward = 30;  // take the chapter's reward card (step 5)

// Chess.
constexpr int kGoToChess = 40;      // hub -> world map -> the chess slot
constexpr int kChessEnter = 45;     // level select: start
constexpr int kChessTutorial = 50;  // confirm the pieces, watch the demonstration
constexpr int kChessPlay = 55;      // play the board
constexpr int kChessFinished = 60;  // close the result, go home

// Meridians and the hero's first book.
constexpr int kGoToHero = 75;        // hub: the hero button
constexpr int kGoToMeridians = 80;   // hero screen: the meridians button
constexpr int kOpenMeridian = 85;    // open the first point
constexpr int kBookSlotOpened = 90;  // confirm the message
constexpr int kGoToBookSlot = 95;    // hub -> hero screen: the first book slot
constexpr int kChooseBook = 100;     // book list: the first row
constexpr int kConfirmBook = 105;    // book list: OK

// Recruitment, from level 4.
constexpr int kGoToShop = 106;     // frame: the shop button
constexpr int kGoToRecruit = 107;  // shop: the recruitment row
constexpr int kRecruit = 108;      // draw once
constexpr int kRecruited = 109;    // look at the new card
constexpr int kGoHome = 110;       // frame: the home button

// Training.
constexpr int kGoToTraining = 111;     // hub: the training button
constexpr int kOpenMainCard = 112;     // the main card's place
constexpr int kChooseMainCard = 113;   // card list: the first row
constexpr int kConfirmMainCard = 114;  // card list: OK
constexpr int kOpenMaterial = 115;     // a material slot
constexpr int kChooseMaterial = 116;   // card list: the first row
constexpr int kConfirmMaterial = 117;  // card list: OK
constexpr int kTrain = 118;            // the train button

// Off the road: only a server sets it. It repeats kAddPartner, led by the add-partner step.
constexpr int kAddAnotherPartner = 185;

// This and every higher number: finished or skipped.
constexpr int kDone = 2048;

}  // namespace guide_task
