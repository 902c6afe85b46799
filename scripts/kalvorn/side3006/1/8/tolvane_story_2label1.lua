local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s003_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('特大のパフェは、結局ほとんどカルヴォルン\nさんのお腹に収まった。');","KWA();","NAM('カルヴォルン');","MES('満足だ。では参るぞ、$FIRSTNAME。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは席を立つと、当たり前の\nように、また私に腕を差し出した。');","KWA();","NAM('カルヴォルン');","MES('からくりの階は、まだ先であろう。');","KWA();","EEN('NULL');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
