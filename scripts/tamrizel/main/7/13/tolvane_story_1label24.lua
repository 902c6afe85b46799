local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s010_t1.jpg","chara/qk_04ea_up.png","chara/qk_04_f20_up.png"],"sounds":["sound/qk_04_07H_11.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('$LASTNAME殿。あなたは今ごろ、何をしておら\nれるのでしょう。');","KWA();","STO('0');","EEN('label25');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
