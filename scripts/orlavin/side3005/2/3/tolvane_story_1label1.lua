local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('大丈夫。$FIRSTNAMEの想いは、割れてなんかい\nないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人の顔が、すぐ目の前にある)');","KWA();","EEN('label2');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
