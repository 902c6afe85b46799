local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('面目次第もございません。カルヴォルン殿、\nあとのことは私にお任せください。');","KWA();","NAM('カルヴォルン');","MES('……よかろう。軍師殿に任せる。');","KWA();","EEN('label7');"] ]]
function story_1100040027()
	setupResource(a)
	startScript(b)
end
story_1100040027()
