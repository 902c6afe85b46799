local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(守らねばならぬもの……)');","KWA();","NAM('カルヴォルン');","MES('この世で力を持てば、お前の城を破れる者は\nおらぬ。');","KWA();","NAM('カルヴォルン');","MES('……それだけのことだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それだけ、って。この人は、いつもそう言\nう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そのために、会社まで作ってしまうなんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……この人には、一生敵わない)');","KWA();","EEN('NULL');"] ]]
function story_1100050025()
	setupResource(a)
	startScript(b)
end
story_1100050025()
