local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('誰も読まぬ頁を任されたと、嘆いておられた\nのは、どなたでしたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('う……聞こえてたんですか。');","KWA();","NAM('$OWNER');","NAR('居間でこぼした愚痴を、しっかり覚えられて\nいたらしい。');","KWA();","EEN('label8');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
