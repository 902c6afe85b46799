local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02c_lg_l.png","chara/qk_02_f5_lg_l.png","chara/qk_05ba_lg_r.png","chara/qk_05_f5_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('……四年も一人でか。蓮司、お前、つらかっ\nたろうな。');","KWA();","NAM('セスマイア');","MES('俺たちは四人いるからまだいい。お前には、\n誰もいなかったんだもんな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、自分のことより先に、榊\nさんのことを……)');","KWA();","EEN('label12');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
