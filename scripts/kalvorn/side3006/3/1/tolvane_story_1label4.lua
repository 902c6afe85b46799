local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('戦の途中で、一度だけ海を見た。あの時は、\nただの水にしか見えなんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今日は、違って見えますか？');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの声は、風に紛れてしまい\nそうなほど低かった。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME。今日の海は、悪くない。');","KWA();","EEN('label5');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
