local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s028_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('戦のどこで、どう死んだのかは、どこにも書\nいてない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんは、このことをずっと、一人で知って\nいたんですか……？');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
