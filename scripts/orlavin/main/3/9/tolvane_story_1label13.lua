local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんは……窓の外を見てる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(話を聞いてないわけじゃなさそう。でも、\n心はどこか遠くにあるみたい)');","KWA();","EEN('NULL');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
