local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。隠さずに申せ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('明日から、ファッション誌の準備室に移るん\nです。でも、断ろうかと。');","KWA();","EEN('label9');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
