local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('それじゃ、また明日。会社でね。');","KWA();","NAM('$OWNER');","NAR('榊さんは、いつもの先輩の顔に戻って、手を\n振った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日から、会社でどんな顔をして会えばい\nいんだろう)');","KWA();","EEN('label13');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
