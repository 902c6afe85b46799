local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('塩は、これか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは砂糖です！');","KWA();","NAM('カルヴォルン');","MES('……紛らわしい。');","KWA();","EEN('label7');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
