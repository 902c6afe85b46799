local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f10a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('屁理屈を申すな。');","KWA();","NAM('カルヴォルン');","MES('帰れ。オルラヴィンに送らせる。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの声は、今まで聞いたどん\nな声よりも冷たかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嫌です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、怒ってるんです。一人で決めて、いなく\nなろうとしたこと。');","KWA();","EEN('label19');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
