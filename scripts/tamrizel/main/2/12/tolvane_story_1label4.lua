local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('その顔は、まだ片づいてないって顔だなあ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そんなことありませんよ。');","KWA();","NAM('$OWNER');","NAR('「$LASTNAMEさんは正直だなあ」と、榊さんは\n肩をすくめた。');","KWA();","EEN('label5');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
