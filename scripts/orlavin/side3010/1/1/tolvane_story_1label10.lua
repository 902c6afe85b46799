local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('小さな頃の$FIRSTNAMEが、この花壇で遊んでい\nたって聞いてね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おばあちゃんと、よく土いじりをしました。');","KWA();","NAM('オルラヴィン');","MES('だから、ここをもう一度、君の好きな場所に\nしたかったんだ。');","KWA();","NAM('$OWNER');","NAR('春の朝の光が、オルラヴィンさんの横顔をや\nわらかく照らしていた。');","KWA();","EEN('label11');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
