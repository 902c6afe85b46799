local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s143_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('この耳当てで、か？\u3000どうやって使うんだ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こうして頭につけて、このボタンを押すんで\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……口で言うより、先につけてもらったほ\nうが早いかな)');","KWA();","EEN('label13');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
