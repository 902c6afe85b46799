local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f4c_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('タムリゼルも、毎晩起きて待ってるんだよ。');","KWA();","NAM('タムリゼル');","MES('オルラヴィン。余計なことは言わずともよろ\nしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、ちゃんと寝てますか？');","KWA();","EEN('label5');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
