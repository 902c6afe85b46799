local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('あの方は私に背を向け、枕に顔を埋めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('昨日、遅くまで原稿を直してたんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だから、お願いします……。');","KWA();","EEN('label20');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
