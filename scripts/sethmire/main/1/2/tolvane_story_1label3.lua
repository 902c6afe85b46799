local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_lg_l.png","chara/qk_02_f2_lg_l.png","chara/qk_01e_lg_r.png","chara/qk_01_f6_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('黙っていろ、セスマイア。これは俺と\n$FIRSTNAMEの話だ。');","KWA();","NAM('カルヴォルン');","MES('だいたい、貴様はいつもそうだ。肝心なとき\nに、横から口を挟む。');","KWA();","EEN('label4');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
