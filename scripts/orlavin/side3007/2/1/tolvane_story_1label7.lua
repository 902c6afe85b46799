local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_lg_m.png","chara/qk_02_f2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おーい！\u3000$FIRSTNAMEちゃん、オルラヴィン、\nこっちだ、こっち！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん！');","KWA();","NAM('$OWNER');","NAR('枝を大きく広げた桜の下で、セスマイアさん\nが両手をぶんぶんと振っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あんなに叫んで……。周りの人が、みんな\n振り返ってる)');","KWA();","EEN('label8');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
