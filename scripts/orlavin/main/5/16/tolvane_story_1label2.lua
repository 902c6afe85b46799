local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それにね、夜の海を、君と見たかった。');","KWA();","NAM('$OWNER');","NAR('月明かりが、暗い海にまっすぐな光の道を描\nいていた。');","KWA();","EEN('label3');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
