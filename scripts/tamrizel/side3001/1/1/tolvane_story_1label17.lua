local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('(なぜだ。ただ寝顔を見ているだけで、胸が\n騒ぐ)');","KWA();","NAM('$OWNER');","NAR('目元に前髪がかかっているのを見て、払って\nやりたいと思った己に驚いた。');","KWA();","EEN('label18');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()
