local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ありがとう、$FIRSTNAME。');","KWA();","NAM('オルラヴィン');","MES('それじゃあ、聞かせてくれるかい？\u3000ここが\nいったい、どこなのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここは……皆さんがいた時代より、ずっと先\nの世界なんです。');","KWA();","EEN('label2');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
