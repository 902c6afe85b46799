local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('話は聞こえておった。編集部を追われたそう\nだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの言葉は、いつもまっす\nぐに刺さる)');","KWA();","NAM('カルヴォルン');","MES('総務とやらは、雑誌を作る所ではあるまい。');","KWA();","NAM('カルヴォルン');","MES('ならば、なぜ我が社に来ぬ。席は空けてある\nと言ったはずだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは……。');","KWA();","EEN('label2');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
