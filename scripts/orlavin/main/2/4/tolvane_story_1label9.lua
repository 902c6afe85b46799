local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f6_lg_r.png","chara/qk_01e_lg_l.png","chara/qk_01_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('騒ぐな、セスマイア。家主が支度をしている\nのだ。');","KWA();","NAM('カルヴォルン');","MES('掃除もろくに手伝わなかった者が、飯の催促\nだけは一人前か。');","KWA();","EEN('label10');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
