local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、帰り方がわかるまで、もう\n少し世話になってもいいか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もちろんです。ここまで来たら、最後までお\n付き合いします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……って、言っちゃった。お休み、一日で\n足りるかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、放っておけないもんね。この人たち\nのこと)');","KWA();","EEN('label14');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
