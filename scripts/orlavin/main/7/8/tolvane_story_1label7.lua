local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_04aa_lg_r.png","chara/qk_04_f4_lg_r.png","chara/qk_02aa_lg_l.png","chara/qk_02_f10_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('行くぞ、タムリゼル。');","KWA();","NAM('セスマイア');","MES('オルラヴィン、階段の下で待ってる。遅れん\nなよ。');","KWA();","EEN('label8');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
