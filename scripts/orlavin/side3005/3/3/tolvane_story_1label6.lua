local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('よかった。$FIRSTNAMEが胸を張って渡せるよう\nに、心を込めて包むよ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは箱を手に取ると、器用な\n手つきで紙を折りはじめた。');","KWA();","NAM('オルラヴィン');","MES('その人は、幸せ者だね。');","KWA();","EEN('label7');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
