local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g45_s013_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('止める間もなく、カルヴォルンさんはいちば\nん大きなベッドに、背中から倒れ込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カ、カルヴォルンさん！？');","KWA();","NAM('$OWNER');","NAR('店員さんたちが、いっせいにこちらを見た。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('す、すみません！\u3000すぐに起こしますから！');","KWA();","EEN('label23');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
