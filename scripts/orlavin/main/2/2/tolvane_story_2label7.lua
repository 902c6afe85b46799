local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('待って、$FIRSTNAME。それなら僕も……');","KWA();","NAM('$OWNER');","NAR('振り返ると、オルラヴィンさんが腰を浮かせ\nかけていた。');","KWA();","NAM('オルラヴィン');","MES('……いや、外には出ない約束だったね。ここ\nで待っているよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。すぐ戻りますから、皆さんと待ってい\nてください。');","KWA();","EEN('NULL');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
