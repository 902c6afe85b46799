local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct06.jpg","chara/qk_01ac_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('……静まれ。城は、我らの手で守り抜く。');","KWA();","EEN('label13');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
