local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('これが時代劇というものだね。昼間、\n$FIRSTNAMEが教えてくれた。');","KWA();","NAM('オルラヴィン');","MES('今の世の人たちは、僕らの時代をこんなふう\nに思い描いているんだね。');","KWA();","EEN('label7');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
