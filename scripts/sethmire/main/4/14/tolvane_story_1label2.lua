local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_lg_l.png","chara/qk_03_f6_lg_l.png","chara/qk_04ca_lg_r.png","chara/qk_04_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('約束？\u3000なんの話だい？');","KWA();","NAM('タムリゼル');","MES('あなたには関わりのないことです。');","KWA();","NAM('オルラヴィン');","MES('ふうん。二人だけの秘密、か。妬けるね。');","KWA();","EEN('label3');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
