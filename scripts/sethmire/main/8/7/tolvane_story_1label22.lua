local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":["sound/qk_02_07SH_14.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('編集長にも、こぴー取りだけは褒められたん\nだぞ。');","KWA();","STO('0');","EEN('label23');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
