local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんは、事務所の話、どうなり\nました？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この一週間、ばたばたしていて、ゆっくり\n聞けてなかった)');","KWA();","NAM('オルラヴィン');","MES('実はね、君に見せたいものがあるんだ。');","KWA();","NAM('オルラヴィン');","MES('ちょっと待っていて。');","KWA();","EEN('label7');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
