local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct93.jpg","chara/qk_01ad_sup.png","chara/qk_01_f2a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……誰もおらぬな。$FIRSTNAME、よいな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……！');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
