local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('二人の視線に促されて、私は今日あったこと\nを、ぽつりぽつりと話し始めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしてだろう。この人たちの前だと、強\nがっていられない)');","KWA();","EEN('NULL');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
