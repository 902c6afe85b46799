local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":["sound/qk_02_07H_13.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('変な話だよな。俺のいた場所に、君があとか\nら来るんじゃねえ。');","KWA();","NAM('セスマイア');","MES('君のいる場所に、俺が先回りしてるんだ。');","KWA();","STO('0');","EEN('label21');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
