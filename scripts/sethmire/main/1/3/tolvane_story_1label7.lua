local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('かいしゃ？\u3000なんだ、出かけるのか。だった\nら俺もついていくぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だめです。セスマイアさんは、皆さんと一緒\nに家にいてください。');","KWA();","EEN('label8');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
