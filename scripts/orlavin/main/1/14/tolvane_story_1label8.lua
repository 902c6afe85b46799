local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ちょっと汚してしまったけど、許してね。包\n丁を握るなんて、久しぶりだったから。');","KWA();","NAM('オルラヴィン');","MES('でも、その分腕によりをかけたよ。君の口に\n合うといいんだけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな、わざわざ私のために……ありがとう\nございます。');","KWA();","EEN('label9');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
