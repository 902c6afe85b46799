local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('今日も図書館へ行くんだろう？\u3000家主さんと\n一緒に出るといい。');","KWA();","NAM('オルラヴィン');","MES('道すがら、寄り道でもしておいでよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('寄り道、ですか？');","KWA();","EEN('label13');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
