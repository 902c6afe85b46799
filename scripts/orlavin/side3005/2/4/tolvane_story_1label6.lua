local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('あの人は私の手を取って、両手で包んだ。');","KWA();","NAM('オルラヴィン');","MES('手が冷たいね。寒い中、走ってくれたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(大きな手が、じんわりと温かい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(冷えきっていた指先が、少しずつほどけて\nいく)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(割れてしまったけれど……ちゃんと、届い\nたんだ)');","KWA();","EEN('label7');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
