local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ad_up.png","chara/qk_01_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それを聞いて、どうする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうもしません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だって、聞かないまま見送ったら、きっと一\n生後悔するから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('最後くらい、ちゃんと聞かせてください。お\n願いです。');","KWA();","NAM('カルヴォルン');","MES('……屋上に着いたら、答えよう。');","KWA();","EEN('label3');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
