local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_lg_l.png","chara/qk_02_f1_lg_l.png","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('……ふん。貴様の顔など立てる気はないが、\n朝餉は馳走になろう。');","KWA();","NAM('カルヴォルン');","MES('だが、忘れるな。この屋敷を預かっているの\nは俺だ。');","KWA();","EEN('label7');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
