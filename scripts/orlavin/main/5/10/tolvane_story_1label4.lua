local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('城が落ちたあと、この地の者たちは異国の船\nを港に招き入れた、と。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは腕を組み、一同を見渡し\nた。');","KWA();","NAM('カルヴォルン');","MES('それから四百年。異国の言葉が、この国の言\n葉になったというわけだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だから、みんな英語を……。');","KWA();","EEN('label5');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
