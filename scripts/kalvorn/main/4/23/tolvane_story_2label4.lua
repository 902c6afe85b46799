local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_r.png","chara/qk_01_f4_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('ゼンブロート');","MES('ここは部外者立ち入り禁止よ。どちら様かし\nら。');","KWA();","EEN('label5');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
