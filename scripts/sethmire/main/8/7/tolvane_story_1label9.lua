local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_04ea_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('榊が、裏門の企みを暴きました。私の筆をま\nねて文を書いた者も、捕らえたそうです。');","KWA();","EEN('label10');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
