local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(せ、背中を流すって……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(銭湯じゃないんだから、そんなことできる\nわけない)');","KWA();","NAM('$OWNER');","NAR('返事に困って固まっていると、横から大きな\n影がずいっと割り込んできた。');","KWA();","EEN('label2');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
