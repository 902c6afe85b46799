local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_03ea_lg_r.png","chara/qk_03_f6_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('待ってよ。君は、カルヴォルンにもう一度仕\nえると誓ったばかりじゃないか。');","KWA();","NAM('榊');","MES('タムリゼル殿、どうかお考え直しを。');","KWA();","EEN('label5');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
