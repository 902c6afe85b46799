local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_05ea_lg_l.png","chara/qk_05_f4_lg_l.png","chara/qk_04ea_lg_r.png","chara/qk_04_f8_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('タムリゼル殿。書物に書かれた行く末を知っ\nているのは、あなただけではありません。');","KWA();","NAM('タムリゼル');","MES('榊……。');","KWA();","NAM('榊');","MES('私も、自分の最期を知っています。それでも\nこうして、生きている。');","KWA();","EEN('label17');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
