local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('うん。先週あたりから、どうも機嫌が悪いみ\nたいでね。');","KWA();","NAM('榊');","MES('別館にも何度か来たんだけど、俺とは目も合\nわせてくれないんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうなんですか……。');","KWA();","EEN('label8');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
