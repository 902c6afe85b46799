local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('おそるおそる腕を絡めると、コート越しに、\n確かな温もりが伝わってきた。');","KWA();","NAM('カルヴォルン');","MES('うむ。これでよい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('歩きにくかったら、言ってくださいね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……顔、見られなくてよかった)');","KWA();","EEN('NULL');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
