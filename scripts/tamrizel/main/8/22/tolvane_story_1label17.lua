local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct84.jpg","chara/qk_05ea_up.png","chara/qk_05_f6_up.png"],"sounds":["sound/qk_05_07SH_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('榊');","MES('見ていた俺まで、つい笑ってしまったよ。');","KWA();","STO('0');","EEN('label18');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
