local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃんにも一本作ってやるよ。小さ\nいのなら振れるだろ。');","KWA();","NAM('セスマイア');","MES('護身用に持っとけ。この国は物騒だからな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('物騒なのは、朝から刀を振るう皆さんです。');","KWA();","NAM('セスマイア');","MES('ははっ、違いない！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('木刀より、切り株の横に苗を植えたいです。');","KWA();","EEN('label9');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
