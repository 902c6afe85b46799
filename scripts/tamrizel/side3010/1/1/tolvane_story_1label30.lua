local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('行ってらっしゃいませ、$LASTNAME殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。行ってきます！');","KWA();","NAM('タムリゼル');","MES('お帰りを、お待ちしております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今日は、早く帰ってきますね。');","KWA();","NAM('$OWNER');","NAR('扉を開けると、春の朝の光が、玄関いっぱい\nに流れ込んできた。');","KWA();","FOU('0','0','0');","EEN('label31');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
