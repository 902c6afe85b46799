local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg","chara/qk_01ad_sup.png","chara/qk_01_f1a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。……お前を、愛しておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も……カルヴォルンさんのことが……！');","KWA();","NAM('$OWNER');","NAR('私は、思わずその胸に手を伸ばした。');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
