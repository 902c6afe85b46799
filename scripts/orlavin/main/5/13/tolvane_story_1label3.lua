local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s070_t1.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f8c_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('セスマイア。書庫では静かになさい。');","KWA();","NAM('榊');","MES('セスマイア殿も、どうぞこちらへ。');","KWA();","EEN('label4');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
