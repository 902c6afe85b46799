local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f20c_lg_r.png","chara/qk_02ac_lg_l.png","chara/qk_02_f1a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('いえ、言わせてください。まことに、かたじ\nけない。');","KWA();","NAM('セスマイア');","MES('……ちぇっ。調子狂うぜ。');","KWA();","NAM('タムリゼル');","MES('向こうでは、$LASTNAME殿の家の飯が恋しくな\nりましょう。どうか、ご無事で。');","KWA();","EEN('NULL');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
