local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('わかっているよ。言ってみただけ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう……。本気なのか冗談なのか、わから\nない)');","KWA();","NAM('$OWNER');","NAR('くすくす笑うオルラヴィンさんの向こうで、\n桜の枝が優しく揺れていた。');","KWA();","EEN('NULL');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
