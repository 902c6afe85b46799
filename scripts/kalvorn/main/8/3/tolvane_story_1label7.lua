local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_01ad_lg_r.png","chara/qk_01_f10a_lg_r.png","chara/qk_02ac_lg_l.png","chara/qk_02_f1a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('セスマイア。');","KWA();","NAM('カルヴォルン');","MES('俺が振り返らずに来られたのは、あやつが泣\nき顔を見せなんだからだ。');","KWA();","EEN('label8');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
