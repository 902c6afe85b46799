local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s004_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ううん、何でもない。みんなが待っているか\nらね。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんはそう言って笑うと、つな\nいでいた私の手を握り直した。');","KWA();","NAM('$OWNER');","NAR('指先から伝わる体温が、冷たい風の中で心地\nいい。');","KWA();","NAM('オルラヴィン');","MES('帰ろうか、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","EEN('label6');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
