local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('軍師殿、食ってみろよ。この煮物、城の台所\n番より上だぜ。');","KWA();","NAM('セスマイア');","MES('俺、こっちに来てから、毎日これが楽しみで\nさ。');","KWA();","NAM('セスマイア');","MES('初めて見る料理ばっかりなのに、どれも箸が\n止まらねえんだ。');","KWA();","NAM('セスマイア');","MES('なあ$FIRSTNAME、明日は肉がいい。肉を焼いた\nやつ！');","KWA();","EEN('label2');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
