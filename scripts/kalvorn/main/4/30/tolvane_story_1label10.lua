local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('それで、これを君に渡してくれって。');","KWA();","NAM('$OWNER');","NAR('榊さんが差し出したのは、一枚の小さなメモ\nだった。');","KWA();","NAM('$OWNER');","NAR('少し右上がりの編集長の字で、短くこう書か\nれている。');","KWA();","NAM('$OWNER');","NAR('『明日の午後、少し時間をちょうだい』');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……編集長が、私に……？');","KWA();","EEN('label11');"] ]]
function story_1100040030()
	setupResource(a)
	startScript(b)
end
story_1100040030()
