local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('外には見知らぬ者があふれているのだろう。\n一人で歩かせるのは好かぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫ですよ。この国では、昼間から斬りか\nかってくる人なんていません。');","KWA();","NAM('カルヴォルン');","MES('昨日、玄関で俺に斬られかけた女が言えたこ\nとか。');","KWA();","EEN('label6');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
