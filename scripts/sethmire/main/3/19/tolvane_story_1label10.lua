local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f1_lg_l.png","chara/qk_04ca_lg_r.png","chara/qk_04_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('なんだよ、タムリゼル。$FIRSTNAMEちゃんを追\nい払うことはねえだろ。');","KWA();","NAM('タムリゼル');","MES('……では、聞かれても構いません。セスマイ\nア、あなたに頼みがあります。');","KWA();","NAM('セスマイア');","MES('頼み？\u3000お前が俺に？\u3000珍しいこともあるも\nんだな。');","KWA();","EEN('label11');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
