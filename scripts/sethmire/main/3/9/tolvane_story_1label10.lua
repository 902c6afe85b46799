local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02c_lg_l.png","chara/qk_02_f10_lg_l.png","chara/qk_05ba_lg_r.png","chara/qk_05_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('その台詞、朝から三度目だよ。オルラヴィン\n殿もタムリゼル殿も、もう済ませた。');","KWA();","NAM('セスマイア');","MES('あいつらはあいつら、俺は俺だ！');","KWA();","EEN('label11');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
