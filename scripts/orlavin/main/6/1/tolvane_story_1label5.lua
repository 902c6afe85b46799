local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('顔を上げると、オルラヴィンさんがまっすぐ\nに私を見ていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お別れって……いつ、なんですか。');","KWA();","EEN('label6');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
