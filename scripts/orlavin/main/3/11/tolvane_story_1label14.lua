local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それから数日が過ぎ、週の明けた月曜の朝が\n来た。');","KWA();","NAM('$OWNER');","NAR('みんなの新しい暮らしが、いよいよ本格的に\n動き出す。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よし。今日からまた仕事、頑張らなきゃ。');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
