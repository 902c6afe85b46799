local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、声は控えて。まずは相手の出方を\n見るのが先だよ。');","KWA();","NAM('オルラヴィン');","MES('何者だろうと、$FIRSTNAMEには指一本触れさせ\nない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、いつの間に、そんなすぐ\n後ろに……。');","KWA();","EEN('label3');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
