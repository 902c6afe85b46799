local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ、その「こらむ」ってやつは、どんなこ\nとを書くもんなんだ？');","KWA();","NAM('$OWNER');","NAR('私が箸を置くのを待ちかねたように、セスマ\nイアさんが身を乗り出してきた。');","KWA();","NAM('セスマイア');","MES('瓦版みたいなもんか？\u3000まあいいや。');","KWA();","EEN('label2');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
