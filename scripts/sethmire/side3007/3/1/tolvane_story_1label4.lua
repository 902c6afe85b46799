local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_04c_lg_m.png","chara/qk_04_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('セスマイア。家主殿に、これ以上の無礼は許\nしませんよ。');","KWA();","NAM('$OWNER');","NAR('そう言うと、タムリゼルさんは拾っておいた\n木切れを、ことりとシートの端に置いた。');","KWA();","EEN('label5');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
