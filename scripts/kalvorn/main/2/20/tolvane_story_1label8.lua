local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('柊カルヴォルン');","MES('……よかろう。だが軍師殿、いずれすべて聞\nかせてもらうぞ。');","KWA();","NAM('柊カルヴォルン');","MES('我らが何ゆえここへ来たのか。そして、\n$FIRSTNAMEの周りで起きる揺らぎのことも。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
