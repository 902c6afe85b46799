local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_sup.png","chara/qk_03_f19_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんのお仕事がうまくいってる\nのに、水を差したくなくて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんにも頼らないって決めたんです。自分\nの力で、認めてもらいたくて。');","KWA();","NAM('$OWNER');","NAR('全部を言葉にしてしまうと、いつの間にか涙\nは止まっていた。');","KWA();","EEN('label8');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
