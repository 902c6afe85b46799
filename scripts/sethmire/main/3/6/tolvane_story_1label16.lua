local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02c_lg_l.png","chara/qk_02_f2_lg_l.png","chara/qk_04e_lg_r.png","chara/qk_04_f9_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('あなたが手伝うと、割れる皿が増えるだけで\nしょう。');","KWA();","NAM('セスマイア');","MES('なんだと、タムリゼル！\u3000この前は一枚しか\n割ってねえだろ！');","KWA();","EEN('label17');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
