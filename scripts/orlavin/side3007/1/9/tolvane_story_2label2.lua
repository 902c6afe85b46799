local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('急いで詰めよう。固くならないうちに、みん\nなに食べてほしいからね。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんが取り出した重箱に、二人\nで串団子を移していく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('三色が交互になるように並べると、きれいで\nすよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まるで、小さなお花畑みたい)');","KWA();","EEN('label3');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
