local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('セスマイアらしいよ。あの家でも、そうだっ\nた。');","KWA();","NAM('オルラヴィン');","MES('信じると決めたら、もう二度と迷わない男な\nんだ。');","KWA();","EEN('label18');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
