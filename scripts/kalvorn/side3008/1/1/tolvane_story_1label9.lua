local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('まあよい。紙を広げよ。');","KWA();","NAM('$OWNER');","NAR('半紙を文机に置くと、カルヴォルンさんは筆\nを取り、穂先を墨にひたした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(筆を持つと、急に顔つきが変わる)');","KWA();","EEN('label10');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
