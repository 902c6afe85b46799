local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('平気な顔をして、本当の気持ちを胸にしまい\n込む。');","KWA();","NAM('オルラヴィン');","MES('そういうのが上手な人間の顔は、よく知って\nいるんだ。');","KWA();","EEN('label4');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
