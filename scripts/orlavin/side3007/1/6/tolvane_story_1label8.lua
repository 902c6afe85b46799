local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ほら、柔らかくなってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当だ。押し方ひとつで、こんなに違うんで\nすね。');","KWA();","NAM('$OWNER');","NAR('伝わってくる手のぬくもりが、生地よりも先\nに、私の頬を熱くした。');","KWA();","EEN('label9');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
