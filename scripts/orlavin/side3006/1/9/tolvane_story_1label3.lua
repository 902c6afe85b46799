local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s001_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('実はね、$FIRSTNAMEの好きそうな場所を、いろ\nいろ調べたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いろいろって……どうやって？');","KWA();","NAM('オルラヴィン');","MES('それは……少し、恥ずかしいな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんが、言葉に詰まってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('教えてください。気になります。');","KWA();","EEN('label4');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
