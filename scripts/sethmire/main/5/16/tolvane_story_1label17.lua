local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_05ea_lg_l.png","chara/qk_05_f5_lg_l.png","chara/qk_04ea_lg_r.png","chara/qk_04_f8_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('あなたは、罪なく討たれる側でしょう。私は\n裁かれるべき側です。');","KWA();","EEN('label18');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
