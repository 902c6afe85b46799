local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f20c_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('蓮司の疑いは、もっともです。');","KWA();","NAM('タムリゼル');","MES('ですから、私も調べました。図書館の書物に\n加えて、あなたから借りたこの板で。');","KWA();","EEN('label5');"] ]]
function story_1100060021()
	setupResource(a)
	startScript(b)
end
story_1100060021()
