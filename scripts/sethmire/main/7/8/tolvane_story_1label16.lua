local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('四百年先まで届く文を、ね。');","KWA();","NAM('オルラヴィン');","MES('届くかどうかなんて、誰にもわからないよ。\nでも、本人は届くと信じきっている。');","KWA();","EEN('label17');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
