local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f8_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f10_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('セスマイア殿、ふざけている場合ではありま\nせんよ。');","KWA();","NAM('セスマイア');","MES('ふざけてねえよ！\u3000本気で言ってんだ。');","KWA();","EEN('label4');"] ]]
function story_1100060020()
	setupResource(a)
	startScript(b)
end
story_1100060020()
