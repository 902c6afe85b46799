local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('だが今は、散らずにここに在りたいと思う。\nお前のいる、この時代にな。');","KWA();","NAM('$OWNER');","NAR('舞い落ちる花びらの向こうで、カルヴォルン\nさんはまっすぐに私を見ていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ずっと、ここにいてくれるってこと……？)');","KWA();","EEN('label7');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
